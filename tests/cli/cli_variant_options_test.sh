#!/usr/bin/env bash
# roz-cli variant's command line on the examples: the note in the small
# header, the summary line, the decimal comma, and usage errors. The values
# themselves are checked against schedules fitted one by one by
# roz_cli_variant_tests.
set -u
cli=$1
examples=$2
source "$(dirname "$0")/cli_test_lib.sh"

four=$examples/four-regions.roz
small=$(sed -n 3p "$four" | cut -d';' -f2)

expect_status 0 "UN high" "$cli" --decimal-separator . variant "$four" "$work/high.roz" --fertility-shift 0.5 --phase-in 0.25,0.4
grep -q "^fitted 28 fertility and 0 mortality schedule(s); small header: $small - high fertility (+0.25, +0.4, then +0.5)$" \
  "$work/err" || fail "UN high: summary ($(cat "$work/err"))"
sed -n 3p "$work/high.roz" | grep -q ";$small - high fertility (+0.25, +0.4, then +0.5);" || fail "UN high: small header"
# With the decimal comma: the option's values with either mark, the list with
# "." (its values are separated by ","), the note with ",".
expect_status 0 "UN low, comma" "$cli" --decimal-separator , variant "$four" "$work/low.roz" --fertility-shift -0,5 --phase-in -0.25,-0.4
sed -n 3p "$work/low.roz" | grep -q " - low fertility (-0,25, -0,4, then -0,5);" || fail "UN low: small header ($(sed -n 3p "$work/low.roz"))"
expect_status 0 "own note" "$cli" variant "$four" "$work/note.roz" --migration-factor 0 --note "no migration at all"
sed -n 3p "$work/note.roz" | grep -q ";$small - no migration at all;" || fail "own note"
expect_status 0 "empty note" "$cli" variant "$four" "$work/plain.roz" --constant-fertility --note ""
sed -n 3p "$work/plain.roz" | grep -q ";$small;" || fail "an empty note changed the small header"

# Usage errors: exit 2, nothing written.
for args in "$four" "$four $work/u.roz" "$four $work/u.roz --note x" "$four $work/u.roz --phase-in 0.1" \
  "$four $work/u.roz --fertility-shift" "$four $work/u.roz --fertility-shift x" \
  "$four $work/u.roz --fertility-shift 1 --phase-in 0.1,x" "$four $work/u.roz --mortality-shift 1 --note a;b" \
  "$four $work/u.roz --migration-factor 1e3" "$four $work/u.roz --births 2"; do
  # shellcheck disable=SC2086
  expect_status 2 "usage: $args" "$cli" variant $args
  [ -e "$work/u.roz" ] && fail "a usage error wrote its output ($args)"
done
expect_status 1 "missing input" "$cli" variant "$work/none.roz" "$work/u.roz" --constant-fertility

finish "roz-cli variant: notes and usage as expected"
