#!/usr/bin/env bash
# Runs the map report on a copy of the tests' own data/ that also holds maps of a player's, as
# one copies them into build/data/maps: a shipped map under a name of its own, one under a
# shipped map's name, and a damaged file. The shipped maps are reported as ever and the
# player's maps are passed over, or played in Classic when --map names them, in any case and
# in either report; a --map that names no map or a damaged one fails the report (its table
# still printed), the header gives the Classic median only with Classic rows, --jobs changes
# nothing in the tables, a row's matches are each a seed of its own, each report says on
# stderr how many maps it has played, Ctrl+C and SIGTERM end either report while it plays, and
# a map the generator wrote that the report's table lacks stops it, also where the generator's
# record has a byte-order mark before its header.
#   check_players_maps.sh REPORT DATA_DIR PART
# PART picks the checks, a CTest test each: "maps" (which maps either report plays and what it
# says of the others), "jobs" (the tables whatever the workers, a seed a match) or "signals"
# (Ctrl+C and SIGTERM).
set -euo pipefail
binary=$1
data=$2
part=$3
case $part in
  maps | jobs | signals) ;;
  *) echo "FAIL: no part \"$part\" (maps, jobs, signals)" >&2; exit 2 ;;
esac
source "$(dirname "${BASH_SOURCE[0]}")/../../tests/support/within.sh"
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
# report ARGS...: runs the report; its table in $out, its stderr in $err but for the lines
# saying how far it has come, which are in $progress, its status in $status. A few frames a
# match are enough: what is checked is which maps are played, not how.
progress_line='^hopbrawl_map_report: [0-9]+ of [0-9]+ maps played$'
report() {
  args="$*"
  status=0
  "$binary" "$@" >"$scratch/out" 2>"$scratch/err" || status=$?
  out=$(cat "$scratch/out")
  err=$(grep -vE "$progress_line" "$scratch/err" || true)
  progress=$(grep -E "$progress_line" "$scratch/err" || true)
}
status_is() { [ "$status" -eq "$1" ] || fail "exit status $status, not $1"; }
# progress_is N: the report said, as it played N maps, how many of them it had played.
progress_is() {
  local want
  want=$(for ((k = 1; k <= $1; k++)); do echo "hopbrawl_map_report: $k of $1 maps played"; done)
  [ "$progress" == "$want" ] || fail "not a line for each of $1 maps played, in order:"$'\n'"$progress"
}
has() { grep -qE -- "$2" <<<"$1" || fail "no line matching '$2' in:"$'\n'"$1"; }
lacks() { ! grep -qE -- "$2" <<<"$1" || fail "a line matching '$2' in:"$'\n'"$1"; }

# part_is NAME: whether the checks below are the part asked for.
part_is() { [ "$part" = "$1" ]; }
rows() { grep -E '^\| ' <<<"$out" | grep -vE '^\| map \|' || true; }

if part_is maps; then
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
progress_is 1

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
progress_is "$(wc -w <<<"$shipped_maps")"

# --map of a player's map (by its name in the game's map list) plays it in Classic only, with
# --classic too; a damaged one is passed over and fails the report, as it was asked for. With
# --intended it has nothing to play.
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
progress_is 1
lacks "$out" 'maps played'
# The header gives the median kills a minute of the Classic rows, and only when there are some:
# without a Classic match, 0.00 would read as one.
header='^Four bots \(moderate\), 1 seed from [0-9]+, at most 20 frames a match'
has "$out" "$header; Classic median [0-9]+\.[0-9]{2} kills/min\$"
report --seeds 1 --cap 20 --intended --map meadow
status_is 0
has "$out" '^\| Meadow \| Time Limit \|'
has "$out" "$header\$"
lacks "$out" 'median'

# The ending report plays the shipped maps beside a player's as well, in the line-up asked for
# alone.
report --ending --four --seeds 1 --cap 20 --map Hillside
status_is 0
has "$out" '^\| Hillside \| [0-5]/5 \|'
has "$out" '^Four bots: '
lacks "$out" '^An idle human|maps played'
lacks "$err" '.'
progress_is 1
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

