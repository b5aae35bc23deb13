#!/usr/bin/env bash
# The Windows program, cross-built on this machine (Debian's MinGW-w64) and tested under Wine.
#
#   bash scripts/windows.sh                # build: programs, installer and zip in build/windows/
#   bash scripts/windows.sh --test         # build, then run the Windows tests under Wine
#   bash scripts/windows.sh --core-only    # no Qt: the core library, its tests and the command
#                                          # line's file commands (add --test to run them)
#
# Installs what is missing (the cross compiler, Wine, NSIS, ...). Qt for the target is built once
# from Debian's own source into ~/.cache/zb347rx-windows (scripts/windows/build_qt.sh: about
# 35 CPU-minutes, see the README) and reused from there.
#
# The tests compare the Windows command line with the Linux one (build/asan, as scripts/test.sh
# leaves it, or ZB_LINUX_BUILD; missing programs are built there) and talk to the Linux radio
# simulator through a Wine COM port. Results: build/windows/out/ (installer, zip, pictures of
# the Windows GUI under Wine; with --test the pictures are also copied to docs/screenshots/).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

test=0
core_only=0
for arg in "$@"; do
    case "$arg" in
        --test) test=1 ;;
        --core-only) core_only=1 ;;
        *) echo "usage: $0 [--test] [--core-only]" >&2; exit 2 ;;
    esac
done

# --- What the build and the tests need ------------------------------------------------------
packages=(cmake ninja-build g++-mingw-w64-x86-64-posix mingw-w64-tools googletest wine64 nsis
          zip xvfb xauth x11-utils imagemagick fonts-wqy-microhei qt6-base-dev qt6-base-dev-tools
          qt6-translations-l10n dpkg-dev)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    echo "Installing: ${missing[*]}"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi

# Wine hands the environment to the Windows programs: the Linux tests' Qt platform choice
# (offscreen) must not reach them, they show their windows with the Windows platform plugin.
unset QT_QPA_PLATFORM

build=${ZB_WIN_BUILD:-build/windows}
[ "$core_only" -eq 1 ] && build=${ZB_WIN_BUILD:-build/windows-core}
export ZB_WINEPREFIX=$root/$build/wineprefix
wine=$root/scripts/windows/wine_run.sh
stamp() { date +%s; }
t0=$(stamp)

# One Wine server for the whole run, its messages in a log of their own (a server started by
# a program would write into that program's error output); ended with the script.
wineserver=/usr/lib/wine/wineserver
mkdir -p "$build" "$ZB_WINEPREFIX"
# The prefix is made (or brought up) at once, so Wine's own service processes start here and
# hold the log, not the output of the first program (the build would wait for them otherwise).
start_wine() {
    WINEPREFIX=$ZB_WINEPREFIX "$wineserver" -p >>"$root/$build.wineserver.log" 2>&1
    "$wine" wineboot -i >>"$root/$build.wineserver.log" 2>&1
}
cleanup() { WINEPREFIX=$ZB_WINEPREFIX "$wineserver" -k >/dev/null 2>&1 || true; }
# A Wine session whose first program ran without a display has a desktop without one, and no
# later program of it opens a window: each run of the GUI starts a session of its own.
gui_session() {
    cleanup
    WINEPREFIX=$ZB_WINEPREFIX "$wineserver" -p >>"$root/$build.wineserver.log" 2>&1
}
start_wine
trap cleanup EXIT

# --- Build ---------------------------------------------------------------------------------
gtest=$(bash scripts/windows/build_gtest.sh | tail -n 1)
prefixes=$gtest
qt_options=(-DZB_WITH_QT=OFF)
if [ "$core_only" -eq 0 ]; then
    qt=$(bash scripts/windows/build_qt.sh | tail -n 1)
    prefixes="$qt;$gtest"
    qt_options=(-DZB_WITH_QT=ON -DQT_HOST_PATH=/usr
                -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake)
fi
t_qt=$(stamp)
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/windows/mingw64-toolchain.cmake" \
    -DZB_WIN_PREFIXES="$prefixes" -DCMAKE_PREFIX_PATH="$prefixes" \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$wine" -DZB_BENCH=OFF "${qt_options[@]}" "${launcher[@]}" >/dev/null
cmake --build "$build" -j"$(nproc)"

