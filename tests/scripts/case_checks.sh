# The checks of the script tests, sourced once `root` names the tree: `tmp` is the test's
# scratch folder, removed when it ends; fail() counts a failed check of the current case,
# end_case() closes the case, showing $tmp/out (what the script under test printed, named by
# $subject) when any of its checks failed. `failures` counts them all.
# The scratch folder lies where the ordinary user (scripts/lib/ordinary_user.sh) may enter it:
# a test runs a script as that user there, or a test command that makes its programs' TMPDIR
# there. So it is made in TMPDIR, or in /tmp where that user may not enter TMPDIR.
source "$root/scripts/lib/ordinary_user.sh"
if ordinary_user_enters "${TMPDIR:-/tmp}"; then
  tmp=$(mktemp -d)
else
  tmp=$(mktemp -d -p /tmp)
fi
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
