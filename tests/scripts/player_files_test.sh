#!/usr/bin/env bash
# CI's .ci/player-files on a scratch build folder: `put` writes over no file of a player's, at
# any path it writes, nor through a link, nor where a folder or a plain file should be and is
# not (it names each and ends with status 2, the folder left byte for byte as it was, `check`
# after it too, and nothing outside it changed), while it writes again its own files of a
# previous put; `check` passes while the player's files are as `put` left them, and fails when
# one of them changed, the options file included. And .ci/run refuses a checkout that has a
# build/ already, before it does anything.
#   tests/scripts/player_files_test.sh SOURCE_DIR PART
# PART picks the cases of `check` (check), of `put` over a player's files (put), or of `put`
# over links and things of the wrong kind, and .ci/run's (links): each a test of its own of a
# few seconds.
set -euo pipefail
root=$1
selected=$2
case $selected in
  check | put | links) ;;
  *) echo "FAILED: no part $selected" >&2; exit 1 ;;
esac
script=$root/.ci/player-files
subject=player-files
source "$root/tests/scripts/case_checks.sh"

# A build folder with what `put` needs of a generated data/: the maps folder with the map it
# copies, the shipped filter it edits, a skin for the thumbnails, and the generator's record
# of the three (their 64-bit FNV-1a hashes computed once, apart from the scripts).
make_build() {
  local build=$1
  mkdir -p "$build/data/maps" "$build/data/filters" "$build/data/gfx/skins"
  printf 'a map\n' >"$build/data/maps/Hopbrawl_Meadow.map"
  printf '#Version\n1.7.1.0\n\n#Icon\n0\n\n#Maps\nMeadow\n' >"$build/data/filters/Gentle.txt"
  printf 'BM a skin\n' >"$build/data/gfx/skins/Plain.bmp"
  {
    echo "# hopbrawl-contentgen: the files of its last generation (hash, size, path)"
    echo "f2920f5d3996a2c0 40 filters/Gentle.txt"
    echo "51439a94246cd380 6 maps/Hopbrawl_Meadow.map"
    echo "99e682bd7c12f102 10 gfx/skins/Plain.bmp"
  } >"$build/data/.generated"
}

cases=0
# One case: a fresh build folder, `put`, then `change` (a shell command run in the folder),
# and `check`, whose status must be `expected`.
check_after() {
  [ "$selected" = check ] || return 0
  local expected=$1 what=$2 change=$3
  local build="$tmp/build $((++cases))"
  make_build "$build"
  if ! bash "$script" put "$build" >"$tmp/out" 2>&1; then
    fail "$what: put did not take the scratch build folder"
    end_case
    return
  fi
  (cd "$build" && eval "$change")
  local status=0
  bash "$script" check "$build" >"$tmp/out" 2>&1 || status=$?
  [ "$status" -eq "$expected" ] || fail "$what: check ended with status $status, not $expected"
  end_case
}

check_after 0 "nothing changed" ":"
check_after 0 "the generator's record changed (it is the generator's own)" "printf 'more\n' >>data/.generated"
check_after 1 "the options file changed" "printf 'x' >>.rvk.options.bin"
check_after 1 "the options file removed" "rm .rvk.options.bin"
check_after 1 "a player's filter changed" "printf 'Tundra\n' >>data/filters/Mine.txt"
check_after 1 "a file added to data/" "printf 'new\n' >data/maps/New.map"

# Every file `put` writes, named here apart from the script's own list: each must be checked
# before it is written. Beside them it writes the summary cache where there is none, and its
# record.
put_files=(data/filters/Gentle.txt data/filters/Mine.txt data/filters/Plain.txt
  data/maps/Hopbrawl_Copy.map data/maps/Old_Layout.map data/maps/AAA_Broken.map
  data/maps/cache/Hopbrawl_Meadow.bmp data/maps/cache/Hopbrawl_Copy.bmp .rvk.options.bin)
written=("${put_files[@]}" data/maps/cache/mapsummary.txt player-files.sha256)
# Whether put may write the path $1. (Not grep -q behind a pipe: it stops reading at the match,
# and under pipefail the writer it leaves behind fails the test now and then.)
put_writes() {
  local path
  for path in "${written[@]}"; do [ "$path" = "$1" ] && return 0; done
  return 1
}
# Every file below folder $1, a line each: its sha256 and path, as sha256sum writes them.
listing() { (cd "$1" && find . -type f -printf '%P\0' | LC_ALL=C sort -z | xargs -0 -r sha256sum); }

