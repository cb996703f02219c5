# Sourced by the CI scripts. inventory BUILD_DIR: every file of BUILD_DIR's data/ and its
# options file, with its sha256, in a fixed order: what the player has there. The generator's
# record of what it wrote (data/.generated) is its own and left out.
inventory() {
  (cd "$1" && {
    find data -type f ! -path data/.generated -print0
    find . -maxdepth 1 -name .rvk.options.bin -type f -printf '%P\0'
  } | LC_ALL=C sort -z | xargs -0 -r sha256sum)
}
