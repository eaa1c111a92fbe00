#!/usr/bin/env bash
# roz-cli's help: --version, "help COMMAND" and "COMMAND --help" for every
# command, and usage errors that show the command's synopsis with one line of
# reason rather than the whole help.
set -u
cli=$1
examples=$2
source "$(dirname "$0")/cli_test_lib.sh"

expect_status 0 "--version" "$cli" --version
head -1 "$work/out" | grep -qE "^roz-cli [0-9]+\.[0-9]+\.[0-9]+$" || fail "version line: $(head -1 "$work/out")"
grep -qE "^compiler: (GCC|Clang) [0-9]" "$work/out" || fail "no compiler: $(cat "$work/out")"
grep -qE "^OpenMP: ([0-9]|none)" "$work/out" || fail "no OpenMP: $(cat "$work/out")"

expect_status 0 "--help" "$cli" --help
cp "$work/out" "$work/help"
expect_status 0 "help" "$cli" help
cmp -s "$work/help" "$work/out" || fail "help and --help differ"

commands=$(sed -n 's/^  \([a-z]\+\) .*/\1/p' "$work/help")
[ "$(wc -w <<<"$commands")" -ge 13 ] || fail "the help lists too few commands: $commands"
for command in $commands; do
  expect_status 0 "help $command" "$cli" help "$command"
  cp "$work/out" "$work/command-help"
  head -1 "$work/command-help" | grep -q "^Usage: roz-cli $command " || fail "help $command: $(head -1 "$work/command-help")"
  grep -q -- "--quiet" "$work/command-help" || fail "help $command: no global options"
  grep -q "^Commands:" "$work/command-help" && fail "help $command: lists every command"
  expect_status 0 "$command --help" "$cli" "$command" --help
  cmp -s "$work/command-help" "$work/out" || fail "$command --help differs from help $command"
  expect_status 0 "$command -h after arguments" "$cli" "$command" x.roz -h
  cmp -s "$work/command-help" "$work/out" || fail "$command ... -h differs from help $command"
done
expect_status 2 "help of an unknown command" "$cli" help frobnicate
grep -q 'unknown command "frobnicate"' "$work/err" || fail "unknown help: $(cat "$work/err")"

# A usage error: the reason first, the command's synopsis, a pointer to its
# help; never the whole list of commands.
# command line|reason
cases=(
  "variant $examples/one-state.roz|roz-cli variant: variant needs an input and an output file"
  "fit a.roz b.roz --kind fertility|roz-cli fit: fit needs --target"
  "simulate a.roz b.csv --runs 0|roz-cli simulate: --runs must be a whole number from 1 to 1000000"
  "data a.roz|roz-cli data: data needs a scenario file and a table file"
  "quantiles p.csv --colour|roz-cli quantiles: unknown option --colour"
)
for row in "${cases[@]}"; do
  IFS='|' read -r command reason <<<"$row"
  name=${command%% *}
  # shellcheck disable=SC2086
  expect_status 2 "$command" "$cli" $command
  [ "$(head -1 "$work/err")" = "$reason" ] || fail "$command: reason $(head -1 "$work/err")"
  sed -n 2p "$work/err" | grep -q "^Usage: roz-cli $name " || fail "$command: no synopsis: $(sed -n 2p "$work/err")"
  tail -1 "$work/err" | grep -qF "(\"roz-cli help $name\" tells more)" || fail "$command: no pointer to the help"
  [ "$(wc -l <"$work/err")" -le 6 ] || fail "$command: $(wc -l <"$work/err") lines of usage"
  [ -s "$work/out" ] && fail "$command: printed to standard output"
done
expect_status 2 "no command" "$cli"
[ "$(wc -l <"$work/err")" -le 3 ] || fail "no command: $(wc -l <"$work/err") lines"
grep -q "^Usage: roz-cli \[--decimal-separator C\]" "$work/err" || fail "no command: $(cat "$work/err")"
expect_status 2 "unknown command" "$cli" frobnicate
grep -qx 'roz-cli: unknown command "frobnicate"' "$work/err" || fail "unknown command: $(cat "$work/err")"

finish "roz-cli help: all checks passed"
