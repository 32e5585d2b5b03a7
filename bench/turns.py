#!/usr/bin/env python3
"""Times shell commands in turns and prints the median wall time of each, in seconds, on one line.

turns.py RUNS COMMAND...: runs every command once to warm the caches, then RUNS rounds of all the
commands one after another (A B C A B C ...), so that a change in the machine's load during the
measurement falls on all of them alike; the median leaves out the odd slow run.
"""
import statistics
import subprocess
import sys
import time


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    runs, commands = int(sys.argv[1]), sys.argv[2:]
    times = {command: [] for command in commands}
    for command in commands:
        subprocess.run(command, shell=True, stdout=subprocess.DEVNULL, check=True)
    for _ in range(runs):
        for command in commands:
            start = time.perf_counter()
            subprocess.run(command, shell=True, stdout=subprocess.DEVNULL, check=True)
            times[command].append(time.perf_counter() - start)
    print(*(f"{statistics.median(times[command]):.4f}" for command in commands))


if __name__ == "__main__":
    main()
