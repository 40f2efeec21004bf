#!/bin/sh
# Installs the Debian packages the build and the tests need, only when
# one of them is missing:
#
#   scripts/install-deps.sh        everything ./test.sh needs
#   scripts/install-deps.sh run    only what ./run.sh needs to build the
#                                  compiler and the runtime
#
# clang and its runtime build the fuzz harnesses.
set -e
case ${1:-} in
  run) packages="cmake ninja-build g++ libncurses-dev" ;;
  '') packages="cmake ninja-build g++ libgtest-dev libgmock-dev libbenchmark-dev libncurses-dev tmux clang libclang-rt-14-dev" ;;
  *) echo "usage: scripts/install-deps.sh [run]" >&2; exit 255 ;;
esac
if ! command -v dpkg-query >/dev/null 2>&1; then
  echo "install-deps.sh: not a Debian system; install these (or their equivalents) yourself: $packages" >&2
  exit 1
fi
missing=""
for p in $packages; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing="$missing $p"
  fi
done
if [ -n "$missing" ]; then
  echo "Installing:$missing"
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -q
  # shellcheck disable=SC2086 # one word per package
  $SUDO apt-get install -y -q --no-install-recommends $missing
fi
