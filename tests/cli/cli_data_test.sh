#!/usr/bin/env bash
# roz-cli data and import: the tables of the examples, imports that succeed,
# and one table of bad files, each refused with exit 1, its line in the
# message and no output file.
set -u
cli=$1
examples=$2
source "$(dirname "$0")/cli_test_lib.sh"
base=$examples/four-regions.roz
header='parameter,state,to_state,sex,year,age,value'
# What the tables write: the columns above, then the age group's width and label.
written="$header,age_span,age_label"

# The tables of every example: a header and one row per value, LF only.
for f in "$examples"/*.roz; do
  name=$(basename "$f")
  expect_status 0 "data $name" "$cli" data "$f" "$work/inputs.csv"
  [ "$(head -n 1 "$work/inputs.csv")" = "$written" ] || fail "data $name: header"
  grep -q $'\r' "$work/inputs.csv" && fail "data $name: a carriage return"
  expect_status 0 "data --results $name" "$cli" data "$f" "$work/results.csv" --results
  [ "$(head -n 1 "$work/results.csv")" = "year,state,sex,age,population,age_span,age_label" ] || fail "results $name: header"
  # Read back into the scenario itself: the same file as "Save Scenario As".
  expect_status 0 "import $name" "$cli" import "$f" "$work/inputs.csv" "$work/back.roz"
  "$cli" resave "$f" "$work/saved.roz"
  cmp -s "$work/saved.roz" "$work/back.roz" || fail "import of its own table changed $name"
done

# four-regions: 4 states, 16 groups, 7 periods; the rows count every cell
# but the 4 × 2 × 7 × 16 transitions of a state into itself.
"$cli" data "$base" "$work/inputs.csv"
rows=$(($(wc -l <"$work/inputs.csv") - 1))
[ "$rows" -eq $((128 + 448 + 896 + 896 + 3584 - 896)) ] || fail "four-regions: $rows rows"
grep -q '^transition,Capital,Capital,' "$work/inputs.csv" && fail "a transition into its own state is written"
"$cli" data "$base" "$work/results.csv" --results
[ "$(($(wc -l <"$work/results.csv") - 1))" -eq $((8 * 4 * 2 * 16)) ] || fail "results: one row per cell"
# The locale's decimal separator is not the table's.
"$cli" --decimal-separator , data "$base" "$work/comma.csv"
cmp -s "$work/inputs.csv" "$work/comma.csv" || fail "the table depends on the decimal separator"

# A partial import: the status line counts what came in.
printf '%s\nmortality,Coast,,female,1995,10,0.0011\nMigration,2,,M,1990,0,-120\nmortality,Lakes,,f,1990,75,0.15\n' \
  "$header" >"$work/part.csv"
expect_status 0 "partial import" "$cli" import "$base" "$work/part.csv" "$work/part.roz"
grep -qx '3 values imported: mortality 2, migration 1' "$work/err" || fail "status line: $(cat "$work/err")"
"$cli" data "$work/part.roz" "$work/part-out.csv"
grep -qx 'mortality,Coast,,female,1995,10,0.0011,5,10-14' "$work/part-out.csv" || fail "partial import: mortality"
grep -qx 'migration,Coast,,male,1990,0,-120,5,0-4' "$work/part-out.csv" || fail "partial import: migration"
[ "$(diff "$work/inputs.csv" "$work/part-out.csv" | grep -c '^>')" -eq 3 ] || fail "partial import changed more"
# The same table with CR LF line ends, the last cut to its CR: still three rows.
sed 's/$/\r/' "$work/part.csv" | head -c -1 >"$work/part-cr.csv"
expect_status 0 "a table ending in a carriage return" "$cli" import "$base" "$work/part-cr.csv" "$work/part-cr.roz"
cmp -s "$work/part.roz" "$work/part-cr.roz" || fail "a last carriage return changes the import"

# The bad files: NAME | LINE | PART OF THE REASON | CONTENT (printf format).
# Every one is refused with exit 1, "FILE:LINE: reason" and no output file.
H=$header
while IFS='|' read -r what line reason content; do
  [ -z "$what" ] && continue
  printf "$content" >"$work/bad.csv"
  rm -f "$work/out.roz"
  expect_status 1 "$what" "$cli" import "$base" "$work/bad.csv" "$work/out.roz"
  grep -qF "$work/bad.csv:$line: $reason" "$work/err" || fail "$what: expected line $line \"$reason\", got: $(head -n 3 "$work/err")"
  [ -e "$work/out.roz" ] && fail "$what: an output file was written"
done <<TABLE
unknown parameter|2|unknown parameter "fecundity"|$H\nfecundity,Capital,,female,1990,20,0.1\n
unknown state|3|unknown state "Nowhere"|$H\nmortality,Capital,,male,1990,0,0.01\nmortality,Nowhere,,male,1990,0,0.01\n
state number beyond the states|2|unknown state "5"|$H\nmortality,5,,male,1990,0,0.01\n
no state|2|no state given|$H\nmortality,,,male,1990,0,0.01\n
unknown sex|2|unknown sex "x"|$H\nmortality,Capital,,x,1990,0,0.01\n
no sex|2|no sex given|$H\nmortality,Capital,,,1990,0,0.01\n
male fertility|2|fertility is given for females only|$H\nfertility,Capital,,male,1990,20,0.1\n
year inside a period|2|the year "1993" starts no period|$H\nmortality,Capital,,male,1993,0,0.01\n
the ending year|2|the year "2025" starts no period|$H\nmortality,Capital,,male,2025,0,0.01\n
year before the start|2|the year "1985" starts no period|$H\nmortality,Capital,,male,1985,0,0.01\n
year not a number|2|the year "later" starts no period|$H\nmortality,Capital,,male,later,0,0.01\n
population of a later year|2|the starting population is given for the starting year 1990|$H\npopulation,Capital,,male,1995,0,100\n
age inside a group|2|the age "3" is no age group's lower bound|$H\nmortality,Capital,,male,1990,3,0.01\n
age beyond the open group|2|the age "80" is no age group's lower bound|$H\nmortality,Capital,,male,1990,80,0.01\n
negative age|2|the age "-5" is no age group's lower bound|$H\nmortality,Capital,,male,1990,-5,0.01\n
transition without destination|2|a transition needs its destination in to_state|$H\ntransition,Capital,,male,1990,0,0.01\n
transition into its own state|2|a transition from a state into itself|$H\ntransition,Capital,1,male,1990,0,0.01\n
transition to an unknown state|2|unknown to_state "Sea"|$H\ntransition,Capital,Sea,male,1990,0,0.01\n
destination of a mortality row|2|to_state is given only for transitions|$H\nmortality,Capital,Coast,male,1990,0,0.01\n
NaN|2|the value "NaN" is not a finite number|$H\nmortality,Capital,,male,1990,0,NaN\n
infinity|2|the value "-Inf" is not a finite number|$H\nmigration,Capital,,male,1990,0,-Inf\n
beyond a double|2|the value "1e999" is not a number|$H\nmigration,Capital,,male,1990,0,1e999\n
not a number|2|the value "abc" is not a number|$H\nmortality,Capital,,male,1990,0,abc\n
decimal comma beside commas|2|the value "0,5" is not a number|$H\nfertility,Capital,,female,1990,20,"0,5"\n
no value|2|no value given|$H\nmortality,Capital,,male,1990,0,\n
negative fertility|2|the rate "-0.1" is below 0|$H\nfertility,Capital,,female,1990,20,-0.1\n
negative mortality|2|the rate "-1e-05" is below 0|$H\nmortality,Capital,,male,1990,0,-1e-05\n
mortality at 2/n|2|the mortality rate "0.4" is not below 2/n = 0.4|$H\nmortality,Capital,,male,1990,0,0.4\n
transition above 1|2|the transition rate "1.5" is above 1|$H\ntransition,Capital,Coast,male,1990,0,1.5\n
negative transition|2|the rate "-0.5" is below 0|$H\ntransition,Capital,Coast,male,1990,0,-0.5\n
negative population|2|the population "-3" is below 0|$H\npopulation,Capital,,female,1990,0,-3\n
cell named twice|4|the cell of line 2 is named again|$H\nmortality,Capital,,male,1990,0,0.01\nmortality,Coast,,male,1990,0,0.01\nmortality,Capital,,m,1990.0,0,0.02\n
cell named twice by name and number|4|the cell of line 2 is named again|$H\nmortality,Capital,,male,1990,0,0.01\nmortality,1,,2,1990,0,0.01\nmortality,1,,1,1990,0,0.01\n
missing value column|1|the required column "value" is missing|parameter,state,sex,year,age\nmortality,Capital,male,1990,0\n
missing state column|1|the required column "state" is missing|parameter,to_state,sex,year,age,value\nmortality,,male,1990,0,0.01\n
column twice|1|the column "age" appears twice|$H,Age\nmortality,Capital,,male,1990,0,0.01,0\n
too few fields|2|6 fields where the header has 7|$H\nmortality,Capital,male,1990,0,0.01\n
too many fields|2|8 fields where the header has 7|$H\nmortality,Capital,,male,1990,0,0.01,x\n
unclosed quote|3|the quote opened on line 3 is never closed|$H\nmortality,Capital,,male,1990,0,0.01\n"mortality,Capital,,male,1990,5,0.01\n
text after a quote|2|text after the closing quote of a field|$H\n"mortality"x,Capital,,male,1990,0,0.01\n
empty file|1|the file holds no header row|
header only|2|the file holds no rows of values|$H\n
header after empty lines|3|the required column "age" is missing|\n\nparameter,state,sex,year,value\nmortality,Capital,male,1990,0.01\n
line count over empty lines and CR LF|5|the rate "-1" is below 0|$H\r\n\r\nmortality,Capital,,male,1990,0,0.01\r\n\r\nmortality,Capital,,male,1990,5,-1\r\n
semicolons with a byte-order mark|3|the mortality rate "0,5" is not below 2/n = 0.4|\xef\xbb\xbfparameter;state;to_state;sex;year;age;value\nmortality;Capital;;male;1990;0;0,01\nmortality;Capital;;male;1990;5;0,5\n
tabs|2|unknown sex "both"|parameter\tstate\tto_state\tsex\tyear\tage\tvalue\nmortality\tCapital\t\tboth\t1990\t0\t0.01\n
TABLE

# A scenario of one state has no transitions at all.
printf '%s\ntransition,1,2,male,2000,0,0.1\n' "$header" >"$work/bad.csv"
expect_status 1 "transition in one state" "$cli" import "$examples/one-state.roz" "$work/bad.csv" "$work/out.roz"
grep -qF "$work/bad.csv:2: a scenario of one state has no transitions" "$work/err" || fail "one state: $(cat "$work/err")"

# Many bad rows: the first 20 and the count of the rest.
{
  echo "$header"
  for i in $(seq 1 45); do echo "mortality,Capital,,male,1990,0,-$i"; done
} >"$work/bad.csv"
expect_status 1 "many bad rows" "$cli" import "$base" "$work/bad.csv" "$work/out.roz"
[ "$(grep -c "^$work/bad.csv:" "$work/err")" -eq 20 ] || fail "many bad rows: not 20 reasons"
grep -qx '... and 25 more bad rows' "$work/err" || fail "many bad rows: the count of the rest"

# Files that cannot be read, and usage errors.
expect_status 1 "missing table" "$cli" import "$base" "$work/none.csv" "$work/out.roz"
grep -qF "$work/none.csv: cannot be read: No such file or directory" "$work/err" || fail "missing table message"
mkfifo "$work/fifo.csv"
expect_status 1 "a FIFO" timeout 10 "$cli" import "$base" "$work/fifo.csv" "$work/out.roz"
[ -e "$work/out.roz" ] && fail "an output file was written"
expect_status 1 "missing scenario" "$cli" data "$work/none.roz" "$work/x.csv"
[ -e "$work/x.csv" ] && fail "data wrote a table without a scenario"
expect_status 1 "unwritable table" "$cli" data "$base" "$work/no/such/folder/x.csv"
grep -q "Cannot write to file!" "$work/err" || fail "data: write failure message"
expect_status 2 "import with two files" "$cli" import "$base" "$work/part.csv"
expect_status 2 "data with an unknown option" "$cli" data "$base" "$work/x.csv" --inputs
expect_status 2 "data with one file" "$cli" data "$base"

finish "all roz-cli data and import checks passed"
