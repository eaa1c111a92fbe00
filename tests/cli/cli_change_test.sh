#!/usr/bin/env bash
# roz-cli change on the examples: the scope of each option, the summary line,
# refusals that write nothing (not even over an existing file) and usage
# errors. That the file equals the editor's "a" is checked by the editors'
# tests on a shared table of cases.
set -u
cli=$1
examples=$2
source "$(dirname "$0")/cli_test_lib.sh"

one=$examples/one-state.roz
four=$examples/four-regions.roz

# Every fertility schedule of the one-state example (ten periods), 10 % less:
# the summary's TFR of the first period falls from the original's by 10 %.
tfr() { "$cli" --decimal-separator . summary "$1" | grep -E "^[0-9]{4}-[0-9]{4} " | head -1 | awk '{print $3}'; }
expect_status 0 "fertility -10 %" "$cli" --decimal-separator . change "$one" "$work/f.roz" --kind fertility --percent -10
grep -q "^changed 10 schedule(s)$" "$work/err" || fail "fertility: 10 schedules ($(cat "$work/err"))"
before=$(tfr "$one")
after=$(tfr "$work/f.roz")
awk -v b="$before" -v a="$after" 'BEGIN { exit !(a > 0.9 * b - 0.006 && a < 0.9 * b + 0.006) }' ||
  fail "fertility: TFR $before became $after"

# Scopes: transitions leaving state 2 (three pairs) of the females in 1995;
# mortality of every state's males in 2000; the decimal comma.
expect_status 0 "transitions" "$cli" change "$four" "$work/t.roz" --kind transitions --percent 50 --state 2 --sex f --period 1995
grep -q "^changed 3 schedule(s)$" "$work/err" || fail "transitions: 3 schedules ($(cat "$work/err"))"
diff <(grep -v "^TR Coast->[A-Za-z]* 1995;" "$four") <(grep -v "^TR Coast->[A-Za-z]* 1995;" "$work/t.roz") >/dev/null ||
  fail "transitions: lines outside the scope changed"
expect_status 0 "mortality, males of 2000" "$cli" --decimal-separator , change "$four" "$work/m.roz" --kind mortality --percent 2,5 --sex m --period 2000
grep -q "^changed 4 schedule(s)$" "$work/err" || fail "mortality: 4 schedules ($(cat "$work/err"))"
expect_status 0 "percentage 0" "$cli" change "$four" "$work/zero.roz" --kind migration --percent 0
"$cli" resave "$four" "$work/resaved.roz"
cmp -s "$work/zero.roz" "$work/resaved.roz" || fail "0 % is not the scenario as resaved"

# Refused: exit 1, the grid's message and the value's place, nothing written.
expect_status 1 "mortality far too high" "$cli" --decimal-separator . change "$four" "$work/r1.roz" --kind mortality --percent 1000000
grep -q "^Value: In this case value should not be equal or larger than 0.4!$" "$work/err" || fail "mortality message ($(cat "$work/err"))"
grep -q "^Capital, males, 1990 - 1995, age group 0-4: [0-9.]*$" "$work/err" || fail "mortality place ($(cat "$work/err"))"
[ -e "$work/r1.roz" ] && fail "a refused change wrote its output"
expect_status 1 "below -100 %" "$cli" change "$one" "$work/r2.roz" --kind migration --percent -100.5
grep -q "^Change: The percentage should not be smaller than -100!$" "$work/err" || fail "percentage message ($(cat "$work/err"))"
cp "$one" "$work/keep.roz"
expect_status 1 "refused over an existing file" "$cli" change "$four" "$work/keep.roz" --kind transitions --percent 5000
grep -q "^Value: In this case value should not be larger than 1!$" "$work/err" || fail "transition message ($(cat "$work/err"))"
cmp -s "$one" "$work/keep.roz" || fail "a refused change changed an existing output file"
expect_status 1 "missing input" "$cli" change "$work/none.roz" "$work/r3.roz" --kind fertility --percent 1

# Usage errors: exit 2.
for args in "$one $work/u.roz --percent 1" "$one $work/u.roz --kind fertility" "$one --kind fertility --percent 1" \
  "$one $work/u.roz --kind births --percent 1" "$one $work/u.roz --kind fertility --percent x" \
  "$one $work/u.roz --kind fertility --percent 1 --sex f" "$one $work/u.roz --kind mortality --percent 1 --sex x" \
  "$one $work/u.roz --kind mortality --percent 1 --state 0" "$four $work/u.roz --kind mortality --percent 1 --state 5" \
  "$four $work/u.roz --kind mortality --percent 1 --period 1992" "$one $work/u.roz --kind mortality --percent 1 --colour red" \
  "$one $work/u.roz --kind mortality --percent"; do
  # shellcheck disable=SC2086
  expect_status 2 "usage: $args" "$cli" change $args
  [ -e "$work/u.roz" ] && fail "a usage error wrote its output ($args)"
done

finish "roz-cli change: scopes, refusals and usage as expected"
