#!/usr/bin/env bash
# The script tests' scratch folder (case_checks.sh) lies in TMPDIR where the ordinary user may
# enter it, so that what a cut run leaves goes with the test command's own TMPDIR. Run by root,
# whose TMPDIR is often a folder only root may enter (a login's own of mode 0700, or one in a
# home of that mode), it lies in /tmp where that user may not enter TMPDIR. Either way that user
# enters it once a test opens it to all, it is gone when the test ends, and TMPDIR is left as it
# was.
#   tests/scripts/scratch_test.sh SOURCE_DIR
set -euo pipefail
root=$1
subject="a script test"
source "$root/tests/scripts/case_checks.sh"
chmod 755 "$tmp"
mkdir -m 755 "$tmp/open"
mkdir -m 700 "$tmp/private"
mkdir -m 755 "$tmp/private/open"

# scratch_in GIVEN PARENT: a script test started with TMPDIR=GIVEN makes its scratch folder in
# PARENT run by root, in GIVEN run by any other user.
scratch_in() {
  local given=$1 parent=$2 made
  [ "$EUID" -eq 0 ] || parent=$given
  # The folder a script test makes, opened as setup's test opens it: named where the ordinary
  # user may enter it.
  made=$(TMPDIR=$given bash -c 'root=$1 && source "$root/tests/scripts/case_checks.sh" && chmod 755 "$tmp" &&
    ordinary_user_enters "$tmp" && echo "$tmp"' _ "$root" 2>"$tmp/out") ||
    fail "TMPDIR $given: no scratch folder the ordinary user may enter"
  [ "${made%/*}" = "$parent" ] || fail "TMPDIR $given: the scratch folder is \"$made\", not one in $parent"
  [ -z "$made" ] || [ ! -e "$made" ] || fail "TMPDIR $given: left $made"
  end_case
}

scratch_in "$tmp/open" "$tmp/open"
scratch_in "$tmp/private" /tmp
scratch_in "$tmp/private/open" /tmp
[ "$(stat -c %a "$tmp/private")" = 700 ] || fail "left $tmp/private with mode $(stat -c %a "$tmp/private")"
left=$(find "$tmp/open" "$tmp/private/open" -mindepth 1)
[ -z "$left" ] || fail "left $left"
end_case

[ "$failures" -eq 0 ] || exit 1
echo "the script tests' scratch folder is one the ordinary user may enter, in TMPDIR where that user may enter it"
