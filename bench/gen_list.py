#!/usr/bin/env python3
"""Writes benchmark lists (UTF-8, LF).

tree  N OUT: a folder tree of N lines, depth 1 to 6, every folder listed after its parent (the order
             a collection writes), Japanese and ASCII names.
flat  N OUT: N independent lines of one to four levels, in no particular order.
outline N OUT: the tree's folders as an outline indented with tabs, each beneath its parent.
numbered N OUT: N lines of one or two levels named as people number folders ("資料12",
             "2027/3月", "v1.10_draft"), in no particular order, for the natural sort.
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


def outline(n, rng):
    children = {"": []}
    for path in tree(n, rng):
        parent = path.rsplit("/", 1)[0] if "/" in path else ""
        children.setdefault(parent, []).append(path)
        children.setdefault(path, [])
    lines = []
    stack = [(path, 0) for path in reversed(children[""])]
    while stack:
        path, depth = stack.pop()
        lines.append("\t" * depth + path.rsplit("/", 1)[-1])
        stack.extend((child, depth + 1) for child in reversed(children[path]))
    return lines


def flat(n, rng):
    return ["/".join(name(rng) for _ in range(rng.randint(1, 4))) for _ in range(n)]


def numbered_name(rng):
    stem = name(rng)
    form = rng.randint(0, 3)
    if form == 0:
        return f"{stem}{rng.randint(1, 100000)}"
    if form == 1:
        return f"{rng.randint(2000, 2030)}年{rng.randint(1, 12)}月"
    if form == 2:
        return f"v{rng.randint(0, 20)}.{rng.randint(0, 30)}_{stem}"
    return f"第{rng.randint(1, 999)}回_{stem}"


def numbered(n, rng):
    return ["/".join(numbered_name(rng) for _ in range(rng.randint(1, 2))) for _ in range(n)]


def main():
    kinds = {"tree": tree, "flat": flat, "numbered": numbered, "outline": outline}
    if len(sys.argv) != 4 or sys.argv[1] not in kinds:
        sys.exit(__doc__)
    kind, count, out = sys.argv[1], int(sys.argv[2]), sys.argv[3]
    rng = random.Random(20261215)
    lines = kinds[kind](count, rng)
    with open(out, "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
