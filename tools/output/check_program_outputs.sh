#!/usr/bin/env bash
# Every program of the tree writes what it is asked for by one rule (program_output.h), checked
# here in one table over every program:
#   - its usage: --help prints it on stdout with status 0, at once; onto /dev/full or a closed
#     standard output it ends with status 1, saying "PROGRAM: cannot write standard output:
#     REASON"; an option it does not take is refused with status 2, named, with the usage on
#     stderr;
#   - its result on standard output: onto /dev/full or a closed one, status 1 the same; the
#     benchmarks' holds their table alone, none of the game's log;
#   - each file or folder a user names, by what the name leads to, its links followed: the
#     generator's --sheet and the benchmarks' --benchmark_out (or BENCHMARK_OUT in their
#     environment) take a file (a folder, a socket or a block device is refused with status 2
#     and nothing written, a FIFO or a character device is written into as a stream and stays
#     one, a link stays a link, a plain file is replaced whole and a read-only one kept as it
#     is, a descriptor of the program is written at its own offset), the seed maker's corpus a
#     folder of a corpus's own or nothing (anything else is refused with status 2, nothing
#     removed), and a corpus holds every seed the maker makes.
#   check_program_outputs.sh ROWS DATA_DIR CONTENTGEN MAP_REPORT BOT_REPORT|- BENCH|- SEED_MAKER
# ROWS names the rows to run, a CTest test each: contentgen, contentgen_devices (each makes
# the contact sheet, a few seconds' work, twice), contentgen_closed (three times, each with a
# standard descriptor closed), contentgen_kept (a whole generation), map_report, bot_report,
# bench, fuzz_seeds.
# "-" stands for the benchmarks' programs when they are not built.
set -euo pipefail
rows=$1
data=$2
contentgen=$3
map_report=$4
bot_report=$5
bench=$6
seed_maker=$7
scratch=$(mktemp -d)
readers=()
cleanup() {
  local pid
  for pid in "${readers[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$scratch"
}
trap cleanup EXIT
# The programs read data/ below the folder they are started in.
cd "$(dirname "$data")"
# The benchmarks' file is named by the rows alone.
unset BENCHMARK_OUT
# Whatever a program leaves in its temporary folder shows.
export TMPDIR="$scratch/tmp"
# The places a named output is written to, made afresh for each.
places="$scratch/places"
mkdir "$TMPDIR" "$places"
root=false
[ "$(id -u)" -eq 0 ] && root=true

failures=0
skipped=()
fail() {
  echo "FAIL: $what: $*"
  failures=$((failures + 1))
}
# call TO PROGRAM ARGS...: runs it with its standard output on TO (out: the file $scratch/out,
# full: /dev/full, closed: closed) and its stderr in $scratch/err; its status in $status. The
# clock only bounds a run that does not end: $limit seconds. With $cpu set, it may use that many
# seconds of processor time, which a refusal before the work needs none of.
limit=120
cpu=
bounded() {
  if [ -n "$cpu" ]; then (ulimit -t "$cpu" && exec timeout "$limit" "$@"); else timeout "$limit" "$@"; fi
}
call() {
  local to=$1
  shift
  what="$(basename "$1")${2+ ${*:2}}"
  status=0
  case $to in
    out) bounded "$@" >"$scratch/out" 2>"$scratch/err" || status=$? ;;
    full) what+=" >/dev/full" && { bounded "$@" >/dev/full 2>"$scratch/err" || status=$?; } ;;
    closed) what+=" >&-" && { bounded "$@" >&- 2>"$scratch/err" || status=$?; } ;;
  esac
}
status_is() { [ "$status" -eq "$1" ] || fail "exit status $status, not $1; stderr:"$'\n'"$(cat "$scratch/err")"; }
said() { grep -qxF -- "$1" "$scratch/err" || fail "no line '$1' on stderr:"$'\n'"$(cat "$scratch/err")"; }
said_part() { grep -qF -- "$1" "$scratch/err" || fail "nothing saying '$1' on stderr:"$'\n'"$(cat "$scratch/err")"; }
# only_lines REGEX: every line on stdout matches REGEX.
only_lines() {
  ! grep -vE -- "$1" "$scratch/out" >"$scratch/other" || fail "wrote more than its result on stdout:"$'\n'"$(head -c 300 "$scratch/other")"
}
quiet_out() { [ ! -s "$scratch/out" ] || fail "wrote on stdout:"$'\n'"$(head -c 300 "$scratch/out")"; }
# A unix socket at $1, left by a program that made it and ended; false when none can be made.
make_socket() {
  command -v python3 >/dev/null &&
    python3 -c 'import socket, sys; socket.socket(socket.AF_UNIX).bind(sys.argv[1])' "$1" 2>/dev/null
}

