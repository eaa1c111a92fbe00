#!/usr/bin/env bash
# roz-cli when its output cannot be written, for every kind of output (resave,
# export, data, and render to .png, .svg and .pdf when built with it): the
# exit status tells the truth, the message names the file and gives the
# system's reason, an existing file is kept, links are followed, FIFOs and
# devices other than standard output and the null device are refused at once,
# and "-" (or /dev/stdout) writes the same bytes to standard output.
set -u
cli=$1
examples=$2
data=$(dirname "$examples")
source "$(dirname "$0")/cli_test_lib.sh"
export QT_QPA_PLATFORM=offscreen
scenario=$examples/one-state.roz
# The ordinary user of the permission checks needs to reach the scratch folder.
chmod 0755 "$work"

# name|extension|title of the message|command line before the output file
rows=("resave|.roz|Save ROZ Population Projection|resave $scenario"
      "export|.csv|Save ROZ Projection Results|export $scenario"
      "data|.csv|Export Data|data $scenario")
if "$cli" --help | grep -q "^  render"; then
  for ext in png svg pdf; do
    rows+=("render $ext|.$ext|Render|render $scenario --chart pyramid --workdir $data --out")
  done
fi

# As an ordinary user: root may write any file.
as_user() {
  if [ "$(id -u)" -eq 0 ]; then
    setpriv --reuid=65534 --regid=65534 --clear-groups "$@"
  else
    "$@"
  fi
}

# check_failure NAME TITLE FILE REASON: the last command's message, line by
# line: the window's sentence, then the file and the reason.
check_failure() {
  local name=$1 title=$2 file=$3 reason=$4
  grep -qxF "$title: Cannot write to file!" "$work/err" || fail "$name: first line: $(head -1 "$work/err")"
  grep -qxF "Disk may be full!" "$work/err" || fail "$name: no second line"
  grep -qxF "$file: $reason" "$work/err" || fail "$name: no line \"$file: $reason\": $(cat "$work/err")"
}
# check_refused NAME TITLE FILE: a FIFO or a device, refused before writing.
check_refused() {
  local name=$1 title=$2 file=$3
  grep -qxF "$title: Cannot write to file!" "$work/err" || fail "$name: first line: $(head -1 "$work/err")"
  grep -qxF "$file: not a regular file (a FIFO or a device); give \"-\" to write to standard output" \
    "$work/err" || fail "$name: no refusal: $(cat "$work/err")"
}