# A map of the generator's that the report's table lacks is a map the table must learn; so it is
# where an editor saved the generator's record again with a byte-order mark before its header.
cp "$maps/Hopbrawl_Meadow.map" "$maps/Hopbrawl_Unlisted.map"
echo "0000000000000000 0 maps/Hopbrawl_Unlisted.map" >>"$tree/data/.generated"
cp "$tree/data/.generated" "$scratch/record"
for mark in "" $'\xef\xbb\xbf'; do
  { printf '%s' "$mark"; cat "$scratch/record"; } >"$tree/data/.generated"
  report --seeds 1 --cap 20 --map Hillside
  args+=${mark:+", the record after a byte-order mark"}
  status_is 1
  has "$out" "^data/maps/Hopbrawl_Unlisted\.map has no intended mode in the report's table$"
done
fi

if part_is jobs; then
# --jobs spreads the matches over worker processes and takes them back in their order: either
# report prints the same tables, byte for byte, whatever the number of workers, every match
# of every seed counted, and says how far it has come across the workers.
for ending in "" --ending; do
  seeds=2
  [ -z "$ending" ] || seeds=1 # the ending report plays a match a seed at each of 5 levels
  report $ending --jobs 1 --seeds $seeds --cap 600 --map Hillside --map Keep
  status_is 0
  alone=$out
  report $ending --jobs 3 --seeds $seeds --cap 600 --map Hillside --map Keep
  status_is 0
  [ "$out" == "$alone" ] || fail "not the table of --jobs 1:"$'\n'"$alone"$'\n'"but:"$'\n'"$out"
  lacks "$err" '.'
  progress_is 2
  if [ -n "$ending" ]; then
    [ "$(rows | grep -cE '^\| (Hillside|Keep) \| [0-5]/5 \|')" -eq 4 ] ||
      fail "not a match at each of the 5 levels on each map in each line-up:"$'\n'"$out"
  else
    [ "$(rows | grep -cE '^\| (Hillside|Keep) \| [^|]+ \| [0-2]/2 \|')" -eq 4 ] ||
      fail "not 2 matches in each row:"$'\n'"$out"
  fi
done

# Each match of a row is a seed of its own, from the first seed the table names on: a row of
# --seeds 3 is three matches, not one counted three times. No match is decided in 20 frames, so
# each is capped and noted, naming the seed it was played at; the notes come in match order.
report --seeds 3 --cap 20 --map Meadow
status_is 0
first=$(sed -n 's/^Four bots (moderate), 3 seeds from \([0-9]*\),.*/\1/p' <<<"$out")
[ -n "$first" ] || fail "no first seed in the table's title:"$'\n'"$out"
[ "$(rows | wc -l)" -eq 2 ] || fail "not Meadow's two rows:"$'\n'"$out"
while IFS= read -r row; do
  [ "$(grep -oE '\(seed [0-9]+:' <<<"$row" | tr -d '(:' | tr '\n' ' ')" == \
    "seed $first seed $((first + 1)) seed $((first + 2)) " ] || fail "not the seeds $first to $((first + 2)):"$'\n'"$row"
done < <(rows)
# The ending report alike, at each level: a capped match is noted by its level and seed (s0 the
# first), as its worker played it.
report --ending --four --seeds 2 --cap 20 --map Meadow
status_is 0
[ "$(rows | grep -oE '\bL[0-9] s[0-9]+:' | tr -d ':' | tr '\n' ' ')" == \
  "L0 s0 L0 s1 L1 s0 L1 s1 L2 s0 L2 s1 L3 s0 L3 s1 L4 s0 L4 s1 " ] ||
  fail "not a match at each of 2 seeds at each level:"$'\n'"$out"
fi

# Ctrl+C (SIGINT) and SIGTERM end the report while it plays, the main report and the ending
# report alike, each with two worker processes: soon, by the signal (or with status 1), and
# with no worker left running. The signal goes to the report's process alone, as `kill PID`
# sends it; a terminal's Ctrl+C reaches the workers as well, through the process group.

