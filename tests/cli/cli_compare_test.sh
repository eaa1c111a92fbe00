#!/usr/bin/env bash
# roz-cli compare on the examples: the file equals the join of the two
# indicators files on indicator, state, sex and year, with b − a; the same
# bytes in every locale; usage and file errors.
set -u
cli=$1
examples=$2
source "$(dirname "$0")/cli_test_lib.sh"

# The join of two indicators files as awk makes it, rows in the order of the
# first: indicator,state,sex,year,a,b, and the difference as a number.
join_indicators() {
  awk -F, 'FNR == 1 { next }
    NR == FNR { b[$1 "," $2 "," $3 "," $4] = $5; next }
    ($1 "," $2 "," $3 "," $4) in b { print $1 "," $2 "," $3 "," $4 "," $5 "," b[$1 "," $2 "," $3 "," $4] }' \
    "$2" "$1"
}

# check_compare NAME A B: compare A with B against the join of their
# indicators files; every difference is b − a to the last bit (awk reads the
# shortest forms exactly), empty where either value is.
check_compare() {
  local name=$1 a=$2 b=$3
  "$cli" indicators "$a" "$work/$name-a.csv" || fail "$name: indicators of A"
  "$cli" indicators "$b" "$work/$name-b.csv" || fail "$name: indicators of B"
  expect_status 0 "compare $name" "$cli" compare "$a" "$b" "$work/$name.csv"
  head -1 "$work/$name.csv" | grep -qx 'indicator,state,sex,year,a,b,difference' || fail "$name: header"
  grep -q $'\r' "$work/$name.csv" && fail "$name: CR in the file"
  join_indicators "$work/$name-a.csv" "$work/$name-b.csv" >"$work/$name-join"
  sed 1d "$work/$name.csv" | cut -d, -f1-6 >"$work/$name-left"
  cmp -s "$work/$name-join" "$work/$name-left" || fail "$name: rows differ from the join ($(diff "$work/$name-join" "$work/$name-left" | head -3))"
  [ -s "$work/$name-join" ] || fail "$name: no rows in common"
  sed 1d "$work/$name.csv" | awk -F, '
    $5 == "" || $6 == "" { if ($7 != "") { print "difference without both values: " $0; bad = 1 }; next }
    $7 == "" || $7 + 0 != $6 - $5 { print "difference: " $0; bad = 1 }
    END { exit bad }' >"$work/bad" || fail "$name: $(head -1 "$work/bad")"
}

check_compare same "$examples/four-regions.roz" "$examples/four-regions.roz"
# Against itself every defined difference is 0.
sed 1d "$work/same.csv" | grep -vE ',(0|,)$' | head -1 >"$work/bad"
[ -s "$work/bad" ] && fail "same: a difference that is not 0: $(cat "$work/bad")"
# Other years, steps and states: only the whole population's rows and years
# in common remain (one-state runs 2000–2050, four-regions 1990–2025).
check_compare other "$examples/four-regions.roz" "$examples/one-state.roz"
grep -qvE '^[a-z_0-9]+,all,' <(sed 1d "$work/other.csv") && fail "other: a state row without its match"
grep -qE ',(1990|1995),' "$work/other.csv" && fail "other: a year only the first has"
grep -qE '^population,all,all,2000,[0-9.]+,4172660,-' "$work/other.csv" || fail "other: population of 2000"
# A variant of the same scenario: every state is matched.
expect_status 0 "variant" "$cli" variant "$examples/four-regions.roz" "$work/high.roz" --fertility-shift 0.5
check_compare variant "$examples/four-regions.roz" "$work/high.roz"
grep -q '^births,North,all,1995,' "$work/variant.csv" || fail "variant: births of North"

# The same bytes with "," as the locale's decimal separator.
expect_status 0 "compare with comma" "$cli" --decimal-separator , compare "$examples/four-regions.roz" \
  "$work/high.roz" "$work/comma.csv"
cmp -s "$work/variant.csv" "$work/comma.csv" || fail "compare differs with a comma separator"

expect_status 2 "compare without output" "$cli" compare "$examples/one-state.roz" "$examples/one-state.roz"
expect_status 1 "compare with a missing file" "$cli" compare "$examples/one-state.roz" "$work/none.roz" "$work/x.csv"
grep -q "^Open Projection: File not found or$" "$work/err" || fail "missing file message"
[ -e "$work/x.csv" ] && fail "a comparison file appeared"
expect_status 1 "compare to a missing folder" "$cli" compare "$examples/one-state.roz" "$examples/one-state.roz" \
  "$work/no/such/x.csv"

# A set of three: the file is the three indicators files joined, each row
# under its scenario's file name, then the differences to the first.
expect_status 0 "low variant" "$cli" variant "$examples/four-regions.roz" "$work/low.roz" --fertility-shift -0.5
"$cli" indicators "$work/low.roz" "$work/low-i.csv" || fail "indicators of low"
expect_status 0 "compare three" "$cli" compare "$examples/four-regions.roz" "$work/high.roz" "$work/low.roz" \
  "$work/set.csv"
head -1 "$work/set.csv" | grep -qx 'scenario,indicator,state,sex,year,value' || fail "set: header"
{
  sed 1d "$work/variant-a.csv" | sed 's/^/four-regions.roz,/'
  sed 1d "$work/variant-b.csv" | sed 's/^/high.roz,/'
  sed 1d "$work/low-i.csv" | sed 's/^/low.roz,/'
} >"$work/set-joined"
grep -v ' - four-regions.roz,' <(sed 1d "$work/set.csv") >"$work/set-rows"
cmp -s "$work/set-joined" "$work/set-rows" ||
  fail "set: rows differ from the indicators files ($(diff "$work/set-joined" "$work/set-rows" | head -3))"
# The differences: this − first, the same as compare of the pair writes them.
for other in high low; do
  [ "$other" = high ] && pair=$work/variant.csv || {
    "$cli" compare "$examples/four-regions.roz" "$work/low.roz" "$work/pair-low.csv"
    pair=$work/pair-low.csv
  }
  grep "^$other.roz - four-regions.roz," "$work/set.csv" | cut -d, -f2- >"$work/set-$other"
  sed 1d "$pair" | cut -d, -f1-4,7 >"$work/pair-$other"
  cmp -s "$work/set-$other" "$work/pair-$other" || fail "set: differences of $other ($(diff "$work/set-$other" "$work/pair-$other" | head -3))"
  [ -s "$work/set-$other" ] || fail "set: no differences of $other"
done
# Files of the same name are told apart by their paths.
mkdir -p "$work/a" "$work/b"
cp "$work/high.roz" "$work/a/x.roz"
cp "$work/low.roz" "$work/b/x.roz"
expect_status 0 "compare same names" "$cli" compare "$work/a/x.roz" "$work/b/x.roz" "$work/a/x.roz" "$work/same-names.csv"
cut -d, -f1 "$work/same-names.csv" | sort -u | grep -c . | grep -qx 6 || fail "same names: not six scenario names"
grep -q "^$work/a/x.roz (2),births," "$work/same-names.csv" || fail "same names: the repeated file is not numbered"
expect_status 1 "set with a missing file" "$cli" compare "$examples/one-state.roz" "$examples/one-state.roz" \
  "$work/none.roz" "$work/x.csv"

finish "roz-cli compare: all checks passed"
