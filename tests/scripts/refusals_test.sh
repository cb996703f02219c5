#!/usr/bin/env bash
# Every command of the tree, and the map report when its program is given, answers --help with
# its usage and status 0, and refuses an argument it does not take with status 2: the reason,
# naming the argument, on stderr, then its usage, before it installs, builds or runs anything;
# so does each script that builds for a parallel level set that is no job count. Last, those
# scripts build with the parallel levels the user set; the test command configures the tests
# on and fails a CTest run that finds none, and the fuzz command builds in a new folder below
# the top of the tree. A help that cannot be written (stdout on /dev/full) ends with status 1
# and the reason.
#   tests/scripts/refusals_test.sh SOURCE_DIR PART [MAP_REPORT DATA_DIR]
# PART picks the rows of one command, by its file name (run, test, fuzz, hopbrawl_map_report,
# ...), or fuzz-build (the fuzz command's --build folders), or builds and builds-fuzz (the
# parallel levels the builds take), so that each part is a test of its own of a few seconds. The map report runs on
# a copy of DATA_DIR (a generated data/), which its catalogues read before it reads its
# arguments.
set -euo pipefail
root=$1
selected=$2
done="takes --help and refuses what it does not take with status 2, naming it, before it runs anything"
rows=0
map_report=${3:-}
source "$root/tests/scripts/case_checks.sh"
if [ -n "$map_report" ] && [ "$selected" = hopbrawl_map_report ]; then
  [ -x "$map_report" ] || { echo "FAILED: no map report program at $map_report" >&2; exit 1; }
  [ -d "${4:-}" ] || { echo "FAILED: no data/ for the map report at ${4:-(none given)}" >&2; exit 1; }
fi

# The scripts run from a copy of the tree's scripts, so that one which went on would build in
# the scratch folder and never in the checkout. fuzz/CMakeLists.txt names the fuzz targets.
tree=$tmp/tree
mkdir -p "$tree/fuzz" "$tmp/cwd"
cp -pR "$root/scripts" "$root/.ci" "$tree/"
cp -p "$root/fuzz/CMakeLists.txt" "$tree/fuzz/"
[ -z "$map_report" ] || [ "$selected" != hopbrawl_map_report ] ||
  { cp -R "$4" "$tmp/cwd/data" && chmod -R u+w "$tmp/cwd/data"; }
# Stand-ins, first on PATH, for every command that installs, builds, starts a display or makes
# a user: each writes down that it ran and fails, which stops a script that went on.
mkdir "$tmp/bin"
for command in apt-get apt sudo dpkg-query cmake ctest make clang clang++ valgrind Xvfb xdotool stdbuf \
  git useradd userdel runuser sleep; do
  printf '#!/bin/sh\necho "%s $*" >>"%s"\nexit 1\n' "$command" "$tmp/called" >"$tmp/bin/$command"
  chmod 755 "$tmp/bin/$command"
done
export PATH="$tmp/bin:$PATH"
snapshot() { (cd "$tmp" && find tree cwd | LC_ALL=C sort); }
snapshot >"$tmp/files"

