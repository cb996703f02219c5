#!/usr/bin/env bash
# Runs the map report on a copy of the tests' own data/ that also holds maps of a player's, as
# one copies them into build/data/maps: a shipped map under a name of its own, one under a
# shipped map's name, and a damaged file. The shipped maps are reported as ever and the
# player's maps are passed over, or played in Classic when --map names them, in any case and
# in either report; a --map that names no map or a damaged one fails the report (its table
# still printed), Ctrl+C and SIGTERM end either report while it plays, and a map the generator
# wrote that the report's table lacks stops it.
#   check_players_maps.sh REPORT DATA_DIR
set -euo pipefail
binary=$1
data=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# A folder name with a space in it, as a checkout's path may have.
tree="$scratch/report tree"
mkdir "$tree"
cp -R "$data" "$tree/data"
chmod -R u+w "$tree/data"
maps="$tree/data/maps"
cp "$maps/Hopbrawl_Meadow.map" "$maps/Reader_Sandbox.map"
cp "$maps/Hopbrawl_Meadow.map" "$maps/Reader_Hillside.map"
printf 'not a map at all' >"$maps/AAA_Broken.map"
cd "$tree"

failures=0
fail() {
  echo "FAIL: hopbrawl_map_report $args: $*"
  failures=$((failures + 1))
}
# report ARGS...: runs the report; its table in $out, its stderr in $err, its status in $status.
# A few frames a match are enough: what is checked is which maps are played, not how.
report() {
  args="$*"
  status=0
  "$binary" "$@" >"$scratch/out" 2>"$scratch/err" || status=$?
  out=$(cat "$scratch/out")
  err=$(cat "$scratch/err")
}
status_is() { [ "$status" -eq "$1" ] || fail "exit status $status, not $1"; }
has() { grep -qE -- "$2" <<<"$1" || fail "no line matching '$2' in:"$'\n'"$1"; }
lacks() { ! grep -qE -- "$2" <<<"$1" || fail "a line matching '$2' in:"$'\n'"$1"; }

# --map of a shipped map plays that map alone, though a player's map bears its name too; each
# name that matches no map is said, and the report fails with the found map's rows printed:
# a typo does not read as success.
report --seeds 1 --cap 30 --map Hillside --map Hilside --map Tundr
status_is 1
has "$out" '^\| Hillside \| Classic \|'
has "$out" '^\| Hillside \| Race \|'
lacks "$out" 'Reader|Broken|^\| Meadow'
[ "$err" == $'--map Hilside: no such map in data/maps\n--map Tundr: no such map in data/maps' ] ||
  fail "not a line for each mistyped name alone:"$'\n'"$err"

# Without --map every shipped map is played and each other map passed over with a line.
report --seeds 1 --cap 20
status_is 0
shipped_maps=$(sed -n 's|^.* maps/\(.*\)\.map$|\1|p' "$tree/data/.generated")
[ -n "$shipped_maps" ] || fail "the generator's record lists no map"
for shipped in $shipped_maps; do
  case $shipped in
    special/*) has "$out" "^\| ${shipped#special/} \| Boss \|" ;;
    *) has "$out" "^\| ${shipped#*_} \| Classic \|" ;;
  esac
done
lacks "$out" 'Reader|Broken'
for player in AAA_Broken Reader_Hillside Reader_Sandbox; do
  has "$err" "^data/maps/$player\.map: not a shipped map, passed over$"
done

# --map of a player's map (by its name in the game's map list) plays it in Classic only, with
# --classic too; a damaged one is passed over and fails the report, as it was asked for. With
# --intended it has nothing to play.
rows() { grep -E '^\| ' <<<"$out" | grep -vE '^\| map \|' || true; }
for only in "" --classic; do
  report --seeds 1 --cap 20 $only --map Sandbox --map AAA_Broken
  status_is 1
  [[ $(rows) == "| Reader_Sandbox | Classic |"* && $(rows | wc -l) -eq 1 ]] ||
    fail "not one row, Reader_Sandbox's in Classic:"$'\n'"$out"
  has "$err" '^data/maps/AAA_Broken\.map: not a readable map, passed over$'
  lacks "$err" 'no such map'
done
report --seeds 1 --cap 20 --intended --map Sandbox
status_is 0
[ -z "$(rows)" ] || fail "a row for a map that has no intended mode:"$'\n'"$out"
has "$err" '^data/maps/Reader_Sandbox\.map: not a shipped map, it has no intended mode to play$'

# A name that matches no map is said, and the report fails: a typo does not read as success.
report --seeds 1 --cap 20 --map NoSuchMap
status_is 1
has "$err" '^--map NoSuchMap: no such map in data/maps$'
[ -z "$(rows)" ] || fail "rows for a map that is not there:"$'\n'"$out"

# Map names match in any case, as in the game's filter files.
report --seeds 1 --cap 20 --map meadow
status_is 0
has "$out" '^\| Meadow \| Classic \|'
lacks "$err" '.'

# The ending report plays the shipped maps beside a player's as well, in the line-up asked for
# alone.
report --ending --four --seeds 1 --cap 20 --map Hillside
status_is 0
has "$out" '^\| Hillside \| [0-5]/5 \|'
has "$out" '^Four bots: '
lacks "$out" '^An idle human'
report --ending --idle --seeds 1 --cap 20 --map Hillside
status_is 0
has "$out" '^An idle human and three bots: '
lacks "$out" '^Four bots'

# It chooses its maps as the main report does: a player's map named (in any case) is played,
# in Classic like every match of it, a boss map is not, and a name matching no map fails it.
report --ending --four --seeds 1 --cap 20 --map NoSuchMap --map sandbox --map dungeon
status_is 1
[[ $(rows) == "| Reader_Sandbox | "[0-5]"/5 |"* && $(rows | wc -l) -eq 1 ]] ||
  fail "not one row, Reader_Sandbox's:"$'\n'"$out"
has "$err" '^--map NoSuchMap: no such map in data/maps$'
has "$err" '^data/maps/special/dungeon\.map: a boss map, it is played in its boss mode only$'

# Ctrl+C (SIGINT) and SIGTERM end the report while it plays, the main report and the ending
# report with its worker processes alike: soon, by the signal (or with status 1), and with no
# worker left running. The signal goes to the report's process alone, as `kill PID` sends it; a
# terminal's Ctrl+C reaches the workers as well, through the process group.

# within SECONDS COMMAND...: COMMAND polled until it succeeds, for at most SECONDS.
within() {
  local tries=$(($1 * 20))
  shift
  until "$@"; do
    tries=$((tries - 1))
    [ "$tries" -gt 0 ] || return 1
    sleep 0.05
  done
}
# gone PID: the process has ended (a zombie not yet reaped has).
gone() { [ "$(sed 's/.*) //' "/proc/$1/stat" 2>/dev/null | cut -d' ' -f1)" = Z ] || [ ! -e "/proc/$1" ]; }
children() { sed -n "s/^\([0-9]*\) (.*) . $1 .*/\1/p" /proc/[0-9]*/stat 2>/dev/null || true; }

