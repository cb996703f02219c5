# Sourced by the commands that configure or build a build folder, never run: a build folder is
# of one kind, and a command refuses a folder configured for another before it installs or
# configures anything, leaving that folder's cache as it was. usage.sh comes first (refuse).
#
# The kinds, by the folder's CMakeCache.txt as a configure reads it (cache_entries.cmake, run by
# cmake, which changes nothing: an entry of any type counts, INTERNAL and untyped ones too) and
# each setting as CMake's if() reads it: "fuzz" where HOPBRAWL_FUZZ is on, else "sanitizer" where
# HOPBRAWL_SANITIZE is, "handheld" where HOPBRAWL_HANDHELD is, "sanitizer+handheld" where both
# are, else "play/test" (a folder without a cache too). A command's settings (-DNAME=VALUE, in
# any form CMake takes) apply over the cache: the kind it makes there. A cache that cannot be
# read, or read without cmake, is refused with the reason, and so is one CMake reports an error
# in (a line it cannot parse), in CMake's words: a configure would fail on it, having written the
# cache anew without that line.
#
# need_build_kind GIVEN DIR KINDS OWN [SETTING...]: refuses DIR, named GIVEN as the user gave it,
#   when its cache is of another kind than the command makes there with SETTINGs, or when that
#   kind is none of KINDS (the command's kinds, such as "play/test sanitizer handheld"). OWN
#   names the command's own folder; empty, the folder CI gives the kind it makes.
# cmake_setting ARG: whether ARG is a -D setting as CMake reads it, "-D NAME=VALUE" and
#   -D"NAME":TYPE=VALUE among them; its name and value in cmake_name and cmake_value.

