#!/usr/bin/env bash
# What every build does to a data/ tree after a player removed a file the generator made
# there: the content target's command writes it again as the generator makes it, keeps and
# names a file the player edited, and changes nothing else; with nothing missing, or no record
# to tell, it does nothing at all. It works on copies of the tests' own generation.
#   check_restore.sh DATA_DIR COMMAND...   (COMMAND is the content target's, less its folder)
set -euo pipefail
export LC_ALL=C
data=$1
shift
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() {
  echo "FAIL: $*"
  exit 1
}

# The files of the tests' generation as its record lists them (the game's own maps/cache/
# is left out), copied twice: one tree to work on and one to compare with.
sed -n 's/^[0-9a-f]* [0-9]* //p' "$data/.generated" >"$scratch/list"
echo .generated >>"$scratch/list"
tree=$scratch/data
shipped=$scratch/shipped
for copy in "$tree" "$shipped"; do
  mkdir "$copy"
  tar -C "$data" --verbatim-files-from -T "$scratch/list" -cf - | tar -C "$copy" -xf -
done
mapfile -t filters < <(grep '^filters/' "$scratch/list")
[ "${#filters[@]}" -ge 2 ] || fail "the record lists fewer than two filters"
removed=${filters[0]}
edited=${filters[1]}
record_inode() { stat -c %i "$tree/.generated"; }

# Nothing missing: no generation runs (the record is replaced by every generation).
inode=$(record_inode)
said=$("$@" "$tree") || fail "the command failed on a whole tree"
[ -z "$said" ] || fail "with nothing missing the command printed: $said"
[ "$(record_inode)" = "$inode" ] || fail "with nothing missing the command generated again"

# written_since MARK: the files of the tree written since MARK was touched, sorted.
written_since() { (cd "$tree" && find . -type f -newer "$1" | sort); }

# A shipped map and a shipped picture removed (files the record lists after others, each
# looked up): they are back as shipped, silently, and nothing else is written but the record.
map=$(grep '^maps/[^/]*\.map$' "$scratch/list" | tail -n 1)
[ -n "$map" ] || fail "the record lists no map"
picture=gfx/packs/Classic/menu/menu_background.png
grep -qxF "$picture" "$scratch/list" || fail "the record lists no $picture"
rm "$tree/$map" "$tree/$picture"
touch "$scratch/before-map"
said=$("$@" "$tree") || fail "the command failed with $map and $picture removed"
[ -z "$said" ] || fail "with $map and $picture removed the command printed: $said"
for file in "$map" "$picture"; do
  cmp "$shipped/$file" "$tree/$file" || fail "$file was not written again as shipped"
done
[ "$(written_since "$scratch/before-map")" = "$(printf './%s\n' .generated "$map" "$picture" | sort)" ] ||
  fail "files other than $map, $picture and the record were written: $(written_since "$scratch/before-map")"

# One shipped filter removed and another edited: the removed one is back as shipped, the
# edited one is kept and named, and no other file is written.
rm "$tree/$removed"
printf 'Caldera\n' >>"$tree/$edited"
cp "$tree/$edited" "$scratch/edited"
touch "$scratch/before"
said=$("$@" "$tree") || fail "the command failed with $removed removed"
heading="hopbrawl-contentgen: these files of $tree were changed since they were generated and are kept as they are (remove one to get this version's):"
[ "$said" = "$heading"$'\n'"  $edited" ] || fail "the command printed: $said"
cmp "$shipped/$removed" "$tree/$removed" || fail "$removed was not written again as shipped"
cmp "$scratch/edited" "$tree/$edited" || fail "the edit of $edited was not kept"
differences=$(diff -r -q -x cache "$shipped" "$tree" || true)
[ "$differences" = "Files $shipped/$edited and $tree/$edited differ" ] ||
  fail "the tree differs from the generation in more than the edit: $differences"
[ "$(written_since "$scratch/before")" = "$(printf './%s\n' .generated "$removed" | sort)" ] ||
  fail "files other than $removed and the record were written: $(written_since "$scratch/before")"

# Without a full record (none, or the empty mark an older build left) the command does
# nothing: the generation that the record's absence brings about writes what is missing.
rm "$tree/$removed"
for mark in empty none; do
  if [ "$mark" = empty ]; then : >"$tree/.generated"; else rm "$tree/.generated"; fi
  said=$("$@" "$tree") || fail "the command failed with the record $mark"
  [ -z "$said" ] && [ ! -e "$tree/$removed" ] || fail "with the record $mark the command generated: $said"
  [ "$mark" = none ] || [ ! -s "$tree/.generated" ] || fail "with the record $mark the command wrote a record"
done
echo "a removed map, picture and filter are written again, $edited is kept"