# One case: COMMAND run with ARGS, in the folder `from` names (default: $tmp/cwd), must end
# with STATUS. With status 0 (--help) its usage line is on stdout and its last line, not empty,
# holds NAMED (when given); with status 2 the first line of stderr starts with NAMED, its usage
# line follows, and stdout is empty; with status 1 its stdout is /dev/full, and stderr holds
# NAMED, the reason. Either way nothing ran and no file was made. A row of another part than
# the selected one (`part`, default: COMMAND's file name) is passed over.
row() {
  local status=$1 command=$2 named=$3
  shift 3
  [ "${part:-${command##*/}}" = "$selected" ] || return 0
  rows=$((rows + 1))
  local what="$command $*"
  subject=$command
  local program
  if [ "$command" = hopbrawl_map_report ]; then
    [ -n "$map_report" ] || return 0
    program=("$map_report")
  else
    program=(bash "$tree/$command")
  fi
  : >"$tmp/called"
  local got=0 stdout=$tmp/stdout
  [ "$status" -ne 1 ] || { stdout=/dev/full && : >"$tmp/stdout"; }
  (cd "${from:-$tmp/cwd}" && "${program[@]}" "$@") >"$stdout" 2>"$tmp/stderr" </dev/null || got=$?
  {
    echo "stdout:"
    cat "$tmp/stdout"
    echo "stderr:"
    cat "$tmp/stderr"
  } >"$tmp/out"
  # The usage line: the command, indented or after "usage:", at the start of a line.
  local usage="^(usage: +| +)${command//./\\.}( |$)"
  [ "$got" -eq "$status" ] || fail "$what: ended with status $got, not $status"
  if [ "$status" -eq 1 ]; then
    grep -qF -- "$named" "$tmp/stderr" || fail "$what: did not say why on stderr: $named"
  elif [ "$status" -eq 0 ]; then
    grep -qE "$usage" "$tmp/stdout" || fail "$what: no usage line on stdout"
    # Its help ends with its own last line (NAMED, when given), not with an empty one.
    [ -n "$(tail -n 1 "$tmp/stdout")" ] || fail "$what: the help ends with an empty line"
    [ -z "$named" ] || tail -n 1 "$tmp/stdout" | grep -qF -- "$named" || fail "$what: the help does not end with: $named"
    # It is the comment block at the top of the command, none of the code below it.
    ! grep -qx 'set -euo pipefail' "$tmp/stdout" || fail "$what: the help goes on past the comment block"
    # The map report's usage comes first, as a program's does.
    [ "$command" != hopbrawl_map_report ] || head -n 1 "$tmp/stdout" | grep -q "^usage: hopbrawl_map_report" ||
      fail "$what: the first line on stdout is not its usage"
  else
    [ ! -s "$tmp/stdout" ] || fail "$what: printed on stdout"
    case "$(head -n 1 "$tmp/stderr")" in
      "$named"*) ;;
      *) fail "$what: the first line of stderr is not: $named" ;;
    esac
    tail -n +2 "$tmp/stderr" | grep -qE "$usage" || fail "$what: no usage line after the refusal"
  fi
  [ ! -s "$tmp/called" ] || fail "$what: ran $(paste -sd ';' "$tmp/called")"
  if ! snapshot | diff "$tmp/files" - >"$tmp/made"; then
    fail "$what: made or removed files: $(grep '^[<>]' "$tmp/made" | paste -sd ' ')"
  fi
  end_case
}

# status command              what the first line of stderr starts with (refusals)       arguments
row 0 .ci/run                 ""                                                          --help
row 2 .ci/run                 '.ci/run: unknown option "--bogus"'                         --bogus
row 2 .ci/run                 '.ci/run: takes no arguments, not "build"'                  build
row 0 .ci/run-whole           ""                                                          --help
row 2 .ci/run-whole           'run-whole: unknown option "-x"'                            -x
row 2 .ci/run-whole           'run-whole: takes one BUILD_DIR, not also "more"'           "$tmp/cwd" more
row 2 .ci/run-whole           'run-whole: no directory ""'                                ""
row 0 .ci/written-again       ""                                                          --help
row 2 .ci/written-again       'written-again: unknown option "--bogus"'                   --bogus
row 2 .ci/written-again       'written-again: takes one BUILD_DIR, not also "more"'       "$tmp/cwd" more
row 2 .ci/written-again       'written-again: no directory ""'                            ""
row 0 .ci/player-files        ""                                                          --help
row 2 .ci/player-files        'player-files: unknown option "--bogus"'                    --bogus
row 2 .ci/player-files        'player-files: no command "frob"'                           frob "$tmp/cwd"
row 2 .ci/player-files        'player-files: check takes one BUILD_DIR, not also "more"'  check "$tmp/cwd" more
row 2 .ci/player-files        'player-files: no directory ""'                             put ""
row 0 scripts/test            ""                                                          --help
row 2 scripts/test            'scripts/test: unknown option "--verbose"'                  --verbose
row 2 scripts/test            'scripts/test: unknown option "-DHOPBRAWL_WERROR=ON"'       -DHOPBRAWL_WERROR=ON
row 2 scripts/test            'scripts/test: "--verbose" is not a CMake setting (-DNAME=VALUE)' build --verbose
row 2 scripts/test            'scripts/test: "Release" is not a CMake setting'            build -DHOPBRAWL_WERROR=ON Release
row 2 scripts/test            'scripts/test: "-DHOPBRAWL_WERROR" is not a CMake setting'  build -DHOPBRAWL_WERROR
row 2 scripts/test            'scripts/test: "" is not a build folder'                    ""
# The test command always builds and runs the tests: HOPBRAWL_TESTS is refused whatever its
# value or type, also named in quotes (as CMake reads it), and only that name.
tests_own='HOPBRAWL_TESTS is no setting of the test command, which always builds and runs the tests'
row 2 scripts/test            "scripts/test: \"-DHOPBRAWL_TESTS=OFF\": $tests_own"         build -DHOPBRAWL_TESTS=OFF
row 2 scripts/test            "scripts/test: \"-DHOPBRAWL_TESTS:BOOL=0\": $tests_own"      build -DHOPBRAWL_WERROR=ON -DHOPBRAWL_TESTS:BOOL=0
row 2 scripts/test            "scripts/test: \"-DHOPBRAWL_TESTS=\": $tests_own"            build -DHOPBRAWL_TESTS=
row 2 scripts/test            "scripts/test: \"-DHOPBRAWL_TESTS=ON\": $tests_own"          build -DHOPBRAWL_TESTS=ON
row 2 scripts/test            "scripts/test: \"-D\"HOPBRAWL_TESTS\"=OFF\": $tests_own"   build '-D"HOPBRAWL_TESTS"=OFF'
# CMake also drops an "=" and then one space after the -D, and single quotes around the value.
for setting in '-D HOPBRAWL_TESTS=OFF' '-D HOPBRAWL_TESTS:BOOL=OFF' '-D "HOPBRAWL_TESTS":BOOL=OFF' \
  '-D=HOPBRAWL_TESTS=OFF' '-D= HOPBRAWL_TESTS=0' "-DHOPBRAWL_TESTS='OFF'" '-DHOPBRAWL_TESTS:=OFF '; do
  row 2 scripts/test          "scripts/test: \"$setting\": $tests_own"                      build "$setting"
