#!/bin/sh
# What help2man reads for a manual page: the program's help, then, for verzano-cli, each
# command's own help under its name, so that the page holds every option and is never written
# by hand.
# Usage: VERZANO_PROGRAM=PATH [VERZANO_COMMANDS="create sort ..."] full-help.sh --help | --version
set -eu
program=${VERZANO_PROGRAM:?}
[ "${1:-}" = --version ] && exec "$program" --version
# help2man knows a Japanese usage line by the word "使用法" only.
"$program" --help | sed '1s/^使い方:/使用法:/'
for command in ${VERZANO_COMMANDS:-}; do
    # A heading followed by the command's usage line, indented (help2man takes only the
    # first usage line as the synopsis, and an indented line after "NAME:" as a subsection's).
    printf '\n%s:\n' "$command"
    # --help and --version are told once, in the general part.
    "$program" "$command" --help | sed -E -e '1s/^[^:]*: */  /' -e '/^ +--(help|version) +/d'
done
