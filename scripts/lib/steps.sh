# Sourced by the commands that start processes, never run: however such a command ends (its
# own end, a failure, SIGINT, SIGTERM or SIGHUP), every process it started ends with it, and
# what it made outside the checkout goes. Sourcing it installs the traps; usage.sh comes first
# (usage_name names the command in its "interrupted" line).
#
# step COMMAND...: runs COMMAND (a program or a function of the command) and returns its status.
#   Bash keeps a signal's trap waiting while a child runs in the foreground, so a step runs in
#   the background and the command waits for it, which a trapped signal cuts short at once.
# helper [-s SIGNAL] COMMAND...: starts COMMAND beside the command, to run until the command ends
#   it (an X server, the fuzz targets); its process number in helper_pid. With -s, SIGNAL is the
#   one that ends it, sent whatever signal the command got: the X server reads SIGHUP as "reset"
#   and goes on.
# end_helper PID: ends the helper PID before the command ends, with every process below it, as
#   the end does (SIGTERM).
# own_tmpdir: the programs the command runs from here on keep their temporary files (TMPDIR) in
#   a folder of the command's own, removed at its end with whatever one cut short left there. It
#   is made in the TMPDIR the command was given, a relative one taken from the folder the command
#   was started in, and in /tmp where that is unset, empty or no folder one can be made in (as
#   mktemp takes an unset one), or one the ordinary user (ordinary_user.sh) may not enter: the
#   tests hand folders in it to that user. Its name is absolute, since the programs run in
#   folders of their own, and exported, whether the command was given a TMPDIR or not.
# at_end COMMAND...: COMMAND runs as the command ends, once everything it started has ended,
#   the last registered first: a scratch folder, a throw-away user. Register each the moment
#   it is there.
#
# Ending: the processes below the command are found through /proc and stopped, the search
# repeated until no new one appears (so that none forks away meanwhile), then sent the signal
# the command got (SIGTERM on its own end or a failure; a helper's own, where it has one) and
# continued, given a few seconds by the clock and killed if still there. A command run as a step
# of another (scripts/play under .ci/run, scripts/test under runuser) gets that signal too and
# ends its own steps first: the deeper a command is nested, the less it waits, so that it is
# done before the one above it stops waiting. Then the at_end commands run; interrupted, the command says so on stderr in
# one line and ends by the signal itself (its status 128 + its number), never with a failure
# message of the step it was in.
# NOTE: steps stay in the command's session and process group, so that sudo may ask for a
# password on the terminal, and Ctrl+C there reaches every process at once as it always did.
source "${BASH_SOURCE[0]%/*}/ordinary_user.sh"
steps_depth=${HOPBRAWL_STEPS_DEPTH:-0}
[[ $steps_depth =~ ^[0-9]{1,3}$ ]] || steps_depth=0
export HOPBRAWL_STEPS_DEPTH=$((steps_depth + 1))
steps_at_end=()
steps_started_in=$PWD
declare -A steps_signal_of=() # a helper's own signal, by its "PID:START"

# A process started in the background of a script may start with SIGINT and SIGQUIT ignored:
# a step gets the default back, so that what it runs (a test that sends the game SIGINT too)
# has it. A program replaces the shell in between, so that its number is the step's.
steps_run() {
  trap - INT QUIT
  if declare -F "$1" >/dev/null; then "$@"; else exec "$@"; fi
}

step() {
  # (a command started with its input closed, as CI starts .ci/run, has none to keep)
  if { : <&0; } 2>/dev/null; then
    steps_run "$@" <&0 &
  else
    steps_run "$@" &
  fi
  wait "$!"
}

helper() {
  local signal=""
  if [ "$1" = -s ]; then
    signal=$2
    shift 2
  fi
  steps_run "$@" &
  helper_pid=$!
  [ -z "$signal" ] || steps_signal_of[$helper_pid:$(steps_start_of "$helper_pid")]=$signal
}

end_helper() {
  steps_end_tree TERM "$1"
}

at_end() {
  steps_at_end+=("$(printf '%q ' "$@")")
}

