#!/usr/bin/env bash
# scripts/setup, run by an ordinary user who lacks a package: without sudo it names the package
# and the command to run as root and fails, before anything would be built; with sudo it
# installs through it as before. With nothing missing it does nothing and says nothing. A
# word that apt would read as more than one package's name is refused, sudo or not.
#   tests/scripts/setup_test.sh SOURCE_DIR PART
# PART picks the cases, a CTest test each (a case runs the script a few times): "sudo" (with and
# without sudo, and nothing missing) or "words" (the words apt reads as more than a name).
set -euo pipefail
root=$1
part=$2
case $part in
  sudo | words) ;;
  *) echo "FAILED: no part \"$part\" (sudo, words)" >&2; exit 2 ;;
esac
source "$root/tests/scripts/case_checks.sh"
# The user must be able to read the script, wherever the checkout lies (below /root, a home
# only its owner may enter): it runs from a copy in a folder anyone may read, beside the copy
# of the library it reads.
chmod 755 "$tmp"
install -m 755 "$root/scripts/setup" "$tmp/setup"
install -m 644 -D "$root/scripts/lib/usage.sh" "$tmp/lib/usage.sh"
cd "$tmp"

# A PATH of exactly the commands the script runs, so that no sudo is on it whether or not
# the machine has one.
mkdir -m 755 "$tmp/bin"
for command in bash dirname dpkg-query grep id sed; do
  ln -s "$(command -v "$command")" "$tmp/bin/$command"
done
# A stand-in apt-cache with lists of a few packages: like apt's, it reads a word that names
# none of them as a regular expression and shows every package that word matches.
cat >"$tmp/bin/apt-cache" <<'STANDIN'
#!/bin/bash
word=${!#}
known=(hopbrawl-test-package g++ valgrind xdotool foobar lib-dev)
for name in "${known[@]}"; do [ "$name" != "$word" ] || { echo "Package: $name"; exit 0; }; done
found=false
for name in "${known[@]}"; do [[ ! $name =~ $word ]] || { echo "Package: $name"; found=true; }; done
$found || { echo "E: No packages found" >&2; exit 100; }
STANDIN
chmod 755 "$tmp/bin/apt-cache"
# A stand-in sudo, for the user who has one: it only tells what it was asked to run.
mkdir -m 755 "$tmp/sudo-bin"
printf '#!/bin/sh\necho "sudo ran: $*"\n' >"$tmp/sudo-bin/sudo"
chmod 755 "$tmp/sudo-bin/sudo"

# Runs the copy of the script as an ordinary user (nobody, when the tests run as root) with
# PATH set to $1; its output goes to $tmp/out, and its status to `status`.
run_setup() {
  local path=$1
  shift
  status=0
  as_ordinary_user env PATH="$path" "$tmp/setup" "$@" >"$tmp/out" 2>&1 </dev/null || status=$?
}

subject=setup

package=hopbrawl-test-package

mkdir -m 755 "$tmp/none-bin"
printf '#!/bin/sh\nexit 1\n' >"$tmp/none-bin/dpkg-query"
chmod 755 "$tmp/none-bin/dpkg-query"

if [ "$part" = sudo ]; then
# No sudo: the missing package and the root command are named, and the script fails.
run_setup "$tmp/bin" "$package"
[ "$status" -ne 0 ] || fail "without sudo, setup ended with status 0"
grep -q "command not found" "$tmp/out" && fail "without sudo, setup ran a command that is not there"
grep -q "^scripts/setup: these packages are missing: .*$package" "$tmp/out" ||
  fail "without sudo, setup did not name $package as missing"
grep -q "Run this as root" "$tmp/out" || fail "without sudo, setup did not say to run the command as root"
grep -qE "^  apt-get update && apt-get install -y --no-install-recommends .*$package" "$tmp/out" ||
  fail "without sudo, setup did not show the install command for $package"
grep -q "^Installing:" "$tmp/out" && fail "without sudo, setup went on to install"
end_case

# With sudo: the update and the install go through it, as before, for names with "+" in them
# as for others. A stand-in (none-bin) tells that nothing is installed, so that each of them is
# missing.
run_setup "$tmp/sudo-bin:$tmp/none-bin:$tmp/bin" "$package" g++ valgrind
[ "$status" -eq 0 ] || fail "with sudo, setup ended with status $status"
grep -q "^sudo ran: apt-get update" "$tmp/out" || fail "with sudo, setup did not update through it"
grep -q "^sudo ran: apt-get install .* $package g++ valgrind$" "$tmp/out" ||
  fail "with sudo, setup did not install $package, g++ and valgrind through it"
grep -q "Run this as root" "$tmp/out" && fail "with sudo, setup still asked for root"
end_case

fi

if [ "$part" = words ]; then
# A word apt-get would read as more than a name (a trailing "-" removes a package, a "."
# makes a regular expression) is refused, named, with the usage below it, and goes to no
# install, with sudo (after the update) or without it (on the lists as they are).
for word in xdotool- lib.dev foo+bar g..; do
  for path in "$tmp/sudo-bin:$tmp/none-bin:$tmp/bin" "$tmp/bin"; do
    run_setup "$path" "$package" "$word"
    [ "$status" -eq 2 ] || fail "setup $word: ended with status $status, not 2"
    grep -qF "scripts/setup: \"$word\" is not exactly the name of a package apt knows" "$tmp/out" ||
      fail "setup $word: did not refuse $word"
    grep -q "^  scripts/setup \[PACKAGE" "$tmp/out" || fail "setup $word: no usage line"
    grep -q "apt-get install" "$tmp/out" && fail "setup $word: went on to an install"
  done
  end_case
done
fi

if [ "$part" = sudo ]; then
# Nothing missing, as on every run after the first: setup ends quietly without sudo or apt-get.
# Stand-ins tell that every package is installed and write down any run of sudo or apt-get.
mkdir -m 755 "$tmp/installed-bin"
printf '#!/bin/sh\nprintf "install ok installed"\n' >"$tmp/installed-bin/dpkg-query"
for command in sudo apt-get; do
  printf '#!/bin/sh\necho "%s $*" >>"%s"\n' "$command" "$tmp/called" >"$tmp/installed-bin/$command"
done
chmod 755 "$tmp/installed-bin"/*
: >"$tmp/called"
chmod 666 "$tmp/called"
run_setup "$tmp/installed-bin:$tmp/bin"
[ "$status" -eq 0 ] || fail "with nothing missing, setup ended with status $status"
[ ! -s "$tmp/out" ] || fail "with nothing missing, setup printed something"
[ ! -s "$tmp/called" ] || fail "with nothing missing, setup ran: $(cat "$tmp/called")"
end_case
fi

[ "$failures" -eq 0 ] || exit 1
echo "scripts/setup names the root command where there is no sudo, uses sudo where there is one, does nothing when nothing is missing, and refuses a word apt reads as more than a name"
