#!/usr/bin/env bash
# Sets up what is missing, builds, and runs the game in data/ from the
# repository root. Without a display it plays the scripted demo under a
# virtual display and prints where its screenshots are.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$here/scripts/setup.sh"
"$here/scripts/build.sh" release
cd "$here"
if [ -n "${DISPLAY:-}" ]; then
  exec "$here/build/release/bin/corvane" "$@"
fi
shots=$(mktemp -d /tmp/corvane-demo-XXXXXX)
echo "run: no display; playing the demo under Xvfb, screenshots go to $shots"
LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} \
  xvfb-run -a -s "-screen 0 1280x1024x24 +extension GLX" \
  "$here/build/release/bin/corvane" "$@" demo "$shots"
echo "run: screenshots:"
ls -1 "$shots"/*.png 2>/dev/null || echo "  (none)"
