#!/usr/bin/env bash
# Sets up what is missing, builds, and runs every test (unit and end-to-end).
# `scripts/test.sh asan` does the same with the sanitizer build.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
kind=${1:-release}
"$here/scripts/setup.sh"
"$here/scripts/build.sh" "$kind"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}
cd "$here/build/$kind"
ctest --output-on-failure -j2
