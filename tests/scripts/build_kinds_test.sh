#!/usr/bin/env bash
# A build folder is of one kind: the play/test build, the fuzz, sanitizer or handheld build, as
# its CMakeCache.txt says (HOPBRAWL_FUZZ, HOPBRAWL_SANITIZE, HOPBRAWL_HANDHELD, each as CMake's
# if() reads it). Every command that configures or builds one, given a folder of another kind
# than it makes there (its -D settings over the cache), refuses it with status 2, naming the
# folder as given and its kind, before it runs anything, the cache byte for byte as it was;
# given one of its own kind, or a new folder, it goes on to its build (a stand-in cmake).
#   tests/scripts/build_kinds_test.sh SOURCE_DIR COMMAND
# COMMAND picks the rows of one command by its file name (play, test, fuzz, soak, budgets,
# written-again), so that each is a test of its own of a few seconds.
set -euo pipefail
root=$1
selected=$2
source "$root/tests/scripts/case_checks.sh"
rows=0

# The scripts run from a copy of the tree's scripts, whose setup is a stand-in that installs
# nothing; stand-ins first on PATH write down that they ran and fail, which stops a command that
# went on at its first build step.
tree=$tmp/tree
mkdir -p "$tree/fuzz" "$tmp/bin"
cp -pR "$root/scripts" "$root/.ci" "$tree/"
cp -p "$root/fuzz/CMakeLists.txt" "$tree/fuzz/"
printf '#!/bin/sh\n' >"$tree/scripts/setup"
for command in apt-get sudo dpkg-query cmake ctest clang clang++ valgrind; do
  printf '#!/bin/sh\necho "%s $*" >>"%s"\nexit 1\n' "$command" "$tmp/called" >"$tmp/bin/$command"
  chmod 755 "$tmp/bin/$command"
done
# cmake only loading a cache (-N: it configures nothing) or running the scripts' reader of one
# (-P) is the real one: the kind is what CMake reads there.
printf '#!/bin/sh\n[ "$1" != -N ] && [ "$2" != -P ] || exec %q "$@"\necho "cmake $*" >>"%s"\nexit 1\n' \
  "$(command -v cmake)" "$tmp/called" >"$tmp/bin/cmake"
export PATH="$tmp/bin:$PATH"

# cache DIR KIND [VALUE]: a CMakeCache.txt in DIR of KIND (none: no cache), as CMake writes one;
# VALUE, where given, is the value of KIND's setting (default: a plain "on"). Written by hand,
# as CMake reads it too: "quoted fuzz", one line with the name in double quotes, "indented
# sanitizer", one line with blanks before it; "lines", VALUE itself (printf's %b: "\n" ends a
# line); or one that cannot be read: "unreadable" (mode 000), "looped" (a link to itself).
cache() {
  local dir=$1 kind=$2 fuzz=OFF sanitize="" handheld=OFF
  mkdir -p "$dir"
  case $kind in
    none) return 0 ;;
    lines) printf '%b' "$3" >"$dir/CMakeCache.txt"; return 0 ;;
    "quoted fuzz") echo '"HOPBRAWL_FUZZ":BOOL=ON' >"$dir/CMakeCache.txt"; return 0 ;;
    "indented sanitizer") echo '  HOPBRAWL_SANITIZE:STRING=address' >"$dir/CMakeCache.txt"; return 0 ;;
    unreadable) echo 'HOPBRAWL_FUZZ:BOOL=OFF' >"$dir/CMakeCache.txt"; chmod 000 "$dir/CMakeCache.txt"; return 0 ;;
    looped) ln -s CMakeCache.txt "$dir/CMakeCache.txt"; return 0 ;;
    fuzz) fuzz=${3:-ON} ;;
    sanitizer) sanitize=${3:-address,undefined} ;;
    handheld) handheld=${3:-ON} ;;
    sanitizer+handheld) sanitize=address handheld=ON ;;
  esac
  cat >"$dir/CMakeCache.txt" <<EOF
