#!/usr/bin/env bash
# roz-cli fit on the examples: each kind, refused targets, usage errors, and
# selections that leave every other schedule of the file as it was.
set -u
cli=$1
examples=$2
source "$(dirname "$0")/cli_test_lib.sh"

one=$examples/one-state.roz
four=$examples/four-regions.roz
finland=$examples/finland-1990.roz

# The whole-population indicators of the first period (one state: the
# state's own), from the summary.
first_period() { "$cli" --decimal-separator . summary "$1" | grep -E "^[0-9]{4}-[0-9]{4} " | head -1; }

# Each kind on one state, every schedule: the indicators become the target.
expect_status 0 "fit fertility" "$cli" --decimal-separator . fit "$one" "$work/f.roz" --kind fertility --target 2.1
grep -q "^fitted 10 schedule(s)$" "$work/err" || fail "fertility: 10 schedules ($(cat "$work/err"))"
first_period "$work/f.roz" | grep -Eq "^2000-2005 +[0-9,]+ +2\.10 " || fail "fertility: TFR 2.10 ($(first_period "$work/f.roz"))"
expect_status 0 "fit mortality" "$cli" --decimal-separator . fit "$one" "$work/m.roz" --kind mortality --target 81.5
first_period "$work/m.roz" | grep -Eq " 81\.50 +81\.50 " || fail "mortality: e0 81.50 ($(first_period "$work/m.roz"))"
expect_status 0 "fit migration" "$cli" --decimal-separator . fit "$one" "$work/g.roz" --kind migration --target 1500
first_period "$work/g.roz" | grep -Eq " 1,500 +1,500$" || fail "migration: 1,500 ($(first_period "$work/g.roz"))"
# Net migration in whole persons: every value of a fitted schedule is whole.
grep "^MG " "$work/g.roz" | tr -d '\r' | cut -d';' -f2- | tr ';' '\n' | grep -v '^$' | grep -qv '\.0$' &&
  fail "migration values are not whole numbers"
# One-year groups: 101 rates per schedule, life expectancy to the target.
expect_status 0 "fit mortality, n = 1" "$cli" --decimal-separator . fit "$finland" "$work/fi.roz" --kind mortality --target 85
first_period "$work/fi.roz" | grep -Eq " 85\.00 +85\.00 " || fail "Finland: e0 85.00 ($(first_period "$work/fi.roz"))"

# Comma as separator: the target with either mark, the same file.
expect_status 0 "comma target" "$cli" --decimal-separator , fit "$one" "$work/c1.roz" --kind fertility --target 2,1
expect_status 0 "dot target" "$cli" --decimal-separator , fit "$one" "$work/c2.roz" --kind fertility --target 2.1
cmp -s "$work/c1.roz" "$work/c2.roz" || fail "target 2,1 and 2.1 differ"

# Refused targets: the grid's message, exit 1, nothing written.
expect_status 1 "life expectancy too high" "$cli" --decimal-separator . fit "$one" "$work/r1.roz" --kind mortality --target 96.67
grep -q "^Mortality: Life expectancy should not be < (agegroup size / 2) or > than 96.66!$" "$work/err" ||
  fail "life expectancy message ($(cat "$work/err"))"
[ -e "$work/r1.roz" ] && fail "a refused fit wrote its output"
expect_status 1 "life expectancy 0" "$cli" fit "$one" "$work/r2.roz" --kind mortality --target 0
[ -e "$work/r2.roz" ] && fail "a refused fit (0) wrote its output"
expect_status 1 "negative TFR" "$cli" fit "$one" "$work/r3.roz" --kind fertility --target -1
grep -q "^Fertility: Total fertility should not be < than 0!$" "$work/err" || fail "TFR message ($(cat "$work/err"))"
[ -e "$work/r3.roz" ] && fail "a refused fit (TFR) wrote its output"
# A file that already exists is left as it was.
cp "$one" "$work/keep.roz"
expect_status 1 "refused over an existing file" "$cli" fit "$one" "$work/keep.roz" --kind mortality --target 1
cmp -s "$one" "$work/keep.roz" || fail "a refused fit changed an existing output file"
# Migration that cancels out (the males of 2000 net 4000; the first value
# turned into the negative of all the others): the "Distribution" message.
sed 's/^\(MG Sampleland 2000;\)80\.0;/\1-3920.0;/' "$one" >"$work/cancel.roz"
"$cli" --decimal-separator . fit "$work/cancel.roz" "$work/r4.roz" --kind migration --target 100 --period 2000 --sex m \
  >"$work/out" 2>"$work/err"
