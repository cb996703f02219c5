#!/usr/bin/env bash
# scripts/fuzz refuses an option without its value (the last word, an empty one, or another
# option) with status 2 and says so, before it installs or builds anything.
#   tests/scripts/fuzz_options_test.sh SOURCE_DIR
set -euo pipefail
root=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# Every case names this build folder first, so that a script that went on to build would
# do it here, where the check below sees it, and never in the checkout.
build="$tmp/fuzz build"

failures=0
refused() {
  local status=0
  bash "$root/scripts/fuzz" --build "$build" "$@" >"$tmp/out" 2>&1 || status=$?
  if [ "$status" -ne 2 ] || ! grep -q "needs a value" "$tmp/out"; then
    echo "FAILED: scripts/fuzz --build DIR $* ended with status $status, without refusing it:" >&2
    cat "$tmp/out" >&2
    failures=$((failures + 1))
  fi
  if [ -e "$build" ]; then
    echo "FAILED: scripts/fuzz --build DIR $* made its build folder" >&2
    failures=$((failures + 1))
    rm -rf "$build"
  fi
}

refused --runs
refused --time
refused --jobs
refused --build
refused --runs --jobs 2
refused --jobs --help
# An empty value; were it taken, the unknown target still stops the script before a build.
refused --runs "" no_such_target
refused --time "" no_such_target

[ "$failures" -eq 0 ] || exit 1
echo "scripts/fuzz refuses every option without its value, building nothing"