for row in "${rows[@]}"; do
  IFS='|' read -r name ext title command <<<"$row"
  # shellcheck disable=SC2206
  args=($command)
  dir=$work/$(echo "$name" | tr ' ' '-')
  mkdir -p "$dir"
  chmod 0777 "$dir"

  # A plain file, for comparing what the special targets receive.
  expect_status 0 "$name: plain file" "$cli" "${args[@]}" "$dir/plain$ext"

  expect_status 1 "$name: missing folder" "$cli" "${args[@]}" "$dir/no/such/x$ext"
  check_failure "$name: missing folder" "$title" "$dir/no/such/x$ext" "No such file or directory"

  mkdir "$dir/folder$ext"
  expect_status 1 "$name: a folder" "$cli" "${args[@]}" "$dir/folder$ext"
  check_failure "$name: a folder" "$title" "$dir/folder$ext" "Is a directory"

  # A device, here reached through a link, is refused at once; the link stays.
  ln -s /dev/full "$dir/full$ext"
  expect_status 1 "$name: full device" "$cli" "${args[@]}" "$dir/full$ext"
  check_refused "$name: full device" "$title" "$dir/full$ext"
  [ -L "$dir/full$ext" ] || fail "$name: the link to /dev/full was replaced"
  # The null device takes everything and is kept.
  ln -s /dev/null "$dir/null$ext"
  expect_status 0 "$name: /dev/null" "$cli" "${args[@]}" "$dir/null$ext"
  [ -c /dev/null ] || fail "$name: /dev/null is no longer a device"

  # A FIFO is refused at once, with or without a reader, and kept.
  mkfifo "$dir/fifo$ext"
  expect_status 1 "$name: FIFO without a reader" timeout 20 "$cli" "${args[@]}" "$dir/fifo$ext"
  check_refused "$name: FIFO without a reader" "$title" "$dir/fifo$ext"
  cat "$dir/fifo$ext" >"$dir/received" &
  reader=$!
  exec 3>"$dir/fifo$ext"  # waits for the reader, then keeps the FIFO open
  expect_status 1 "$name: FIFO with a reader" timeout 20 "$cli" "${args[@]}" "$dir/fifo$ext"
  check_refused "$name: FIFO with a reader" "$title" "$dir/fifo$ext"
  exec 3>&-
  wait "$reader"
  [ -p "$dir/fifo$ext" ] || fail "$name: the FIFO was replaced"
  [ -s "$dir/received" ] && fail "$name: the FIFO's reader got something"

  if [[ $name != render* ]]; then
    # Standard output, as "-" and as /dev/stdout, into a pipe and into a
    # file: the bytes of the plain file, and no message.
    for target in - /dev/stdout; do
      "$cli" "${args[@]}" "$target" 2>"$work/err" | cat >"$dir/piped"
      cmp -s "$dir/plain$ext" "$dir/piped" || fail "$name: $target into a pipe differs from the file"
      "$cli" "${args[@]}" "$target" >"$dir/redirected" 2>"$work/err" || fail "$name: $target into a file"
      cmp -s "$dir/plain$ext" "$dir/redirected" || fail "$name: $target into a file differs from the file"
      [ -s "$work/err" ] && fail "$name: $target: a message: $(cat "$work/err")"
    done
    # A full standard output is a write failure like any other.
    "$cli" "${args[@]}" - >/dev/full 2>"$work/err"
    status=$?
    [ "$status" -eq 1 ] || fail "$name: - into /dev/full: exit $status"
    check_failure "$name: - into /dev/full" "$title" "standard output" "No space left on device"
    # A reader that goes away ends the command with status 1 and one line
    # that says so, not "Disk may be full!" nor a death by SIGPIPE.
    closed_stdout "$cli" "${args[@]}" -
    status=$?
    [ "$status" -eq 1 ] || fail "$name: - into a closed pipe: exit $status"
    grep -qxF "roz-cli: standard output was closed before everything was written" "$work/err" ||
      fail "$name: closed pipe: $(cat "$work/err")"
    grep -q "Disk may be full" "$work/err" && fail "$name: closed pipe: says the disk may be full"
  fi

  # A link to a file: the file is replaced, the link stays.
  mkdir "$dir/real"
  ln -s real/target$ext "$dir/link$ext"
  expect_status 0 "$name: through a link" "$cli" "${args[@]}" "$dir/link$ext"
  [ -L "$dir/link$ext" ] || fail "$name: the link was replaced by a file"
  [ -s "$dir/real/target$ext" ] || fail "$name: the linked file was not written"

  # A file the user may not write: refused, and kept.
  echo "old content" >"$dir/locked$ext"
  chmod 0444 "$dir/locked$ext"
  expect_status 1 "$name: read-only file" as_user "$cli" "${args[@]}" "$dir/locked$ext"
  check_failure "$name: read-only file" "$title" "$dir/locked$ext" "Permission denied"
  [ "$(cat "$dir/locked$ext")" = "old content" ] || fail "$name: the read-only file was changed"

  # A writable file in a write-protected folder can only be overwritten in
  # place, which a kill could leave damaged: refused without --in-place (the
  # old file intact), done with it.
  mkdir "$dir/protected"
  echo "old content" >"$dir/protected/open$ext"
  chmod 0666 "$dir/protected/open$ext"
  chmod 0555 "$dir/protected"
  expect_status 1 "$name: in place without --in-place" as_user "$cli" "${args[@]}" "$dir/protected/open$ext"
  grep -qF "$title: The folder is write-protected, so the file can only be overwritten in place; an interruption could damage it." "$work/err" ||
    fail "$name: in place: message $(head -1 "$work/err")"
  grep -qF -- "--in-place" "$work/err" || fail "$name: in place: the option is not named"
  [ "$(cat "$dir/protected/open$ext")" = "old content" ] || fail "$name: in place: the old file was changed"
  expect_status 0 "$name: in place with --in-place" as_user "$cli" --in-place "${args[@]}" "$dir/protected/open$ext"
  if [ "$name" != "render pdf" ]; then  # a PDF carries its time of making
    cmp -s "$dir/plain$ext" "$dir/protected/open$ext" || fail "$name: in place: not rewritten"
  else
    [ "$(head -c 4 "$dir/protected/open$ext")" = "%PDF" ] || fail "$name: in place: not rewritten"
  fi
  [ "$(ls -A "$dir/protected")" = "open$ext" ] || fail "$name: in place: something beside the file"
  # A new file in a write-protected folder: the folder is named.
  expect_status 1 "$name: new file in a write-protected folder" as_user "$cli" "${args[@]}" "$dir/protected/new$ext"
  check_failure "$name: write-protected folder" "$title" "$dir/protected/new$ext" \
    "Permission denied (the folder $dir/protected is write-protected)"
  chmod 0755 "$dir/protected"
done

# A full disk: a small file system in a mount namespace of its own (root
# only). The old file survives whole and nothing is left beside it.
if [ "$(id -u)" -eq 0 ] && unshare -m --propagation private true 2>/dev/null; then
  for row in "${rows[@]}"; do
    IFS='|' read -r name ext title command <<<"$row"
    # shellcheck disable=SC2206
    args=($command)
    disk=$work/disk
    mkdir -p "$disk"
    unshare -m --propagation private bash -c '
      disk=$1; ext=$2; shift 2
      mount -t tmpfs -o size=4m tmpfs "$disk" || exit 77
      "$@" "$disk/old$ext" >/dev/null 2>&1 || exit 3
      cp "$disk/old$ext" "$disk/../copy$ext"
      dd if=/dev/zero of="$disk/filler" bs=4k >/dev/null 2>&1
      "$@" "$disk/old$ext" >/dev/null 2>"$disk/../err" && exit 4
      cmp -s "$disk/old$ext" "$disk/../copy$ext" || exit 5
      [ "$(ls -A "$disk" | tr "\n" " ")" = "filler old$ext " ] || exit 6
      exit 0' bash "$disk" "$ext" "$cli" "${args[@]}"
    status=$?
    case $status in
      0) check_failure "$name: full disk" "$title" "$disk/old$ext" "No space left on device" ;;
      77) skip "$name: full disk: no tmpfs could be mounted" ;;
      3) fail "$name: full disk: the first write failed" ;;
      4) fail "$name: full disk: exit 0 on a full disk" ;;
      5) fail "$name: full disk: the old file was changed" ;;
      6) fail "$name: full disk: something was left beside the file" ;;
      *) fail "$name: full disk: status $status" ;;
    esac
    rm -f "$work"/copy*
  done
else
  skip "full disk: needs root"
fi

finish "roz-cli write failures: all checks passed"