stage=$root/$build/stage
rm -rf "$stage"
cmake --install "$build" --prefix "$stage" >/dev/null
version=$(sed -n 's/^project(zb347rx VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
program_dir=$(sed -n 's/^CurrentVersion=\([^\r]*\).*/\1/p' data/Version.ini)
out=$root/$build/out
mkdir -p "$out"

# A zip of the installed layout, and the installer.
zipfile=$out/zb347rx-$version-windows-x64.zip
rm -f "$zipfile"
(cd "$stage" && zip -qr "$zipfile" .)
# The uninstaller removes exactly the installed files, deepest folders last.
list=$root/$build/uninstall-files.nsh
(cd "$stage" && find . -type f | sed 's|^\./||' | sort | tr '/' '\\' |
     sed 's|.*|  Delete "$INSTDIR\\&"|'
 cd "$stage" && find . -mindepth 1 -type d | sed 's|^\./||' | awk -F/ '{print NF "\t" $0}' |
     sort -rn | cut -f2 | tr '/' '\\' | sed 's|.*|  RMDir "$INSTDIR\\&"|') > "$list"
setup=$out/zb347rx-$version-setup.exe
makensis -V2 -DSTAGE="$stage" -DVERSION="$version" -DPROGRAM_DIR="$program_dir" \
    -DOUTFILE="$setup" -DFILE_LIST="$list" scripts/windows/installer.nsi
t_build=$(stamp)
echo "Windows build: $build (installed layout in $stage)"
echo "  zip: $zipfile"
echo "  installer: $setup"
echo "  times: Qt ready after $((t_qt - t0)) s, programs and packages $((t_build - t_qt)) s"
[ "$test" -eq 1 ] || exit 0

# --- Tests under Wine ----------------------------------------------------------------------
failures=0
fail() { echo "FAILED: $*" >&2; failures=$((failures + 1)); }
work=$(mktemp -d)
trap 'cleanup; rm -rf "$work"' EXIT

echo "== the core tests under Wine"
if ! (cd "$build" && "$wine" bin/core_tests.exe --gtest_brief=1); then
    fail "core tests under Wine"
fi

# The Linux programs to compare with and to talk to.
linux=${ZB_LINUX_BUILD:-build/asan}
if [ ! -x "$linux/bin/zb347rx-cli" ] || [ ! -x "$linux/bin/zb347rx-sim" ]; then
    [ -f "$linux/CMakeCache.txt" ] ||
        cmake -S . -B "$linux" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZB_SANITIZE=ON >/dev/null
    cmake --build "$linux" -j"$(nproc)" --target zb347rx-cli zb347rx-sim zb_templates
fi
lcli=$root/$linux/bin/zb347rx-cli
wcli=$root/$build/bin/zb347rx-cli.exe
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}

# Runs one command of both command lines in their own folders (same relative names, so the
# messages agree) and compares exit status, standard output and error, and the files written.
# The Windows program writes its text with Windows line ends (CRLF); they are compared as lines.
compare() {
    local name=$1; shift
    local lrc=0 wrc=0 before=$failures
    (cd "$work/linux" && "$lcli" "$@" >"../$name.linux.out" 2>"../$name.linux.err") || lrc=$?
    (cd "$work/windows" && "$wine" "$wcli" "$@" >"../$name.windows.out" 2>"../$name.windows.err") || wrc=$?
    for stream in out err; do
        sed -i 's/\r$//' "$work/$name.windows.$stream"
        if ! cmp -s "$work/$name.linux.$stream" "$work/$name.windows.$stream"; then
            fail "'$*': std$stream differs between Linux and Windows"
            diff "$work/$name.linux.$stream" "$work/$name.windows.$stream" | head -n 10 >&2 || true
        fi
    done
    [ "$lrc" -eq "$wrc" ] || fail "'$*': exit status $lrc on Linux, $wrc on Windows"
    if [ "$failures" -eq "$before" ]; then echo "  $* -> exit $lrc on both, same text"; fi
}
same_files() {
    for f in "$@"; do
        if cmp -s "$work/linux/$f" "$work/windows/$f"; then
            echo "  $f: byte-identical"
        else
            fail "$f differs between Linux and Windows"
        fi
    done
}

echo "== the Windows command line against the Linux one"
mkdir -p "$work/linux" "$work/windows"
compare new new a.dat --date 2026-03-01
compare new-defaults new --defaults-only --date 2026-03-01 b
same_files a.dat a.fre b.dat b.fre
# A second document with changes, made by each program through the same rule operations.
for side in linux windows; do cp "$work/$side/a.dat" "$work/$side/c.dat"; cp "$work/$side/a.fre" "$work/$side/c.fre"; done
compare edit edit c.dat --group 1 --channel 1 --field RxFreq --value 29.6 --channel 2 \
    --field RxFreq --value 28.5 --field DecTone --value 67.0 --group 3 --channel 1 --field RxFreq --value 29.2
