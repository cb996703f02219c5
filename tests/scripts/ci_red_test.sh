#!/usr/bin/env bash
# CI proves its own red: a failing test reaches .ci/run's status only through the ends of the
# commands between them (scripts/lib/steps.sh), so .ci/run first shows that a failing step fails
# the commands above it. With a fault planted in steps.sh that turns a failed step into a pass,
# .ci/run ends with status 1 and its reason before it installs, builds or starts anything; on
# the tree as it is, it goes on to its first step.
#   tests/scripts/ci_red_test.sh SOURCE_DIR
set -euo pipefail
root=$1
subject=.ci/run
source "$root/tests/scripts/case_checks.sh"

# Stand-ins, first on PATH, for everything .ci/run installs, builds or starts: each writes down
# that it ran and fails.
mkdir "$tmp/bin"
for command in apt-get sudo dpkg-query cmake ctest Xvfb xdotool git useradd userdel runuser; do
  printf '#!/bin/sh\necho "%s $*" >>"%s"\nexit 1\n' "$command" "$tmp/called" >"$tmp/bin/$command"
  chmod 755 "$tmp/bin/$command"
done

# One case: .ci/run from a copy of the tree's scripts, with the sed EDIT made to its steps.sh
# (none: as it is), and how it must end: "red" or "goes" (past the check, to its first step).
row() {
  local expected=$1 edit=$2 what="steps.sh ${2:-as it is}" status=0
  rm -rf "$tmp/tree"
  mkdir "$tmp/tree"
  cp -pR "$root/scripts" "$root/.ci" "$tmp/tree/"
  if [ -n "$edit" ]; then
    cp "$tmp/tree/scripts/lib/steps.sh" "$tmp/steps.before"
    sed -i "$edit" "$tmp/tree/scripts/lib/steps.sh"
    ! cmp -s "$tmp/steps.before" "$tmp/tree/scripts/lib/steps.sh" || fail "$what: the edit changed nothing"
  fi
  : >"$tmp/called"
  (cd "$tmp/tree" && PATH="$tmp/bin:$PATH" bash .ci/run) >"$tmp/out" 2>&1 </dev/null || status=$?
  if [ "$expected" = red ]; then
    [ "$status" -eq 1 ] || fail "$what: .ci/run ended with status $status, not 1"
    grep -q '^\.ci/run: a step that failed with status 3 ended the commands above it' "$tmp/out" ||
      fail "$what: .ci/run did not say why"
    [ ! -s "$tmp/called" ] || fail "$what: .ci/run went on: $(paste -sd ';' "$tmp/called")"
  else
    [ -s "$tmp/called" ] || fail "$what: .ci/run did not go on to its first step"
    ! grep -q 'a step that failed' "$tmp/out" || fail "$what: .ci/run found a fault that is not there"
  fi
  end_case
}

row goes ""
# Its end exits 0 whatever the failure; a step no longer waits for what it ran.
row red 's/exit "\$status"/exit 0/'
row red '/^  wait "\$!"$/d'

[ "$failures" -eq 0 ] || exit 1
echo ".ci/run: a failed step that would pass ends it with status 1 before it starts anything"
