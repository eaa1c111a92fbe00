#!/usr/bin/env bash
# roz-cli simulate and quantiles on the examples: the same bytes on 1 and 8
# threads and from a run split in two and joined, another seed, the files'
# form, and the arguments and files that are refused.
set -u
cli=$1
examples=$2
source "$(dirname "$0")/cli_test_lib.sh"

four=$examples/four-regions.roz
one=$examples/one-state.roz

expect_status 0 "simulate, 1 thread" "$cli" simulate "$four" "$work/t1.csv" --runs 400 --threads 1
grep -q "^400 paths (1 to 400, seed 1) on 1 threads in " "$work/err" || fail "report ($(cat "$work/err"))"
expect_status 0 "simulate, 8 threads" "$cli" simulate "$four" "$work/t8.csv" --runs 400 --threads 8
cmp -s "$work/t1.csv" "$work/t8.csv" || fail "1 and 8 threads differ"

# Two parts, with their paths, joined: the file of the whole run.
expect_status 0 "first part" "$cli" simulate "$four" "$work/a.csv" --runs 150 --paths "$work/pa.csv" --threads 3
expect_status 0 "second part" "$cli" simulate "$four" "$work/b.csv" --runs 250 --first-run 151 --paths "$work/pb.csv"
expect_status 0 "quantiles" "$cli" quantiles "$work/pa.csv" "$work/pb.csv" "$work/joined.csv"
grep -qx "quantiles of 400 paths (1 to 400)" "$work/err" || fail "join report ($(cat "$work/err"))"
cmp -s "$work/joined.csv" "$work/t1.csv" || fail "the joined parts differ from the whole run"
expect_status 0 "quantiles, files the other way round" "$cli" quantiles "$work/pb.csv" "$work/pa.csv" "$work/joined2.csv"
cmp -s "$work/joined2.csv" "$work/t1.csv" || fail "the order of the files changes the quantiles"
expect_status 0 "quantiles of one part" "$cli" quantiles "$work/pa.csv" "$work/a2.csv"
expect_status 0 "quantiles of the second part" "$cli" quantiles "$work/pb.csv" "$work/b2.csv"
grep -qx "quantiles of 250 paths (151 to 400)" "$work/err" || fail "part report ($(cat "$work/err"))"
cmp -s "$work/a2.csv" "$work/a.csv" || fail "the quantiles of a paths file differ from its run's"

# Another seed, other numbers; the same seed, the same numbers.
expect_status 0 "seed 2" "$cli" simulate "$four" "$work/s2.csv" --runs 400 --seed 2
cmp -s "$work/s2.csv" "$work/t1.csv" && fail "seed 2 gives the numbers of seed 1"

# The form: the header, LF line ends, "." in every locale, one row per value
# (596 for four regions: 8 time points, 7 periods, 5 state columns, 16 groups).
head -1 "$work/t1.csv" | grep -qx "quantity,state,sex,age,year,q025,q10,q50,q90,q975,age_span,age_label" || fail "quantile header"
[ "$(wc -l <"$work/t1.csv")" -eq 597 ] || fail "rows: $(wc -l <"$work/t1.csv")"
grep -q $'\r' "$work/t1.csv" && fail "a CR in the quantile file"
grep -q "^population,all,female,75,2025," "$work/t1.csv" || fail "no pyramid row of the open group"
grep -q "^median_age,Capital,all,,1990,26\.7" "$work/t1.csv" || fail "no median age row"
head -1 "$work/pa.csv" | grep -qx "path,quantity,state,sex,age,year,value,age_span,age_label" || fail "paths header"
[ "$(wc -l <"$work/pa.csv")" -eq $((151 * 596 + 2)) ] || fail "paths rows: $(wc -l <"$work/pa.csv")"
[ "$(tail -n 1 "$work/pa.csv")" = "0,paths,,,,,150,," ] || fail "closing row ($(tail -n 1 "$work/pa.csv"))"
grep -q "^0,population,Capital,male,,1990,917172,,$" "$work/pa.csv" || fail "path 0 is not the scenario"
grep -q "^0,population,all,female,75,1990,[0-9.]*,,75+$" "$work/pa.csv" || fail "the pyramid's open group"
grep -q "^population,all,male,10,2025,[-0-9.e,]*,5,10-14$" "$work/t1.csv" || fail "the quantiles' age columns"
expect_status 0 "comma separator" "$cli" --decimal-separator , simulate "$four" "$work/comma.csv" --runs 400 \
  --threads 2 --tfr-width 0,5