compare edit-refused edit c.dat --group 1 --channel 1 --field RxFreq --value 99999
same_files c.dat c.fre
compare show show c.dat
compare show-zh show c.dat --lang zh
compare show-json show --json c.dat
compare encode-a encode a.dat a.img
compare encode-c encode c.dat c.img
compare export-csv export-csv c.dat c.csv
compare diff diff a.dat c.dat
compare diff-same diff a.dat b.dat
compare diff-images diff a.img c.img
compare missing show nothing.dat
# The list of commands in the usage: the same with the radio commands (not in --core-only).
if [ "$core_only" -eq 0 ]; then compare typo shwo c.dat; fi
same_files a.img c.img c.csv

if [ "$core_only" -eq 0 ]; then
    echo "== a read and a write with verify through a Wine COM port, the Linux simulator on the line"
    sim=$root/$linux/bin/zb347rx-sim
    com=$ZB_WINEPREFIX/dosdevices/com9
    "$wine" cmd /c exit >/dev/null 2>&1 || true  # the prefix exists before the link goes in
    "$sim" --link "$com" >"$work/sim.out" 2>&1 &
    sim_pid=$!
    for _ in $(seq 50); do [ -L "$com" ] && break; sleep 0.1; done
    (cd "$work/windows" && "$wine" "$wcli" doctor --port 9 --timeout 60 >"$work/doctor.out") ||
        fail "the cable check's radio probe through COM9"
    grep -q "not checked on this system" "$work/doctor.out" || fail "the cable check's host line"
    grep -q "the radio answered" "$work/doctor.out" || fail "the cable check's radio line"
    (cd "$work/windows" && "$wine" "$wcli" read radio.dat --port 9 --timeout 60) ||
        fail "read from the simulator through COM9"
    (cd "$work/windows" && "$wine" "$wcli" write c.dat --port 9 --verify --timeout 60) ||
        fail "write with verify to the simulator through COM9"
    (cd "$work/windows" && "$wine" "$wcli" read radio2.dat --port 9 --timeout 60) ||
        fail "second read from the simulator through COM9"
    kill "$sim_pid" 2>/dev/null || true
    wait "$sim_pid" 2>/dev/null || true
    rm -f "$com"
    # The same conversation from the Linux command line over the simulator's pseudo-terminal:
    # both programs read the same bytes.
    "$sim" --link "$work/linux/tty" >/dev/null 2>&1 &
    sim_pid=$!
    for _ in $(seq 50); do [ -L "$work/linux/tty" ] && break; sleep 0.1; done
    (cd "$work/linux" && "$lcli" read radio.dat --port "$work/linux/tty" >/dev/null 2>&1 &&
        "$lcli" write c.dat --port "$work/linux/tty" --verify >/dev/null 2>&1 &&
        "$lcli" read radio2.dat --port "$work/linux/tty" >/dev/null 2>&1) || fail "the Linux read and write"
    kill "$sim_pid" 2>/dev/null || true
    wait "$sim_pid" 2>/dev/null || true
    same_files radio.dat radio.fre radio2.dat radio2.fre
    compare diff-read diff c.dat radio2.dat

    # The GUI on a private X server: opens the data file given on its command line; a picture of
    # the screen in each language.
    echo "== the Windows GUI under Wine (English and Chinese)"
    shots=$out/screenshots
    mkdir -p "$shots"
    gui_picture() {  # LANGUAGE_INDEX NAME
        local base=$work/gui-$2
        rm -rf "$base"
        cp -r "$stage" "$base"
        printf '[language]\r\nIsFirstRun=0\r\ncomPort=1\r\nHandshaking=0\r\nStopBit=1\r\nCurrentLanguage=%s\r\n' \
            "$1" >"$base/language/mysetup.ini"
        cp "$work/windows/c.dat" "$work/windows/c.fre" "$base/"
        gui_session
        xvfb-run -a -s "-screen 0 1280x900x24" sh -c '
            cd "$1/$2" && "$3" ./zb347rx.exe ../c.dat & app=$!
            found=""
            for i in $(seq 60); do
                sleep 1
                if xwininfo -root -tree | grep -q "c\.dat"; then found=1; sleep 3; break; fi
            done
            import -window root "$4.screen.png"
            convert "$4.screen.png" -trim +repage -colors 64 "$4" && rm -f "$4.screen.png"
            # Closed the way the window manager closes it (WM_CLOSE): the window keeps its
            # placement in the per-user store.
            "$3" taskkill /im zb347rx.exe >/dev/null 2>&1
            for i in $(seq 20); do kill -0 $app 2>/dev/null || break; sleep 0.5; done
            kill $app 2>/dev/null; wait $app 2>/dev/null
            [ -n "$found" ]' sh "$base" "$program_dir" "$wine" "$shots/frmMain_windows_$2.png" ||
            fail "the GUI ($2) did not show c.dat within a minute"
        echo "  $shots/frmMain_windows_$2.png"
    }
    "$wine" reg delete 'HKCU\Software\ZB_347RX' /f >/dev/null 2>&1 || true
    gui_picture 1 en
    gui_picture 2 zh
    "$wine" reg query 'HKCU\Software\ZB_347RX\ZB_347RX\Settings' | grep -q MainWidth ||
        fail "the main window's placement is not in the registry (HKCU\Software\ZB_347RX)"

    cp "$shots"/frmMain_windows_*.png docs/screenshots/
