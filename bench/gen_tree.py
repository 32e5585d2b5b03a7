#!/usr/bin/env python3
"""Writes a folder tree for the directory search benchmarks.

gen_tree.py FOLDERS OUT: FOLDERS folders beneath OUT (which must not exist), at depths 1 to 8, with
Japanese and ASCII names, and 0 to 4 small files in each folder (.txt, .TXT, .log, .dat, .csv).
The same FOLDERS always give the same tree.
"""
import os
import random
import sys

JAPANESE = "資料報告書会議写真営業企画開発総務経理人事設計試験製品顧客契約年度月次週次"
ASCII = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-"
EXTENSIONS = [".txt", ".txt", ".TXT", ".log", ".dat", ".csv"]
MAX_DEPTH = 8


def name(rng):
    if rng.random() < 0.4:
        return "".join(rng.choice(JAPANESE) for _ in range(rng.randint(2, 6)))
    return "".join(rng.choice(ASCII) for _ in range(rng.randint(3, 12)))


def unique_name(rng, taken):
    while True:
        candidate = name(rng)
        if candidate.casefold() not in taken:
            taken.add(candidate.casefold())
            return candidate


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    count, out = int(sys.argv[1]), sys.argv[2]
    rng = random.Random(20261215)
    os.makedirs(out)
    folders = [(out, 0, set())]  # path, depth, names taken in it
    open_folders = [0]  # indices of folders that may still get sub-folders
    made = 0
    while made < count:
        parent_index = rng.choice(open_folders)
        parent, depth, taken = folders[parent_index]
        path = os.path.join(parent, unique_name(rng, taken))
        os.mkdir(path)
        made += 1
        folders.append((path, depth + 1, set()))
        if depth + 1 < MAX_DEPTH:
            open_folders.append(len(folders) - 1)
    for path, _, taken in folders:
        for _ in range(rng.randint(0, 4)):
            file_name = unique_name(rng, taken) + rng.choice(EXTENSIONS)
            with open(os.path.join(path, file_name), "w", encoding="utf-8") as f:
                f.write("x" * rng.randint(0, 64))


if __name__ == "__main__":
    main()