done
row 2 scripts/test            'scripts/test: "HOPBRAWL_TESTS=OFF" is not a CMake setting' build -DHOPBRAWL_TESTSX=1 HOPBRAWL_TESTS=OFF
row 0 scripts/play            ""                                                          --help
row 2 scripts/play            'scripts/play: unknown option "--windowed"'                 --windowed
row 2 scripts/play            'scripts/play: takes no arguments, not "windowed"'          windowed
row 0 scripts/setup           ""                                                          --help
row 0 scripts/setup           ""                                                          valgrind --help
row 2 scripts/setup           'scripts/setup: "--bogus" is not a package name'            --bogus
row 2 scripts/setup           'scripts/setup: "Valgrind" is not a package name'           valgrind Valgrind
row 2 scripts/setup           'scripts/setup: "x" is not a package name'                  x
row 2 scripts/setup           'scripts/setup: "" is not a package name'                   ""
row 2 scripts/setup           'scripts/setup: "-dev" is not a package name'               -dev
row 0 scripts/fuzz            "Targets: "                                                 --help
row 2 scripts/fuzz            'scripts/fuzz: --jobs needs a whole number from 1 to 2147483647, not "0"' --jobs 0 map_full
row 2 scripts/fuzz            'scripts/fuzz: --jobs needs a whole number from 1 to 2147483647, not "-3"' --jobs -3
row 2 scripts/fuzz            'scripts/fuzz: --runs needs a whole number from 1 to 2147483647, not "1e3"' --runs 1e3
row 2 scripts/fuzz            'scripts/fuzz: --time needs a whole number from 1 to 2147483647, not "1.5"' --time 1.5
# libFuzzer reads 32-bit numbers: a larger one would wrap to a few runs or seconds.
row 2 scripts/fuzz            'scripts/fuzz: --runs needs a whole number from 1 to 2147483647, not "4294967296"' --runs 4294967296 map_full
row 2 scripts/fuzz            'scripts/fuzz: --time needs a whole number from 1 to 2147483647, not "2147483648"' --time 2147483648
row 2 scripts/fuzz            'scripts/fuzz: --build needs a folder, not "-x"'            --build -x
row 2 scripts/fuzz            'scripts/fuzz: unknown option "--bogus"'                    --bogus map_full
row 2 scripts/fuzz            'scripts/fuzz: no fuzz target "no_such_target"'             no_such_target
# A name is one whole target: one with a line break in it is none, even between two names.
row 2 scripts/fuzz            'scripts/fuzz: no fuzz target "tour'                        --runs 5 $'tour\nfilter'
row 2 scripts/fuzz            'scripts/fuzz: no fuzz target "tour'                        --runs 5 $'tour\n'
row 2 scripts/fuzz            'scripts/fuzz: no fuzz target ""'                           --runs 5 ''
# A run is counted or timed, never both; and the build's fuzz/ below "/" would sit among the
# system's folders.
row 2 scripts/fuzz            'scripts/fuzz: --runs and --time are one or the other'      --time 1 --runs 5 map_full
row 2 scripts/fuzz            'scripts/fuzz: --runs and --time are one or the other'      --runs 5 --time 1 map_full
row 2 scripts/fuzz            'scripts/fuzz: "/" is the root folder, not a --build DIR'   --build / map_full
row 2 scripts/fuzz            'scripts/fuzz: "/tmp/.." is the root folder, not a --build DIR' --build /tmp/.. map_full
# Nor the top of the source tree or a folder of its sources, however it is written and from
# wherever (a build there would write among the sources). The copy of the tree has no src/ and
# no tests/, and no fuzz/x: the check goes by the names of the source folders.
part=fuzz-build
from=$tree row 2 scripts/fuzz 'scripts/fuzz: "." is the top of the source tree, not a --build DIR' --build . map_full
from=$tree row 2 scripts/fuzz 'scripts/fuzz: "build-fuzz/.." is the top of the source tree' --build build-fuzz/.. map_full
row 2 scripts/fuzz            "scripts/fuzz: \"$tree\" is the top of the source tree"      --build "$tree" map_full
row 2 scripts/fuzz            'scripts/fuzz: "../tree/" is the top of the source tree'    --build ../tree/ map_full
from=$tree row 2 scripts/fuzz 'scripts/fuzz: "src" is the source folder src/, not a --build DIR' --build src map_full
from=$tree row 2 scripts/fuzz 'scripts/fuzz: "fuzz/x" is in the source folder fuzz/, not a --build DIR' --build fuzz/x map_full
from=$tree row 2 scripts/fuzz 'scripts/fuzz: "build-x/../tests/run" is in the source folder tests/' --build build-x/../tests/run
row 2 scripts/fuzz            'scripts/fuzz: "../tree/src/../.git" is the source folder .git/' --build ../tree/src/../.git
row 2 scripts/fuzz            "scripts/fuzz: \"$tree/.ci\" is the source folder .ci/"      --build "$tree/.ci" map_full
unset part
# An option without its value: the last word, an empty one, or another option. With an empty
# value taken, the unknown target would still stop the script before a build.
row 2 scripts/fuzz            'scripts/fuzz: --runs needs a value'                        --runs
row 2 scripts/fuzz            'scripts/fuzz: --time needs a value'                        --time
row 2 scripts/fuzz            'scripts/fuzz: --jobs needs a value'                        --jobs
row 2 scripts/fuzz            'scripts/fuzz: --build needs a value'                       --build
row 2 scripts/fuzz            'scripts/fuzz: --runs needs a value'                        --build "$tmp/cwd/fuzz build" --runs --jobs 2
row 2 scripts/fuzz            'scripts/fuzz: --jobs needs a value'                        --jobs --help
row 2 scripts/fuzz            'scripts/fuzz: --runs needs a value'                        --runs "" no_such_target
row 2 scripts/fuzz            'scripts/fuzz: --time needs a value'                        --time "" no_such_target
row 0 scripts/check-layers    ""                                                          --help
row 2 scripts/check-layers    'check-layers: unknown option "--bogus"'                    --bogus
row 2 scripts/check-layers    'check-layers: takes one SRC_DIR, not also "more"'          "$root/src" more
row 2 scripts/check-layers    'check-layers: no directory ""'                             ""
row 2 scripts/check-layers    'check-layers: "/" is the root folder, not a SRC_DIR'       /
row 0 scripts/soak            ""                                                          --help
row 2 scripts/soak            'scripts/soak: unknown option "--bogus"'                    --bogus
row 2 scripts/soak            'scripts/soak: takes one BUILD_DIR, not also "more"'        build more
row 2 scripts/soak            'scripts/soak: "" is not a build folder'                    ""
row 0 scripts/budgets         ""                                                          --help
row 2 scripts/budgets         'scripts/budgets: unknown option "--bogus"'                 --bogus
row 2 scripts/budgets         'scripts/budgets: takes one BUILD_DIR, not also "more"'     build more
row 2 scripts/budgets         'scripts/budgets: "" is not a build folder'                 ""