cmp -s "$work/comma.csv" "$work/t1.csv" || fail "the decimal separator changes the file"
if has_utf8_locale fi_FI; then
  LC_ALL=fi_FI.UTF-8 "$cli" simulate "$four" "$work/fi.csv" --runs 400 >/dev/null 2>&1
  cmp -s "$work/fi.csv" "$work/t1.csv" || fail "the Finnish locale changes the file"
else
  skip "the file in fi_FI.UTF-8: the locale is missing (scripts/setup generates it)"
fi

# Without randomness every quantile is the scenario's value.
expect_status 0 "widths 0" "$cli" simulate "$one" "$work/zero.csv" --runs 20 --tfr-width 0 --e0-width 0 \
  --migration-width 0
awk -F, 'NR > 1 && !($6 == $7 && $7 == $8 && $8 == $9 && $9 == $10) { bad = 1 } END { exit bad }' "$work/zero.csv" ||
  fail "widths 0 give a band"

# Usage errors (exit 2) and refusals (exit 1).
for args in "--runs 0" "--runs 1000001" "--runs x" "--seed -1" "--tfr-width -1" "--state-correlation 1.5" \
  "--threads 0" "--first-run 0" "--runs" "--colour red"; do
  # shellcheck disable=SC2086
  expect_status 2 "simulate $args" "$cli" simulate "$four" "$work/u.csv" $args
done
expect_status 2 "simulate, one file" "$cli" simulate "$four"
expect_status 1 "a million runs of four regions" "$cli" simulate "$four" "$work/big.csv" --runs 1000000
grep -q "MB allowed" "$work/err" || fail "memory message ($(cat "$work/err"))"
[ -e "$work/big.csv" ] && fail "a refused run wrote its file"
expect_status 1 "e0 beyond reach" "$cli" simulate "$one" "$work/far.csv" --e0-width 50
grep -q "cannot be reached" "$work/err" || fail "e0 message ($(cat "$work/err"))"
expect_status 1 "missing scenario" "$cli" simulate "$work/none.roz" "$work/x.csv"
expect_status 1 "unwritable output" "$cli" simulate "$four" "$work/no/such/folder/x.csv" --runs 10
expect_status 1 "unwritable paths file" "$cli" simulate "$four" "$work/x.csv" --runs 10 --paths "$work/no/p.csv"

