#!/usr/bin/env bash
# The README's R and pandas snippets, run as they stand on the files of the
# four-region example: a pyramid and a fan chart each. A language that is not
# installed is skipped visibly (scripts/setup installs both).
set -u
cli=$1
examples=$2
readme=$3
source "$(dirname "$0")/cli_test_lib.sh"

# The first code block of a language after the vocabulary's heading.
snippet() {
  awk -v lang="$1" '
    /^### The words of the program/ { seen = 1 }
    seen && $0 == "```" lang { inside = 1; next }
    inside && $0 == "```" { exit }
    inside { print }' "$readme"
}
snippet r >"$work/snippet.R"
snippet python >"$work/snippet.py"
[ -s "$work/snippet.R" ] || fail "no R snippet in the README"
[ -s "$work/snippet.py" ] || fail "no pandas snippet in the README"

cd "$work" || exit 1
"$cli" data "$examples/four-regions.roz" results.csv --results || fail "data --results"
"$cli" simulate "$examples/four-regions.roz" bands.csv --runs 40 >/dev/null 2>&1 || fail "simulate"

if command -v Rscript >/dev/null 2>&1; then
  Rscript snippet.R >r.log 2>&1 || fail "the R snippet: $(tail -n 5 r.log)"
  for f in pyramid-r.pdf fan-r.pdf; do [ -s "$f" ] || fail "the R snippet wrote no $f"; done
else
  skip "R is not installed"
fi

python=""
for candidate in /usr/bin/python3 python3; do
  if command -v "$candidate" >/dev/null 2>&1 && "$candidate" -c "import pandas, matplotlib" 2>/dev/null; then
    python=$candidate
    break
  fi
done
if [ -n "$python" ]; then
  "$python" snippet.py >py.log 2>&1 || fail "the pandas snippet: $(tail -n 5 py.log)"
  for f in pyramid-pandas.png fan-pandas.png; do [ -s "$f" ] || fail "the pandas snippet wrote no $f"; done
  [ -n "${ROZ_SNIPPET_PICTURES:-}" ] && cp pyramid-pandas.png fan-pandas.png pyramid-r.pdf fan-r.pdf \
    "$ROZ_SNIPPET_PICTURES" 2>/dev/null
else
  skip "pandas with matplotlib is not installed"
fi

finish "the README's R and pandas snippets ran"
