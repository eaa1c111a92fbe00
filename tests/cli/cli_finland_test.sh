#!/usr/bin/env bash
# A scenario from real data in two steps: a frame of the right years, ages
# and states with every value 0, then the Finnish tables turned into a tidy
# table by tools/finland-to-tidy and imported. The imported starting
# population, fertility and mortality are those of the bundled Finland
# example, which is made from the same tables, and the UN-style variants of
# the next step work on it. Skipped (77) without the Finnish data.
set -u
cli=$1
examples=$2
tools=$3
finland=$4
source "$(dirname "$0")/cli_test_lib.sh"
if [ ! -r "$finland/popmort_fi.csv" ]; then
  echo "no Finnish data in $finland"
  exit 77
fi
example=$examples/finland-1990.roz

# The frame: the example's shape, every value 0.
"$cli" data "$example" "$work/example.csv"
awk -F, -v OFS=, 'NR > 1 { $7 = 0 } { print }' "$work/example.csv" >"$work/zeros.csv"
expect_status 0 "frame" "$cli" import "$example" "$work/zeros.csv" "$work/frame.roz"

expect_status 0 "finland-to-tidy" "$tools/finland-to-tidy" "$finland" 1990 2015
mv "$work/out" "$work/finland.csv"
[ "$(head -n 1 "$work/finland.csv")" = "parameter,state,to_state,sex,year,age,value" ] || fail "table header"
expect_status 0 "import" "$cli" import "$work/frame.roz" "$work/finland.csv" "$work/finland.roz"
grep -qx '7,777 values imported: population 202, fertility 2,525, mortality 5,050' "$work/err" ||
  fail "status line: $(cat "$work/err")"

"$cli" data "$work/finland.roz" "$work/imported.csv"
for parameter in population fertility mortality; do
  cmp -s <(grep "^$parameter," "$work/example.csv") <(grep "^$parameter," "$work/imported.csv") ||
    fail "$parameter differs from the example"
done
# The tables write small hazards with an exponent ("3.00004500089747e-05"),
# as R does: both the import and the example's generator read them.
grep -Eq '^[^,]*,[^,]*,[^,]*,[0-9.]+e-[0-9]+\r?$' "$finland/popmort_fi.csv" || fail "the tables hold no value with an exponent"
for table in example imported; do
  grep -q '^mortality,Finland,,male,1990,4,3e-05[,\r]' "$work/$table.csv" || fail "$table: a rate written with an exponent"
done
[ "$(awk -F, '$1 == "migration" && $7 == 0' "$work/imported.csv" | wc -l)" -eq "$(grep -c '^migration,' "$work/imported.csv")" ] ||
  fail "migration stays as the frame has it"

# The frame has no fertility to shift, and the message says so; the imported
# scenario takes the UN's high variant.
expect_status 1 "high variant of the frame" "$cli" variant "$work/frame.roz" "$work/high.roz" --fertility-shift 0.5
grep -q "is 0 at every age, so no shift can be applied" "$work/err" || fail "zero fertility message: $(cat "$work/err")"
grep -qx "Finland, 1990 - 1991" "$work/err" || fail "zero fertility: the schedule is not named: $(cat "$work/err")"
expect_status 0 "high variant" "$cli" variant "$work/finland.roz" "$work/high.roz" --fertility-shift 0.5 \
  --phase-in 0.25,0.4

expect_status 2 "finland-to-tidy without years" "$tools/finland-to-tidy" "$finland"
finish "the Finnish tables import into a frame"
