#!/usr/bin/env bash
# Generates the data set into a scratch directory and checks that it is byte-identical to the
# tests' own generation (the generator is deterministic, its record included) and stays under
# its size budget.
#   check_generated.sh GENERATOR DATA_DIR
set -euo pipefail
generator=$1
data=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

"$generator" "$scratch/data"
# maps/cache/ is the game's own (summary cache, thumbnails): only its existence is ours.
if ! diff -r -q -x cache "$data" "$scratch/data" || [ ! -d "$data/maps/cache" ]; then
  echo "FAIL: a second run of the generator wrote different files"
  exit 1
fi
if [ -n "$(ls -A "$scratch/data/maps/cache")" ]; then
  echo "FAIL: the generator wrote into maps/cache/, which is the game's"
  exit 1
fi
kib=$(du -sk "$scratch/data" | cut -f1)
files=$(find "$scratch/data" -type f | wc -l)
echo "generated $files files, $kib KiB"
if [ "$kib" -ge $((30 * 1024)) ]; then
  echo "FAIL: the data set is over 30 MiB"
  exit 1
fi