# One case of `put` on a fresh build folder where `before` (a shell command run in it) left
# files first; $tmp/elsewhere, a folder outside it with a file and a folder of its own, is
# where its links point. With status 2, put must name each PATH given and no other, and leave
# the folder byte for byte as it was, and so must `check` after it; with status 0, each PATH
# given must be as `before` left it, put must have changed no file but those it writes, and
# `check` must pass. Either way, nothing outside the build folder may change.
put_case() {
  [ "$selected" = "$part" ] || return 0
  local expected=$1 what=$2 before=$3
  shift 3
  local build="$tmp/build $((++cases))"
  make_build "$build"
  rm -rf "$tmp/elsewhere" && mkdir -p "$tmp/elsewhere/folder"
  printf 'a file of its own\n' >"$tmp/elsewhere/file.txt"
  printf 'another\n' >"$tmp/elsewhere/folder/theirs.txt"
  (cd "$build" && eval "$before")
  rm -rf "$tmp/pristine" "$tmp/elsewhere before"
  cp -pR "$build" "$tmp/pristine" && cp -pR "$tmp/elsewhere" "$tmp/elsewhere before"
  local status=0 path
  bash "$script" put "$build" >"$tmp/out" 2>&1 || status=$?
  [ "$status" -eq "$expected" ] || fail "$what: put ended with status $status, not $expected"
  if [ "$expected" -eq 2 ]; then
    for path; do grep -qxF "  $path" "$tmp/out" || fail "$what: put did not name $path"; done
    [ "$(grep -c '^  ' "$tmp/out")" -eq $# ] || fail "$what: put named other files than $*"
    diff -r --no-dereference "$tmp/pristine" "$build" >&2 || fail "$what: put changed the build folder"
    ! bash "$script" check "$build" >>"$tmp/out" 2>&1 || fail "$what: check passed with nothing put"
    diff -r --no-dereference "$tmp/pristine" "$build" >&2 || fail "$what: check changed the build folder"
  else
    for path; do cmp -s "$tmp/pristine/$path" "$build/$path" || fail "$what: put changed $path"; done
    while read -r path; do
      put_writes "$path" || fail "$what: put changed $path, no file it writes"
    done < <(diff <(listing "$tmp/pristine") <(listing "$build") | sed -n 's/^[<>] [0-9a-f]*  //p' | sort -u)
    bash "$script" check "$build" >>"$tmp/out" 2>&1 || fail "$what: check failed after put"
  fi
  diff -r --no-dereference "$tmp/elsewhere before" "$tmp/elsewhere" >&2 ||
    fail "$what: put wrote outside the build folder"
  end_case
}

# status, what, the files there before put (a shell command run in the build folder), paths
part=put
put_case 2 "a player's options file, a shipped filter edited (to the same size: only its hash tells) and a filter of their own" \
  "printf 'settings' >.rvk.options.bin; sed -i s/Meadow/Tundra/ data/filters/Gentle.txt; printf '#Maps\nKeep\n' >data/filters/Mine.txt" \
  .rvk.options.bin data/filters/Gentle.txt data/filters/Mine.txt
put_case 2 "maps and a thumbnail of their own where put copies its own" \
  "printf 'my map' >data/maps/Hopbrawl_Copy.map; printf 'x' >data/maps/AAA_Broken.map; mkdir data/maps/cache; cp data/gfx/skins/Plain.bmp data/maps/cache/Hopbrawl_Meadow.bmp" \
  data/maps/Hopbrawl_Copy.map data/maps/AAA_Broken.map data/maps/cache/Hopbrawl_Meadow.bmp
put_case 2 "a file of a player's at every path put writes" \
  "mkdir data/maps/cache; for path in ${put_files[*]}; do printf 'mine\n' >\"\$path\"; done" \
  "${put_files[@]}"
# A previous put's files are its own while they are as its record gives them: the game saves
# its options file when a player plays, and from then on it is theirs.
put_case 0 "the files of a previous put, unchanged" "bash '$script' put . >/dev/null"
put_case 2 "the files of a previous put, the options file saved by the game since" \
  "bash '$script' put . >/dev/null; printf 'x' >>.rvk.options.bin" \
  .rvk.options.bin
# A folder without what put adds to (no generated data/, or a part of it missing) is refused.
for missing in data/maps data/filters/Gentle.txt data/gfx/skins/Plain.bmp; do
  put_case 2 "no $missing" "rm -r $missing"
done
put_case 0 "a summary cache the game saved, which put leaves as it is" \
  "mkdir data/maps/cache; printf 'Meadow,1,0,0,0,0,0,0,0\n' >data/maps/cache/mapsummary.txt" \
  data/maps/cache/mapsummary.txt

# Written through, a link would change what it points to, or make a file where it points; a
# file where a folder should be, or a folder where a file should be, would leave put half done.
# Each of the folders on the way and of the files is checked before the first write.
elsewhere=$tmp/elsewhere
part=links
put_case 2 "links where put writes filters, to a file and to none" \
  "ln -s '$elsewhere/file.txt' data/filters/Plain.txt; ln -s '$elsewhere/none.txt' data/filters/Mine.txt" \
  data/filters/Plain.txt data/filters/Mine.txt
put_case 2 "a shipped filter as a link to a copy of it elsewhere" \
  "mv data/filters/Gentle.txt '$elsewhere/'; ln -s '$elsewhere/Gentle.txt' data/filters/Gentle.txt" \
  data/filters/Gentle.txt
put_case 2 "data/ as a link to a folder elsewhere" \
  "mv data '$elsewhere/'; ln -s '$elsewhere/data' data" \
  data
put_case 2 "the filters folder as a link to a folder elsewhere" \
  "mv data/filters '$elsewhere/'; ln -s '$elsewhere/filters' data/filters" \
  data/filters
put_case 2 "the maps folder as a link to a folder elsewhere" \
  "mv data/maps '$elsewhere/'; ln -s '$elsewhere/maps' data/maps" \
  data/maps
put_case 2 "the thumbnail cache as a link to a folder elsewhere" \
  "ln -s '$elsewhere/folder' data/maps/cache" \
  data/maps/cache
put_case 2 "the summary cache as a link to no file" \
  "mkdir data/maps/cache; ln -s '$elsewhere/none.txt' data/maps/cache/mapsummary.txt" \
  data/maps/cache/mapsummary.txt
put_case 2 "put's record as a link to a file elsewhere" \
  "ln -s '$elsewhere/file.txt' player-files.sha256" \
  player-files.sha256
put_case 2 "a plain file where the thumbnail cache should be" \
  "printf 'x' >data/maps/cache" \
  data/maps/cache
put_case 2 "a folder where put writes a map" \
  "mkdir data/maps/Old_Layout.map" \
  data/maps/Old_Layout.map
put_case 2 "a folder where put writes its record" \
  "mkdir player-files.sha256" \
  player-files.sha256

# .ci/run writes a player's files into build/ and removes shipped ones, and the game its play
# command starts saves its options file there: on a checkout that has a build/ already, a
# player's perhaps, it is refused before anything is installed, built or started. Stand-ins,
# first on PATH, write down that they ran and fail.
if [ "$selected" != links ]; then
  [ "$failures" -eq 0 ] || exit 1
  echo "$selected: .ci/player-files $selected passes every case"
  exit 0
fi
subject=.ci/run
tree=$tmp/tree
mkdir -p "$tree/build" "$tmp/bin"
cp -pR "$root/.ci" "$root/scripts" "$tree/"
printf 'settings' >"$tree/build/.rvk.options.bin"
: >"$tmp/called"
for command in apt-get sudo Xvfb xdotool cmake ctest git useradd userdel runuser sleep; do
  printf '#!/bin/sh\necho "%s $*" >>"%s"\nexit 1\n' "$command" "$tmp/called" >"$tmp/bin/$command"
  chmod 755 "$tmp/bin/$command"
done
status=0
(cd "$tmp" && PATH="$tmp/bin:$PATH" bash "$tree/.ci/run") >"$tmp/out" 2>&1 </dev/null || status=$?
[ "$status" -eq 2 ] || fail "a checkout with a build/: .ci/run ended with status $status, not 2"
grep -q '^\.ci/run: build/ is there already' "$tmp/out" || fail "a checkout with a build/: .ci/run did not name it"
[ ! -s "$tmp/called" ] || fail "a checkout with a build/: .ci/run ran $(paste -sd ';' "$tmp/called")"
[ "$(cat "$tree/build/.rvk.options.bin")" = settings ] || fail "a checkout with a build/: the options file changed"
end_case

[ "$failures" -eq 0 ] || exit 1
echo ".ci/player-files put writes over no file of a player's and check sees every changed file; .ci/run refuses a checkout with a build/"
