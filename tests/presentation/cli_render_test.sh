#!/usr/bin/env bash
# roz-cli render on the examples: the three charts, the three kinds of output and the usage errors.
set -u
cli=$1
data=$2
examples=$data/examples
source "$(dirname "$0")/../cli/cli_test_lib.sh"
export QT_QPA_PLATFORM=offscreen
magic() { head -c "$2" "$1" 2>/dev/null; }

four=$examples/four-regions.roz
expect_status 0 "pyramid png" "$cli" render "$four" --chart pyramid --workdir "$data" --out "$work/p.png"
[ "$(magic "$work/p.png" 4 | tail -c 3)" = "PNG" ] || fail "pyramid png is not a PNG"
expect_status 0 "totals png, one state, size" "$cli" render "$four" --chart totals --states 2 --size 1366x768 \
  --workdir "$data" --out "$work/t.png"
expect_status 0 "pyramid svg, year" "$cli" render "$four" --chart pyramid --year 2025 --states 1,3 \
  --workdir "$data" --out "$work/p.svg"
grep -q "<svg" "$work/p.svg" || fail "svg has no <svg element"
grep -q "2025" "$work/p.svg" || fail "svg does not show the year 2025"
expect_status 0 "monochrome pdf" "$cli" render "$four" --chart totals --mono --workdir "$data" --out "$work/t.pdf"
[ "$(magic "$work/t.pdf" 5)" = "%PDF-" ] || fail "pdf is not a PDF"
# The components of change: of one state, of the whole population, on paper.
expect_status 0 "components png, one state" "$cli" render "$four" --chart components --states 2 \
  --workdir "$data" --out "$work/c.png"
[ "$(magic "$work/c.png" 4 | tail -c 3)" = "PNG" ] || fail "components png is not a PNG"
expect_status 0 "components svg" "$cli" render "$four" --chart components --workdir "$data" --out "$work/c.svg"
grep -q "Components of change: All states" "$work/c.svg" || fail "components svg has no title"
expect_status 0 "components pdf" "$cli" render "$four" --chart components --mono --workdir "$data" \
  --out "$work/c.pdf"
[ "$(magic "$work/c.pdf" 5)" = "%PDF-" ] || fail "components pdf is not a PDF"
expect_status 0 "one-state pyramid pdf" "$cli" render "$examples/one-state.roz" --chart pyramid \
  --workdir "$data" --out "$work/o.pdf"
# A reference over the chart in every format; what does not match is told
# on stderr, a reference that cannot be read exits 1.
expect_status 0 "variant" "$cli" variant "$four" "$work/high.roz" --fertility-shift 0.5 --note "high"
for out in rp.png rp.svg rp.pdf; do
  expect_status 0 "pyramid $out with a reference" "$cli" render "$four" --chart pyramid --year 2010 --states 1,3 \
    --reference "$work/high.roz" --workdir "$data" --out "$work/$out"
  grep -q "reference" "$work/err" && fail "$out: a matching reference gives a message: $(head -1 "$work/err")"
done
grep -q "reference: high" "$work/rp.svg" || fail "svg legend does not name the reference"
cmp -s "$work/rp.png" "$work/p.png" && fail "the reference changes nothing in the png"
expect_status 0 "totals with other age groups" "$cli" render "$four" --chart totals --mono \
  --reference "$examples/one-state.roz" --workdir "$data" --out "$work/rt.pdf"
grep -q "the reference has other age groups: not drawn in the pyramid" "$work/err" || fail "mismatch not told"
expect_status 1 "missing reference" "$cli" render "$four" --chart totals --reference "$work/none.roz" \
  --workdir "$data" --out "$work/none.png"
[ -e "$work/none.png" ] && fail "a picture without its reference"
expect_status 2 "reference without a file" "$cli" render "$four" --chart totals --out "$work/x.png" --reference

# Settings from the current directory by default; a missing file only warns.
(cd "$data" && "$cli" render "$four" --chart pyramid --out "$work/cwd.png") >/dev/null 2>&1 ||
  fail "settings from the working directory"
expect_status 0 "no settings" "$cli" render "$four" --chart pyramid --workdir "$work" --out "$work/empty.png"
grep -q "warning" "$work/err" || fail "missing settings give no warning"

for args in "--chart bars --out $work/x.png" \
            "--chart pyramid" \
            "--chart pyramid --out $work/x.gif" \
            "--chart pyramid --year 1993 --out $work/x.png" \
            "--chart pyramid --year 2030 --out $work/x.png" \
            "--chart pyramid --year 19x0 --out $work/x.png" \
            "--chart pyramid --states 5 --out $work/x.png" \
            "--chart pyramid --states 0 --out $work/x.png" \
            "--chart pyramid --states 1,,2 --out $work/x.png" \
            "--chart pyramid --size 0x10 --out $work/x.png" \
            "--chart pyramid --size 1200 --out $work/x.png" \
            "--chart pyramid --size 20000x10 --out $work/x.png" \
            "--chart pyramid --mono --out $work/x.png" \
            "--chart pyramid --bogus --out $work/x.png"; do
  # shellcheck disable=SC2086
  expect_status 2 "usage error: $args" "$cli" render "$four" $args
done
grep -q "state numbers from 1 to 4" <("$cli" render "$four" --chart pyramid --states 5 --out "$work/x.png" 2>&1) ||
  fail "bad state message"
expect_status 1 "missing scenario" "$cli" render "$work/none.roz" --chart pyramid --out "$work/x.png"
expect_status 1 "unwritable output" "$cli" render "$four" --chart pyramid --workdir "$data" --out "$work/no/x.png"

grep -q "^Render: " "$work/err" || fail "unwritable output: no message"
# A write that fails half way (a full disk): the PNG encoder gives up, exit 1.
if [ -w /dev/full ]; then
  ln -s /dev/full "$work/full.png"
  expect_status 1 "full disk" "$cli" render "$four" --chart pyramid --workdir "$data" --out "$work/full.png"
  grep -q "^Render: " "$work/err" || fail "full disk: no message"
fi

# The chart program gets the arguments as they stand: no shell reads them.
odd="it's a \$(touch ran) & ; name.roz"
cp "$four" "$work/$odd"
cd "$work" || exit 1
expect_status 0 "file name with shell characters" "$cli" render "$odd" --chart totals --workdir "$data" \
  --out "$work/odd.png"
cd - >/dev/null || exit 1
[ -e "$work/ran" ] && fail "a shell ran part of the file name"
[ -s "$work/odd.png" ] || fail "file name with shell characters: no picture"
# Global options anywhere on the line reach the chart program too.
expect_status 0 "decimal separator after the command" "$cli" render "$four" --chart totals \
  --decimal-separator , --workdir "$data" --out "$work/comma.svg"
expect_status 2 "bad separator before render" "$cli" --decimal-separator $'\t' render "$four" --chart totals \
  --out "$work/x.png"

# roz-cli without its chart program beside it: a clear message, exit 1.
mkdir -p "$work/alone/bin"
cp "$cli" "$work/alone/bin/roz-cli"
expect_status 1 "chart program missing" "$work/alone/bin/roz-cli" render "$four" --chart pyramid \
  --out "$work/x.png"
grep -q "^roz-cli: render is not available: the chart program .*roz-render is not installed$" "$work/err" ||
  fail "chart program missing: $(head -1 "$work/err")"
expect_status 0 "other commands without the chart program" "$work/alone/bin/roz-cli" info "$four"

finish "all render checks passed"
