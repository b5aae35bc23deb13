#!/bin/sh
# Runs a Windows program of the cross build under Wine: a private prefix (ZB_WINEPREFIX, by
# default build/windows/wineprefix of the checkout; made on first use, which takes a few
# seconds) and no Wine diagnostics. CMake uses it as the build's emulator.
#
#   scripts/windows/wine_run.sh PROGRAM.exe ARGS...
here=$(cd "$(dirname "$0")" && pwd)
WINEPREFIX=${ZB_WINEPREFIX:-$here/../../build/windows/wineprefix}
WINEDEBUG=${WINEDEBUG:--all}
WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}  # no offer to install Mono or Gecko
export WINEPREFIX WINEDEBUG WINEDLLOVERRIDES
mkdir -p "$WINEPREFIX"
exec /usr/lib/wine/wine64 "$@"
