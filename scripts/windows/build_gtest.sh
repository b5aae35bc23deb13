#!/usr/bin/env bash
# Builds GoogleTest for 64-bit Windows from Debian's own source (/usr/src/googletest) with the
# MinGW-w64 cross compiler, into the same cache folder as the target's Qt; reused when present.
#
#   scripts/windows/build_gtest.sh         # prints the installed prefix on its last line
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
cache=${ZB_WIN_CACHE:-$HOME/.cache/zb347rx-windows}
version=$(dpkg-query -W -f='${Version}' googletest 2>/dev/null || true)
[ -n "$version" ] || { echo "build_gtest.sh: Debian's googletest source is not installed" >&2; exit 1; }
prefix="$cache/googletest-${version%%-*}-mingw64"
mkdir -p "$cache"
exec 9>"$cache/.build-gtest.lock"
flock 9
if [ -f "$prefix/.complete" ]; then
    echo "$prefix"
    exit 0
fi
build="$cache/src/googletest-build"
rm -rf "$build"
cmake -S /usr/src/googletest -B "$build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$here/../../cmake/windows/mingw64-toolchain.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -Dgtest_disable_pthreads=OFF -DBUILD_GMOCK=ON >/dev/null
cmake --build "$build" -j"$(nproc)"
cmake --install "$build" >/dev/null
touch "$prefix/.complete"
rm -rf "$build"
echo "$prefix"
