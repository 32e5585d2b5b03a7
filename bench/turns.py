#!/usr/bin/env python3
"""Times shell commands in turns and prints the median wall time of each, in seconds, on one line.

turns.py [--prepare CMD] [--direct] RUNS COMMAND...: runs every command once to warm the caches,
then RUNS rounds of all the commands one after another (A B C A B C ...), so that a change in the
machine's load during the measurement falls on all of them alike; the median leaves out the odd
slow run. With --prepare, CMD runs before each run of each command, untimed (a fresh destination,
say). With --direct, each COMMAND is a program and its arguments, started without a shell (whose
own start would be counted in every time alike and so bring short runs' ratios nearer to 1).
"""
import shlex
import statistics
import subprocess
import sys
import time


def main():
    args = sys.argv[1:]
    prepare = None
    if args[:1] == ["--prepare"]:
        prepare, args = args[1], args[2:]
    direct = args[:1] == ["--direct"]
    if direct:
        args = args[1:]
    if len(args) < 2:
        sys.exit(__doc__)
    runs, commands = int(args[0]), args[1:]
    times = {command: [] for command in commands}

    def run(command):
        if prepare:
            subprocess.run(prepare, shell=True, stdout=subprocess.DEVNULL, check=True)
        start = time.perf_counter()
        if direct:
            subprocess.run(shlex.split(command), stdout=subprocess.DEVNULL,
                           stderr=subprocess.DEVNULL, check=True)
        else:
            subprocess.run(command, shell=True, stdout=subprocess.DEVNULL, check=True)
        return time.perf_counter() - start

    for command in commands:
        run(command)
    for _ in range(runs):
        for command in commands:
            times[command].append(run(command))
    print(*(f"{statistics.median(times[command]):.4f}" for command in commands))


if __name__ == "__main__":
    main()
