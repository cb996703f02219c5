# The checks of the script tests, sourced: `tmp` is the test's scratch folder, removed when
# it ends; fail() counts a failed check of the current case,
# end_case() closes the case, showing $tmp/out (what the script under test printed, named by
# $subject) when any of its checks failed. `failures` counts them all.
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failures=0
case_failures=0
fail() {
  echo "FAILED: $1" >&2
  case_failures=$((case_failures + 1))
}
end_case() {
  if [ "$case_failures" -gt 0 ]; then
    echo "--- what $subject printed:" >&2
    cat "$tmp/out" >&2
  fi
  failures=$((failures + case_failures))
  case_failures=0
}