# ---- Every program: its usage and its result ---------------------------------------------

# usage_rows NAME PROGRAM...: --help plain, onto /dev/full and closed, and an unknown option.
# --help answers at once: a program that played or generated instead runs into the bound.
usage_rows() {
  local name=$1
  shift
  limit=30
  call out "$@" --help
  status_is 0
  head -n 1 "$scratch/out" | grep -q "^usage: $name" || fail "no usage on stdout:"$'\n'"$(head -c 300 "$scratch/out")"
  [ ! -s "$scratch/err" ] || fail "said on stderr:"$'\n'"$(cat "$scratch/err")"
  cp "$scratch/out" "$scratch/help"
  call out "$@" -h
  status_is 0
  cmp -s "$scratch/out" "$scratch/help" || fail "-h does not print what --help prints"
  call full "$@" --help
  status_is 1
  said "$name: cannot write standard output: No space left on device"
  call closed "$@" --help
  status_is 1
  said "$name: cannot write standard output: Bad file descriptor"
  call out "$@" --bogus
  status_is 2
  quiet_out
  said_part '--bogus'
  grep -q "^usage: $name" "$scratch/err" || fail "no usage on stderr:"$'\n'"$(cat "$scratch/err")"
  limit=120
}
# result_rows NAME PROGRAM ARGS...: its result onto /dev/full, as on a full disk, and onto a
# closed standard output.
result_rows() {
  local name=$1
  shift
  call full "$@"
  status_is 1
  said "$name: cannot write standard output: No space left on device"
  call closed "$@"
  status_is 1
  said "$name: cannot write standard output: Bad file descriptor"
}

# ---- A file a user names --------------------------------------------------------------------

# The program writing a named file: $writer (the program and its arguments), then the file's
# name, as one word after $prefix, or in the environment variable $variable when one is set;
# $holds the check that a file holds what it writes, and $program the name the program gives
# itself in what it says.
writer=()
prefix=
variable=
holds=
program=
# command_to NAME: the command that writes at NAME, in $command.
command_to() {
  if [ -n "$variable" ]; then
    command=(env "$variable=$1" "${writer[@]}")
  else
    command=("${writer[@]}" "$prefix$1")
  fi
}
write_to() {
  command_to "$1"
  call out "${command[@]}"
}
written() { "$holds" "$1" || fail "$1 does not hold what was written ($(stat -c %s "$1") bytes)"; }
a_sheet() { [ "$(head -c 8 "$1" | od -An -tx1 | tr -d ' ')" = 89504e470d0a1a0a ]; }
the_sheet() { cmp -s "$1" "$scratch/sheet.png"; }
figures() { grep -q '"name": "BM_OptionsRead"' "$1"; }