# A help that cannot be written whole ends with status 1, the reason on stderr, whichever
# command it is.
for command in .ci/run .ci/run-whole .ci/written-again .ci/player-files scripts/test scripts/play \
  scripts/setup scripts/fuzz scripts/check-layers scripts/soak scripts/budgets; do
  row 1 $command              "No space left on device"                                   --help
done

# A job count the user set that is no whole number from 1 to 65536 (cmake prints its whole
# usage for most, and make hangs past 65537) is refused by name by every script that reads it,
# all through the one check of scripts/lib/jobs.sh. An empty one means every core, as unset:
# the builds below show it, and that 65536 is taken.
CMAKE_BUILD_PARALLEL_LEVEL=65537 row 2 scripts/play 'scripts/play: CMAKE_BUILD_PARALLEL_LEVEL is "65537", not a whole number of jobs from 1 to 65536'
for value in abc 0 -1 73786976294838206464; do
  why="is \"$value\", not a whole number of jobs from 1 to 65536"
  for script in scripts/play scripts/test scripts/fuzz scripts/soak scripts/budgets .ci/run; do
    JOBS="" CMAKE_BUILD_PARALLEL_LEVEL=$value row 2 $script "$script: CMAKE_BUILD_PARALLEL_LEVEL $why"
  done
  CMAKE_BUILD_PARALLEL_LEVEL=$value row 2 .ci/written-again "written-again: CMAKE_BUILD_PARALLEL_LEVEL $why" "$tmp/cwd"
  for script in scripts/test .ci/run; do
    CTEST_PARALLEL_LEVEL=$value row 2 $script "$script: CTEST_PARALLEL_LEVEL $why"
  done
  # JOBS comes before CMAKE_BUILD_PARALLEL_LEVEL, so a good one of those does not cover it.
  JOBS=$value CMAKE_BUILD_PARALLEL_LEVEL=2 row 2 scripts/soak "scripts/soak: JOBS $why"
  JOBS=$value CMAKE_BUILD_PARALLEL_LEVEL=2 row 2 scripts/budgets "scripts/budgets: JOBS $why"