# This is the CMakeCache file.
# For build in directory: $dir
CMAKE_BUILD_TYPE:STRING=Release
//Build the libFuzzer targets of fuzz/ (clang only; a build directory of their own)
HOPBRAWL_FUZZ:BOOL=$fuzz
//Build for the handheld: real /dev/mixer volume and button-to-key layer
HOPBRAWL_HANDHELD:BOOL=$handheld
//Comma-separated sanitizers to build with, e.g. address,undefined
HOPBRAWL_SANITIZE:STRING=$sanitize
//Build the tests
HOPBRAWL_TESTS:BOOL=ON
EOF
}

# The folder written-again takes needs the generator's record and the files it names (their
# 64-bit FNV-1a hashes computed once, apart from the scripts) to go on to its build.
generated() {
  mkdir -p "$1/data/filters" "$1/data/maps"
  printf '#Maps\nMeadow\n' >"$1/data/filters/Gentle.txt"
  printf 'a map of Meadow\n' >"$1/data/maps/Hopbrawl_Meadow.map"
  printf '3edffec15b7ad66e 13 filters/Gentle.txt\n40565b97ee108c46 16 maps/Hopbrawl_Meadow.map\n' \
    >"$1/data/.generated"
}

# One case: COMMAND with ARGS (DIR, the folder, as given, among them) on a folder with a cache of
# KIND (VALUE its setting's value) must refuse it ("refused": status 2, and the first line of
# stderr starts with NAMED, the cache as it was, nothing run) or go on to its build ("goes").
row() {
  local expected=$1 kind=$2 value=$3 named=$4 command=$5
  shift 5
  [ "${command##*/}" = "$selected" ] || return 0
  rows=$((rows + 1))
  local what="$command $* (a cache: $kind${value:+, $value})" status=0 dir=$tmp/work/DIR
  subject=$command
  rm -rf "$tmp/work" "$tree/build"
  mkdir "$tmp/work"
  # The play command's folder is always build/ of its tree.
  [ "$command" != scripts/play ] || dir=$tree/build
  cache "$dir" "$kind" "$value"
  [ "$command" != .ci/written-again ] || generated "$dir"
  [ ! -r "$dir/CMakeCache.txt" ] || cp -p "$dir/CMakeCache.txt" "$tmp/cache.before"
  : >"$tmp/called"
  (cd "$tmp/work" && bash "$tree/$command" "$@") >"$tmp/stdout" 2>"$tmp/stderr" </dev/null || status=$?
  cat "$tmp/stdout" "$tmp/stderr" "$tmp/called" >"$tmp/out"
  if [ "$expected" = refused ]; then
    [ "$status" -eq 2 ] || fail "$what: ended with status $status, not 2"
    case "$(head -n 1 "$tmp/stderr")" in
      "$named"*) ;;
      *) fail "$what: the first line of stderr is not: $named" ;;
    esac
    [ ! -s "$tmp/called" ] || fail "$what: ran $(paste -sd ';' "$tmp/called")"
  else
    grep -q "^cmake " "$tmp/called" || fail "$what: did not go on to its build"
  fi
  if [ -e "$tmp/cache.before" ]; then
    cmp -s "$tmp/cache.before" "$dir/CMakeCache.txt" || fail "$what: its CMakeCache.txt changed"
    [ "$(stat -c %y "$tmp/cache.before")" = "$(stat -c %y "$dir/CMakeCache.txt")" ] ||
      fail "$what: its CMakeCache.txt was written"
    rm "$tmp/cache.before"
  fi
  end_case
}

