#!/usr/bin/env bash
# roz-cli render on the examples: the three kinds of output and the usage errors.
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
expect_status 0 "one-state pyramid pdf" "$cli" render "$examples/one-state.roz" --chart pyramid \
  --workdir "$data" --out "$work/o.pdf"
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

finish "all render checks passed"