done

row 0 hopbrawl_map_report     ""                                                          --help
row 2 hopbrawl_map_report     'hopbrawl_map_report: unknown option "--seed"'              --seed 3
row 2 hopbrawl_map_report     'hopbrawl_map_report: --map needs a value'                  --map
row 2 hopbrawl_map_report     'hopbrawl_map_report: --map needs the name of a map, not ""' --map "" --seeds 1 --cap 20
row 2 hopbrawl_map_report     'hopbrawl_map_report: --seeds needs a whole number from 1, not "0"' --seeds 0
# Both of a pair, or an option of the other report: no run would do what was asked.
row 2 hopbrawl_map_report     'hopbrawl_map_report: --classic and --intended are one or the other' --classic --intended --seeds 1 --cap 20 --map Hillside
row 2 hopbrawl_map_report     'hopbrawl_map_report: --idle and --four are one or the other' --ending --idle --four --seeds 1 --cap 20 --map Hillside
row 2 hopbrawl_map_report     'hopbrawl_map_report: --idle goes with --ending only'       --idle --jobs 2 --seeds 1 --cap 20 --map Hillside
row 2 hopbrawl_map_report     'hopbrawl_map_report: --areas is not an option of --ending' --ending --areas --seeds 1 --cap 20 --map Hillside
row 1 hopbrawl_map_report     "hopbrawl_map_report: cannot write standard output: No space left on device" --help

if [ "$selected" != builds ] && [ "$selected" != builds-fuzz ]; then
  # A part that names no rows (a name mistyped) has tested nothing; the map report's rows need
  # its program.
  [ "$rows" -gt 0 ] || [ "$selected" = hopbrawl_map_report ] || { echo "FAILED: no rows of $selected" >&2; exit 1; }
  [ "$failures" -eq 0 ] || exit 1
  echo "$selected: $rows rows: every command $done"
  exit 0
