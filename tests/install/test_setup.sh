# shellcheck shell=bash
# The common start of the install tests, sourced in strict mode with the test's own arguments
# BUILD_DIR WORK_DIR VERSION: the arguments by name, the application id, fail(), and an empty
# work folder.
# shellcheck disable=SC2034  # the sourcing test reads them
build=$1 work=$2 version=$3
id=org.morvane.Morvane

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

rm -rf "$work"
mkdir -p "$work"
