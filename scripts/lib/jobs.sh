# Sourced by the scripts that build, never run: the check of the job counts a user sets to
# leave cores free. usage.sh comes first (refuse: the reason, the usage, status 2).
#
# need_jobs NAME...: the first of the variables NAME... that is set and not empty is the count
# the script builds or tests with (all empty: every core, or the script's default). It must be
# a whole number from 1 to 65536, in digits: CMake turns any other into its whole usage text
# (or rejects it past its int range), and make, the build tool CMake picks, hangs past 65537,
# where its job server's pipe of 64 KiB is full.
need_jobs() {
  local name value
  for name in "$@"; do
    value=${!name-}
    [ -n "$value" ] || continue
    if ! [[ $value =~ ^[1-9][0-9]{0,4}$ ]] || [ "$value" -gt 65536 ]; then
      refuse "$name is \"$value\", not a whole number of jobs from 1 to 65536"
    fi
    return 0
  done
}