fi

# CMAKE_BUILD_PARALLEL_LEVEL and CTEST_PARALLEL_LEVEL, which a user sets to leave cores free,
# are what the builds and CTest run with where they are set, and every core where they are
# empty. Stand-ins tell that every package is installed and let cmake and ctest pass; the
# scripts stop where a real build would have left something to run.
mkdir "$tmp/build-bin"
printf '#!/bin/sh\nprintf "install ok installed"\n' >"$tmp/build-bin/dpkg-query"
for command in cmake ctest; do
  printf '#!/bin/sh\necho "%s $*" >>"%s"\n' "$command" "$tmp/called" >"$tmp/build-bin/$command"
done
chmod 755 "$tmp/build-bin"/*
subject="the builds"
: >"$tmp/out"
# Runs the script $3 with its arguments, the two levels set to $1 and $2, in the folder `from`
# names (default: $tmp/cwd): its build must have run as many jobs as $1 says, or one on every
# core where $1 is empty.
build_with() {
  local jobs=${1:-$(nproc)}
  : >"$tmp/called"
  (cd "${from:-$tmp/cwd}" && env -u JOBS PATH="$tmp/build-bin:$PATH" CMAKE_BUILD_PARALLEL_LEVEL="$1" \
    CTEST_PARALLEL_LEVEL="$2" bash "$tree/$3" "${@:4}") >>"$tmp/out" 2>&1 || true
  cat "$tmp/called" >>"$tmp/out"
  grep -qE "^cmake --build .* -j $jobs( |$)" "$tmp/called" || fail "$3: did not build with -j $jobs"
}
if [ "$selected" = builds ]; then
  build_with 5 7 scripts/test "$tmp/jobs" -DHOPBRAWL_WERROR=ON
  grep -qE "^ctest .* -j 7( |$)" "$tmp/called" || fail "scripts/test: did not run CTest with -j 7"
  # The tests are on whatever a cache an earlier configure made says (the last setting wins),
  # and a CTest run that finds no tests fails.
  grep -qE "^cmake -S .* -DHOPBRAWL_WERROR=ON -DHOPBRAWL_TESTS=ON$" "$tmp/called" ||
    fail "scripts/test: did not configure with -DHOPBRAWL_TESTS=ON last"
  grep -qE "^ctest .* --no-tests=error( |$)" "$tmp/called" || fail "scripts/test: did not run CTest with --no-tests=error"
  build_with "" "" scripts/test "$tmp/jobs"
  grep -qE "^ctest .* -j $(nproc)( |$)" "$tmp/called" || fail "scripts/test: did not run CTest on every core"
  build_with 5 7 scripts/play
  build_with 5 7 scripts/soak "$tmp/jobs"
  build_with 5 7 scripts/budgets "$tmp/jobs"
  # The largest count is taken: 65536 jobs.
  build_with 65536 65536 scripts/test "$tmp/jobs"
  grep -qE "^ctest .* -j 65536( |$)" "$tmp/called" || fail "scripts/test: did not run CTest with -j 65536"
else
  build_with 5 7 scripts/fuzz --build "$tmp/jobs" map_full
  # Below the top of the tree, its default build-fuzz/ and other new folders are taken, one
  # named like a source folder's start too.
  from=$tree build_with 5 7 scripts/fuzz map_full
  grep -qF "cmake -S $tree -B $tree/build-fuzz " "$tmp/called" || fail "scripts/fuzz: did not configure build-fuzz/"
  for folder in build-x src-x; do
    from=$tree build_with 5 7 scripts/fuzz --build $folder map_full
    grep -qF "cmake -S $tree -B $tree/$folder " "$tmp/called" || fail "scripts/fuzz: did not configure $folder/"
  done
  # The 2147483647 runs, seconds and targets at once that the README promises scripts/fuzz
  # takes (it goes on to its build).
  build_with 5 7 scripts/fuzz --runs 2147483647 --jobs 2147483647 --build "$tmp/jobs" map_full
  build_with 5 7 scripts/fuzz --time 2147483647 --build "$tmp/jobs" map_full
fi
end_case

[ "$failures" -eq 0 ] || exit 1
echo "$selected: the builds take the parallel levels the user set"
