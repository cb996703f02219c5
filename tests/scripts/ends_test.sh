#!/usr/bin/env bash
# Every command that starts processes ends them with itself, however it ends. Each runs from a
# copy of the tree's scripts, with one stand-in first on PATH (and in its build folder) for
# everything it starts. The stand-in a row stops in writes down its own number, its parent's
# (the command, or the command's step that started it: scripts/play under .ci/run) and that of
# a child it starts, and waits; so does the X server's. Sent SIGINT, SIGTERM or SIGHUP while
# that stand-in runs (the command alone, or its whole process group as Ctrl+C in a terminal does),
# the command ends with the signal's status (130, 143, 129), its last line "NAME: interrupted by
# SIGx"; with that stand-in failing instead, it ends with the step's failure and no word of an
# interrupt. Either way, within seconds by the clock, none of the processes written down is
# left, and the scratch folders it made outside the tree (TMPDIR points into the test's own)
# are gone. The commands that run test programs are also started with every TMPDIR they may be
# given (unset, empty, relative, holding a space, naming no folder, one only its owner may
# enter): the programs get a folder of the command's own, by an absolute name, below the right
# one, gone when the command ends.
#   tests/scripts/ends_test.sh SOURCE_DIR COMMAND
# COMMAND picks the rows of one command by its file name (run, play, test, fuzz, soak, budgets,
# written-again, run-whole), so that each is a test of its own of a few seconds.
set -euo pipefail
root=$1
selected=$2
source "$root/tests/scripts/case_checks.sh"
source "$root/tests/support/within.sh"
# The ordinary user may enter it, and so the folders the rows give as TMPDIR below it: a command
# run by root makes its programs' TMPDIR elsewhere in one that user may not enter.
chmod 755 "$tmp"

