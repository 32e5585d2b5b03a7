#!/usr/bin/env python3
"""Writes benchmark lists (UTF-8, LF).

tree  N OUT: a folder tree of N lines, depth 1 to 6, every folder listed after its parent (the order
             a collection writes), Japanese and ASCII names.
flat  N OUT: N independent lines of one to four levels, in no particular order.
"""
import random
import sys

JAPANESE = "資料報告書会議写真営業企画開発総務経理人事設計試験製品顧客契約年度月次週次"
ASCII = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-"


def name(rng):
    if rng.random() < 0.4:
        return "".join(rng.choice(JAPANESE) for _ in range(rng.randint(2, 6)))
    return "".join(rng.choice(ASCII) for _ in range(rng.randint(3, 12)))


def tree(n, rng):
    lines = []
    frontier = [""]
    while len(lines) < n:
        parent = rng.choice(frontier)
        path = (parent + "/" if parent else "") + name(rng)
        lines.append(path)
        if path.count("/") < 5:
            frontier.append(path)
    return lines


def flat(n, rng):
    return ["/".join(name(rng) for _ in range(rng.randint(1, 4))) for _ in range(n)]


def main():
    if len(sys.argv) != 4 or sys.argv[1] not in ("tree", "flat"):
        sys.exit(__doc__)
    kind, count, out = sys.argv[1], int(sys.argv[2]), sys.argv[3]
    rng = random.Random(20261215)
    lines = tree(count, rng) if kind == "tree" else flat(count, rng)
    with open(out, "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
