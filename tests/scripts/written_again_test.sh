#!/usr/bin/env bash
# CI's .ci/written-again on a scratch build folder, with a stand-in `cmake` as the build: it
# removes a shipped filter and map (not one the player edited) before the build, and passes
# only when the build writes both back as recorded and changes nothing else; otherwise it fails
# naming each file that did not come back as recorded, or that the build changed, and leaves
# the removed files as they were. Cut short by a signal during the build, it ends the build,
# puts them back as well and ends with that signal's status.
#   tests/scripts/written_again_test.sh SOURCE_DIR PART
# PART picks the cases of a build that ends (build) or of a build cut short (signals): each a
# test of its own of a few seconds.
set -euo pipefail
root=$1
selected=$2
case $selected in
  build | signals) ;;
  *) echo "FAILED: no part $selected" >&2; exit 1 ;;
esac
script=$root/.ci/written-again

subject=written-again
source "$root/tests/scripts/case_checks.sh"

# The shipped files, as the generator wrote them, with their sizes and 64-bit FNV-1a hashes
# (computed once, apart from the script, and written here).
shipped=$tmp/shipped
mkdir -p "$shipped/filters" "$shipped/maps" "$shipped/sfx"
printf '#Maps\nKeep\n' >"$shipped/filters/Edited.txt"        # d1e539a4a483a436, 11 bytes
printf '#Maps\nMeadow\n' >"$shipped/filters/Gentle.txt"      # 3edffec15b7ad66e, 13 bytes
printf 'a map of Meadow\n' >"$shipped/maps/Hopbrawl_Meadow.map" # 40565b97ee108c46, 16 bytes
printf 'a sound\n' >"$shipped/sfx/jump.wav"                  # 0b8b225c1e7f5cc3, 8 bytes
filter=filters/Gentle.txt
map=maps/Hopbrawl_Meadow.map

builds=0
# A fresh build folder, with a space in its path: the shipped files, the first filter of the
# record edited by the player since (to the same size: only its hash tells it is no longer the
# shipped one, to remove), the record, and an options file. A copy of it as made goes to
# $build.pristine. Sets `build`.
make_build() {
  build="$tmp/build $((++builds))"
  mkdir -p "$build"
  cp -R "$shipped" "$build/data"
  printf '#Maps\nKept\n' >"$build/data/filters/Edited.txt"
  {
    echo "# hopbrawl-contentgen: the files of its last generation (hash, size, path)"
    echo "d1e539a4a483a436 11 filters/Edited.txt"
    echo "3edffec15b7ad66e 13 filters/Gentle.txt"
    echo "40565b97ee108c46 16 maps/Hopbrawl_Meadow.map"
    echo "0b8b225c1e7f5cc3 8 sfx/jump.wav"
  } >"$build/data/.generated"
  printf 'options' >"$build/.rvk.options.bin"
  cp -pR "$build" "$build.pristine"
}

# The stand-in build: it writes down which of the two files were there when it ran, then runs
# BUILD_DOES in the build folder, where `write_back PATH` writes data/PATH as shipped.
mkdir "$tmp/bin"
cat >"$tmp/bin/cmake" <<EOF
#!/bin/sh
[ "\$1" = --build ] && [ -d "\$2" ] || { echo "stand-in cmake: asked for \$*"; exit 1; }
case " \$* " in *" --target "*" content "*) ;; *) echo "stand-in cmake: no content target in \$*"; exit 1 ;; esac
cd "\$2" || exit 1
for path in $filter $map; do [ -e "data/\$path" ] && echo "\$path" >>"$tmp/there"; done
write_back() { cp "$shipped/\$1" "data/\$1"; }
eval "\$BUILD_DOES"
EOF
chmod 755 "$tmp/bin/cmake"

# One case: a build that does BUILD_DOES; written-again must end with `expected` and, when it
# fails, name every string after the third argument.
check_build() {
  local expected=$1 what=$2 does=$3
  shift 3
  make_build
  : >"$tmp/there"
  status=0
  (cd "$tmp" && PATH="$tmp/bin:$PATH" BUILD_DOES=$does bash "$script" "$build") >"$tmp/out" 2>&1 || status=$?
  [ "$status" -eq "$expected" ] || fail "$what: written-again ended with status $status, not $expected"
  [ ! -s "$tmp/there" ] || fail "$what: still there when the build ran: $(paste -sd ' ' "$tmp/there")"
  local named
  for named in "$@"; do
    grep -qF -- "$named" "$tmp/out" || fail "$what: written-again did not say: $named"
  done
  if [ "$expected" -eq 0 ]; then
    grep -qF "wrote data/$filter and data/$map again" "$tmp/out" || fail "$what: written-again did not name both"
  else
    ! grep -q "again as recorded" "$tmp/out" || fail "$what: written-again said they were written again"
  fi
}

