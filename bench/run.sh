#!/usr/bin/env bash
# Sets up, builds the release tree and runs the benchmarks.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$here/scripts/setup.sh"
"$here/scripts/build.sh" release
python3 "$here/bench/run.py"