# Each command on a cache of every kind, and on a folder without one (its kind by its settings).
# kinds(COMMAND ARG...): the kinds it takes, one word each, before the command.
every_kind() {
  local takes=" $1 " name=$2 command=$3 kind shown=DIR
  shift 3
  [ "$command" != scripts/play ] || shown=build/
  for kind in none play/test sanitizer handheld sanitizer+handheld fuzz; do
    if [[ $takes == *" $kind "* ]] || { [ "$kind" = none ] && [[ $takes != *" !new "* ]]; }; then
      row goes "$kind" "" "" "$command" "$@"
    elif [ "$kind" = none ]; then
      row refused "$kind" "" "$name: these settings make a" "$command" "$@"
    else
      row refused "$kind" "" "$name: \"$shown\" is a $kind build folder (its CMakeCache.txt says so), and $name makes a" \
        "$command" "$@"
    fi
  done
}

every_kind "play/test" scripts/play scripts/play
# The test command keeps a folder's kind, or makes the kind its settings name in a new folder;
# never the fuzz build. CMake reads a setting in many forms.
every_kind "play/test sanitizer handheld sanitizer+handheld" scripts/test scripts/test DIR
# A setting applies over the cache: one that the folder's kind holds already keeps it.
every_kind "sanitizer sanitizer+handheld" scripts/test scripts/test DIR -DHOPBRAWL_SANITIZE=address,undefined -DHOPBRAWL_BENCH=OFF
every_kind "handheld sanitizer+handheld" scripts/test scripts/test DIR '-D HOPBRAWL_HANDHELD:BOOL=ON'
every_kind "!new" scripts/test scripts/test DIR -DHOPBRAWL_FUZZ=ON
for setting in '-D"HOPBRAWL_SANITIZE"=address' '-D HOPBRAWL_SANITIZE:STRING=address' "-DHOPBRAWL_HANDHELD='1'"; do
  row refused play/test "" 'scripts/test: "DIR" is a play/test build folder' scripts/test DIR "$setting"
done
# An empty or false setting names no other kind, and one CMake reads as another variable (a
# second space) none at all.
for setting in -DHOPBRAWL_SANITIZE= -DHOPBRAWL_HANDHELD=off '-D  HOPBRAWL_SANITIZE=address'; do
  row goes play/test "" "" scripts/test DIR "$setting"
done
# The message names what each is and where the command's own folder is.
row refused play/test "" 'scripts/test: "DIR" is a play/test build folder (its CMakeCache.txt says so), and scripts/test makes a sanitizer build (its own folder: build-sanitize/)' \
  scripts/test DIR -DHOPBRAWL_SANITIZE=address
row refused sanitizer "" 'scripts/test: "DIR" is a sanitizer build folder (its CMakeCache.txt says so), and scripts/test makes a handheld build (its own folder: build-handheld/)' \
  scripts/test DIR -DHOPBRAWL_HANDHELD=ON -DHOPBRAWL_SANITIZE=
row refused none "" 'scripts/test: these settings make a fuzz build, and scripts/test makes a play/test, sanitizer, handheld or sanitizer+handheld build (its own folder: build/)' \
  scripts/test DIR -DHOPBRAWL_FUZZ=ON

# The cache as CMake reads it, a name in quotes or a line with blanks before it among them; one
# that cannot be read is named with the reason before anything runs.
row refused "quoted fuzz" "" 'scripts/test: "DIR" is a fuzz build folder (its CMakeCache.txt says so)' scripts/test DIR
row refused "indented sanitizer" "" 'scripts/fuzz: "DIR" is a sanitizer build folder (its CMakeCache.txt says so)' \
  scripts/fuzz --build DIR map_full
row refused looped "" "scripts/test: cannot read \"DIR\"'s CMakeCache.txt: Too many levels of symbolic links" \
  scripts/test DIR
# Every entry counts as a configure obeys it, of any type and in any form it reads: an INTERNAL,
# STATIC, UNINITIALIZED or untyped one, one with blanks before it, a last line without a newline,
# the last of two; a value without the blanks after it, then without single quotes around it. A
# line right after a help comment is read as it stands: blanks before it are part of another name.
for entry in 'HOPBRAWL_FUZZ:INTERNAL=ON\n' 'HOPBRAWL_FUZZ=ON\n' 'HOPBRAWL_FUZZ:STATIC=yes\n' \
  'HOPBRAWL_FUZZ:UNINITIALIZED=1\n' ' \tHOPBRAWL_FUZZ:INTERNAL=ON\n' '"HOPBRAWL_FUZZ"=ON' \
  'HOPBRAWL_FUZZ:BOOL=OFF\n//help\nHOPBRAWL_FUZZ:INTERNAL=ON\r\n'; do
  row refused lines "$entry" 'scripts/test: "DIR" is a fuzz build folder (its CMakeCache.txt says so)' scripts/test DIR
