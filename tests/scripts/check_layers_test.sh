#!/usr/bin/env bash
# scripts/check-layers on small source trees: an include that points up fails, named, from a
# header as from a .cpp file, however its path is written; includes that point down or stay in
# their folder pass, and so do the system's headers. The trees lie where a clone may: below a
# folder whose path holds a ":" and a space.
#   tests/scripts/check_layers_test.sh SOURCE_DIR
set -euo pipefail
root=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

failures=0
cases=0
# One case: a tree of the files given as "path:included" (the file below src/ and the one
# file it includes, quoted unless it is given in angle brackets, or nothing), checked with the
# status `expected`; a failure must say `named` (a file of src/, its line and what follows).
check_tree() {
  local expected=$1 named=$2 what=$3
  shift 3
  local src="$tmp/tree: $((++cases))/src"
  local entry file included
  mkdir -p "$src"
  for entry in "$@"; do
    file=${entry%%:*}
    included=${entry#*:}
    mkdir -p "$(dirname "$src/$file")"
    if [[ $included == \<* ]]; then
      printf '#pragma once\n#include <vector>\n#include %s\n' "$included" >"$src/$file"
    elif [ -n "$included" ]; then
      printf '#pragma once\n#include <vector>\n#include "%s"\n' "$included" >"$src/$file"
    else
      printf '#pragma once\n' >"$src/$file"
    fi
  done
  local status=0
  bash "$root/scripts/check-layers" "$src" >"$tmp/out" 2>&1 || status=$?
  if [ "$status" -ne "$expected" ]; then
    echo "FAILED: $what: check-layers ended with status $status, not $expected" >&2
    cat "$tmp/out" >&2
    failures=$((failures + 1))
  elif [ -n "$named" ] && ! grep -qF -- "$named" "$tmp/out"; then
    echo "FAILED: $what: check-layers did not name $named" >&2
    cat "$tmp/out" >&2
    failures=$((failures + 1))
  fi
}

check_tree 1 "src/core/a.h:3: core includes match" "a header that includes upward" \
  "core/a.h:match/b.h" "match/b.h:"
check_tree 1 "src/core/a.cpp:3: core includes match" "a .cpp file that includes upward" \
  "core/a.cpp:match/b.h" "match/b.h:"
# The file an include names, however it is written: "." and ".." resolved, a quoted path
# beside the including file first (a climb out of its folder counts from there, even to a file
# that is not there), an angle-bracket one that starts with a folder of src/.
for included in core/../menu/menu.h ../menu/menu.h ./../menu/./menu.h ../menu/gone.h \
  "<menu/menu.h>" "<core/../menu/menu.h>"; do
  check_tree 1 "src/core/a.h:3: core includes menu" "an upward include written $included" \
    "core/a.h:$included" "menu/menu.h:"
done
check_tree 1 "src/core/a.h:3: includes \"../../x.h\", which leads out of src/" \
  "an include that leads out of src/" "core/a.h:../../x.h"
# <map> and <SDL/SDL.h> are the system's, whatever folders src/ has; a quoted path found
# beside the including file is its folder's.
check_tree 0 "" "includes that point down or stay in their folder" \
  "match/b.h:core/a.h" "match/b.cpp:b.h" "core/a.h:" "main.cpp:match/b.h" \
  "match/c.h:../core/./a.h" "match/d.h:<core/a.h>" "menu/m.h:<match/../core/a.h>" \
  "core/b.h:<map>" "core/c.h:<SDL/SDL.h>" "map/m.h:" "objects/o.h:blocks/k.h" "objects/blocks/k.h:"

[ "$failures" -eq 0 ] || exit 1
echo "scripts/check-layers fails on upward includes of headers and .cpp files, however written, and passes downward ones"
