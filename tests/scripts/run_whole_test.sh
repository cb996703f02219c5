#!/usr/bin/env bash
# CI's .ci/run-whole on a scratch build folder of stand-in test programs: it runs each one in
# tests/run with the dummy SDL drivers and passes when all pass; it fails and names each one
# that failed, among passing ones, and shows the end of its output.
#   tests/scripts/run_whole_test.sh SOURCE_DIR
set -euo pipefail
root=$1
script=$root/.ci/run-whole

subject=run-whole
source "$root/tests/scripts/case_checks.sh"

builds=0
# A fresh build folder, with a space in its path, holding a stand-in program tests/test_NAME
# for each NAME given; NAME:fail makes one that fails. Each stand-in fails too unless it runs
# in tests/run with the dummy drivers. Beside them lie a program that is not executable and
# a test program's old log, neither of which may be run. Sets `build`.
make_build() {
  build="$tmp/build $((++builds))"
  mkdir -p "$build/tests/run"
  local run_dir
  run_dir=$(cd "$build/tests/run" && pwd -P)
  local spec name
  for spec in "$@"; do
    name=${spec%:fail}
    {
      echo '#!/bin/sh'
      printf 'if [ "$(pwd -P)" != '"'%s'"' ]; then echo "run in $(pwd -P)"; exit 1; fi\n' "$run_dir"
      echo 'if [ "${SDL_VIDEODRIVER:-}/${SDL_AUDIODRIVER:-}" != dummy/dummy ]; then'
      echo '  echo "drivers: ${SDL_VIDEODRIVER:-none}/${SDL_AUDIODRIVER:-none}"; exit 1'
      echo 'fi'
      [ "$spec" = "$name" ] || echo "echo '$name broke'; exit 3"
      echo "echo '$name ran'"
    } >"$build/tests/test_$name"
    chmod 755 "$build/tests/test_$name"
  done
  printf '#!/bin/sh\nexit 1\n' >"$build/tests/test_not_executable"
  printf 'old output\n' >"$build/tests/test_old.whole.log"
}

# Runs the script on `build` from elsewhere, with other drivers set: it must choose both.
run_whole() {
  status=0
  (cd "$tmp" && SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=alsa bash "$script" "$build") >"$tmp/out" 2>&1 || status=$?
}

# Every program passes: status 0, each named as passed, nothing else run.
make_build a b c
run_whole
[ "$status" -eq 0 ] || fail "all passing: run-whole ended with status $status"
for name in a b c; do
  grep -qx "tests/test_$name: passed whole" "$tmp/out" || fail "all passing: test_$name not named as passed"
  grep -qx "$name ran" "$build/tests/test_$name.whole.log" || fail "all passing: test_$name's log lacks its output"
done
grep -q "FAILED" "$tmp/out" && fail "all passing: run-whole named a failure"
grep -q "not_executable\|test_old" "$tmp/out" && fail "all passing: run-whole ran a file that is no test program"
end_case

# One or several fail among passing ones: a non-zero status, each failing one named, with the
# end of its output, and the passing ones still named as passed; the verdict counts and names
# every failing one.
for programs in "a b:fail c d" "a:fail b c:fail d"; do
  read -r -a specs <<<"$programs"
  make_build "${specs[@]}"
  run_whole
  [ "$status" -ne 0 ] || fail "$programs: run-whole ended with status 0"
  failing=()
  for spec in "${specs[@]}"; do
    name=${spec%:fail}
    if [ "$spec" = "$name" ]; then
      grep -qx "tests/test_$name: passed whole" "$tmp/out" || fail "$programs: test_$name not named as passed"
    else
      failing+=("tests/test_$name")
      grep -qx "tests/test_$name: FAILED run whole" "$tmp/out" || fail "$programs: test_$name not named as failed"
      grep -qx "$name broke" "$tmp/out" || fail "$programs: test_$name's output not shown"
    fi
  done
  verdict="run-whole: ${#failing[@]} of ${#specs[@]} test programs failed run whole: ${failing[*]}"
  grep -qxF "$verdict" "$tmp/out" || fail "$programs: the verdict is not: $verdict"
  end_case
done

# Wrong arguments: the usage and status 2; --help: the usage and status 0.
make_build a
for args in "" "$build|$build" "-x"; do
  IFS='|' read -r -a argv <<<"$args"
  status=0
  bash "$script" "${argv[@]+"${argv[@]}"}" >"$tmp/out" 2>&1 || status=$?
  [ "$status" -eq 2 ] || fail "arguments '$args': run-whole ended with status $status, not 2"
  grep -q "^  .ci/run-whole BUILD_DIR" "$tmp/out" || fail "arguments '$args': run-whole did not show its usage"
  [ ! -e "$build/tests/test_a.whole.log" ] || fail "arguments '$args': run-whole ran the programs"
  end_case
done
status=0
bash "$script" --help >"$tmp/out" 2>&1 || status=$?
[ "$status" -eq 0 ] || fail "--help: run-whole ended with status $status"
grep -q "^  .ci/run-whole BUILD_DIR" "$tmp/out" || fail "--help: run-whole did not show its usage"
end_case

[ "$failures" -eq 0 ] || exit 1
echo ".ci/run-whole runs each program in tests/run headless, and fails naming each one that failed"
