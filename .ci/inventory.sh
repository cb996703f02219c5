# Sourced by the CI scripts. inventory BUILD_DIR: every file of BUILD_DIR's data/ and its
# options file, with its sha256, in a fixed order: what the player has there. The generator's
# record of what it wrote (data/.generated) is its own and left out.
inventory() {
  (cd "$1" && {
    find data -type f ! -path data/.generated -print0
    find . -maxdepth 1 -name .rvk.options.bin -type f -printf '%P\0'
  } | LC_ALL=C sort -z | xargs -0 -r sha256sum)
}

# fnv1a_hash FILE...: each file's 64-bit FNV-1a hash, a line each, as the generator's record
# writes it. The product is taken in 32-bit halves, so that no step needs more than 42 bits
# whatever the perl.
fnv1a_hash() {
  perl -e '
    for my $name (@ARGV) {
      open(my $in, "<:raw", $name) or die "cannot read $name: $!\n";
      my $bytes = do { local $/; <$in> } // "";
      my ($hi, $lo) = (0xcbf29ce4, 0x84222325);
      for my $byte (unpack "C*", $bytes) {
        $lo ^= $byte;
        # The prime is 2^40 + 0x1b3.
        my $low = $lo * 0x1b3;
        $hi = ($hi * 0x1b3 + ($low >> 32) + ($lo << 8)) & 0xffffffff;
        $lo = $low & 0xffffffff;
      }
      printf "%08x%08x\n", $hi, $lo;
    }' "$@"
}

# as_generated DATA_DIR PATH: whether DATA_DIR/PATH, a plain file, is as the generator's record
# (DATA_DIR/.generated) gives it: its line there, "hash size path", fits its bytes. One the
# generator did not write, or one changed since, is somebody else's.
as_generated() {
  [ -f "$1/.generated" ] && [ -f "$1/$2" ] &&
    grep -qxF -- "$(fnv1a_hash "$1/$2") $(wc -c <"$1/$2") $2" "$1/.generated"
}
