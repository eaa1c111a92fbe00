#!/usr/bin/env bash
# roz-cli's global options and what it loads: the decimal separator it takes
# and refuses, render without charts, and no Qt library for the file commands.
set -u
cli=$1
examples=$2
source "$(dirname "$0")/cli_test_lib.sh"
source_file=$examples/four-regions.roz

# Separators that would make files nothing reads back, or are no single
# printable character: each a usage error with the rule in its message.
while IFS='|' read -r label value; do
  value=$(printf '%b.' "$value")  # the "." keeps a trailing line break
  value=${value%.}
  expect_status 2 "separator $label" "$cli" --decimal-separator "$value" resave "$source_file" "$work/x.roz"
  grep -q "^roz-cli: the decimal separator must be one printable character" "$work/err" ||
    fail "separator $label: message $(head -1 "$work/err")"
  [ -e "$work/x.roz" ] && fail "separator $label: a file was written" && rm -f "$work/x.roz"
done <<'TABLE'
line break|\n
carriage return|\r
tab|\t
blank| 
nothing|
digit 0|0
digit 7|7
minus|-
plus|+
semicolon|;
two characters|,,
two letters|ab
letter e, which makes 1.75 read as 1e75|e
capital letter E|E
letter x|x
delete|\x7f
control|\x01
lone byte above 127|\xe9
two-byte UTF-8 character|\xc3\xa9
TABLE
expect_status 2 "separator without value" "$cli" info "$source_file" --decimal-separator

# Accepted separators: written with one, read back with it, then written with
# "." again — the original file byte for byte.
for value in , . "'" _ / : '#'; do
  expect_status 0 "write with '$value'" "$cli" --decimal-separator "$value" resave "$source_file" "$work/with.roz"
  # A bracket expression: the separator itself, never "any character".
  grep -q "[0-9][$value][0-9]" "$work/with.roz" || fail "'$value' does not appear between digits"
  expect_status 0 "read with '$value'" "$cli" --decimal-separator "$value" resave "$work/with.roz" "$work/back.roz"
  expect_status 0 "back to '.'" "$cli" --decimal-separator . resave "$work/back.roz" "$work/dot.roz"
  cmp -s "$source_file" "$work/dot.roz" || fail "round trip through '$value' changed the file"
done

# A build without charts says so; one with charts lists render in its help.
"$cli" --help >"$work/help"
if ! grep -q "^  render " "$work/help"; then
  expect_status 2 "render without charts" "$cli" render "$source_file" --chart pyramid --out "$work/x.png"
  grep -q "render is not available" "$work/err" || fail "render without charts: $(head -1 "$work/err")"
fi

# The file commands start without Qt: roz-cli links no Qt library.
if command -v ldd >/dev/null; then
  ldd "$cli" >"$work/ldd" || fail "ldd $cli"
  grep -qi "libQt" "$work/ldd" && fail "roz-cli loads Qt: $(grep -i libQt "$work/ldd" | head -1)"
fi

finish "roz-cli options: all checks passed"
