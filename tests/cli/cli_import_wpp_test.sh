#!/usr/bin/env bash
# roz-cli import of the UN's WPP tables: a population file of two locations
# in single years into a frame of two states, the location and state options,
# the report's note on migration, and refusals with their line.
set -u
cli=$1
source "$(dirname "$0")/cli_test_lib.sh"

"$cli" new "$work/frame.roz" --years 2020:2030 --age-group-size 5 --age-groups 5 --states "Kenya,Uganda" ||
  fail "new"
# PopMale of age a: 100 + a thousand, PopFemale 200 + a; the open group 100+.
{
  echo "SortOrder,LocID,Location,Variant,Time,AgeGrp,AgeGrpStart,AgeGrpSpan,PopMale,PopFemale,PopTotal"
  for loc in "404,Kenya" "800,Uganda"; do
    for year in 2019 2020; do
      for a in $(seq 0 99); do echo "1,$loc,Medium,$year,$a,$a,1,$((100 + a)),$((200 + a)),0"; done
      echo "1,$loc,Medium,$year,100+,100,-1,1,2,3"
    done
  done
} >"$work/pop.csv"
expect_status 0 "import two locations" "$cli" import "$work/frame.roz" "$work/pop.csv" "$work/out.roz" \
  --location Uganda --state 2 --location 404 --state Kenya
grep -qx "20 values imported: population 20; migration keeps its values (the UN's tables give none by age)" \
  "$work/err" "$work/out" || fail "report: $(cat "$work/out" "$work/err")"
"$cli" data "$work/out.roz" "$work/data.csv"
# Kenya males 0-4: (100 + 101 + 102 + 103 + 104) thousand; 20+ of Uganda's
# females: the sum of 220 … 299 thousand and 2 thousand of 100+.
grep -qx "population,Kenya,,male,2020,0,510000,5,0-4" "$work/data.csv" || fail "Kenya 0-4"
grep -qx "population,Uganda,,female,2020,20,$(((220 + 299) * 80 / 2 * 1000 + 2000)),,20+" "$work/data.csv" ||
  fail "Uganda 20+: $(grep '^population,Uganda,,female,2020,20' "$work/data.csv")"
cmp -s <(grep -v '^population' "$work/data.csv") <("$cli" data "$work/frame.roz" /dev/stdout | grep -v '^population') ||
  fail "other parameters changed"

expect_status 1 "several locations without --location" "$cli" import "$work/frame.roz" "$work/pop.csv" "$work/x.roz"
grep -q "pop.csv:204: the file holds several locations" "$work/err" || fail "locations message: $(cat "$work/err")"
expect_status 1 "an unknown location" "$cli" import "$work/frame.roz" "$work/pop.csv" "$work/x.roz" --location Mars
grep -q "pop.csv:1: the table has no rows of \"Mars\" for males in 2020" "$work/err" || fail "unknown location: $(cat "$work/err")"
[ -e "$work/x.roz" ] && fail "a refused import wrote its file"
printf 'parameter,state,sex,year,age,value\nmortality,1,m,2020,0,0.01\n' >"$work/tidy.csv"
expect_status 2 "--location with a tidy table" "$cli" import "$work/frame.roz" "$work/tidy.csv" "$work/x.roz" \
  --location Kenya

finish "roz-cli import of the UN's tables: all checks passed"
