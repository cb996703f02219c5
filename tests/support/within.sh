# Sourced by the shell tests that wait for a child process: the wait is bounded by the clock,
# never by a count of tries, so that it holds on a busy machine.
# within SECONDS COMMAND...: COMMAND tried until it succeeds, for at most SECONDS by the clock;
# status 1 when it never did.
within() {
  local until=$((SECONDS + $1))
  shift
  until "$@"; do
    [ "$SECONDS" -lt "$until" ] || return 1
    sleep 0.1
  done
}