# The table of places: what stands at the name, and what the writer must do there.
place_folder() {
  mkdir "$places/folder"
  write_to "$places/folder"
  status_is 2
  said_part "\"$places/folder\" is a folder"
  grep -q "^usage: $program" "$scratch/err" || fail "no usage on stderr after the refusal:"$'\n'"$(cat "$scratch/err")"
  [ -z "$(ls -A "$places/folder")" ] || fail "wrote into the folder: $(ls -A "$places/folder")"
}
place_link_to_folder() {
  mkdir "$places/folder2"
  ln -s folder2 "$places/to-folder"
  write_to "$places/to-folder"
  status_is 2
  said_part "\"$places/to-folder\" leads to a folder"
  [ -L "$places/to-folder" ] && [ -z "$(ls -A "$places/folder2")" ] || fail "the link or its folder changed"
}
place_socket() {
  make_socket "$places/socket" || {
    skipped+=("a socket (no python3 to make one)")
    return 0
  }
  write_to "$places/socket"
  status_is 2
  said_part "\"$places/socket\" is a socket"
  [ -S "$places/socket" ] || fail "the socket is no socket now"
}
# A plain file its owner made read-only, named through a link: kept byte for byte, status 1, said
# before the work; for root, who may write into any file, as for anyone.
place_link_to_read_only_file() {
  echo "a file its owner keeps" >"$places/kept"
  cp "$places/kept" "$places/as-it-was"
  chmod a-w "$places/kept"
  ln -s kept "$places/to-kept"
  write_to "$places/to-kept"
  status_is 1
  said "$program: cannot write $places/to-kept: Permission denied"
  [ -L "$places/to-kept" ] && cmp -s "$places/kept" "$places/as-it-was" || fail "the link or its file changed"
}
# A file in a folder that is not there cannot be written, and that is said before the work.
place_missing_folder() {
  write_to "$places/missing/file"
  status_is 1
  said_part "cannot write $places/missing/file: No such file or directory"
  [ ! -e "$places/missing" ] || fail "made $places/missing"
}
# Nor one below a plain file, which holds no files.
place_under_a_file() {
  echo "a file" >"$places/file"
  write_to "$places/file/out"
  status_is 1
  said_part "cannot write $places/file/out: Not a directory"
  [ "$(cat "$places/file")" = "a file" ] || fail "the file changed"
}
place_fifo() {
  mkfifo "$places/fifo"
  timeout "$limit" cat "$places/fifo" >"$places/from-fifo" &
  readers+=($!)
  write_to "$places/fifo"
  status_is 0
  wait "${readers[-1]}" || fail "the FIFO's reader did not end"
  [ -p "$places/fifo" ] || fail "the FIFO is no FIFO now"
  written "$places/from-fifo"
}
place_link_to_dev_null() {
  ln -s /dev/null "$places/to-null"
  write_to "$places/to-null"
  status_is 0
  [ -L "$places/to-null" ] && [ "$(readlink "$places/to-null")" = /dev/null ] || fail "the link is no link to /dev/null now"
  [ -c /dev/null ] || fail "/dev/null is no character device now"
}
# device NAME MINOR STATUS [SAID]: a memory device of its own (as /dev/null is, minor 3, or
# /dev/full, minor 7), which root alone can make: written into as a stream with STATUS (and
# SAID on stderr), it stays a device.
device() {
  $root || {
    skipped+=("a character device $1 (not root)")
    return 0
  }
  mknod "$places/$1" c 1 "$2"
  write_to "$places/$1"
  status_is "$3"
  [ -z "${4-}" ] || said_part "$4"
  [ -c "$places/$1" ] || fail "the character device is no character device now"
}
place_char_device() { device null 3 0; }
# One that cannot take it all: status 1, said.
place_full_device() { device full 7 1 "cannot write $places/full: No space left on device"; }
# /dev/full itself, which anyone may name: status 1, saying why.
place_dev_full() {
  write_to /dev/full
  status_is 1
  said "$program: cannot write /dev/full: No space left on device"
}
# A plain file: replaced whole by what is written, the older file never written into (a second
# name of it still holds what it held).
place_plain_file() {
  echo "an older file" >"$places/plain"
  ln "$places/plain" "$places/plain-again"
  write_to "$places/plain"
  status_is 0
  written "$places/plain"
  [ "$(cat "$places/plain-again")" = "an older file" ] || fail "the older file was written into"
}
# A plain file, named through a link: the file is replaced whole, the link stays.
place_link_to_plain_file() {
  echo "an older file" >"$places/plain"
  ln -s plain "$places/to-plain"
  write_to "$places/to-plain"
  status_is 0
  [ -L "$places/to-plain" ] || fail "the link is no link now"
  written "$places/plain"
}
# The program's own descriptor (as /dev/stdout is), open on a plain file to add to: written at
# its offset, after what the file held; neither the link nor the file is replaced.
place_own_descriptor() {
  echo "what the file held" >"$places/log"
  ln -s /proc/self/fd/3 "$places/to-fd3"
  ln "$places/log" "$places/log-again"
  status=0
  command_to "$places/to-fd3"
  what="${command[*]} 3>>log"
  timeout "$limit" "${command[@]}" 3>>"$places/log" >"$scratch/out" 2>"$scratch/err" || status=$?
  status_is 0
  [ -L "$places/to-fd3" ] || fail "the link is no link now"
  [ "$(stat -c %i "$places/log")" = "$(stat -c %i "$places/log-again")" ] || fail "the file was replaced"
  [ "$(head -n 1 "$places/log")" = "what the file held" ] || fail "what the file held is gone"
  tail -n +2 "$places/log" >"$places/log-added"
  written "$places/log-added"
}
# Its own standard output, named as /dev/stdout: what is written lands there, after its result.
place_stdout() {
  write_to /dev/stdout
  status_is 0
  written "$scratch/out"
}
# named_rows PLACE...: each place afresh.
named_rows() {
  local place
  for place in "$@"; do
    rm -rf "$places"
    mkdir "$places"
    "place_$place"
  done
}

# ---- The seed maker's corpus -----------------------------------------------------------------

# What a corpus holds: a folder for each fuzz target, the seeds the maker makes itself, and a
# copy of every file of data/ it takes for each target.
corpus_folders="announcer filter map_full map_preview map_summary music options palette skin summary tileset tour"
made_seeds=(options/defaults.bin summary/mapsummary.txt skin/huge_header.bmp)
for target in map_full map_preview map_summary; do
  for layout in 1.7.1.0 1.7.0.2 1.7.0.1 1.7.0.0 1.6.1 1.6.0 1.5; do
    made_seeds+=("$target/layout_$layout.map")
  done