status=$?
if grep -q "^MG Sampleland 2000;-3920.0;" "$work/cancel.roz"; then
  [ "$status" -eq 1 ] || fail "cancelling migration: exit $status"
  grep -q "^Distribution: No factor can be found to set the rate to the given value, as the distribution result is 0!$" \
    "$work/err" || fail "distribution message ($(cat "$work/err"))"
else
  fail "could not make a cancelling schedule"
fi
# A target so large that value · target overflows: refused (before, the
# cells silently became 0), nothing written.
expect_status 1 "migration to 10^307" "$cli" --decimal-separator . fit "$one" "$work/r5.roz" --kind migration \
  --target "1$(printf '0%.0s' $(seq 307))"
grep -q "^Target: The target is too large for these values.$" "$work/err" || fail "huge target message ($(head -c 300 "$work/err"))"
[ -e "$work/r5.roz" ] && fail "a refused fit (huge target) wrote its output"
# A mortality rate of 10^308 in the file: n·m / (1 + n/2·m) is inf / inf,
# which fails the check like 2/n and more.
sed "s/^\(MR Sampleland 2000;\)0\.0014631;/\11$(printf '0%.0s' $(seq 308)).0;/" "$one" >"$work/huge-rate.roz"
grep -q "^MR Sampleland 2000;1000" "$work/huge-rate.roz" || fail "could not make a huge rate"
expect_status 1 "mortality rate of 10^308" "$cli" --decimal-separator . fit "$work/huge-rate.roz" "$work/r6.roz" \
  --kind mortality --target 80
grep -q "^Value: In this case value should not be equal or larger than 0.4! (age group 1)$" "$work/err" ||
  fail "huge rate message ($(head -c 300 "$work/err"))"
[ -e "$work/r6.roz" ] && fail "a refused fit (huge rate) wrote its output"

# A scenario without fertility (every rate 0): no factor brings a schedule of
# zeros to a TFR, so the fit is refused, naming the first schedule, and writes
# nothing; the zeros' own level (0) is already reached and passes.
expect_status 0 "no fertility" "$cli" change "$one" "$work/nofert.roz" --kind fertility --percent -100
expect_status 1 "fit zeros to 2" "$cli" --decimal-separator . fit "$work/nofert.roz" "$work/z1.roz" --kind fertility \
  --target 2
grep -qx "Target: Every value of the schedule is 0, so no factor can bring it to the target!" "$work/err" ||
  fail "zeros: message ($(cat "$work/err"))"
grep -qx "state 1, 2000 - 2005; $work/z1.roz was not written" "$work/err" || fail "zeros: schedule ($(cat "$work/err"))"
[ -e "$work/z1.roz" ] && fail "a fit of zeros wrote its output"
expect_status 1 "fit zeros to 0.01" "$cli" --decimal-separator . fit "$work/nofert.roz" "$work/z2.roz" --kind fertility \
  --target 0.01
expect_status 0 "fit zeros to 0" "$cli" fit "$work/nofert.roz" "$work/z3.roz" --kind fertility --target 0
grep -q "^fitted 0 schedule(s); 10 left as they are" "$work/err" || fail "zeros to 0: $(cat "$work/err")"

