#!/usr/bin/env bash
# Installs what the build, the game and the tests need on Debian 12, then builds
# luabind from Debian's source package against LuaJIT into build/deps.
# Quick and silent when everything is already there.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
deps="$here/build/deps"

mapfile -t wanted < <(grep -v '^\s*#' "$here/scripts/packages.txt" | sed '/^\s*$/d')
missing=()
for p in "${wanted[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

# Debian's own source repository, for luabind's source package.
src_list=/etc/apt/sources.list.d/corvane-deb-src.sources
need_src=0
if [ ! -f "$deps/luabind/lib/libluabind.a" ]; then
  if ! grep -rqsE '^(deb-src|Types:.*deb-src)' /etc/apt/sources.list /etc/apt/sources.list.d/; then
    cat > "$src_list" <<'SRC'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SRC
  fi
  need_src=1
fi

if [ ${#missing[@]} -gt 0 ] || [ $need_src = 1 ]; then
  echo "setup: apt-get update"
  apt-get update -qq
fi
if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" >/dev/null
fi

if [ $need_src = 1 ]; then
  echo "setup: building luabind against LuaJIT"
  rm -rf "$deps/luabind-src" "$deps/luabind-build"
  mkdir -p "$deps/luabind-src"
  (cd "$deps/luabind-src" && apt-get source -qq luabind >/dev/null 2>&1)
  srcdir=$(find "$deps/luabind-src" -mindepth 1 -maxdepth 1 -type d -name 'luabind-*' | head -n1)
  [ -n "$srcdir" ] || { echo "setup: apt-get source luabind gave no source tree" >&2; exit 1; }
  cmake -S "$srcdir" -B "$deps/luabind-build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DLUA51_FOUND=ON -DLUA_INCLUDE_DIR=/usr/include/luajit-2.1 -DLUA_INCLUDE_DIRS=/usr/include/luajit-2.1 \
    -DLUA_LIBRARY=/usr/lib/x86_64-linux-gnu/libluajit-5.1.so -DLUA_LIBRARIES=/usr/lib/x86_64-linux-gnu/libluajit-5.1.so \
    -DBUILD_TESTING=OFF -DBUILD_SHARED_LIBS=OFF -DLUABIND_DYNAMIC_LINK=OFF \
    -DCMAKE_POSITION_INDEPENDENT_CODE=ON -DCMAKE_CXX_FLAGS=-w \
    -DCMAKE_INSTALL_PREFIX="$deps/luabind" >/dev/null
  cmake --build "$deps/luabind-build" >/dev/null
  cmake --install "$deps/luabind-build" >/dev/null
  rm -rf "$deps/luabind-src" "$deps/luabind-build"
fi

# The host loads its font by this name; DejaVu stands in for it.
font_src=/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
[ -e "$here/CURLMUDG.ttf" ] || ln -s "$font_src" "$here/CURLMUDG.ttf"

# The example game's images and sounds are generated, not kept in the repository.
python3 "$here/scripts/make_game_assets.py" --missing "$here/data"