done
copied=("map_full maps .map" "map_preview maps .map" "map_summary maps .map" "tileset maps .tls"
  "tour tours .txt" "filter filters .txt" "music music Music.txt" "announcer sfx/announcer .txt"
  "skin gfx/skins .bmp" "palette gfx/packs palette.bmp")
# is_corpus FOLDER: FOLDER holds a whole corpus and nothing else.
is_corpus() {
  local seed target from suffix made have want
  [ "$(ls -A "$1" | tr '\n' ' ')" = "$corpus_folders " ] || fail "not a folder for each target: $(ls -A "$1")"
  for seed in "${made_seeds[@]}"; do
    [ -s "$1/$seed" ] || fail "no seed $seed"
  done
  for entry in "${copied[@]}"; do
    read -r target from suffix <<<"$entry"
    made=$(printf '%s\n' "${made_seeds[@]}" | grep -c "^$target/" || true)
    have=$(find "$1/$target" -type f | wc -l)
    want=$(find "data/$from" -type f -name "*$suffix" | wc -l)
    [ "$want" -gt 0 ] && [ "$have" -eq $((want + made)) ] ||
      fail "$target holds $have seeds, not the $want files of data/$from and its $made own"
  done
}
seeds() { call out "$seed_maker" "$@"; }
# refused_corpus NAME WHAT: the corpus at NAME refused, saying it is WHAT, nothing written.
refused_corpus() {
  seeds "$1"
  status_is 2
  said_part "\"$1\" $2"
}
corpus_rows() {
  # Made where nothing was, then made again over itself: over what a fuzz build leaves in it
  # (its mark, the summary seed's scratch tree of a run that was killed) and an older seed.
  seeds "$scratch/corpus"
  status_is 0
  is_corpus "$scratch/corpus"
  touch "$scratch/corpus/.made" "$scratch/corpus/skin/older.bmp"
  mkdir "$scratch/corpus/summary.tree"
  seeds "$scratch/corpus"
  status_is 0
  is_corpus "$scratch/corpus"
  # Through a link: the folder it names is the corpus, and the link stays.
  ln -s corpus "$scratch/to-corpus"
  seeds "$scratch/to-corpus"
  status_is 0
  [ -L "$scratch/to-corpus" ] || fail "the link is no link now"
  is_corpus "$scratch/corpus"

  # A folder holding anything else: nothing removed.
  touch "$scratch/corpus/notes.txt"
  refused_corpus "$scratch/corpus" "holds \"notes.txt\", which is no part of a seed corpus"
  [ -e "$scratch/corpus/notes.txt" ] && [ -d "$scratch/corpus/skin" ] || fail "something was removed"
  echo "a file" >"$scratch/plain"
  refused_corpus "$scratch/plain" "is a plain file, not a folder"
  [ "$(cat "$scratch/plain")" = "a file" ] || fail "the file changed"
  mkfifo "$scratch/fifo"
  refused_corpus "$scratch/fifo" "is a FIFO, not a folder"
  [ -p "$scratch/fifo" ] || fail "the FIFO is no FIFO now"
  ln -s /dev/null "$scratch/to-null"
  refused_corpus "$scratch/to-null" "leads to a character device (/dev/null), not a folder"
  [ -L "$scratch/to-null" ] || fail "the link is no link now"
  if make_socket "$scratch/socket"; then
    refused_corpus "$scratch/socket" "is a socket, not a folder"
    [ -S "$scratch/socket" ] || fail "the socket is no socket now"
  else
    skipped+=("a socket (no python3 to make one)")
  fi
  if $root; then
    mknod "$scratch/null" c 1 3
    refused_corpus "$scratch/null" "is a character device, not a folder"
    [ -c "$scratch/null" ] || fail "the character device is no character device now"
  else
    skipped+=("a character device (not root)")
  fi

  # With its files limited to 1 KiB (a file that grows past it is refused with EFBIG, as a full
  # disk refuses one) it stops at the first map it copies, every map being larger, and says
  # which and why. What it leaves in the corpus is whole: each file a copy of one of data/.
  what="hopbrawl-fuzz-seeds, files of at most 1 KiB"
  status=0
  (
    trap '' XFSZ
    ulimit -f 1
    exec "$seed_maker" "$scratch/cut"
  ) 2>"$scratch/err" || status=$?
  status_is 1
  grep -qE "^hopbrawl-fuzz-seeds: cannot write $scratch/cut/[^ ]+: File too large$" "$scratch/err" ||
    fail "no line naming the file it could not write, and why:"$'\n'"$(cat "$scratch/err")"
  find data -type f -exec cksum {} + | cut -d' ' -f1,2 | sort -u >"$scratch/whole"
  while IFS= read -r -d '' seed; do
    grep -qxF "$(cksum <"$seed" | cut -d' ' -f1,2)" "$scratch/whole" || fail "not a whole copy of a file of data/: $seed"
  done < <(find "$scratch/cut" -type f -print0 2>/dev/null)
  # A corpus that cannot be made at all: the folder named is below a file.
  seeds "$scratch/plain/corpus"
  status_is 1
  said_part "Not a directory"
}