tree=$tmp/tree
mkdir -p "$tree/fuzz" "$tmp/bin"
cp -pR "$root/scripts" "$root/.ci" "$tree/"
cp -p "$root/fuzz/CMakeLists.txt" "$tree/fuzz/"
# The stand-in, by the name it is run as: dpkg-query tells that every package is installed;
# the one the row stops in ($STOP, given $STOP_ARGS among its arguments) and the X server
# write down their numbers, their parent's and their child's, and wait (the X server first
# names its display as Xvfb -displayfd does); in a failing row the one the row stops in fails
# at once instead. Any other succeeds.
cat >"$tmp/standin" <<'EOF'
#!/bin/bash
name=${0##*/}
[ "$name" != dpkg-query ] || { printf 'install ok installed'; exit 0; }
[ "$name" = Xvfb ] || { [ "$name" = "$STOP" ] && [[ -z $STOP_ARGS || " $* " == *" $STOP_ARGS "* ]]; } || exit 0
echo "$$ $PPID" >>"$STANDIN_DIR/pids"
# A test program writes down the TMPDIR it was given ("-": none), and makes a folder of its own
# in it (one with an absolute name: a relative one names no folder from where it runs), as the
# tests' programs do, which stays when it is cut short.
case $name in
  ctest | test_*)
    echo "${TMPDIR--}" >>"$STANDIN_DIR/tmpdirs"
    [[ ${TMPDIR-} != /* ]] || mktemp -d "$TMPDIR/hopbrawl-test-XXXXXX" >/dev/null ;;
esac
if [ "$name" = Xvfb ]; then
  # As the X server, it takes SIGHUP for a reset and goes on.
  trap '' HUP
  echo 99 >&3
elif [ "$MODE" = fail ]; then
  exit 1
elif [ "$MODE" = pass ]; then
  exit 0
fi
# A child with SIGINT at its default, as a program started in a terminal has it.
(trap - INT && exec sleep 120) &
echo "$!" >>"$STANDIN_DIR/pids"
[ "$name" = Xvfb ] || touch "$STANDIN_DIR/stopped"
wait
exit 1
EOF
chmod 755 "$tmp/standin"
for command in apt-get sudo dpkg-query cmake ctest Xvfb xdotool valgrind git useradd userdel runuser; do
  ln -s ../standin "$tmp/bin/$command"
done

rows=0

# A process ended: it is gone, or a zombie nobody has collected yet.
ended() {
  local fields
  IFS= read -r fields 2>/dev/null <"/proc/$1/stat" || return 0
  fields=${fields##*) }
  [ "${fields%% *}" = Z ]
}
all_ended() {
  local pid
  for pid in $(cat "$tmp/pids"); do ended "$pid" || return 1; done
}

# The build folders the commands are given, made afresh for each row by `fixture`.
fixture() {
  local b=$tmp/b
  rm -rf "$b"
  mkdir -p "$b"
  case $selected in
    fuzz)
      mkdir -p "$b/fuzz"
      ln -s ../../standin "$b/fuzz/fuzz_map_full"
      ln -s ../../standin "$b/fuzz/fuzz_music" ;;
    soak)
      mkdir -p "$b/tests/run"
      ln -s ../../standin "$b/tests/test_soak" ;;
    budgets)
      mkdir -p "$b/bench"
      ln -s ../../standin "$b/bench/hopbrawl_bench" ;;
    written-again)
      # A shipped filter and map, with the generator's record of them (their 64-bit FNV-1a
      # hashes computed once, apart from the scripts).
      mkdir -p "$b/data/filters" "$b/data/maps"
      printf '#Maps\nMeadow\n' >"$b/data/filters/Gentle.txt"
      printf 'a map of Meadow\n' >"$b/data/maps/Hopbrawl_Meadow.map"
      printf '3edffec15b7ad66e 13 filters/Gentle.txt\n40565b97ee108c46 16 maps/Hopbrawl_Meadow.map\n' \
        >"$b/data/.generated" ;;
    run-whole)
      mkdir -p "$b/tests/run"
      cp "$tmp/standin" "$b/tests/test_a" ;;
  esac
}

# One case: COMMAND with its arguments, stopping in STOP (given STOP_ARGS), ended by HOW: "INT
# alone", "TERM group" and so on, "fail" with the failure status FAILED, or "pass" (status 0).
# Started in the test's own folder with TMPDIR the test's scratch folder, in which its test
# programs' TMPDIR is to be; a row of tmpdir_rows (below) sets these.
row() {
  local how=$1 failed=$2 name=$3 command=$4
  shift 4
  [ "${command##*/}" = "$selected" ] || return 0
  rows=$((rows + 1))
  local what="$command $* ($how${TMPDIR_STATE+, TMPDIR $TMPDIR_STATE})" signal=${how%% *} whom=${how#* } expected=0 pid status=0
  local parent=${PARENT:-$tmp/scratch} given=("TMPDIR=$tmp/scratch") dir
  [ -z "${TMPDIR_STATE-}" ] || given=("${TMPDIR_GIVEN[@]}")
  subject=$command
  fixture
  : >"$tmp/pids"
  : >"$tmp/tmpdirs"
  rm -rf "$tmp/stopped" "$tmp/scratch"
  mkdir "$tmp/scratch"
  # A process group of its own, as a command started from a terminal has (setsid, not being a
  # group leader here, makes it in place), with the signals at their default action: a command
  # started in the background of a script has SIGINT ignored.
  (cd "${START:-.}" && exec setsid env --default-signal=INT,QUIT,TERM,HUP "${given[@]}" STANDIN_DIR="$tmp" \
    MODE="$signal" PATH="$tmp/bin:$PATH" bash "$tree/$command" "$@") >"$tmp/out" 2>&1 </dev/null &
  pid=$!
  if [ "$how" = fail ] || [ "$how" = pass ]; then
    expected=$failed
  elif ! within 60 test -e "$tmp/stopped"; then
    fail "$what: never reached $STOP"
  else
    expected=$((128 + $(kill -l "$signal")))
    if [ "$whom" = group ]; then kill -s "$signal" -- "-$pid"; else kill -s "$signal" "$pid"; fi
  fi
  # (bash's note of a job a signal ended is not this test's output)
  within 60 ended "$pid" 2>/dev/null || { fail "$what: did not end"; kill -s KILL -- "-$pid" 2>/dev/null || true; }
  wait "$pid" 2>/dev/null || status=$?
  [ "$status" -eq "$expected" ] || fail "$what: ended with status $status, not $expected"
  if [ "$how" = fail ] || [ "$how" = pass ]; then
    ! grep -q interrupted "$tmp/out" || fail "$what: said it was interrupted"
  else
    [ "$(tail -n 1 "$tmp/out")" = "$name: interrupted by SIG$signal" ] ||
      fail "$what: the last line is not: $name: interrupted by SIG$signal"
    [ "$(grep -c interrupted "$tmp/out")" -eq 1 ] || fail "$what: did not say exactly once that it was interrupted"
  fi
  [ -s "$tmp/pids" ] || fail "$what: no stand-in ran"
  # Each ended by a signal it ends on: none had to be killed (bash names a job it saw killed).
  ! grep -q Killed "$tmp/out" || fail "$what: a process had to be killed"
  within 10 all_ended || fail "$what: left running: $(for p in $(cat "$tmp/pids"); do ended "$p" || printf '%s ' "$p"; done)"
  while IFS= read -r dir; do
    [[ $dir == /* ]] || fail "$what: a test program was given TMPDIR \"$dir\", no absolute name"
    [ "${dir%/*}" = "$parent" ] || fail "$what: a test program was given TMPDIR \"$dir\", not a folder of its own in $parent"
    [ ! -e "$dir" ] || fail "$what: left its test programs' TMPDIR $dir"
  done <"$tmp/tmpdirs"
  [ "$parent" = /tmp ] || [ -z "$(ls -A "$parent")" ] || fail "$what: left $(ls -A "$parent") in its scratch folder $parent"
  [ -z "${PARENT-}" ] || [ -s "$tmp/tmpdirs" ] || fail "$what: no test program ran"
  # (whatever a failed case left running goes with the test)
  kill -s KILL $(cat "$tmp/pids") 2>/dev/null || true
  end_case
}

# Every row of one command: each signal while it stops in STOP, then STOP failing.
rows() {
  local how
  for how in "INT alone" "INT group" "TERM alone" "HUP alone" fail; do row "$how" "$@"; done
}

# failure  name          command             arguments
# The play command's build, started by CI's run beside its X server (the finding: a SIGTERM to
# the run left both running under process 1).
STOP=cmake STOP_ARGS=--build rows 1 .ci/run .ci/run
STOP=cmake STOP_ARGS=--build rows 1 scripts/play scripts/play
STOP=cmake STOP_ARGS=--build rows 1 scripts/test scripts/test "$tmp/b"
# The test programs, under CTest: what they leave in their TMPDIR goes with the command.
STOP=ctest STOP_ARGS=--test-dir rows 1 scripts/test scripts/test "$tmp/b"
# The fuzz targets run beside the command, one at a time per job: the one that stops is ended
# with it.
STOP=fuzz_map_full STOP_ARGS="" rows 1 scripts/fuzz scripts/fuzz --build "$tmp/b" map_full music
STOP=cmake STOP_ARGS=--build rows 1 scripts/soak scripts/soak "$tmp/b"
STOP=test_soak STOP_ARGS="" rows 1 scripts/soak scripts/soak "$tmp/b"
# Its measures, with its scratch folder of reports made.
STOP=hopbrawl_bench STOP_ARGS="" rows 1 scripts/budgets scripts/budgets "$tmp/b"
STOP=cmake STOP_ARGS=--build rows 1 written-again .ci/written-again "$tmp/b"
STOP=test_a STOP_ARGS="" rows 1 run-whole .ci/run-whole "$tmp/b"

# The TMPDIR a command that runs test programs may be given. Whatever it is, its programs get an
# absolute one of the command's own, made in the folder it names (a relative one from where the
# command was started, the top of the tree or not), or in /tmp as mktemp makes one where TMPDIR
# is unset or empty: also where it names no folder, and, run by root, where the ordinary user
# may not enter it (root's tests hand that user folders in it). It is gone when the command has
# ended, by itself or cut short, and the folder TMPDIR names is left as it was.
# tmpdir_rows STATE START PARENT ENV...: the rows of each such command started in START, TMPDIR
# as env's words ENV set it, its programs' TMPDIR to be made in PARENT.
tmpdir_rows() {
  local how
  TMPDIR_STATE=$1 START=$2 PARENT=$3
  shift 3
  TMPDIR_GIVEN=("$@")
  for how in pass "TERM alone"; do
    STOP=ctest STOP_ARGS=--test-dir row "$how" 0 scripts/test scripts/test "$tmp/b"
    STOP=test_soak STOP_ARGS="" row "$how" 0 scripts/soak scripts/soak "$tmp/b"
    STOP=test_a STOP_ARGS="" row "$how" 0 run-whole .ci/run-whole "$tmp/b"
  done
  unset TMPDIR_STATE START PARENT TMPDIR_GIVEN
}
mkdir -p "$tree/rel" "$tmp/elsewhere/rel tmp" "$tmp/with space"
: >"$tmp/a file"
# Only their owner may enter: a login's own TMPDIR (mode 0700), and a home with a relative
# TMPDIR in it (a checkout below /root).
mkdir -m 700 "$tmp/private" "$tmp/home"
mkdir -m 755 "$tmp/home/rel"
private=$tmp/private private_rel=$tmp/home/rel
[ "$EUID" -ne 0 ] || private=/tmp private_rel=/tmp
#           state                started in        programs' TMPDIR in       TMPDIR given
tmpdir_rows unset                "$tmp"            /tmp                      -u TMPDIR
tmpdir_rows empty                "$tmp"            /tmp                      TMPDIR=
tmpdir_rows relative             "$tree"           "$tree/rel"               TMPDIR=rel
tmpdir_rows "relative elsewhere" "$tmp/elsewhere"  "$tmp/elsewhere/rel tmp"  "TMPDIR=rel tmp"
tmpdir_rows "with a space"       "$tmp"            "$tmp/with space"         "TMPDIR=$tmp/with space"
tmpdir_rows "naming no folder"   "$tmp"            /tmp                      "TMPDIR=$tmp/none"
tmpdir_rows "naming a file"      "$tmp"            /tmp                      "TMPDIR=$tmp/a file"
tmpdir_rows "of mode 0700"       "$tmp"            "$private"                "TMPDIR=$tmp/private"
tmpdir_rows "relative, in 0700"  "$tmp/home"       "$private_rel"            TMPDIR=rel
for dir in private home; do
  [ "$(stat -c %a "$tmp/$dir")" = 700 ] || fail "TMPDIR in $dir: left it with mode $(stat -c %a "$tmp/$dir")"
done
end_case

[ "$rows" -gt 0 ] || { echo "FAILED: no rows of $selected" >&2; exit 1; }
[ "$failures" -eq 0 ] || exit 1
echo "$selected: ends every process it started and removes its scratch folders, however it ends"