# The main report is playing: it has said which maps it passes over, once it has loaded the
# data (and the display has taken over the signals), just before it plays.
passed_over() { grep -q 'passed over$' "$scratch/err"; }
# Both of the ending report's workers are playing: each has handed back a match in its file,
# which the report holds open unnamed (as tmpfile() makes it) to read at the end.
handed_back() {
  local fd count=0
  for fd in /proc/"$1"/fd/*; do
    [[ $(readlink "$fd" 2>/dev/null) == *' (deleted)' && -s $fd ]] && count=$((count + 1))
  done
  [ "$count" -eq 2 ]
}

playing_or_gone() { "$1" "$2" || gone "$2"; }

# ends SIGNAL PLAYING ARGS...: starts the report with ARGS, waits until PLAYING PID says it plays,
# sends SIGNAL to it and checks that it ends within 10 s, by the signal or with status 1, and
# its workers with it.
ends() {
  local signal=$1 playing=$2
  shift 2
  args="$* (SIG$signal)"
  # Job control: a script's background job would otherwise start with SIGINT ignored.
  set -m
  "$binary" "$@" >"$scratch/out" 2>"$scratch/err" &
  local pid=$!
  set +m
  within 60 playing_or_gone "$playing" "$pid" || true
  if ! "$playing" "$pid"; then
    fail "did not start playing:"$'\n'"$(cat "$scratch/err")"
    kill -KILL "$pid" $(children "$pid") 2>/dev/null || true
    wait "$pid" || true
    return
  fi
  local workers
  workers=$(children "$pid")
  kill -"$signal" "$pid" 2>/dev/null || true
  if ! within 10 gone "$pid"; then
    fail "still running 10 s after SIG$signal"
    kill -KILL "$pid"
  fi
  local status=0
  wait "$pid" || status=$?
  local by=$((128 + $(kill -l "$signal")))
  [ "$status" -eq "$by" ] || [ "$status" -eq 1 ] || fail "exit status $status, not $by or 1"
  for worker in $workers; do
    if ! within 10 gone "$worker"; then
      fail "worker $worker left running"
      kill -KILL "$worker"
    fi
  done
}

for signal in INT TERM; do
  ends "$signal" passed_over --seeds 1000
  ends "$signal" handed_back --ending --jobs 2 --seeds 1000 --cap 20
done

# A map of the generator's that the report's table lacks is a map the table must learn.
cp "$maps/Hopbrawl_Meadow.map" "$maps/Hopbrawl_Unlisted.map"
echo "0000000000000000 0 maps/Hopbrawl_Unlisted.map" >>"$tree/data/.generated"
report --seeds 1 --cap 20 --map Hillside
status_is 1
has "$out" "^data/maps/Hopbrawl_Unlisted\.map has no intended mode in the report's table$"

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "the report ran beside a player's maps"