own_tmpdir() {
  local parent=${TMPDIR:-/tmp} dir
  [[ $parent == /* ]] || parent=$steps_started_in/$parent
  ordinary_user_enters "$parent" || parent=/tmp
  dir=$(mktemp -d -p "$parent" 2>/dev/null) || dir=$(mktemp -d -p /tmp)
  at_end rm -rf "$dir"
  # Open to all, sticky, as /tmp is: a test that runs a program as another user (the options
  # file of a user who may not read it) hands it this TMPDIR too.
  chmod 1777 "$dir"
  export TMPDIR=$dir
}

# steps_find_tree ROOT: ROOT, unless it is this shell, and the processes below it, as
# "PID:START" words (START, the start time, tells a process from a later one given the same
# number) in steps_tree. Read with builtins only, so that the search starts nothing that it
# would then find.
steps_find_tree() {
  local stat fields pid queue
  local -A children=() start=()
  for stat in /proc/[0-9]*/stat; do
    IFS= read -r fields 2>/dev/null <"$stat" || continue
    pid=${fields%% *}
    # The name in parentheses may hold spaces and parentheses itself: the fields follow the
    # last ") ", state, parent, ... and the start time as the 20th (words of digits, no pattern).
    fields=(${fields##*) })
    children[${fields[1]}]+=" $pid"
    start[$pid]=${fields[19]}
  done
  steps_tree=()
  [ "$1" = $$ ] || [ -z "${start[$1]-}" ] || steps_tree=("$1:${start[$1]}")
  queue=("$1")
  while [ ${#queue[@]} -gt 0 ]; do
    for pid in ${children[${queue[0]}]-}; do
      steps_tree+=("$pid:${start[$pid]}")
      queue+=("$pid")
    done
    queue=("${queue[@]:1}")
  done
}

# The start time of the process PID (as steps_find_tree reads it).
steps_start_of() {
  local fields
  IFS= read -r fields 2>/dev/null <"/proc/$1/stat" || return 0
  fields=(${fields##*) })
  echo "${fields[19]}"
}

# Whether the process PID:START is still there and running (a zombie has ended).
steps_running() {
  local fields
  IFS= read -r fields 2>/dev/null <"/proc/${1%:*}/stat" || return 1
  fields=(${fields##*) })
  [ "${fields[0]}" != Z ] && [ "${fields[19]}" = "${1#*:}" ]
}

# steps_end_tree SIGNAL ROOT: ends the processes of steps_find_tree ROOT, as told above.
steps_end_tree() {
  local -A seen=()
  local all=() process new
  while :; do
    steps_find_tree "$2"
    new=false
    for process in ${steps_tree[@]+"${steps_tree[@]}"}; do
      [ -z "${seen[$process]-}" ] || continue
      seen[$process]=1
      all+=("$process")
      new=true
      kill -s STOP "${process%:*}" 2>/dev/null
    done
    $new || break
  done
  [ ${#all[@]} -gt 0 ] || return 0
  # Errors are nobody's business here: a process may have ended, or be another user's (sudo).
  for process in "${all[@]}"; do kill -s "${steps_signal_of[$process]:-$1}" "${process%:*}" 2>/dev/null; done
  for process in "${all[@]}"; do kill -s CONT "${process%:*}" 2>/dev/null; done
  steps_wait_for $((steps_depth < 3 ? 9 - 3 * steps_depth : 2)) "${all[@]}"
  [ ${#steps_left[@]} -gt 0 ] || return 0
  for process in "${steps_left[@]}"; do kill -s KILL "${process%:*}" 2>/dev/null; done
  # A killed process may take a moment to go (a write of its own in flight): the clean-ups
  # that follow may put back what it was writing.
  steps_wait_for 2 "${steps_left[@]}"
}

# steps_wait_for SECONDS PID:START...: waits, SECONDS at most by the clock, until none of them
# runs; those that still do in steps_left.
steps_wait_for() {
  local until=$((SECONDS + $1)) process
  shift
  while :; do
    steps_left=()
    for process in "$@"; do
      ! steps_running "$process" || steps_left+=("$process")
    done
    [ ${#steps_left[@]} -gt 0 ] && [ "$SECONDS" -lt "$until" ] || return 0
    # The system's sleep, whatever PATH holds; it has ended before the next look.
    command -p sleep 0.1
  done
}

steps_run_at_end() {
  local i
  for ((i = ${#steps_at_end[@]} - 1; i >= 0; i--)); do
    eval "${steps_at_end[i]}"
  done
}

# The end, by SIGNAL or (none given) by the command's own exit with its status.
steps_end() {
  local status=$? signal=${1-}
  set +e
  # A second signal does not cut the clean-up short.
  trap '' INT TERM HUP
  steps_end_tree "${signal:-TERM}" $$
  steps_run_at_end
  [ -n "$signal" ] || exit "$status"
  echo "$usage_name: interrupted by SIG$signal" >&2
  trap - "$signal" EXIT
  kill -s "$signal" $$
  exit $((128 + $(kill -l "$signal")))
}

trap steps_end EXIT
trap 'steps_end INT' INT
trap 'steps_end TERM' TERM
trap 'steps_end HUP' HUP
