#!/usr/bin/env bash
# CI proves its own red. A failing test reaches .ci/run's status only through the ends of the
# commands between them (scripts/lib/steps.sh), so .ci/run first shows that a failing step fails
# the commands above it: with a fault planted in steps.sh that turns a failed step into a pass,
# it ends with status 1 and its reason before it installs, builds or starts anything, and on the
# tree as it is it goes on to its first step. Then the play command: .ci/run passes it only
# when the game reached its menu and quit with status 0 on Alt+F4.
#   tests/scripts/ci_red_test.sh SOURCE_DIR PART
# PART: steps (the faults in steps.sh) or play (the game's ends), a test each.
set -euo pipefail
root=$1
selected=$2
subject=.ci/run
source "$root/tests/scripts/case_checks.sh"
rows=0

# Stand-ins, first on PATH, for everything .ci/run installs, builds or starts: each writes down
# that it ran and fails. The X server names its display and runs until it is ended; xdotool
# finds the game's window, and its Alt+F4 closes it.
mkdir "$tmp/bin"
for command in apt-get sudo dpkg-query cmake ctest git useradd userdel runuser; do
  printf '#!/bin/sh\necho "%s $*" >>"%s"\nexit 1\n' "$command" "$tmp/called" >"$tmp/bin/$command"
  chmod 755 "$tmp/bin/$command"
done
printf '#!/bin/sh\necho "Xvfb $*" >>"%s"\necho 99 >&3\nexec sleep 300\n' "$tmp/called" >"$tmp/bin/Xvfb"
cat >"$tmp/bin/xdotool" <<EOF2
#!/bin/sh
case "\$*" in
  search*) echo 1 ;;
  *alt+F4*) touch "$tmp/closed" ;;
esac
EOF2
chmod 755 "$tmp/bin/Xvfb" "$tmp/bin/xdotool"

# A copy of the tree's scripts, for .ci/run to run from.
fresh_tree() {
  rm -rf "$tmp/tree" "$tmp/closed"
  mkdir "$tmp/tree"
  cp -pR "$root/scripts" "$root/.ci" "$tmp/tree/"
  : >"$tmp/called"
}
run_ci() {
  status=0
  (cd "$tmp/tree" && PATH="$tmp/bin:$PATH" bash .ci/run) >"$tmp/out" 2>&1 </dev/null || status=$?
}

# One case of the steps: .ci/run with the sed EDIT made to its steps.sh (none: as it is), and
# how it must end: "red" or "goes" (past the check, to its first step).
steps_row() {
  [ "$selected" = steps ] || return 0
  rows=$((rows + 1))
  local expected=$1 edit=$2 what="steps.sh ${2:-as it is}"
  fresh_tree
  if [ -n "$edit" ]; then
    cp "$tmp/tree/scripts/lib/steps.sh" "$tmp/steps.before"
    sed -i "$edit" "$tmp/tree/scripts/lib/steps.sh"
    ! cmp -s "$tmp/steps.before" "$tmp/tree/scripts/lib/steps.sh" || fail "$what: the edit changed nothing"
  fi
  run_ci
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

steps_row goes ""
# Its end exits 0 whatever the failure; a step no longer waits for what it ran.
steps_row red 's/exit "\$status"/exit 0/'
steps_row red '/^  wait "\$!"$/d'

# One case of the play command, which a stand-in game takes the place of: it says it reached the
# menu (MENU true) or not, and once closed (or at once, without a menu) it ends with STATUS.
# .ci/run must pass it ("goes": it says so and goes on to its next step) or fail at once
# ("red": status 1 and the reason, nothing after it run).
play_row() {
  [ "$selected" = play ] || return 0
  rows=$((rows + 1))
  local expected=$1 menu=$2 game_status=$3 what="a game that reached its menu: $2, ended with status $3"
  fresh_tree
  cat >"$tmp/tree/scripts/play" <<EOF2
#!/bin/sh
if $menu; then
  echo 'ready, steady, go!'
  for _ in \$(seq 300); do [ ! -e "$tmp/closed" ] || exit $game_status; sleep 0.1; done
  exit 99
fi
exit $game_status
EOF2
  run_ci
  if [ "$expected" = red ]; then
    [ "$status" -eq 1 ] || fail "$what: .ci/run ended with status $status, not 1"
    grep -qxF "scripts/play: the game did not reach its menu and quit cleanly (menu reached: $menu, status: $game_status)" \
      "$tmp/out" || fail "$what: .ci/run did not say why"
    ! grep -q 'quit with status 0' "$tmp/out" || fail "$what: .ci/run passed the play command"
  else
    grep -qxF "scripts/play: built, reached the menu and quit with status 0" "$tmp/out" ||
      fail "$what: .ci/run did not pass the play command"
    [ -e "$tmp/closed" ] || fail "$what: .ci/run did not close the game with Alt+F4"
  fi
  end_case
}

play_row goes true 0
play_row red true 3
play_row red false 0

[ "$rows" -gt 0 ] || { echo "FAILED: no rows of $selected" >&2; exit 1; }
[ "$failures" -eq 0 ] || exit 1
echo ".ci/run: $selected: a failure that would pass ends it with status 1"
