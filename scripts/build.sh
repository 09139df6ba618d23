#!/usr/bin/env bash
# Configures and builds one build tree: build/release, or build/asan with
# AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
kind=${1:-release}
case "$kind" in
  release) flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo) ;;
  asan) flags=(-DCMAKE_BUILD_TYPE=Debug -DCORVANE_SANITIZE=ON) ;;
  *) echo "usage: build.sh [release|asan]" >&2; exit 2 ;;
esac
cmake -S "$here" -B "$here/build/$kind" -G Ninja -DCORVANE_WERROR=ON "${flags[@]}" >/dev/null
cmake --build "$here/build/$kind"