# ---- The rows ---------------------------------------------------------------------------------

case $rows in
  contentgen)
    usage_rows hopbrawl-contentgen "$contentgen"
    writer=("$contentgen" --sheet)
    program=hopbrawl-contentgen
    # Refused before the pictures are made, which take seconds: these cost next to nothing.
    cpu=2
    named_rows folder link_to_folder socket missing_folder under_a_file link_to_read_only_file
    cpu=
    # The sheet written to a plain file is what a FIFO must get.
    holds=a_sheet
    named_rows plain_file
    cp "$places/plain" "$scratch/sheet.png"
    holds=the_sheet
    named_rows fifo
    # Cut by SIGTERM while it works: nothing of it is left in the temporary folder (looked at last), where a
    # sheet made through files on disk kept them. It is cut once it has worked half a second.
    what="hopbrawl-contentgen --sheet, cut by SIGTERM"
    "$contentgen" --sheet "$scratch/cut.png" 2>/dev/null &
    pid=$!
    for ((i = 0; i < 600; i++)); do
      ticks=$(awk '{ print $14 + $15 }' "/proc/$pid/stat" 2>/dev/null) || break
      [ "$ticks" -lt 50 ] || break
      sleep 0.1
    done
    kill -TERM "$pid" 2>/dev/null || fail "it ended before it was cut"
    wait "$pid" || true
    [ ! -e "$scratch/cut.png" ] || fail "a sheet was written"
    ;;
  contentgen_devices)
    writer=("$contentgen" --sheet)
    program=hopbrawl-contentgen
    named_rows link_to_dev_null char_device dev_full
    ;;
  contentgen_kept)
    # A generation names the files it kept on stdout: onto a full one it still keeps them and
    # writes its record, and ends with status 1, saying why.
    cp -R "$data" "$scratch/data"
    chmod -R u+w "$scratch/data"
    filter=$(cd "$scratch/data" && ls filters/*.txt | head -n 1)
    echo "# edited" >>"$scratch/data/$filter"
    cp "$scratch/data/$filter" "$scratch/edited"
    touch -d 2001-01-01 "$scratch/data/.generated"
    call full "$contentgen" "$scratch/data"
    status_is 1
    said "hopbrawl-contentgen: cannot write standard output: No space left on device"
    cmp -s "$scratch/data/$filter" "$scratch/edited" || fail "the edited $filter was not kept"
    [ "$(stat -c %Y "$scratch/data/.generated")" != "$(date -d 2001-01-01 +%s)" ] || fail "no record written"
    ;;
  map_report)
    usage_rows hopbrawl_map_report "$map_report"
    # A few frames a match: what is checked is the end, not the table.
    result_rows hopbrawl_map_report "$map_report" --seeds 1 --cap 20 --map meadow
    result_rows hopbrawl_map_report "$map_report" --ending --four --seeds 1 --cap 20 --map meadow
    ;;
  bot_report)
    # It plays for minutes: its table stops at the first line it cannot write.
    [ "$bot_report" = - ] || {
      usage_rows hopbrawl_bot_report "$bot_report"
      result_rows hopbrawl_bot_report "$bot_report"
    }
    ;;
  bench)
    [ "$bench" = - ] || {
      usage_rows hopbrawl_bench "$bench"
      # The list of the benchmarks is their cheapest table.
      result_rows hopbrawl_bench "$bench" --benchmark_list_tests=true
      # Their table alone on the output: the game's log, which starts as the display opens and
      # names each file loaded, goes nowhere. The list holds the names alone, and a quick
      # benchmark that shows a map its table's lines.
      call out "$bench" --benchmark_list_tests=true
      status_is 0
      grep -qx BM_MapFieldFrame "$scratch/out" || fail "BM_MapFieldFrame is not listed:"$'\n'"$(cat "$scratch/out")"
      only_lines '^BM_[A-Za-z]'
      call out "$bench" '--benchmark_filter=^BM_MapFieldFrame$' --benchmark_min_time=0.01
      status_is 0
      grep -q '^BM_MapFieldFrame ' "$scratch/out" || fail "no row of BM_MapFieldFrame:"$'\n'"$(cat "$scratch/out")"
      only_lines '^(-+|Benchmark +Time +CPU +Iterations.*|BM_MapFieldFrame .*)$'
      # The figures of one quick benchmark into every place there is, the file named on the
      # command line and then in the environment, which the library reads alike.
      writer=("$bench" '--benchmark_filter=^BM_OptionsRead$' --benchmark_min_time=0.01)
      program=hopbrawl_bench
      holds=figures
      prefix=--benchmark_out=
      for variable in "" BENCHMARK_OUT; do
        named_rows folder link_to_folder socket missing_folder under_a_file link_to_read_only_file fifo \
          link_to_dev_null char_device full_device dev_full stdout plain_file link_to_plain_file own_descriptor
      done
      variable=
      # A value of the library's own options that it does not take, which it answers with its
      # help on stdout and status 0 as if asked for it, is refused as any other word is: status 2,
      # named, with the usage; and a filter that runs nothing fails with status 1 and the reason.
      # Either way nothing on stdout, and the file named for the figures kept byte for byte. The
      # library reads an option from the environment (NAME in capitals) unless the command line
      # gives it.
      # status|what stderr says|the environment|the arguments after the quick benchmark's
      echo "the figures of an earlier run" >"$scratch/earlier"
      while IFS='|' read -r want reason environment arguments; do
        cp "$scratch/earlier" "$scratch/figures"
        # shellcheck disable=SC2086 # the arguments are words without spaces
        call out env $environment "$bench" '--benchmark_filter=^BM_OptionsRead$' --benchmark_min_time=0.01 \
          "--benchmark_out=$scratch/figures" $arguments
        status_is "$want"
        quiet_out
        said_part "$reason"
        [ "$want" -ne 2 ] || grep -q "^usage: hopbrawl_bench" "$scratch/err" || fail "no usage on stderr:"$'\n'"$(cat "$scratch/err")"
        cmp -s "$scratch/figures" "$scratch/earlier" || fail "the file of the figures changed"
      done <<'CASES'
2|does not take --benchmark_out_format=JSON: its values are console, json or csv||--benchmark_out_format=JSON
2|does not take BENCHMARK_OUT_FORMAT=xml in the environment|BENCHMARK_OUT_FORMAT=xml|
2|does not take --benchmark_format=xml||--benchmark_format=xml
2|does not take BENCHMARK_FORMAT=JSON in the environment|BENCHMARK_FORMAT=JSON|
2|does not take --benchmark_time_unit=h: its values are ns, us, ms or s||--benchmark_time_unit=h
2|does not take --benchmark_color=||--benchmark_color=
2|unknown option "--help=1"||--help=1
2|does not take --benchmark_format=xml||--benchmark_format=json --benchmark_format=xml
1|Failed to match any benchmarks against regex: NoSuch||--benchmark_filter=NoSuch
1|Could not compile benchmark re||--benchmark_filter=(
1|Failed to match any benchmarks against regex: NoSuch|BENCHMARK_OUT_FORMAT=xml|--benchmark_out_format=json --benchmark_filter=NoSuch
1|Failed to match any benchmarks against regex: NoSuch||--benchmark_list_tests=true --benchmark_filter=NoSuch
CASES
    }
    ;;
  fuzz_seeds)
    usage_rows hopbrawl-fuzz-seeds "$seed_maker"
    corpus_rows
    ;;
  contentgen_closed) ;; # below
  *)
    echo "no rows named \"$rows\"" >&2
    exit 2
    ;;
esac

# ---- Started from another folder ------------------------------------------------------------

# The reports, the benchmarks and the seed maker are built with the game, whose global objects
# need the build folder (its data/maps/) and end a program started elsewhere before main. Every
# program answers --help and refuses an option it does not take from any folder all the same;
# only a run needs the build folder, and started elsewhere it says so and nothing else.
home=$PWD
# from FOLDER COMMAND...: COMMAND with FOLDER, made if need be, as the working folder.
from() {
  local folder=$1 before=$failures
  shift
  mkdir -p "$folder"
  cd "$folder"
  "$@"
  cd "$home"
  [ "$failures" -eq "$before" ] || echo "  (the failures above: started in \"$folder\")"
}
# needs_build_folder NAME PROGRAM ARGS...: status 1, and one line on stderr naming the folder.
needs_build_folder() {
  local name=$1
  shift
  call out "$@"
  status_is 1
  quiet_out
  [ "$(cat "$scratch/err")" = "$name: no maps in \"$(pwd -P)/data/maps/\": run it from the build folder (build/), which holds the generated data/" ] ||
    fail "not the one line saying where to run it:"$'\n'"$(cat "$scratch/err")"
}
# elsewhere_rows NAME PROGRAM [RUN...]: its usage rows, and each RUN (its arguments as one word,
# "" for none) needing the build folder, from an empty folder, from one whose path has a space and
# from one whose data/maps/ holds no map, only a note.
elsewhere_rows() {
  local name=$1 program=$2 folder run before
  shift 2
  mkdir -p "$scratch/no maps/data/maps"
  : >"$scratch/no maps/data/maps/notes.txt"
  for folder in "$scratch/elsewhere" "$scratch/else where" "$scratch/no maps"; do
    mkdir -p "$folder"
    before=$(ls -AR "$folder")
    from "$folder" usage_rows "$name" "$program"
    for run in "$@"; do
      # shellcheck disable=SC2086 # a run's arguments are words without spaces
      from "$folder" needs_build_folder "$name" "$program" $run
    done
    [ "$(ls -AR "$folder")" = "$before" ] || fail "left $(ls -A "$folder") in \"$folder\""
  done
}
case $rows in
  contentgen) elsewhere_rows hopbrawl-contentgen "$contentgen" ;;
  map_report) elsewhere_rows hopbrawl_map_report "$map_report" "" "--seeds 1 --cap 20 --map meadow" "--ending --four" ;;
  bot_report) [ "$bot_report" = - ] || elsewhere_rows hopbrawl_bot_report "$bot_report" "" ;;
  bench) [ "$bench" = - ] || elsewhere_rows hopbrawl_bench "$bench" "" --benchmark_list_tests=true \
    "--benchmark_filter=^BM_OptionsRead$ --benchmark_out=figures" ;;
  fuzz_seeds) elsewhere_rows hopbrawl-fuzz-seeds "$seed_maker" corpus ;;
esac

# ---- Started with a standard descriptor closed -----------------------------------------------
# A program started with descriptor 0, 1 or 2 closed ("<&-", ">&-", "2>&-", as a launcher or a
# cron job may start it) has it open on /dev/null from the start, so that no file it opens takes
# its number: its result is the one it gives with all three open, and a result on a standard
# output that was closed still fails with status 1 and the reason (the rows above). Where the
# program waits on a FIFO it writes, what its descriptors are open on is looked at in /proc.

# with_closed FD PROGRAM ARGS...: call's run with descriptor FD closed; its standard output in
# $scratch/out and its stderr in $scratch/err, but the one closed.
with_closed() {
  local fd=$1
  shift
  what="$(basename "$1")${2+ ${*:2}}, descriptor $fd closed"
  status=0
  : >"$scratch/out"
  : >"$scratch/err"
  case $fd in
    0) bounded "$@" <&- >"$scratch/out" 2>"$scratch/err" || status=$? ;;
    1) bounded "$@" >&- 2>"$scratch/err" || status=$? ;;
    2) bounded "$@" >"$scratch/out" 2>&- || status=$? ;;
  esac
}
# same_with_closed PROGRAM ARGS...: with 0 and then 2 closed, the status and the standard output
# of a run with all three open.
same_with_closed() {
  local fd open_status
  call out "$@"
  open_status=$status
  cp "$scratch/out" "$scratch/open-out"
  for fd in 0 2; do
    with_closed "$fd" "$@"
    status_is "$open_status"
    cmp -s "$scratch/out" "$scratch/open-out" ||
      fail "wrote another result:"$'\n'"$(diff "$scratch/open-out" "$scratch/out" | head -c 300)"
  done
}
# on_dev_null PID FD: the running program's descriptor FD is open on /dev/null.
on_dev_null() {
  local link
  link=$(readlink "/proc/$1/fd/$2") || link="nothing"
  [ "$link" = /dev/null ] || fail "its descriptor $2 is open on $link, not on /dev/null"
}
# start_closed FD PROGRAM ARGS...: the program started in the background with FD closed (its
# standard output in $scratch/out, its stderr in $scratch/err, but the one closed), and without
# descriptors 7 to 9; its process in $pid.
start_closed() {
  local fd=$1
  shift
  : >"$scratch/out"
  : >"$scratch/err"
  case $fd in
    0) "$@" <&- >"$scratch/out" 2>"$scratch/err" 7<&- 8<&- 9<&- & ;;
    1) "$@" >&- 2>"$scratch/err" 7<&- 8<&- 9<&- & ;;
    2) "$@" >"$scratch/out" 2>&- 7<&- 8<&- 9<&- & ;;
  esac
  pid=$!
}
# sheets_with_closed: the contact sheet written into a FIFO with 0, 1 and 2 closed in turn, the
# same as one written with all three open; the four are made at once, as each takes seconds of
# work. Each FIFO is held open here for reading and writing, on descriptor 7 + the one closed, so
# that its generator opens it at once, and the sheet is more than a pipe holds: once its first
# byte has come, the generator waits in its write until the rest is read, and its descriptor is
# looked at then.
sheets_with_closed() {
  local fd size open_sheet pids=()
  rm -rf "$places"
  mkdir "$places"
  "$contentgen" --sheet "$places/open.png" 2>/dev/null &
  open_sheet=$!
  readers+=("$open_sheet")
  for fd in 0 1 2; do
    mkfifo "$places/fifo$fd"
    eval "exec $((7 + fd))<>\"\$places/fifo$fd\""
    start_closed "$fd" "$contentgen" --sheet "$places/fifo$fd"
    pids+=("$pid")
    readers+=("$pid")
  done
  for fd in 0 1 2; do
    what="hopbrawl-contentgen --sheet FIFO, descriptor $fd closed"
    if timeout "$limit" head -c 1 <&"$((7 + fd))" >"$places/from-fifo$fd" && [ -s "$places/from-fifo$fd" ]; then
      on_dev_null "${pids[fd]}" "$fd"
    else
      fail "wrote nothing into the FIFO"
    fi
  done
  what="hopbrawl-contentgen --sheet, all three open"
  status=0
  wait "$open_sheet" || status=$?
  status_is 0
  size=$(stat -c %s "$places/open.png")
  for fd in 0 1 2; do
    what="hopbrawl-contentgen --sheet FIFO, descriptor $fd closed"
    [ -s "$places/from-fifo$fd" ] &&
      timeout "$limit" head -c $((size - 1)) <&"$((7 + fd))" >>"$places/from-fifo$fd" || {
      fail "the sheet did not come whole"
      kill "${pids[fd]}" 2>/dev/null || true
    }
    status=0
    wait "${pids[fd]}" || status=$?
    status_is 0
    cmp -s "$places/from-fifo$fd" "$places/open.png" || fail "wrote another sheet"
  done
  exec 7<&- 8<&- 9<&-
}
# figures_with_closed FD: the benchmarks' figures written into a FIFO with FD closed. Their
# table on standard output comes before the file: from then on they wait for the FIFO's reader,
# and their descriptor is looked at then.
figures_with_closed() {
  local fd=$1 i
  what="hopbrawl_bench --benchmark_out=FIFO, descriptor $fd closed"
  rm -rf "$places"
  mkdir "$places"
  mkfifo "$places/fifo"
  start_closed "$fd" "$bench" '--benchmark_filter=^BM_OptionsRead$' --benchmark_min_time=0.01 \
    "--benchmark_out=$places/fifo"
  for ((i = 0; i < limit * 10; i++)); do
    grep -q '^BM_OptionsRead ' "$scratch/out" || ! kill -0 "$pid" 2>/dev/null || { sleep 0.1 && continue; }
    break
  done
  if grep -q '^BM_OptionsRead ' "$scratch/out"; then
    on_dev_null "$pid" "$fd"
  else
    fail "no table on standard output"
  fi
  status=0
  timeout "$limit" cat "$places/fifo" >"$places/from-fifo" || {
    fail "the FIFO's reader did not end"
    kill "$pid" 2>/dev/null || true
  }
  wait "$pid" || status=$?
  status_is 0
  figures "$places/from-fifo" || fail "wrote no figures"
}

case $rows in
  contentgen)
    same_with_closed "$contentgen" --help
    ;;
  contentgen_closed)
    sheets_with_closed
    ;;
  map_report)
    same_with_closed "$map_report" --help
    same_with_closed "$map_report" --seeds 1 --cap 20 --map meadow
    ;;
  bot_report)
    [ "$bot_report" = - ] || same_with_closed "$bot_report" --help
    ;;
  bench)
    [ "$bench" = - ] || {
      same_with_closed "$bench" --help
      same_with_closed "$bench" --benchmark_list_tests=true
      for fd in 0 2; do
        figures_with_closed "$fd"
      done
    }
    ;;
  fuzz_seeds)
    same_with_closed "$seed_maker" --help
    for fd in 0 1 2; do
      with_closed "$fd" "$seed_maker" "$scratch/corpus-$fd"
      status_is 0
      is_corpus "$scratch/corpus-$fd"
    done
    ;;
esac

# Nothing a program made is left in the temporary folder.
what="the temporary folder"
[ -z "$(ls -A "$TMPDIR")" ] || fail "holds $(ls -A "$TMPDIR")"

[ ${#skipped[@]} -eq 0 ] || echo "skipped: ${skipped[*]}"
if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "every output of $rows was written only where it was checked"
