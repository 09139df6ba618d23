#!/usr/bin/env bash
# Sets up what is missing, builds, and runs every test (unit and end-to-end).
# `scripts/test.sh asan` does the same with the sanitizer build.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
kind=${1:-release}
"$here/scripts/setup.sh"
"$here/scripts/build.sh" "$kind"
# Leak checks stay off: the OpenGL driver and SDL keep allocations to exit.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-suppressions=$here/tests/sanitizer/ubsan.supp:halt_on_error=1:print_stacktrace=1}
cd "$here/build/$kind"
ctest --output-on-failure -j2