# gone PID...: the processes have ended (a zombie not yet reaped has).
gone() {
  local pid
  for pid; do
    [ "$(sed 's/.*) //' "/proc/$pid/stat" 2>/dev/null | cut -d' ' -f1)" = Z ] || [ ! -e "/proc/$pid" ] || return 1
  done
}
# children PID: the processes whose parent is PID. Each entry of /proc is read on its own and
# one that cannot be read is passed over: on a busy machine a process often ends between the
# listing of /proc and the reading of its entry, and one program reading all the entries (sed)
# stops at the first such one ("read error ... No such process"), never reading the rest.
children() {
  local stat line rest
  for stat in /proc/[0-9]*/stat; do
    { read -r line <"$stat"; } 2>/dev/null || continue
    rest=${line##*) } # past the command's name, which may hold anything
    rest=${rest#* }   # past the state
    if [ "${rest%% *}" = "$1" ]; then echo "${line%% *}"; fi
  done
}
# playing ERR: the report has said in ERR, its stderr, that it played a map.
playing() { grep -qsE "$progress_line" "$1"; }
playing_or_ended() { playing "$1" || [ -e "$2" ]; }
# two_workers_or_ended PID ENDED: the report PID's two workers are in $workers, or it has ended.
two_workers_or_ended() {
  workers=$(children "$1")
  [ "$(wc -w <<<"$workers")" -eq 2 ] || [ -e "$2" ]
}

# ends SIGNAL ARGS...: starts the report with ARGS, two workers among them, its stderr in a
# file of this run's own, made before it starts; once it says there that it played a map, it
# is sent SIGNAL and must end within 10 s, by the signal or with status 1, its two workers with
# it. The workers are stopped first: a worker must be ended by the report's end, not by its
# own next write to a report that is gone. The report runs in a subshell, the first of its
# process group, which notes the report's status when it ends and stays until the workers are
# checked: stopped processes left alone in a group would get a SIGHUP. Status 1 when it played
# no map within 60 s: the other runs would not either. The report forks both workers before it
# plays a match and keeps them until it has taken their last: once it has said that it played
# a map, both are there until it ends, and they are looked for only then.
run=0
ends() {
  local signal=$1
  shift
  args="$* (SIG$signal)"
  run=$((run + 1))
  local said="$scratch/signal-$run.err" ended="$scratch/signal-$run.status" checked="$scratch/signal-$run.checked"
  : >"$said"
  # Job control: the subshell leads a process group of its own, the report and its workers in it.
  set -m
  (
    status=0
    # A shell that was itself started with SIGINT ignored (a background job of a script)
    # cannot undo that for its children: the report starts with the default action.
    env --default-signal=INT,TERM "$binary" "$@" >/dev/null 2>"$said" || status=$?
    echo "$status" >"$ended"
    stay=$((SECONDS + 60))
    until [ -e "$checked" ] || [ "$SECONDS" -ge "$stay" ]; do sleep 0.1; done
  ) 2>/dev/null &
  local job=$!
  set +m
  within 60 playing_or_ended "$said" "$ended" || true
  local pid workers=""
  pid=$(children "$job")
  if [ -n "$pid" ] && playing "$said"; then within 10 two_workers_or_ended "$pid" "$ended" || true; fi
  if ! playing "$said" || [ -e "$ended" ] || [ -z "$pid" ]; then
    local started=1
    if playing "$said"; then
      started=0
      fail "ended before the signal could be sent; it said:"$'\n'"$(cat "$said")"
    elif [ -e "$ended" ]; then
      fail "ended with status $(cat "$ended") without saying that it played a map; it said:"$'\n'"$(cat "$said")"
    else
      fail "did not say within 60 s that it played a map; it said:"$'\n'"$(cat "$said")"
    fi
    kill -KILL $pid $workers "$job" 2>/dev/null || true
    wait "$job" || true
    return "$started"
  fi
  [ "$(wc -w <<<"$workers")" -eq 2 ] || fail "worker processes '$(echo $workers)', not two"
  kill -STOP $workers 2>/dev/null || true
  kill -"$signal" "$pid" 2>/dev/null || true
  if ! within 10 test -e "$ended"; then
    fail "still running 10 s after SIG$signal; it said:"$'\n'"$(cat "$said")"
    kill -KILL "$pid" 2>/dev/null || true
  fi
  if ! within 10 gone $workers; then
    fail "a worker left running 10 s after the report ended: $(echo $workers)"
    kill -KILL $workers 2>/dev/null || true
  fi
  : >"$checked"
  wait "$job" || true
  local status by=$((128 + $(kill -l "$signal")))
  status=$(cat "$ended" 2>/dev/null || echo none)
  [ "$status" = "$by" ] || [ "$status" = 1 ] || fail "exit status $status, not $by or 1"
}

# A run costs its start and its first map alone: the workers are stopped and the report ended
# once it has said that it played that map. The maps after it, every other one, hold many times
# the matches it can play between that word and the stop: it is surely playing until then.
if part_is signals; then
  for signal in INT TERM; do
    ends "$signal" --jobs 2 --seeds 1 --cap 1000 || break
    ends "$signal" --ending --jobs 2 --seeds 1 --cap 300 || break
  done
fi

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "the report ran beside a player's maps ($part)"
