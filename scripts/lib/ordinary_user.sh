# Sourced, never run: the ordinary user that the tests run by root become, so that file
# permissions bind as they do for a player (root reads, writes and enters any folder): user
# nobody, as the test programs become it (tests/support/child_process.cpp). Run by any other
# user, the ordinary user is that user.
#
# as_ordinary_user COMMAND...: runs COMMAND as the ordinary user, with its status.
# ordinary_user_enters DIR: whether the ordinary user may enter the folder DIR, which takes
#   the folders above it too (root's TMPDIR is often one only root may enter: a login's own
#   of mode 0700, or one below /root).
as_ordinary_user() {
  if [ "$EUID" -eq 0 ]; then
    setpriv --reuid=65534 --regid=65534 --clear-groups "$@"
  else
    "$@"
  fi
}

ordinary_user_enters() {
  # (the slash: a folder, not a file)
  as_ordinary_user test -x "$1/" 2>/dev/null
}
