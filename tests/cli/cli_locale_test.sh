#!/usr/bin/env bash
# roz-cli in a locale whose thousands separator is a multi-byte character:
# fi_FI.UTF-8 groups with U+202F narrow no-break space and writes decimals
# with ",". The screen groups with it; the files are never grouped.
set -u
cli=$1
examples=$2
source "$(dirname "$0")/cli_test_lib.sh"

locale=fi_FI.UTF-8
nnbsp=$'\u202f'
if ! has_utf8_locale fi_FI; then
  fail "the locale $locale is missing: scripts/setup generates it"
  finish ""
fi

expect_status 0 "summary in $locale" env LC_ALL=$locale "$cli" summary "$examples/four-regions.roz"
grep -q "^1990-1995 \+4${nnbsp}659${nnbsp}998 \+1,86 " "$work/out" || fail "summary row: $(sed -n 4p "$work/out")"
grep -q "^Population 2025: [0-9]\{1,3\}\(${nnbsp}[0-9]\{3\}\)\+$" "$work/out" || fail "summary total: $(tail -1 "$work/out")"
grep -q "[0-9]\.[0-9]\{3\}" "$work/out" && fail "summary falls back to \".\" groups: $(grep -m1 '[0-9]\.[0-9]\{3\}' "$work/out")"
# The columns line up: every line of the table is as many characters long
# (the separator is one character of three bytes).
widths=$(sed -n '4,11p' "$work/out" | while IFS= read -r line; do printf '%s' "$line" | LC_ALL=$locale wc -m; done | sort -u)
[ "$(printf '%s\n' "$widths" | wc -l)" -eq 1 ] || fail "summary columns of unequal width: $(echo $widths)"

expect_status 0 "info in $locale" env LC_ALL=$locale "$cli" info "$examples/finland-1990.roz"
grep -q "[0-9]${nnbsp}[0-9]\{3\}" "$work/out" || fail "info shows no grouped count"

# Files: the export in the locale is the export with its decimal separator
# in the C locale, byte for byte, without a single grouping character.
expect_status 0 "export in $locale" env LC_ALL=$locale "$cli" export "$examples/four-regions.roz" "$work/fi.csv"
expect_status 0 "export with \",\"" env LC_ALL=C "$cli" --decimal-separator , export "$examples/four-regions.roz" "$work/comma.csv"
cmp -s "$work/fi.csv" "$work/comma.csv" || fail "the export in $locale differs from the one with \",\""
grep -q "$nnbsp" "$work/fi.csv" && fail "the export holds a grouping character"
expect_status 0 "resave in $locale" env LC_ALL=$locale "$cli" resave "$examples/four-regions.roz" "$work/fi.roz"
grep -q "$nnbsp" "$work/fi.roz" && fail "the scenario file holds a grouping character"
expect_status 0 "reading the resaved file" env LC_ALL=C "$cli" summary "$work/fi.roz"

finish "roz-cli in $locale: all checks passed"
