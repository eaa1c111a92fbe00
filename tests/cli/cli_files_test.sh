#!/usr/bin/env bash
# roz-cli info and resave on the examples, bad files and usage errors.
set -u
cli=$1
examples=$2
source "$(dirname "$0")/cli_test_lib.sh"

for f in "$examples"/*.roz; do
  expect_status 0 "info $(basename "$f")" "$cli" info "$f"
  grep -q "^States (S): " "$work/out" || fail "info $(basename "$f") prints no state count"
  expect_status 0 "resave $(basename "$f")" "$cli" resave "$f" "$work/copy.roz"
  cmp -s "$f" "$work/copy.roz" || fail "resave of $(basename "$f") is not byte for byte"
  # Written with "," and read back with ".": the same file again.
  expect_status 0 "resave with comma" "$cli" --decimal-separator , resave "$f" "$work/comma.roz"
  expect_status 0 "resave comma to dot" "$cli" --decimal-separator . resave "$work/comma.roz" "$work/dot.roz"
  cmp -s "$f" "$work/dot.roz" || fail "comma round trip of $(basename "$f") changed the file"
done

"$cli" info "$examples/four-regions.roz" >"$work/info"
grep -q "^Periods (P): 7$" "$work/info" || fail "four-regions: 7 periods"
grep -Eq "^  Transition rates: 3.584$" "$work/info" || fail "four-regions: transition cells"

printf 'not a scenario\r\n' >"$work/bad.roz"
expect_status 1 "bad file" "$cli" info "$work/bad.roz"
grep -q "^Open Projection: File not found or$" "$work/err" || fail "bad file message, first line"
grep -q "^dataformat is not valid!$" "$work/err" || fail "bad file message, second line"
grep -qxF "$work/bad.roz: line 1 does not name the file type (\"ROZ PROJECTION FILE\")" "$work/err" ||
  fail "bad file message, the file and the reason: $(cat "$work/err")"
expect_status 1 "missing file" "$cli" info "$work/none.roz"
[ "$(cat "$work/err")" = "Open Projection: File not found or
dataformat is not valid!
$work/none.roz: No such file or directory" ] || fail "missing file message: $(cat "$work/err")"
head -n 20 "$examples/one-state.roz" >"$work/cut.roz"
expect_status 1 "a file cut off" "$cli" info "$work/cut.roz"
grep -qxF "$work/cut.roz: the file ends after line 20, within the mortality rates" "$work/err" ||
  fail "cut file message: $(cat "$work/err")"
sed '9s/^\([^;]*;[^;]*;\)[^;]*;/\1x;/' "$examples/one-state.roz" >"$work/letter.roz"
expect_status 1 "a value that is no number" "$cli" info "$work/letter.roz"
grep -qxF "$work/letter.roz: line 9, field 3: not a number" "$work/err" || fail "bad value message: $(cat "$work/err")"
expect_status 1 "unwritable target" "$cli" resave "$examples/one-state.roz" "$work/no/such/folder/x.roz"
grep -q "Cannot write to file!" "$work/err" || fail "write failure message"

# A story of 150 MB in Windows-1252 ("é" is byte 233): the file opens, but in
# UTF-8 it would grow to 300 MB, beyond what the reader accepts, so resave
# refuses it, naming the limit, and an existing output file is kept.
legacy=$work/legacy.roz
{
  head -1 "$examples/one-state.roz"
  head -c 150000000 /dev/zero | tr '\0' '\351'
  printf '#\r\n'
  tail -n +3 "$examples/one-state.roz"
} >"$legacy"
expect_status 0 "legacy story: info" "$cli" info "$legacy"
cp "$examples/one-state.roz" "$work/kept.roz"
expect_status 1 "legacy story: resave" "$cli" resave "$legacy" "$work/kept.roz"
grep -q "^Save ROZ Population Projection: The scenario would make a file larger than 153 MB" "$work/err" ||
  fail "legacy story: message $(head -c 200 "$work/err")"
grep -qxF "$work/kept.roz was not written." "$work/err" || fail "legacy story: the file is not named"
cmp -s "$examples/one-state.roz" "$work/kept.roz" || fail "legacy story: the old file was changed"
rm -f "$legacy"

expect_status 2 "no command" "$cli"
grep -q "^Usage: roz-cli" "$work/err" || fail "usage text on a usage error"
expect_status 2 "unknown command" "$cli" frobnicate
# A huge argument is quoted by its first 40 characters and "…".
expect_status 2 "huge unknown command" "$cli" "$(head -c 100000 /dev/zero | tr '\0' z)"
grep -qxF "roz-cli: unknown command \"$(printf 'z%.0s' $(seq 40))…\"" "$work/err" ||
  fail "huge command: $(head -c 200 "$work/err")"
expect_status 2 "missing argument" "$cli" info
expect_status 2 "bad separator" "$cli" --decimal-separator 5 info "$examples/one-state.roz"
expect_status 0 "help" "$cli" --help
grep -q "resave" "$work/out" || fail "help lists the commands"

finish "all roz-cli checks passed"