build_kind_reader=${BASH_SOURCE[0]%/*}/cache_entries.cmake

# An entry as CMake reads it from -D: NAME[:TYPE]=VALUE, NAME in double quotes or not; the value
# without its trailing blanks and then without single quotes around it. (The settings are read
# here, not by cmake, since a command checks them before it installs anything, cmake among it.)
cmake_entry() {
  local quoted_typed='^"([^"]*)":([^=]*)=(.*)$' typed='^([^=:]*):([^=]*)=(.*)$'
  local quoted='^"([^"]*)"=(.*)$' plain='^([^=]*)=(.*)$' trimmed=$'^(.*[^\r\t ])[\r\t ]*$'
  if [[ $1 =~ $quoted_typed ]] || [[ $1 =~ $typed ]]; then
    cmake_name=${BASH_REMATCH[1]}
    cmake_value=${BASH_REMATCH[3]}
  elif [[ $1 =~ $quoted ]] || [[ $1 =~ $plain ]]; then
    cmake_name=${BASH_REMATCH[1]}
    cmake_value=${BASH_REMATCH[2]}
  else
    return 1
  fi
  [[ ! $cmake_value =~ $trimmed ]] || cmake_value=${BASH_REMATCH[1]}
  if [ ${#cmake_value} -ge 2 ] && [[ $cmake_value == \'*\' ]]; then
    cmake_value=${cmake_value:1:-1}
  fi
}

# CMake drops one "=" and then one space after the -D.
cmake_setting() {
  local entry
  [[ $1 == -D* ]] || return 1
  entry=${1#-D}
  entry=${entry#=}
  cmake_entry "${entry# }"
}

# Whether if(NAME) holds in CMake for a variable NAME of this value: any but a false constant.
cmake_on() {
  case ${1^^} in
    "" | 0 | OFF | NO | FALSE | N | IGNORE | NOTFOUND) return 1 ;;
  esac
  [[ $1 != *-NOTFOUND ]]
}

# build_kind_of GIVEN DIR [SETTING...]: the kind of DIR's cache in cache_kind ("" without one),
# and the kind with the SETTINGs over it in build_kind. Refuses a cache it cannot read.
build_kind_of() {
  local -A on=()
  local given=$1 line why listing
  cache_kind=""
  shift
  if ! why=$({ : <"$1/CMakeCache.txt"; } 2>&1); then
    # None there, or DIR no folder (CMake says so as it configures): a new build. Any other
    # reason, bash names after the file ("...: Permission denied").
    case $why in
      *": No such file or directory" | *": Not a directory") ;;
      *) refuse "cannot read \"$given\"'s CMakeCache.txt: ${why##*: }" ;;
    esac
  else
    command -v cmake >/dev/null ||
      refuse "\"$given\" has a CMakeCache.txt, and reading it takes cmake, which is not installed (scripts/setup installs it)"
    # CMake's cache reader says what it finds wrong on its error output, and goes on: `cmake -N`
    # loads the cache as a configure does, and changes nothing.
    why=$(cmake -N -B "$1" 2>&1 >/dev/null) || refuse "cmake could not read \"$given\"'s CMakeCache.txt"
    while IFS= read -r line; do
      [[ $line != "CMake Error: "* ]] ||
        refuse "cmake reports an error in \"$given\"'s CMakeCache.txt: ${line#CMake Error: }"
    done <<<"$why"
    listing=$(cmake -DCACHE_FILE="$1/CMakeCache.txt" -P "$build_kind_reader" 2>/dev/null) ||
      refuse "cmake could not read \"$given\"'s CMakeCache.txt"
    # Each entry as "-- NAME=VALUE", with CMake's quotes, blanks and single quotes undone.
    while IFS= read -r line; do
      [[ $line =~ ^"-- "(HOPBRAWL_FUZZ|HOPBRAWL_SANITIZE|HOPBRAWL_HANDHELD)=(.*)$ ]] || continue
      on[${BASH_REMATCH[1]}]=${BASH_REMATCH[2]}
    done <<<"$listing"
    build_kind_from on
    cache_kind=$build_kind
  fi
  shift
  for line in "$@"; do
    cmake_setting "$line" || continue
    case $cmake_name in
      HOPBRAWL_FUZZ | HOPBRAWL_SANITIZE | HOPBRAWL_HANDHELD) on[$cmake_name]=$cmake_value ;;
    esac
  done
  build_kind_from on
}

# build_kind_from ARRAY: the kind the three settings of the associative ARRAY make.
build_kind_from() {
  local -n settings=$1
  build_kind=""
  if cmake_on "${settings[HOPBRAWL_FUZZ]-}"; then
    build_kind=fuzz
    return 0
  fi
  ! cmake_on "${settings[HOPBRAWL_SANITIZE]-}" || build_kind=sanitizer
  ! cmake_on "${settings[HOPBRAWL_HANDHELD]-}" || build_kind+=${build_kind:++}handheld
  build_kind=${build_kind:-play/test}
}

need_build_kind() {
  local given=$1 dir=$2 kinds=$3 own=$4 want="" kind
  shift 4
  build_kind_of "$given" "$dir" "$@"
  if [[ " $kinds " == *" $build_kind "* ]]; then
    [ -n "$cache_kind" ] && [ "$cache_kind" != "$build_kind" ] || return 0
    want=$build_kind
  else
    for kind in $kinds; do want+="${want:+, }$kind"; done
    [[ $want != *", "* ]] || want="${want%, *} or ${want##*, }"
  fi
  if [ -z "$own" ]; then
    case $want in
      sanitizer*) own=build-sanitize/ ;;
      handheld*) own=build-handheld/ ;;
      fuzz*) own=build-fuzz/ ;;
      *) own=build/ ;;
    esac
  fi
  if [ -n "$cache_kind" ]; then
    refuse "\"$given\" is a $cache_kind build folder (its CMakeCache.txt says so), and $usage_name makes a $want build (its own folder: $own)"
  fi
  refuse "these settings make a $build_kind build, and $usage_name makes a $want build (its own folder: $own)"
}
