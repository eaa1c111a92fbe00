#!/usr/bin/env bash
# roz-cli in pipelines: standard output carries only what a command is asked
# to print (info, summary, help) or the file it is given "-" (or /dev/stdout)
# for, byte for byte the file it writes otherwise; every message goes to
# standard error (none with --quiet); "-" reads a table or paths from
# standard input; a FIFO or a device to read or write is refused at once; a
# reader that goes away ends the command with status 1.
set -u
cli=$1
examples=$2
source "$(dirname "$0")/cli_test_lib.sh"

one=$examples/one-state.roz
four=$examples/four-regions.roz

# A table of a few inputs for import, and a paths file for quantiles.
printf 'parameter,state,sex,year,age,value\nmortality,Capital,male,1990,0,0.01\n' >"$work/table.csv"
"$cli" simulate "$one" "$work/base-q.csv" --runs 30 --paths "$work/paths.csv" 2>/dev/null ||
  fail "could not make a paths file"

# name|command line with OUT where the output file goes
writers=(
  "resave|resave $four OUT"
  "export|export $four OUT"
  "indicators|indicators $four OUT"
  "compare|compare $one $one OUT"
  "fit|--decimal-separator . fit $one OUT --kind fertility --target 2.1"
  "change|change $four OUT --kind mortality --percent -5"
  "variant|variant $four OUT --mortality-shift 1"
  "simulate|simulate $one OUT --runs 30"
  "simulate paths|simulate $one $work/q-ignored.csv --runs 30 --paths OUT"
  "quantiles|quantiles $work/paths.csv OUT"
  "data|data $four OUT"
  "data results|data $four OUT --results"
  "import|import $four $work/table.csv OUT"
)
for row in "${writers[@]}"; do
  IFS='|' read -r name command <<<"$row"
  # shellcheck disable=SC2206
  to_file=(${command//OUT/$work/file.out})
  # shellcheck disable=SC2206
  to_stdout=(${command//OUT/-})
  # shellcheck disable=SC2206
  to_dev_stdout=(${command//OUT//dev/stdout})
  expect_status 0 "$name: to a file" "$cli" "${to_file[@]}"
  [ -s "$work/out" ] && fail "$name: printed to standard output: $(head -c 200 "$work/out")"
  case $name in
    # Each says what it did, on standard error.
    resave|export|indicators|compare|data*) ;;
    *) [ -s "$work/err" ] || fail "$name: no status line on standard error" ;;
  esac
  expect_status 0 "$name: to -" "$cli" "${to_stdout[@]}"
  cmp -s "$work/file.out" "$work/out" || fail "$name: - gives other bytes than the file"
  expect_status 0 "$name: to /dev/stdout" "$cli" "${to_dev_stdout[@]}"
  cmp -s "$work/file.out" "$work/out" || fail "$name: /dev/stdout gives other bytes than the file"
  # The same into a pipe.
  "$cli" "${to_stdout[@]}" 2>/dev/null | cat >"$work/piped"
  cmp -s "$work/file.out" "$work/piped" || fail "$name: - into a pipe gives other bytes than the file"
  expect_status 0 "$name: --quiet" "$cli" --quiet "${to_file[@]}"
  [ -s "$work/err" ] && fail "$name: --quiet still says: $(head -c 200 "$work/err")"
  [ -s "$work/out" ] && fail "$name: --quiet printed to standard output"
done
rm -f "$work/q-ignored.csv"

# What a command is asked to print goes to standard output, nothing else.
for command in "info $four" "summary $four" "--help" "help variant" "variant --help" "--version"; do
  # shellcheck disable=SC2086
  expect_status 0 "$command" "$cli" $command
  [ -s "$work/out" ] || fail "$command: nothing on standard output"
  [ -s "$work/err" ] && fail "$command: a message on standard error: $(head -c 200 "$work/err")"
done
# Failures and usage errors say so on standard error only.
expect_status 1 "a missing scenario" "$cli" indicators "$work/none.roz" -
[ -s "$work/out" ] && fail "a failure printed to standard output"
[ -s "$work/err" ] || fail "a failure said nothing"
expect_status 2 "a usage error" "$cli" variant "$one" -
[ -s "$work/out" ] && fail "a usage error printed to standard output"
expect_status 2 "quantiles and paths both to -" "$cli" simulate "$one" - --runs 5 --paths -

# "-" (and /dev/stdin) as input: import's table and quantiles' paths.
expect_status 0 "import, table from a file" "$cli" import "$four" "$work/table.csv" "$work/from-file.roz"
for stdin in - /dev/stdin; do
  "$cli" import "$four" "$stdin" "$work/from-stdin.roz" <"$work/table.csv" 2>"$work/err" ||
    fail "import, table from $stdin: $(cat "$work/err")"
  cmp -s "$work/from-file.roz" "$work/from-stdin.roz" || fail "import, table from $stdin: another scenario"
  cat "$work/table.csv" | "$cli" import "$four" "$stdin" "$work/from-pipe.roz" 2>/dev/null ||
    fail "import, table piped into $stdin"
  cmp -s "$work/from-file.roz" "$work/from-pipe.roz" || fail "import, table piped into $stdin: another scenario"
  cat "$work/paths.csv" | "$cli" quantiles "$stdin" "$work/q-stdin.csv" 2>/dev/null ||
    fail "quantiles, paths piped into $stdin"
  cmp -s "$work/base-q.csv" "$work/q-stdin.csv" || fail "quantiles from $stdin: other quantiles"
done
# A refused table from standard input is named so in its reasons.
printf 'parameter,state,sex,year,age,value\nmortality,Nowhere,male,1990,0,0.01\n' |
  "$cli" import "$four" - "$work/refused.roz" >/dev/null 2>"$work/err"
grep -q "^(standard input):2: " "$work/err" || fail "a refused table from -: $(cat "$work/err")"
head -c -1 "$work/paths.csv" | "$cli" quantiles - "$work/q-cut.csv" >/dev/null 2>"$work/err"
grep -qx "quantiles: (standard input): its last line has no line end: the file is incomplete" "$work/err" ||
  fail "cut paths from -: $(cat "$work/err")"
expect_status 2 "quantiles reads - only once" "$cli" quantiles - - "$work/q.csv"

# FIFOs and devices: refused at once, whether read or written.
mkfifo "$work/fifo"
expect_status 1 "quantiles, a FIFO after a file" timeout 10 "$cli" quantiles "$work/paths.csv" "$work/fifo" "$work/q.csv"
grep -qxF "quantiles: $work/fifo: not a regular file (a FIFO, a device or a folder)" "$work/err" ||
  fail "quantiles, FIFO: $(cat "$work/err")"
expect_status 1 "quantiles, a device" timeout 10 "$cli" quantiles /dev/zero "$work/q.csv"
expect_status 1 "import, a FIFO table" timeout 10 "$cli" import "$four" "$work/fifo" "$work/x.roz"
grep -qF "$work/fifo: cannot be read: not a regular file" "$work/err" || fail "import, FIFO: $(cat "$work/err")"
expect_status 1 "info, a FIFO" timeout 10 "$cli" info "$work/fifo"
grep -qxF "$work/fifo: not a regular file (a FIFO, a device or a folder)" "$work/err" || fail "info, FIFO: $(cat "$work/err")"
expect_status 1 "simulate, paths into a FIFO" timeout 10 "$cli" simulate "$one" "$work/q.csv" --runs 5 --paths "$work/fifo"
grep -qF "$work/fifo: not a regular file (a FIFO or a device)" "$work/err" || fail "paths into a FIFO: $(cat "$work/err")"
expect_status 1 "simulate into a FIFO" timeout 10 "$cli" simulate "$one" "$work/fifo" --runs 5
expect_status 1 "data into a device" "$cli" data "$one" /dev/full
[ -e "$work/q.csv" ] || [ -e "$work/x.roz" ] && fail "a refused command wrote a file"

# A folder that is not there: said before the run, not after it.
expect_status 1 "simulate into a missing folder" timeout 60 "$cli" simulate "$one" "$work/none/q.csv" --runs 1000000
grep -qxF "$work/none/q.csv: No such file or directory" "$work/err" || fail "missing folder: $(cat "$work/err")"

# A reader that goes away: status 1, one line that says so, no SIGPIPE, and
# the quantile file (written atomically once the paths are done) not left.
"$cli" simulate "$one" "$work/after-head.csv" --runs 1000 --paths /dev/stdout 2>"$work/err" | head -c 100 >/dev/null
status=${PIPESTATUS[0]}
[ "$status" -eq 1 ] || fail "paths into head: exit $status"
grep -qxF "roz-cli: /dev/stdout was closed before everything was written" "$work/err" ||
  fail "paths into head: $(cat "$work/err")"
[ -e "$work/after-head.csv" ] && fail "paths into head: the quantile file was written"
for command in "simulate $one $work/closed.csv --runs 20 --paths -" "indicators $four -" "variant $four - --mortality-shift 1"; do
  # shellcheck disable=SC2086
  closed_stdout "$cli" $command
  status=$?
  [ "$status" -eq 1 ] || fail "$command into a closed pipe: exit $status"
  grep -q "Disk may be full" "$work/err" && fail "$command into a closed pipe: says the disk may be full"
done
[ -e "$work/closed.csv" ] && fail "closed paths: the quantile file was written"
# What a command prints, into a closed pipe: status 1, quietly.
closed_stdout "$cli" summary "$four"
status=$?
[ "$status" -eq 1 ] || fail "summary into a closed pipe: exit $status"
[ -s "$work/err" ] && fail "summary into a closed pipe: $(cat "$work/err")"

finish "roz-cli streams: all checks passed"
