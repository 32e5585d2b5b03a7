#!/usr/bin/env python3
"""A project tree list for the share benchmarks: every folder of a tree with BRANCH children per
folder down to DEPTH-1 levels, then folders of the last level drawn at random until there are
COUNT in all; sorted, so that every parent comes before the folders beneath it.

Usage: gen_share_tree.py COUNT OUT [--branch 7] [--depth 5]"""
import argparse
import random

KINDS = ["案件", "client", "資料", "year", "doc"]

p = argparse.ArgumentParser()
p.add_argument("count", type=int)
p.add_argument("out")
p.add_argument("--branch", type=int, default=7)
p.add_argument("--depth", type=int, default=5)
a = p.parse_args()
rng = random.Random(26)

paths, level = [], [""]
for depth in range(1, a.depth + 1):
    children = [f"{parent}{'/' if parent else ''}{KINDS[depth - 1]}{i:02d}"
                for parent in level for i in range(a.branch)]
    room = a.count - len(paths)
    if len(children) > room:
        children = rng.sample(children, room)
    paths += children
    level = children
    if len(paths) >= a.count:
        break
# Parents of the drawn folders are all in the full levels above, so sorting keeps them first.
with open(a.out, "w", encoding="utf-8") as f:
    f.write("".join(p + "\n" for p in sorted(paths)))
