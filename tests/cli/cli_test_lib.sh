# Shared by the roz-cli check scripts (sourced): a scratch folder, failure
# counting and the exit-status check.
set -u
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
skipped=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
# skip WHAT: a check this machine cannot make; the script then reports itself
# skipped to CTest (exit 77) unless something failed.
skip() { echo "SKIPPED: $*"; skipped=$((skipped + 1)); }

# has_utf8_locale LANGUAGE_COUNTRY: whether the UTF-8 locale is installed,
# whichever way the system spells it (fi_FI.utf8, fi_FI.UTF-8).
has_utf8_locale() {
  locale -a 2>/dev/null | grep -qix "$1\.utf-\?8"
}

# expect_status STATUS DESCRIPTION COMMAND...: runs the command with its
# output in $work/out and $work/err and checks its exit status.
expect_status() {
  local expected=$1 what=$2
  shift 2
  "$@" >"$work/out" 2>"$work/err"
  local status=$?
  [ "$status" -eq "$expected" ] || fail "$what: exit $status, expected $expected ($(head -c 300 "$work/err"))"
}

# finish MESSAGE: prints the message when nothing failed and exits 0, or 77
# when checks were skipped; exits 1 when any failed.
finish() {
  if [ "$failures" -eq 0 ]; then
    echo "$1"
    if [ "$skipped" -gt 0 ]; then
      echo "$skipped check(s) skipped"
      exit 77
    fi
    exit 0
  fi
  echo "$failures failure(s)"
  exit 1
}

# closed_stdout COMMAND...: runs the command with standard output a pipe whose
# reader has already gone (as a "head" that has read enough), its messages in
# $work/err; returns its exit status.
closed_stdout() {
  local pipe
  pipe=$(mktemp -u "$work/pipe.XXXXXX")
  mkfifo "$pipe"
  exec {reader}<>"$pipe"  # read and write: opens without waiting
  exec {writer}>"$pipe"
  exec {reader}<&-  # now nobody reads
  "$@" >&"$writer" 2>"$work/err"
  local status=$?
  exec {writer}>&-
  rm -f "$pipe"
  return "$status"
}
