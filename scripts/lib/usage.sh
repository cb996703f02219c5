# Sourced first by every command of the tree, never run: its --help, its usage and its refusals,
# all read from the comment block at the top of the command's own file, so that a line added
# there moves nothing here. The block runs from the second line to the first line that is no
# comment. The usage is each of its lines "#   DIR/COMMAND ..." (three spaces: the command as
# typed from the top of the tree), with the lines below one that are indented further.
#
# usage_name: how the command names itself at the start of each line it prints about its
# arguments, and when it is interrupted (steps.sh). The command sets it after sourcing this.
#
# refuse REASON: "NAME: REASON" and the usage on stderr, status 2.
# show_help [LINE...]: the comment block, then each LINE, on stdout, status 0. A help that
# cannot be written whole (a full disk, a closed output) ends with status 1, bash having said
# why on stderr ("write error: No space left on device").
usage_name=${0##*/}

# usage_lines help|usage: the lines of the block that the help or the usage shows, each without
# its "# " (bash builtins only: a refusal starts no program).
usage_lines() {
  local line first on=false
  {
    read -r line || return 0 # the "#!" line
    while IFS= read -r line && [[ $line == \#* ]]; do
      line=${line#\#}
      line=${line# }
      if [ "$1" = usage ]; then
        if [[ $line == "  "[!\ ]* ]]; then
          first=${line#  }
          first=${first%% *}
          [[ $first == */"${0##*/}" ]] && on=true || on=false
        elif [[ $line != "   "* ]]; then
          on=false
        fi
        $on || continue
      fi
      printf '%s\n' "$line" || return 1
    done
  } <"$0"
}

refuse() {
  {
    printf '%s: %s\n' "$usage_name" "$1"
    usage_lines usage
  } >&2
  exit 2
}

show_help() {
  usage_lines help || exit 1
  [ $# -eq 0 ] || printf '%s\n' "$@" || exit 1
  exit 0
}
