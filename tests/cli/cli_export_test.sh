#!/usr/bin/env bash
# roz-cli export and summary on the examples, bad files and usage errors.
set -u
cli=$1
examples=$2
source "$(dirname "$0")/cli_test_lib.sh"

# name S P: the results file has 3 + (P+1)·S + 3·(2+P) lines, all ending in CR LF.
check_export() {
  local name=$1 states=$2 periods=$3
  local source="$examples/$name.roz"
  expect_status 0 "export $name" "$cli" --decimal-separator . export "$source" "$work/$name.csv"
  local lines crlf
  lines=$(wc -l <"$work/$name.csv")
  crlf=$(grep -c $'\r$' "$work/$name.csv")
  [ "$lines" -eq $((3 + (periods + 1) * states + 3 * (2 + periods))) ] || fail "$name: $lines lines"
  [ "$crlf" -eq "$lines" ] || fail "$name: $crlf of $lines lines end in CR LF"
  local absolute
  absolute=$(cd "$(dirname "$source")" && pwd)/$name.roz
  head -1 "$work/$name.csv" | grep -qxF "ROZ Population Projections Results ($absolute);$states"$'\r' ||
    fail "$name: first line $(head -1 "$work/$name.csv")"
  grep -q $'^Life Expectancy\r$' "$work/$name.csv" || fail "$name: no life expectancy section"
  # Every population line: year;name;A values;name;A values.
  local fields
  fields=$(sed -n '3p' "$work/$name.csv" | tr -cd ';' | wc -c)
  sed -n "4,$((3 + (periods + 1) * states))p" "$work/$name.csv" | while IFS= read -r line; do
    [ "$(printf '%s' "$line" | tr -cd ';' | wc -c)" -eq "$fields" ] || echo "bad line: $line"
  done >"$work/bad"
  [ -s "$work/bad" ] && fail "$name: population lines $(head -1 "$work/bad")"

  expect_status 0 "summary $name" "$cli" --decimal-separator . summary "$source"
  [ "$(grep -cE '^[0-9]{4}-[0-9]{4} ' "$work/out")" -eq "$periods" ] || fail "$name: summary rows"
  grep -q "^Period .*Population .*TFR .*e0 males .*e0 females" "$work/out" || fail "$name: summary heading"
}
check_export one-state 1 10
check_export four-regions 4 7

# The locale's separators: "," as decimal separator, "." for grouping.
expect_status 0 "summary with comma" "$cli" --decimal-separator , summary "$examples/four-regions.roz"
grep -Eq '^1990-1995 +[0-9]{1,3}(\.[0-9]{3})+ +[0-9]+,[0-9]{2} ' "$work/out" || fail "summary with comma: $(sed -n 4p "$work/out")"
expect_status 0 "export with comma" "$cli" --decimal-separator , export "$examples/four-regions.roz" "$work/comma.csv"
grep -Eq $'^1990-1995;[0-9]+,[0-9]{1,2};[0-9]+,[0-9]{1,2}\r$' "$work/comma.csv" || fail "export with comma: life expectancy"

expect_status 1 "export of a missing file" "$cli" export "$work/none.roz" "$work/x.csv"
grep -q "^Open Projection: File not found or$" "$work/err" || fail "missing file message"
expect_status 1 "export to a missing folder" "$cli" export "$examples/one-state.roz" "$work/no/such/x.csv"
grep -q "^Save ROZ Projection Results: Cannot write to file!$" "$work/err" || fail "write failure message, first line"
grep -q "^Disk may be full!$" "$work/err" || fail "write failure message, second line"
[ -e "$work/no/such/x.csv" ] && fail "a results file appeared"
expect_status 2 "export without output" "$cli" export "$examples/one-state.roz"
expect_status 2 "summary without file" "$cli" summary
expect_status 1 "summary of a missing file" "$cli" summary "$work/none.roz"

finish "roz-cli export and summary: all checks passed"