if [ "$selected" = build ]; then
  check_build 0 "both written back" "write_back $filter; write_back $map"
  diff -r "$build.pristine" "$build" >&2 || fail "both written back: the build folder is not as it was"
  end_case

  check_build 1 "nothing written back" ":" \
    "data/$filter did not come back" "data/$map did not come back"
  diff -r "$build.pristine" "$build" >&2 || fail "nothing written back: the removed files were not put back"
  end_case

  # Other bytes of the same size (only the hash tells), and of another size.
  check_build 1 "written back with other bytes" \
    "printf '#Maps\nTundra\n' >data/$filter; printf 'another map\n' >data/$map" \
    "data/$filter came back with FNV-1a hash aa725c4a65bd663d, not the 3edffec15b7ad66e of the record" \
    "data/$map came back with 12 bytes, not the 16 of the record"
  diff -r "$build.pristine" "$build" >&2 || fail "written back with other bytes: the shipped files were not put back"
  end_case

  check_build 1 "both written back, and another file of data/ changed" \
    "write_back $filter; write_back $map; printf 'x' >>data/sfx/jump.wav" \
    "the build changed other files" "data/sfx/jump.wav"
  end_case

  check_build 1 "both written back, and the options file changed" \
    "write_back $filter; write_back $map; printf 'x' >>.rvk.options.bin" \
    "the build changed other files" ".rvk.options.bin"
  end_case
fi

# Cut short during its build: Ctrl+C (SIGINT to the whole process group, the build with it),
# SIGTERM and SIGHUP to the group, and SIGTERM to the script alone, which ends the build first.
# And SIGTERM to the script alone during a build that takes no notice of it and goes on writing
# the filter until it is killed: the files go back only once the build has ended. Each time the
# build has ended with it, both files are back byte for byte with their times, written-again's
# scratch folder is gone and it ends with the signal's status. The stand-in build goes on for at
# most 60 s.
source "$root/tests/support/within.sh"
ended() { ! kill -0 "$1" 2>/dev/null; }
# (a process nobody has collected yet, a zombie, has ended too)
build_ended() {
  local fields
  IFS= read -r fields 2>/dev/null <"/proc/$1/stat" || return 0
  fields=${fields##*) }
  [ "${fields%% *}" = Z ]
}
blocks="echo \$\$ >'$tmp/build.pid'; touch '$tmp/building'; end=\$((\$(date +%s) + 60))
  while [ \$(date +%s) -lt \$end ]; do sleep 0.1; done"
cuts=("INT group 130" "TERM group 143" "HUP group 129" "TERM alone 143" "TERM stubborn 143")
stubborn="trap '' TERM; echo \$\$ >'$tmp/build.pid'; touch '$tmp/building'; end=\$((\$(date +%s) + 60))
  while [ \$(date +%s) -lt \$end ]; do printf 'half' >data/$filter; sleep 0.5; done"
[ "$selected" = signals ] || cuts=()
for cut in ${cuts[@]+"${cuts[@]}"}; do
  read -r signal whom expected <<<"$cut"
  what="SIG$signal to the $([ "$whom" = group ] && echo "process group" || echo "script alone") during the build"
  does=$blocks
  [ "$whom" != stubborn ] || { does=$stubborn && what="$what, which takes no notice of it"; }
  make_build
  rm -rf "$tmp/building" "$tmp/build.pid" "$tmp/scratch"
  mkdir "$tmp/scratch"
  # A process group of its own, as a command started from a terminal has (setsid, not being a
  # group leader here, makes it in place), with the signals at their default action: a command
  # started in the background of a script has SIGINT ignored.
  PATH="$tmp/bin:$PATH" BUILD_DOES=$does TMPDIR="$tmp/scratch" setsid env --default-signal=INT,TERM,HUP \
    bash "$script" "$build" >"$tmp/out" 2>&1 &
  pid=$!
  if ! within 60 test -e "$tmp/building"; then
    fail "$what: the build did not start"
  elif [ "$whom" = group ]; then
    kill -s "$signal" -- "-$pid"
  else
    kill -s "$signal" "$pid"
  fi
  # (bash's note of a job a signal ended is not this test's output)
  within 60 ended "$pid" 2>/dev/null || { fail "$what: written-again did not end"; kill -s KILL -- "-$pid"; }
  status=0
  wait "$pid" 2>/dev/null || status=$?
  [ "$status" -eq "$expected" ] || fail "$what: written-again ended with status $status, not $expected"
  build_ended "$(cat "$tmp/build.pid")" || { fail "$what: the build still runs"; kill -s KILL "$(cat "$tmp/build.pid")"; }
  diff -r "$build.pristine" "$build" >&2 || fail "$what: the build folder is not as it was"
  for path in $filter $map; do
    [ "$(stat -c %y "$build/data/$path" 2>&1)" = "$(stat -c %y "$build.pristine/data/$path")" ] ||
      fail "$what: data/$path was not put back with its time"
  done
  [ -z "$(ls -A "$tmp/scratch")" ] || fail "$what: left $(ls -A "$tmp/scratch") in its scratch folder"
  end_case
done

[ "$failures" -eq 0 ] || exit 1
echo ".ci/written-again passes when the build writes the removed filter and map back as recorded, fails naming what it did not, or what else it changed, and puts them back when a signal cuts it short"
