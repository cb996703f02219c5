#!/usr/bin/env bash
# Runs the map report on a copy of the tests' own data/ that also holds maps of a player's, as
# one copies them into build/data/maps: a shipped map under a name of its own, one under a
# shipped map's name, and a damaged file. The shipped maps are reported as ever and the
# player's maps are passed over, or played in Classic when --map names them, in any case and
# in either report; a --map that names no map or a damaged one fails the report (its table
# still printed), and a map the generator wrote that the report's table lacks stops it.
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

# The ending report plays the shipped maps beside a player's as well.
report --ending --four --seeds 1 --cap 20 --map Hillside
status_is 0
has "$out" '^\| Hillside \| [0-5]/5 \|'

# It chooses its maps as the main report does: a player's map named (in any case) is played,
# in Classic like every match of it, a boss map is not, and a name matching no map fails it.
report --ending --four --seeds 1 --cap 20 --map NoSuchMap --map sandbox --map dungeon
status_is 1
[[ $(rows) == "| Reader_Sandbox | "[0-5]"/5 |"* && $(rows | wc -l) -eq 1 ]] ||
  fail "not one row, Reader_Sandbox's:"$'\n'"$out"
has "$err" '^--map NoSuchMap: no such map in data/maps$'
has "$err" '^data/maps/special/dungeon\.map: a boss map, it is played in its boss mode only$'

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