expect_status 2 "quantiles, one file" "$cli" quantiles "$work/pa.csv"
expect_status 1 "the same part twice" "$cli" quantiles "$work/pa.csv" "$work/pa.csv" "$work/q.csv"
grep -q "path 1 appears a second time" "$work/err" || fail "duplicate message ($(cat "$work/err"))"
"$cli" simulate "$one" "$work/o.csv" --runs 5 --paths "$work/po.csv" >/dev/null
expect_status 1 "parts of two scenarios" "$cli" quantiles "$work/pa.csv" "$work/po.csv" "$work/q.csv"
grep -q "different scenarios" "$work/err" || fail "scenario message ($(cat "$work/err"))"
# A later file's path 0 must repeat the first's row for row: no row twice,
# none missing (line 2 is path 0's first row).
sed '2p' "$work/pb.csv" >"$work/own-twice.csv"
expect_status 1 "a row of path 0 twice" "$cli" quantiles "$work/pa.csv" "$work/own-twice.csv" "$work/q.csv"
grep -q "path 0" "$work/err" || fail "repeated row message ($(cat "$work/err"))"
sed '2d' "$work/pb.csv" >"$work/own-short.csv"
expect_status 1 "path 0 without a row" "$cli" quantiles "$work/pa.csv" "$work/own-short.csv" "$work/q.csv"
grep -q "path 0 lacks the row" "$work/err" || fail "missing row message ($(cat "$work/err"))"
expect_status 1 "not a paths file" "$cli" quantiles "$work/t1.csv" "$work/q.csv"
head -1 "$work/pa.csv" >"$work/only-header.csv"
expect_status 1 "no rows" "$cli" quantiles "$work/only-header.csv" "$work/q.csv"
grep "^0," "$work/pa.csv" | sed '1i path,quantity,state,sex,age,year,value,age_span,age_label' >"$work/own.csv"
expect_status 1 "no random paths" "$cli" quantiles "$work/own.csv" "$work/q.csv"
sed -E '5s/^(([^,]*,){6})[^,]*/\1x/' "$work/pb.csv" >"$work/broken.csv"
expect_status 1 "a value that is no number" "$cli" quantiles "$work/broken.csv" "$work/q.csv"
grep -q "line 5" "$work/err" || fail "line number ($(cat "$work/err"))"
# A file cut off while written: within a path, and before its last line end.
head -n 1000 "$work/pb.csv" >"$work/cut.csv"
expect_status 1 "a path cut off" "$cli" quantiles "$work/cut.csv" "$work/q.csv"
grep -q "path 151 has 403 of the 596 rows of path 0: the file is incomplete" "$work/err" || fail "cut message ($(cat "$work/err"))"
head -c -1 "$work/pb.csv" >"$work/cut2.csv"
expect_status 1 "a value cut off" "$cli" quantiles "$work/cut2.csv" "$work/q.csv"
grep -q "no line end" "$work/err" || fail "unterminated message ($(cat "$work/err"))"
# Cut exactly at a path's end (the file is written as it goes): the closing
# row is missing, and the message names the last path found.
head -n $((1 + 596 * 3)) "$work/pb.csv" >"$work/cut3.csv"
expect_status 1 "cut at a path's end" "$cli" quantiles "$work/cut3.csv" "$work/q.csv"
grep -q "ends after path 152 without its closing row" "$work/err" || fail "boundary message ($(cat "$work/err"))"
sed '$s/,250,,$/,249,,/' "$work/pb.csv" >"$work/miscount.csv"
expect_status 1 "a closing row of another count" "$cli" quantiles "$work/miscount.csv" "$work/q.csv"
grep -q "counts 249 paths, but the file holds 250" "$work/err" || fail "count message ($(cat "$work/err"))"
# A line of a few kilobytes at most (refused with its number), and no more
# rows of path 0 than a scenario can have.
{ head -n 3 "$work/pb.csv"; printf '0,population,%05000d,male,,1990,1,,\n' 0; } >"$work/long.csv"
expect_status 1 "a line too long" "$cli" quantiles "$work/long.csv" "$work/q.csv"
grep -q "line 4: the line is longer than 4096 bytes" "$work/err" || fail "long line message ($(cat "$work/err"))"
awk 'BEGIN { print "path,quantity,state,sex,age,year,value,age_span,age_label"; for (i = 0; i <= 106477; ++i) print "0,population,all,all," i ",1990,1,," }' \
  >"$work/many.csv"
expect_status 1 "too many rows of path 0" "$cli" quantiles "$work/many.csv" "$work/q.csv"
grep -q "line 106479: path 0 has more than 106477 rows" "$work/err" || fail "key bound message ($(cat "$work/err"))"
# Windows line ends and a byte-order mark (as editors save) read as well.
{ printf '\xEF\xBB\xBF'; sed 's/$/\r/' "$work/pa.csv"; } >"$work/crlf.csv"
expect_status 0 "CR LF paths file with a byte-order mark" "$cli" quantiles "$work/crlf.csv" "$work/crlf-q.csv"
cmp -s "$work/crlf-q.csv" "$work/a.csv" || fail "CR LF or a byte-order mark changes the quantiles"
[ -e "$work/q.csv" ] && fail "a refused join wrote its file"

# A migration width whose paths leave what the quantiles are computed from
# (floats): refused with the largest width that fits, nothing written; that
# width runs, and no value is the storage limit.
huge=1$(printf '0%.0s' $(seq 60))
expect_status 1 "migration width 10^60" "$cli" simulate "$one" "$work/huge.csv" --runs 50 --migration-width "$huge"
grep -q "the migration width is too large; the largest that fits is about " "$work/err" ||
  fail "huge width message ($(cat "$work/err"))"
[ -e "$work/huge.csv" ] && fail "a refused width wrote its file"
fits=$(sed -n 's/.*the largest that fits is about \([0-9.e+]*\)\.$/\1/p' "$work/err")
wide=$(awk -v w="$fits" 'BEGIN { printf "%.0f", w }')
expect_status 0 "the width that fits" "$cli" simulate "$one" "$work/wide.csv" --runs 50 --migration-width "$wide"
grep -qiE "3\.40282[0-9]*e\+?38" "$work/wide.csv" && fail "the float limit is in the file"

finish "roz-cli simulate and quantiles: all checks passed"
