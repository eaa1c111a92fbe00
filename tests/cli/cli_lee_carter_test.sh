#!/usr/bin/env bash
# roz-cli lee-carter, forecast and backtest on the Finnish history: the
# parameters file, a forecast scenario that reads back, a backtest that is
# the same on any number of threads, and refusals that name the cell.
# Skipped (77) without the Finnish data.
set -u
cli=$1
examples=$2
finland=$3
source "$(dirname "$0")/cli_test_lib.sh"
history=$finland/popmort_fi.csv
if [ ! -r "$history" ]; then
  echo "no Finnish data in $finland"
  exit 77
fi

expect_status 0 "lee-carter" "$cli" lee-carter "$history" "$work/lc.csv"
[ "$(head -n 1 "$work/lc.csv")" = "parameter,state,sex,age,year,value,age_span,age_label" ] || fail "parameters header"
[ "$(grep -c '^a,,male,' "$work/lc.csv")" -eq 101 ] || fail "a(x) of 101 ages"
[ "$(grep -c '^k,,female,' "$work/lc.csv")" -eq 63 ] || fail "k(t) of 63 years"
grep -q '^b,,male,100,,[-0-9.e]*,,100+$' "$work/lc.csv" || fail "the open group has no span and its label"
[ -s "$work/out" ] && fail "lee-carter printed on standard output"
grep -q '8 zero rates replaced' "$work/err" || fail "the report counts the replaced zeros: $(cat "$work/err")"

expect_status 0 "lee-carter --sex f --from 1970 --adjust e0" \
  "$cli" lee-carter "$history" "$work/f.csv" --sex f --from 1970 --adjust e0
grep -q ',male,' "$work/f.csv" && fail "--sex f wrote males"
[ "$(grep -c '^k,,female,' "$work/f.csv")" -eq 44 ] || fail "k(t) of 1970-2013"

# A forecast into the Finland example from a fit that ends in 1989: the
# years up to 2013 are observed, the last period is forecast.
expect_status 0 "forecast" "$cli" forecast "$examples/finland-1990.roz" "$history" "$work/forecast.roz" --to 1989
expect_status 0 "resave of the forecast" "$cli" resave "$work/forecast.roz" "$work/again.roz"
cmp -s "$work/forecast.roz" "$work/again.roz" || fail "the forecast does not read back unchanged"
"$cli" info "$work/forecast.roz" | grep -q 'Lee-Carter forecast from popmort_fi.csv 1951-1989 (jump-off observed)' ||
  fail "the small header notes the forecast"
expect_status 1 "forecast into a missing state" \
  "$cli" forecast "$examples/finland-1990.roz" "$history" "$work/x.roz" --state 2
[ -e "$work/x.roz" ] && fail "a refused forecast wrote its file"

# The backtest: the same bytes on one and on three threads.
for threads in 1 3; do
  OMP_NUM_THREADS=$threads expect_status 0 "backtest on $threads threads" \
    "$cli" backtest "$history" "$work/bt$threads.csv" --fit 1951:1990 --check 1991:2013 --runs 200 --seed 5
done
cmp -s "$work/bt1.csv" "$work/bt3.csv" || fail "the backtest depends on the threads"
[ "$(head -n 1 "$work/bt1.csv")" = \
  "state,sex,year,observed_e0,q025,q10,q50,q90,q975,e0_error,inside_80,inside_95,log_rate_error" ] ||
  fail "backtest header"
[ "$(grep -c ',male,' "$work/bt1.csv")" -eq 24 ] || fail "23 checked years and the summary of males"
grep -q '^,female,,,,,,,,' "$work/bt1.csv" || fail "the summary row of females"
grep -q 'interval covers' "$work/err" || fail "the coverage on standard error"
expect_status 2 "backtest without --check" "$cli" backtest "$history" "$work/y.csv" --fit 1951:1990
expect_status 1 "backtest past the history" \
  "$cli" backtest "$history" "$work/y.csv" --fit 1951:1990 --check 1991:2020
grep -q 'the history ends in 2013' "$work/err" || fail "past the history: $(cat "$work/err")"

# simulate with mortality from the history: the same bytes on any number of
# threads and when split into two runs; no e0 width beside it.
sim=(simulate "$work/forecast.roz")
hist=(--mortality-history "$history" --to 1989 --seed 4)
for threads in 1 3; do
  expect_status 0 "simulate with the history on $threads threads" \
    "$cli" "${sim[@]}" "$work/q$threads.csv" --runs 40 --threads "$threads" --paths "$work/p$threads.csv" "${hist[@]}"
done
cmp -s "$work/q1.csv" "$work/q3.csv" && cmp -s "$work/p1.csv" "$work/p3.csv" || fail "simulate depends on the threads"
cat "$work/out" "$work/err" | grep -q 'Mortality: Lee-Carter paths from popmort_fi.csv' || fail "the source of mortality's spread"
expect_status 0 "the first half" "$cli" "${sim[@]}" "$work/qa.csv" --runs 20 --paths "$work/pa.csv" "${hist[@]}"
expect_status 0 "the second half" \
  "$cli" "${sim[@]}" "$work/qb.csv" --runs 20 --first-run 21 --paths "$work/pb.csv" "${hist[@]}"
expect_status 0 "the halves joined" "$cli" quantiles "$work/pa.csv" "$work/pb.csv" "$work/qab.csv"
cmp -s "$work/q1.csv" "$work/qab.csv" || fail "a split run differs from the whole"
expect_status 2 "--e0-width beside the history" \
  "$cli" "${sim[@]}" "$work/z.csv" --runs 5 --e0-width 2 "${hist[@]}"
printf 'year,value\n1990,1.78\n1991,1.79\n1992,1.85\n1993,1.81\n1994,1.85\n1995,1.81\n' >"$work/tfr.csv"
expect_status 0 "simulate with a TFR history" "$cli" "${sim[@]}" "$work/z.csv" --runs 5 --tfr-history "$work/tfr.csv"
cat "$work/out" "$work/err" |
  grep -q 'Fertility: sigma [0-9.]* per period from tfr.csv (the standard deviation [0-9.]* of 5 year-on-year' ||
  fail "the TFR history's sigma: $(cat "$work/out" "$work/err")"

# Refusals that name the line or the cell.
printf 'year,age,sex,value\n2000,0,male,0.01\n2000,1,male,-0.5\n' >"$work/bad.csv"
expect_status 1 "a negative rate" "$cli" lee-carter "$work/bad.csv" "$work/z.csv"
grep -q 'bad.csv:3: the rate "-0.5" is negative' "$work/err" || fail "negative rate: $(cat "$work/err")"
printf 'year,age,sex,value\n2000,0,male,0.01\n2001,0,male,0.01\n2002,1,male,0.01\n' >"$work/gap.csv"
expect_status 1 "a missing cell" "$cli" lee-carter "$work/gap.csv" "$work/z.csv"
grep -q 'gap.csv: no rate for male, year 2000, age 1' "$work/err" || fail "missing cell: $(cat "$work/err")"

finish "roz-cli lee-carter, forecast and backtest: all checks passed"
