#!/usr/bin/env bash
# roz-cli report: the HTML page opened in a headless Chromium (when it is
# installed) loads with no network request and no console message, every
# chart is an SVG with its series, the tables hold the numbers of roz-cli
# indicators; the PDF has its pages with their footers; usage errors.
set -u
cli=$1
data=$2
examples=$data/examples
source "$(dirname "$0")/../cli/cli_test_lib.sh"
export QT_QPA_PLATFORM=offscreen
export SOURCE_DATE_EPOCH=86400  # 1970-01-02

four=$examples/four-regions.roz
expect_status 0 "high variant" "$cli" variant "$four" "$work/high.roz" --fertility-shift 0.5 --phase-in 0.25,0.4
expect_status 0 "low variant" "$cli" variant "$four" "$work/low.roz" --fertility-shift -0.5 --phase-in -0.25,-0.4
"$cli" indicators "$four" "$work/four.csv" || fail "indicators of four-regions"
"$cli" indicators "$work/high.roz" "$work/high.csv" || fail "indicators of high"

page=$work/report.html
expect_status 0 "html report" "$cli" report "$four" "$page" --reference "$work/high.roz" \
  --reference "$work/low.roz" --runs 200 --seed 3 --years 2000,2025 --workdir "$data"
grep -q "roz-cli" "$work/err" && fail "html report: a message: $(head -1 "$work/err")"
# Self-contained: no script, nothing fetched, a policy that forbids loads.
grep -qi "<script" "$page" && fail "the page has a script"
grep -qiE "(src|href)=\"(https?:|//)" "$page" && fail "the page refers to an address"
grep -q "Content-Security-Policy\" content=\"default-src 'none'" "$page" || fail "no content security policy"
grep -q "@media print" "$page" || fail "no print styles"
grep -q "1970-01-02" "$page" || fail "the date of SOURCE_DATE_EPOCH is not in the footer"

# check_dom DOM: the charts and tables of the page as the browser built it.
check_dom() {
  local dom=$1
  # Every chart an SVG; five projection sets, four pyramids (two years, two
  # references), five components charts (all states and each of four).
  awk 'BEGIN { RS = "<figure" } NR > 1 && !/<svg/ { bad = 1 } END { exit bad }' "$dom" ||
    fail "a figure without its SVG"
  for kind in "set 5" "pyramid 4" "components 5"; do
    set -- $kind
    [ "$(grep -o "<figure class=\"chart $1\"" "$dom" | wc -l)" -eq "$2" ] || fail "not $2 $1 charts"
  done
  # The population's set: a line per scenario (the open one solid black, the
  # references dashed in their colours) and the two bands.
  awk 'BEGIN { RS = "<figure" } /class="chart set"/ { print; exit }' "$dom" >"$work/set-figure"
  grep -q "Population, all states" "$work/set-figure" || fail "the first set chart is not the population's"
  for stroke in '#000000" stroke-opacity="1" stroke-width="2"' '#d55e00" stroke-opacity="1" stroke-dasharray' \
                '#0072b2" stroke-opacity="1" stroke-dasharray'; do
    awk -v s="stroke=\"$stroke" 'BEGIN { RS = "<g " } index($0, s) && /<polyline/ { found = 1 } END { exit !found }' \
      "$work/set-figure" || fail "set chart: no line of stroke $stroke"
  done
  # (A polygon is a path filled by the even-odd rule in Qt's SVG.)
  [ "$(awk 'BEGIN { RS = "<g " } /fill="#466ebe" fill-opacity/ && /fill-rule="evenodd"/ { n++ } END { print n + 0 }' \
      "$work/set-figure")" -eq 2 ] || fail "set chart: not two bands"
  # The tables: every value of the open scenario as roz-cli indicators has it,
  # and the references' values those of their own indicators.
  awk 'BEGIN { RS = "<tr" }
    match($0, /data-key="[^"]*" data-scenario="[0-9]+"/) {
      head = substr($0, RSTART, RLENGTH)
      split(head, q, "\"")
      rest = $0
      while (match(rest, /data-year="[0-9]+" data-value="[^"]*"/)) {
        split(substr(rest, RSTART, RLENGTH), v, "\"")
        print q[4] "|" q[2] "," v[2] "," v[4]
        rest = substr(rest, RSTART + RLENGTH)
      }
    }' "$dom" >"$work/cells"
  [ "$(wc -l <"$work/cells")" -gt 1000 ] || fail "tables: fewer than 1000 values"
  sed 1d "$work/four.csv" | grep -v ',$' | sort -u >"$work/four-values"
  grep '^0|' "$work/cells" | cut -d'|' -f2 | sort -u >"$work/open-cells"
  cmp -s "$work/four-values" "$work/open-cells" ||
    fail "tables: the open scenario's values differ from roz-cli indicators ($(diff "$work/four-values" "$work/open-cells" | head -3))"
  sed 1d "$work/high.csv" | sort -u >"$work/high-values"
  grep '^1|' "$work/cells" | cut -d'|' -f2 | sort -u | comm -23 - "$work/high-values" >"$work/bad"
  [ -s "$work/bad" ] && fail "tables: a reference value not in its indicators: $(head -1 "$work/bad")"
  grep -q '^1|' "$work/cells" || fail "tables: no reference rows"
}