fi

echo "== the installer: silent install, the installed programs start, silent uninstall"
target='C:\ZB347RX'
target_unix=$ZB_WINEPREFIX/drive_c/ZB347RX
rm -rf "$target_unix"
"$wine" "$setup" /S "/D=$target" || fail "silent install"
installed=(Version.ini language/mysetup.ini uninstall.exe "$program_dir/zb347rx-cli.exe"
           "$program_dir/Init/ZB347_New.dat" "$program_dir/libstdc++-6.dll")
[ "$core_only" -eq 0 ] && installed+=("$program_dir/zb347rx.exe" "$program_dir/PIC"
    "$program_dir/platforms/qwindows.dll" "$program_dir/translations/qtbase_zh_CN.qm")
for f in "${installed[@]}"; do
    [ -e "$target_unix/$f" ] || fail "installed layout: $f missing"
done
menu=$(find "$ZB_WINEPREFIX/drive_c" -path '*Start Menu*' -name '*.lnk' | grep -c ZB_347RX || true)
[ "$menu" -ge 1 ] || fail "no Start-menu entry"
"$wine" reg query 'HKLM\Software\Classes\zb347rx.DataFile\shell\open\command' | grep -q zb347rx.exe ||
    fail "no .dat file association"
"$wine" "$target\\$program_dir\\zb347rx-cli.exe" --version || fail "the installed command line"
if [ "$core_only" -eq 0 ]; then
    gui_session
    xvfb-run -a sh -c '"$1" "$2" & app=$!
        for i in $(seq 60); do sleep 1; xwininfo -root -tree | grep -q "ZB_347RX\[" && ok=1 && break; done
        "$1" taskkill /im zb347rx.exe >/dev/null 2>&1
        for i in $(seq 20); do kill -0 $app 2>/dev/null || break; sleep 0.5; done
        kill $app 2>/dev/null; wait $app 2>/dev/null; [ -n "$ok" ]' sh "$wine" "$target\\$program_dir\\zb347rx.exe" ||
        fail "the installed program did not open its main window"
fi
"$wine" "$target\\uninstall.exe" /S "_?=$target" || fail "silent uninstall"
rm -f "$target_unix/uninstall.exe"  # run in place (_?=), the uninstaller cannot delete itself
left=$(find "$target_unix" -type f 2>/dev/null | wc -l)
[ "$left" -eq 0 ] || fail "uninstall left $left files"
if "$wine" reg query 'HKLM\Software\Classes\zb347rx.DataFile' >/dev/null 2>&1; then
    fail "the file association stayed after uninstall"
fi
menu=$(find "$ZB_WINEPREFIX/drive_c" -path '*Start Menu*' -name '*.lnk' | grep -c ZB_347RX || true)
[ "$menu" -eq 0 ] || fail "the Start-menu entry stayed after uninstall"
echo "  installed, started, uninstalled"

t_end=$(stamp)
echo "Windows tests: $((t_end - t_build)) s; whole script $((t_end - t0)) s"
if [ "$failures" -gt 0 ]; then
    echo "$failures Windows check(s) failed" >&2
    exit 1
fi
echo "All Windows checks passed"
