#!/usr/bin/env bash
# roz-cli render --chart set: a scenario with its variants and the bands of a
# simulation as lines of one indicator, and its usage errors.
set -u
cli=$1
data=$2
examples=$data/examples
source "$(dirname "$0")/../cli/cli_test_lib.sh"
export QT_QPA_PLATFORM=offscreen

four=$examples/four-regions.roz
expect_status 0 "high variant" "$cli" variant "$four" "$work/high.roz" --fertility-shift 0.5 --phase-in 0.25,0.4
expect_status 0 "low variant" "$cli" variant "$four" "$work/low.roz" --fertility-shift -0.5 --phase-in -0.25,-0.4
expect_status 0 "bands" "$cli" simulate "$four" "$work/bands.csv" --runs 200 --threads 2

expect_status 0 "set svg" "$cli" render "$four" --chart set --reference "$work/high.roz" \
  --reference "$work/low.roz" --bands "$work/bands.csv" --out "$work/set.svg"
grep -q "roz-cli" "$work/err" && fail "set svg: a message: $(head -1 "$work/err")"
# The references named by what their small headers add, the bands in the key.
for text in "Population, all states" "high fertility (+0.25, +0.4, then +0.5)" \
            "low fertility (-0.25, -0.4, then -0.5)" "95 % interval" "80 % interval" "base year 1990"; do
  grep -qF "$text" "$work/set.svg" || fail "set svg lacks \"$text\""
done
# Three lines: solid black, and two dashed in colours of their own.
[ "$(grep -c 'polyline' "$work/set.svg")" -ge 3 ] || fail "set svg has fewer than three lines"
grep -q 'stroke-dasharray' "$work/set.svg" || fail "set svg has no dashed line"

expect_status 0 "set png of one state" "$cli" render "$four" --chart set --states 2 \
  --reference "$work/high.roz" --bands "$work/bands.csv" --out "$work/set2.png"
expect_status 0 "set pdf of the TFR" "$cli" render "$four" --chart set --indicator tfr \
  --reference "$work/high.roz" --bands "$work/bands.csv" --mono --out "$work/tfr.pdf"
[ "$(head -c 5 "$work/tfr.pdf")" = "%PDF-" ] || fail "set pdf is not a PDF"
expect_status 0 "set svg of e0" "$cli" render "$four" --chart set --indicator e0 --out "$work/e0.svg"
grep -q "Life expectancy at birth, females" "$work/e0.svg" || fail "e0 title"
# Two states together: their sum, without bands (quantiles do not add up).
expect_status 0 "two states with bands" "$cli" render "$four" --chart set --states 1,2 \
  --bands "$work/bands.csv" --out "$work/two.png"
grep -q "no complete bands" "$work/err" || fail "bands of a sum of states not told"

# Bands of another scenario are refused, not drawn around this one.
expect_status 0 "bands of one-state" "$cli" simulate "$examples/one-state.roz" "$work/other.csv" --runs 50
expect_status 1 "bands of another scenario" "$cli" render "$four" --chart set --bands "$work/other.csv" \
  --out "$work/x.png"
grep -q "other years than the scenario" "$work/err" || fail "other bands: $(head -1 "$work/err")"
expect_status 0 "high's bands" "$cli" simulate "$work/high.roz" "$work/high-bands.csv" --runs 50
# (A variant starts from the same population: its bands cannot be told apart.)
expect_status 0 "high's bands around the medium" "$cli" render "$four" --chart set --bands "$work/high-bands.csv" \
  --out "$work/high-bands.png"
printf 'a,b\n1,2\n' >"$work/notbands.csv"
expect_status 1 "not a bands file" "$cli" render "$four" --chart set --bands "$work/notbands.csv" \
  --out "$work/x.png"
grep -q "not a quantile file" "$work/err" || fail "bad bands file: $(head -1 "$work/err")"
[ -e "$work/x.png" ] && fail "a picture from a bad bands file"
expect_status 1 "missing reference" "$cli" render "$four" --chart set --reference "$work/high.roz" \
  --reference "$work/none.roz" --out "$work/x.png"
for args in "--chart set --indicator growth --out $work/x.png" \
            "--chart totals --reference $work/high.roz --reference $work/low.roz --out $work/x.png" \
            "--chart totals --bands $work/bands.csv --out $work/x.png" \
            "--chart pyramid --indicator tfr --out $work/x.png"; do
  # shellcheck disable=SC2086
  expect_status 2 "usage error: $args" "$cli" render "$four" $args
done

finish "all set chart checks passed"