browser=$(command -v chromium || command -v chromium-browser || true)
if [ -z "$browser" ]; then
  skip "the page in a browser: chromium is not installed (scripts/setup installs it)"
  check_dom "$page"
else
  # The browser's own services (updates, time, accounts) are not the page's.
  "$browser" --headless --no-sandbox --disable-gpu --enable-logging=stderr --v=0 \
    --disable-background-networking --disable-component-update --disable-sync --no-first-run \
    --disable-default-apps --user-data-dir="$work/profile" --log-net-log="$work/net.json" \
    --dump-dom "file://$page" >"$work/dom.html" 2>"$work/browser.err"
  [ -s "$work/dom.html" ] || fail "the browser made no page ($(grep -v dbus "$work/browser.err" | head -2))"
  grep ':CONSOLE' "$work/browser.err" >"$work/console"
  [ -s "$work/console" ] && fail "console message: $(head -1 "$work/console")"
  grep -o '"url":"[a-z]*://[^"/]*' "$work/net.json" | sed 's/"url":"//' | sort -u |
    grep -vE '^https?://([a-z0-9.-]+\.)?(google\.com|googleapis\.com|gvt1\.com|gstatic\.com)$' >"$work/requests"
  [ -s "$work/requests" ] && fail "network request from the page: $(head -1 "$work/requests")"
  check_dom "$work/dom.html"
fi

# The locale's separators in the page: TFR 1.550 with ".", 1,550 with ",".
tfr_cell() { grep -o '<tr data-key="tfr,Capital,all" data-scenario="0">[^/]*/th><td[^>]*>[^<]*' "$1" | head -1 | sed 's/.*>//'; }
[ "$(tfr_cell "$page")" = "1.550" ] || fail "TFR of Capital in 1990: $(tfr_cell "$page")"
expect_status 0 "html report with a decimal comma" "$cli" --decimal-separator , report "$four" "$work/comma.html" \
  --workdir "$data"
[ "$(tfr_cell "$work/comma.html")" = "1,550" ] || fail "TFR with a decimal comma: $(tfr_cell "$work/comma.html")"

# The PDF: A4 pages, each with the file name, its number and the date.
expect_status 0 "pdf report" "$cli" report "$four" "$work/report.pdf" --reference "$work/high.roz" --workdir "$data"
[ "$(head -c 5 "$work/report.pdf")" = "%PDF-" ] || fail "the pdf is not a PDF"
if command -v pdfinfo >/dev/null && command -v pdftotext >/dev/null; then
  pages=$(pdfinfo "$work/report.pdf" | awk '/^Pages:/ { print $2 }')
  [ "${pages:-0}" -ge 5 ] || fail "pdf: ${pages:-no} pages"
  pdfinfo "$work/report.pdf" | grep -qE "595(\.[0-9]+)? x 84[12](\.[0-9]+)? pts \(A4\)" || fail "pdf: not A4"
  pdftotext -layout "$work/report.pdf" "$work/report.txt"
  [ "$(grep -c "four-regions.roz .*Page [0-9]* of $pages .*1970-01-02" "$work/report.txt")" -eq "$pages" ] ||
    fail "pdf: not every page has its footer"
  grep -q "Assumptions per period" "$work/report.txt" || fail "pdf: no assumptions table"
else
  skip "pdf pages: poppler-utils is not installed"
fi

# The bands of a quantile file in place of a run.
expect_status 0 "bands" "$cli" simulate "$four" "$work/bands.csv" --runs 100 --threads 2
expect_status 0 "report with a bands file" "$cli" report "$four" "$work/bands.html" --bands "$work/bands.csv" \
  --workdir "$data"
grep -q "80 % interval (from bands.csv)" "$work/bands.html" || fail "report: the bands file is not named"
expect_status 2 "runs and bands" "$cli" report "$four" "$work/x.html" --runs 10 --bands "$work/bands.csv"
expect_status 2 "year not of the projection" "$cli" report "$four" "$work/x.html" --years 2001
expect_status 2 "one runs" "$cli" report "$four" "$work/x.html" --runs 1
expect_status 2 "no output" "$cli" report "$four"
expect_status 1 "missing reference" "$cli" report "$four" "$work/x.html" --reference "$work/none.roz"
[ -e "$work/x.html" ] && fail "a report without its reference"
expect_status 1 "unwritable output" "$cli" report "$four" "$work/no/x.html"

finish "all report checks passed"
