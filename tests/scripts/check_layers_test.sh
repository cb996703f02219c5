#!/usr/bin/env bash
# scripts/check-layers on small source trees: an include that points up fails, named, from a
# header as from a .cpp file; includes that point down or stay in their folder pass. The trees
# lie where a clone may: below a folder whose path holds a ":" and a space.
#   tests/scripts/check_layers_test.sh SOURCE_DIR
set -euo pipefail
root=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

failures=0
cases=0
# One case: a tree of the files given as "path:included" (the file below src/ and the one
# file it includes, or nothing), checked with the status `expected`; a failure must name
# `named` (a file of src/ and its line).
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
    if [ -n "$included" ]; then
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
  elif [ -n "$named" ] && ! grep -qF "$named: " "$tmp/out"; then
    echo "FAILED: $what: check-layers did not name $named" >&2
    cat "$tmp/out" >&2
    failures=$((failures + 1))
  fi
}

check_tree 1 "src/core/a.h:3" "a header that includes upward" \
  "core/a.h:match/b.h" "match/b.h:"
check_tree 1 "src/core/a.cpp:3" "a .cpp file that includes upward" \
  "core/a.cpp:match/b.h" "match/b.h:"
check_tree 0 "" "includes that point down or stay in their folder" \
  "match/b.h:core/a.h" "match/b.cpp:b.h" "core/a.h:" "main.cpp:match/b.h"

[ "$failures" -eq 0 ] || exit 1
echo "scripts/check-layers fails on upward includes of headers and .cpp files, and passes downward ones"
