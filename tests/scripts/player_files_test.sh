#!/usr/bin/env bash
# CI's .ci/player-files on a scratch build folder: `check` passes while the player's files are
# as `put` left them, and fails when one of them changed, the options file included.
#   tests/scripts/player_files_test.sh SOURCE_DIR
set -euo pipefail
root=$1
script=$root/.ci/player-files
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# A build folder with what `put` needs of a generated data/: the maps folder with the map it
# copies, the shipped filter it edits, and a skin for the thumbnails.
make_build() {
  local build=$1
  mkdir -p "$build/data/maps" "$build/data/filters" "$build/data/gfx/skins"
  printf 'a map\n' >"$build/data/maps/Hopbrawl_Meadow.map"
  printf '#Version\n1.7.1.0\n\n#Icon\n0\n\n#Maps\nMeadow\n' >"$build/data/filters/Gentle.txt"
  printf 'BM a skin\n' >"$build/data/gfx/skins/Plain.bmp"
  printf 'data/maps/Hopbrawl_Meadow.map\n' >"$build/data/.generated"
}

failures=0
cases=0
# One case: a fresh build folder, `put`, then `change` (a shell command run in the folder),
# and `check`, whose status must be `expected`.
check_after() {
  local expected=$1 what=$2 change=$3
  local build="$tmp/build $((++cases))"
  make_build "$build"
  if ! bash "$script" put "$build" >"$tmp/out" 2>&1; then
    echo "FAILED: put did not take the scratch build folder" >&2
    cat "$tmp/out" >&2
    failures=$((failures + 1))
    return
  fi
  (cd "$build" && eval "$change")
  local status=0
  bash "$script" check "$build" >"$tmp/out" 2>&1 || status=$?
  if [ "$status" -ne "$expected" ]; then
    echo "FAILED: $what: check ended with status $status, not $expected" >&2
    cat "$tmp/out" >&2
    failures=$((failures + 1))
  fi
}

check_after 0 "nothing changed" ":"
check_after 0 "the generator's record changed (it is the generator's own)" "printf 'more\n' >>data/.generated"
check_after 1 "the options file changed" "printf 'x' >>.rvk.options.bin"
check_after 1 "the options file removed" "rm .rvk.options.bin"
check_after 1 "a player's filter changed" "printf 'Tundra\n' >>data/filters/Mine.txt"
check_after 1 "a file added to data/" "printf 'new\n' >data/maps/New.map"

[ "$failures" -eq 0 ] || exit 1
echo ".ci/player-files check passes on the files as put and fails on each change, the options file's too"
