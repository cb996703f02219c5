#!/usr/bin/env bash
# A program that writes a result ends with status 1 and says why on stderr when its result
# cannot be written, never with the status 0 of a result that did not arrive: the map report
# (either report, and its --help), the bots report and the benchmarks with their standard
# output on /dev/full, as on a full disk, and the fuzz seed maker with a corpus whose files may not grow past
# 1 KiB, which it leaves without a cut file.
#   check_unwritable_output.sh DATA_DIR MAP_REPORT BOT_REPORT|- BENCH|- SEED_MAKER
# (- when the benchmarks' programs, the bots report among them, are not built.)
set -euo pipefail
data=$1
map_report=$2
bot_report=$3
bench=$4
seed_maker=$5
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# The programs read data/ below the folder they are started in.
cd "$(dirname "$data")"

failures=0
fail() {
  echo "FAIL: $what: $*"
  failures=$((failures + 1))
}
# on_full PROGRAM ARGS...: runs it with its standard output on /dev/full; it must end with
# status 1, saying so. A few frames a match: what is checked is the end, not the table. The
# bots report takes no options and plays for minutes: it must stop at the first line it cannot
# write, and the clock bounds a run that does not.
on_full() {
  local name said
  name=$(basename "$1")
  what="$name${2+ ${*:2}} >/dev/full"
  status=0
  timeout 120 "$@" >/dev/full 2>"$scratch/err" || status=$?
  [ "$status" -eq 1 ] || fail "exit status $status, not 1"
  said="$name: cannot write standard output: No space left on device"
  grep -qxF -- "$said" "$scratch/err" || fail "no line '$said' on stderr:"$'\n'"$(cat "$scratch/err")"
}
on_full "$map_report" --seeds 1 --cap 20 --map meadow
on_full "$map_report" --ending --four --seeds 1 --cap 20 --map meadow
on_full "$map_report" --help
[ "$bot_report" = - ] || on_full "$bot_report"
# The list of the benchmarks is their cheapest table.
[ "$bench" = - ] || on_full "$bench" --benchmark_list_tests=true

# The seed maker with its files limited to 1 KiB (a file that grows past it is refused with
# EFBIG, as a full disk refuses one), which stops it at the first map it copies: every map is
# larger. What it leaves in the corpus is whole: each file a copy of one of data/.
what="hopbrawl-fuzz-seeds, files of at most 1 KiB"
corpus="$scratch/corpus"
status=0
(
  trap '' XFSZ
  ulimit -f 1
  exec "$seed_maker" "$corpus"
) 2>"$scratch/err" || status=$?
[ "$status" -eq 1 ] || fail "exit status $status, not 1"
grep -qE "^hopbrawl-fuzz-seeds: cannot write $corpus/[^ ]+: File too large$" "$scratch/err" ||
  fail "no line naming the file it could not write, and why:"$'\n'"$(cat "$scratch/err")"
find data -type f -exec cksum {} + | cut -d' ' -f1,2 | sort -u >"$scratch/whole"
while IFS= read -r -d '' seed; do
  grep -qxF "$(cksum <"$seed" | cut -d' ' -f1,2)" "$scratch/whole" || fail "not a whole copy of a file of data/: $seed"
done < <(find "$corpus" -type f -print0 2>/dev/null)

# A corpus that cannot be made at all: the folder named is below a file.
what="hopbrawl-fuzz-seeds, a corpus below a file"
: >"$scratch/file"
status=0
"$seed_maker" "$scratch/file/corpus" 2>"$scratch/err" || status=$?
[ "$status" -eq 1 ] || fail "exit status $status, not 1"
grep -qE "^hopbrawl-fuzz-seeds: .*Not a directory" "$scratch/err" ||
  fail "no line saying why:"$'\n'"$(cat "$scratch/err")"

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "every program said why it could not write its result"
