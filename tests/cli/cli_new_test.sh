#!/usr/bin/env bash
# roz-cli new, lifetable and events: the New dialog's frame from the command
# line (read back unchanged, the dialog's defaults and refusals), and the life
# tables and events of the examples with their columns.
set -u
cli=$1
examples=$2
source "$(dirname "$0")/cli_test_lib.sh"

# A frame of two named states, then the dialog's design values.
expect_status 0 "new" "$cli" new "$work/frame.roz" --years 2020:2100 --age-group-size 5 --age-groups 21 \
  --states "North, South" --header "Kenya" --small-header "Medium"
"$cli" resave "$work/frame.roz" "$work/again.roz"
cmp -s "$work/frame.roz" "$work/again.roz" || fail "new: resave changed the file"
"$cli" info "$work/frame.roz" >"$work/info" 2>&1
grep -q "North" "$work/info" && grep -q "South" "$work/info" || fail "new: state names ($(cat "$work/info"))"
tr -d '\r' <"$work/frame.roz" | grep -qx 'Kenya;Medium;' || fail "new: headers"
tr -d '\r' <"$work/frame.roz" | grep -qx '2020;2100;21;5;2;' || fail "new: dimensions"
tr -d '\r' <"$work/frame.roz" | grep -q '^0-4;5-9;.*;95-99;100+;$' || fail "new: age labels"
expect_status 0 "new with the defaults" "$cli" new "$work/default.roz"
tr -d '\r' <"$work/default.roz" | grep -qx '1990;2025;16;5;4;' || fail "new: the dialog's defaults"
tr -d '\r' <"$work/default.roz" | grep -qx 'State 1;State 2;State 3;State 4;' || fail "new: default names"

# The dialog's refusals, with its messages; nothing is written.
expect_status 1 "new too large" "$cli" new "$work/big.roz" --years 1900:2100 --age-group-size 1 \
  --age-groups 101 --states A,B
grep -q "The dimensions of your projection are too large," "$work/err" || fail "size limit: $(cat "$work/err")"
expect_status 1 "new with 3 groups" "$cli" new "$work/big.roz" --age-groups 3
grep -q "The number of agegroups should exceed 3!" "$work/err" || fail "three groups: $(cat "$work/err")"
expect_status 1 "new with no states" "$cli" new "$work/big.roz" --states ""
expect_status 1 "new with broken periods" "$cli" new "$work/big.roz" --years 2020:2103
expect_status 1 "new with a bad size" "$cli" new "$work/big.roz" --age-group-size x
grep -q "The parameter 'Size of Agegroups' is not valid!" "$work/err" || fail "bad size: $(cat "$work/err")"
[ -e "$work/big.roz" ] && fail "a refused frame was written"
expect_status 2 "new without a file" "$cli" new --years 2020:2100
expect_status 2 "new with years of one number" "$cli" new "$work/x.roz" --years 2020

# Life tables and events of an example: header, one row per cell, the open
# group's empty width and its label last.
ex=$examples/four-regions.roz
expect_status 0 "lifetable" "$cli" lifetable "$ex" "$work/lt.csv"
[ "$(head -n 1 "$work/lt.csv")" = "state,sex,year,age,age_span,mx,qx,lx,dx,Lx,Tx,ex,age_label" ] ||
  fail "lifetable header"
[ "$(($(wc -l <"$work/lt.csv") - 1))" -eq $((4 * 2 * 7 * 16)) ] || fail "lifetable rows"
grep -q '^Capital,male,1990,75,,[^,]*,1,.*,75+$' "$work/lt.csv" || fail "lifetable: open group"
grep -q ',all,' "$work/lt.csv" && fail "lifetable: a whole population's table"
expect_status 0 "events" "$cli" events "$ex" "$work/ev.csv"
[ "$(head -n 1 "$work/ev.csv")" = "event,state,sex,year,age,value,age_span,age_label" ] || fail "events header"
[ "$(($(wc -l <"$work/ev.csv") - 1))" -eq $((5 * 4 * 2 * 7 * 16)) ] || fail "events rows"
for event in births deaths net_migration transfers_out transfers_in; do
  grep -q "^$event,Lakes,female,2020,75,[^,]*,,75+$" "$work/ev.csv" || fail "events: $event"
done
expect_status 2 "lifetable without output" "$cli" lifetable "$ex"
expect_status 1 "events to a missing folder" "$cli" events "$ex" "$work/no/such/x.csv"
grep -q "^Export Events: Cannot write to file!$" "$work/err" || fail "events: write failure message"

finish "roz-cli new, lifetable and events: all checks passed"
