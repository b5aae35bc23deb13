#!/usr/bin/env bash
# Builds Qt base (Core, Gui, Widgets, PrintSupport, the Windows platform plugin) for 64-bit
# Windows with Debian's MinGW-w64 cross compiler, from Debian's own qt6-base source package of the
# same version as the host's Qt tools. The result goes into a cache folder outside the checkout
# and is reused when present; a build takes about 25 minutes on two cores.
#
#   scripts/windows/build_qt.sh            # prints the installed Qt prefix on its last line
#
# ZB_WIN_CACHE chooses the cache folder (default ~/.cache/zb347rx-windows).
set -euo pipefail

cache=${ZB_WIN_CACHE:-$HOME/.cache/zb347rx-windows}
version=$(dpkg-query -W -f='${Version}' libqt6core6 2>/dev/null || true)
[ -n "$version" ] || { echo "build_qt.sh: the host's Qt (libqt6core6) is not installed" >&2; exit 1; }
upstream=${version%%+*}                 # 6.4.2+dfsg-10 -> 6.4.2
prefix="$cache/qt-$upstream-mingw64"
# One build at a time: a second run waits for the first and then finds its result.
mkdir -p "$cache"
exec 9>"$cache/.build-qt.lock"
flock 9
if [ -f "$prefix/.complete" ]; then
    echo "$prefix"
    exit 0
fi

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
need=(g++-mingw-w64-x86-64-posix mingw-w64-tools dpkg-dev cmake ninja-build qt6-base-dev qt6-base-dev-tools)
missing=()
for p in "${need[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi

# Debian's source package, through a private apt configuration so the system's lists stay as
# they are.
work="$cache/src"
mkdir -p "$work/apt/lists/partial"
suite=$(. /etc/os-release && echo "$VERSION_CODENAME")
echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian $suite main" \
    > "$work/apt/sources.list"
apt_private=(-o Dir::Etc::sourcelist="$work/apt/sources.list" -o Dir::Etc::sourceparts=-
             -o Dir::State::Lists="$work/apt/lists")
srcdir=$(find "$work" -maxdepth 1 -type d -name "qt6-base-$upstream*" | head -n 1)
if [ -z "$srcdir" ]; then
    apt-get "${apt_private[@]}" update -qq
    (cd "$work" && apt-get "${apt_private[@]}" source "qt6-base=$version")
    srcdir=$(find "$work" -maxdepth 1 -type d -name "qt6-base-$upstream*" | head -n 1)
fi
[ -n "$srcdir" ] || { echo "build_qt.sh: no qt6-base source was unpacked in $work" >&2; exit 1; }

# The project's own toolchain file (without ZB_WIN_PREFIXES it names the compiler's folder only).
toolchain="$(cd "$(dirname "$0")/../.." && pwd)/cmake/windows/mingw64-toolchain.cmake"

build="$work/build"
rm -rf "$build"
cmake -S "$srcdir" -B "$build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DBUILD_SHARED_LIBS=ON \
    -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF \
    -DFEATURE_tabletevent=OFF \
    -DFEATURE_printsupport=ON \
    -DINPUT_openssl=no
cmake --build "$build" -j"$(nproc)"
cmake --install "$build"
touch "$prefix/.complete"
rm -rf "$build"
echo "$prefix"