done
row refused lines 'HOPBRAWL_SANITIZE:STATIC=address\n' 'scripts/fuzz: "DIR" is a sanitizer build folder' \
  scripts/fuzz --build DIR map_full
row refused lines 'HOPBRAWL_HANDHELD=ON\n' 'scripts/fuzz: "DIR" is a handheld build folder' scripts/fuzz --build DIR map_full
for entry in 'HOPBRAWL_FUZZ:INTERNAL=ON\nHOPBRAWL_FUZZ:BOOL=OFF\n' "HOPBRAWL_FUZZ:INTERNAL='OFF' \\t\\n" \
  '//help\n  HOPBRAWL_FUZZ:INTERNAL=ON\n'; do
  row goes lines "$entry" "" scripts/test DIR
done
# A line CMake cannot parse: a configure would report it, go on without it and fail, the cache
# written anew. Refused in CMake's words, the cache kept.
row refused lines 'HOPBRAWL_SANITIZE:STRING=address\n:::garbage\n' \
  "scripts/test: cmake reports an error in \"DIR\"'s CMakeCache.txt: Parse error in cache file $tmp/work/DIR/CMakeCache.txt on line 2. Offending entry: :::garbage" \
  scripts/test DIR -DHOPBRAWL_SANITIZE=address
# (root reads a file of mode 000 all the same)
[ "$(id -u)" -eq 0 ] ||
  row refused unreadable "" "scripts/fuzz: cannot read \"DIR\"'s CMakeCache.txt: Permission denied" \
    scripts/fuzz --build DIR map_full

# The finding: the play command's build/ given to the fuzz command.
every_kind "fuzz" scripts/fuzz scripts/fuzz --build DIR map_full
row refused play/test "" 'scripts/fuzz: "DIR" is a play/test build folder (its CMakeCache.txt says so), and scripts/fuzz makes a fuzz build (its own folder: build-fuzz/)' \
  scripts/fuzz --build DIR map_full
# What if() takes as on, in any case, and what it takes as off.
for value in ON yes Y true 1 2 On maybe; do
  row goes fuzz "$value" "" scripts/fuzz --build DIR map_full
done
for value in OFF off no N FALSE 0 IGNORE NOTFOUND HOPBRAWL_FUZZ-NOTFOUND; do
  row refused fuzz "$value" 'scripts/fuzz: "DIR" is a play/test build folder' scripts/fuzz --build DIR map_full
done
row refused sanitizer OFF 'scripts/fuzz: "DIR" is a play/test build folder' scripts/fuzz --build DIR map_full
row refused handheld 0 'scripts/fuzz: "DIR" is a play/test build folder' scripts/fuzz --build DIR map_full

# The soak runs tests: any kind with them. The budgets time the play/test build, and
# written-again checks the play command's.
every_kind "play/test sanitizer handheld sanitizer+handheld" scripts/soak scripts/soak DIR
every_kind "play/test" scripts/budgets scripts/budgets DIR
row refused sanitizer "" 'scripts/budgets: "DIR" is a sanitizer build folder (its CMakeCache.txt says so), and scripts/budgets makes a play/test build (its own folder: build-release/)' \
  scripts/budgets DIR
every_kind "play/test" written-again .ci/written-again DIR

[ "$rows" -gt 0 ] || { echo "FAILED: no rows of $selected" >&2; exit 1; }
[ "$failures" -eq 0 ] || exit 1
echo "$selected: refuses a build folder of another kind, its cache as it was, and goes on with one of its own"