# Selections: only the chosen schedules change. fields LINE FROM TO prints
# the ";"-fields FROM … TO of a line (field 1 is the line's label).
fields() { cut -d';' -f"$2"-"$3" <<<"$1"; }
# compare_files ORIGINAL FITTED KEY PART: every line is identical except the
# lines starting with KEY, whose PART ("males" = fields 2-17, "females" =
# fields 18-33, "all") differs while the other half stays the same.
compare_files() {
  local original=$1 fitted=$2 key=$3 part=$4 changed=0
  [ "$(wc -l <"$original")" -eq "$(wc -l <"$fitted")" ] || { fail "$key: line count changed"; return; }
  while IFS= read -r -u 3 a && IFS= read -r -u 4 b; do
    if [[ "$a" == "$key"* ]]; then
      changed=$((changed + 1))
      case $part in
        males) [ "$(fields "$a" 18 40)" == "$(fields "$b" 18 40)" ] || fail "$key: females changed"
               [ "$(fields "$a" 2 17)" != "$(fields "$b" 2 17)" ] || fail "$key: males unchanged" ;;
        females) [ "$(fields "$a" 1 17)" == "$(fields "$b" 1 17)" ] || fail "$key: males changed"
                 [ "$(fields "$a" 18 40)" != "$(fields "$b" 18 40)" ] || fail "$key: females unchanged" ;;
        all) [ "$a" != "$b" ] || fail "$key: unchanged" ;;
      esac
    elif [ "$a" != "$b" ]; then
      fail "$key: another line changed: $(cut -c1-40 <<<"$a")"
    fi
  done 3<"$original" 4<"$fitted"
  [ "$changed" -gt 0 ] || fail "$key: no line selected"
}
expect_status 0 "one schedule" "$cli" --decimal-separator . fit "$four" "$work/s1.roz" \
  --kind mortality --target 70 --state 2 --sex f --period 1995
grep -q "^fitted 1 schedule(s)$" "$work/err" || fail "one schedule: $(cat "$work/err")"
compare_files "$four" "$work/s1.roz" "MR Coast 1995;" females
expect_status 0 "one state's fertility" "$cli" --decimal-separator . fit "$four" "$work/s2.roz" \
  --kind fertility --target 1.2 --state 3
grep -q "^fitted 7 schedule(s)$" "$work/err" || fail "one state: $(cat "$work/err")"
compare_files "$four" "$work/s2.roz" "FR Lakes " all
expect_status 0 "males of one period" "$cli" --decimal-separator . fit "$four" "$work/s3.roz" \
  --kind migration --target 900 --sex m --period 2020 --state 1
compare_files "$four" "$work/s3.roz" "MG Capital 2020;" males

# Usage errors.
expect_status 2 "fertility with a sex" "$cli" fit "$one" "$work/u.roz" --kind fertility --target 2 --sex m
expect_status 2 "no kind" "$cli" fit "$one" "$work/u.roz" --target 2
expect_status 2 "transitions" "$cli" fit "$four" "$work/u.roz" --kind transit --target 2
expect_status 2 "no target" "$cli" fit "$one" "$work/u.roz" --kind fertility
expect_status 2 "target not a number" "$cli" fit "$one" "$work/u.roz" --kind fertility --target 2x
expect_status 2 "state 0" "$cli" fit "$one" "$work/u.roz" --kind fertility --target 2 --state 0
expect_status 2 "state too large" "$cli" fit "$four" "$work/u.roz" --kind fertility --target 2 --state 5
expect_status 2 "year inside a period" "$cli" fit "$four" "$work/u.roz" --kind fertility --target 2 --period 1992
expect_status 2 "year after the last period" "$cli" fit "$four" "$work/u.roz" --kind fertility --target 2 --period 2025
expect_status 2 "bad sex" "$cli" fit "$four" "$work/u.roz" --kind mortality --target 70 --sex x
expect_status 2 "one file" "$cli" fit "$one" --kind fertility --target 2
[ -e "$work/u.roz" ] && fail "a usage error wrote a file"
expect_status 1 "missing input" "$cli" fit "$work/none.roz" "$work/u.roz" --kind fertility --target 2

finish "all roz-cli fit checks passed"
