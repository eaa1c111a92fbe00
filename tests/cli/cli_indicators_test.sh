#!/usr/bin/env bash
# roz-cli indicators on the examples: the tidy file's header, its rows and
# fields, the same bytes in every locale, and the usage and file errors.
set -u
cli=$1
examples=$2
source "$(dirname "$0")/cli_test_lib.sh"

# name S P: 14 indicators; per state and the whole population 1 + 6·3 + 1 + 2
# period rows of P values, the 3 rows of the start's rounding of one value
# and 4·3 time point rows of P + 1.
check_indicators() {
  local name=$1 states=$2 periods=$3
  expect_status 0 "indicators $name" "$cli" indicators "$examples/$name.roz" "$work/$name.csv"
  local lines expected
  lines=$(wc -l <"$work/$name.csv")
  expected=$((1 + (states + 1) * (22 * periods + 3 + 12 * (periods + 1))))
  [ "$lines" -eq "$expected" ] || fail "$name: $lines lines, expected $expected"
  head -1 "$work/$name.csv" | grep -qx 'indicator,state,sex,year,value' || fail "$name: header"
  grep -q $'\r' "$work/$name.csv" && fail "$name: CR in the file"
  # Every row: a known indicator, a sex, a year and a number with "." or nothing.
  grep -vE '^(births|deaths|net_migration|net_transfers|start_rounding|crude_birth_rate|crude_death_rate|growth_rate|tfr|e0|population|young_dependency|old_dependency|median_age),[^,]+,(male|female|all),[0-9]{4},(-?[0-9]+(\.[0-9]+)?(e[-+][0-9]+)?)?$' \
    "$work/$name.csv" | sed 1d >"$work/bad"
  [ -s "$work/bad" ] && fail "$name: row $(head -1 "$work/bad")"
  grep -qE '^(births|tfr),[^,]+,(male|female),' "$work/$name.csv" && fail "$name: births or tfr by sex"
  grep -qE '^e0,[^,]+,all,' "$work/$name.csv" && fail "$name: e0 of both sexes"
  grep -q '^population,all,all,' "$work/$name.csv" || fail "$name: no whole population"
}
check_indicators one-state 1 10
check_indicators four-regions 4 7

# The same bytes with "," as the locale's decimal separator.
expect_status 0 "indicators with comma" "$cli" --decimal-separator , indicators "$examples/four-regions.roz" \
  "$work/comma.csv"
cmp -s "$work/four-regions.csv" "$work/comma.csv" || fail "indicators differ with a comma separator"
if has_utf8_locale fi_FI; then
  LC_ALL=fi_FI.UTF-8 "$cli" indicators "$examples/four-regions.roz" "$work/fi.csv" || fail "indicators in fi_FI"
  cmp -s "$work/four-regions.csv" "$work/fi.csv" || fail "indicators differ in fi_FI"
else
  skip "indicators in fi_FI.UTF-8: the locale is missing (scripts/setup generates it)"
fi

# The four regions begin with 4,659,998 persons.
grep -qx 'population,all,all,1990,4659998' "$work/four-regions.csv" || fail "four-regions: population of 1990"
# The moves between states cancel over the whole population.
grep -E '^net_transfers,all,' "$work/four-regions.csv" | grep -vqE ',0$' && fail "four-regions: whole transfers"
[ "$(grep -c '^start_rounding,' "$work/four-regions.csv")" -eq 15 ] || fail "four-regions: start rounding rows"

expect_status 2 "indicators without output" "$cli" indicators "$examples/one-state.roz"
expect_status 1 "indicators of a missing file" "$cli" indicators "$work/none.roz" "$work/x.csv"
grep -q "^Open Projection: File not found or$" "$work/err" || fail "missing file message"
expect_status 1 "indicators to a missing folder" "$cli" indicators "$examples/one-state.roz" "$work/no/such/x.csv"
grep -q "^Export Indicators: Cannot write to file!$" "$work/err" || fail "write failure message"
[ -e "$work/no/such/x.csv" ] && fail "an indicators file appeared"

finish "roz-cli indicators: all checks passed"
