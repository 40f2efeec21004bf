#!/bin/sh
# Installs the Debian packages the build and the tests need, only when
# one of them is missing. clang and its runtime build the fuzz harnesses.
set -e
packages="cmake ninja-build g++ libgtest-dev libgmock-dev libbenchmark-dev libncurses-dev tmux clang libclang-rt-14-dev"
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
  $SUDO apt-get install -y -q --no-install-recommends $missing
fi
