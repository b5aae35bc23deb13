#!/usr/bin/env bash
# Installs what is missing, builds with AddressSanitizer and UndefinedBehaviorSanitizer, and
# runs every test through CTest.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh

build=build/asan
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZB_SANITIZE=ON
cmake --build "$build" -j"$(nproc)"

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir "$build" --output-on-failure -j"$(nproc)"

# The Windows program: cross-built and tested under Wine (scripts/windows.sh). The first run
# builds Qt for the target into ~/.cache/zb347rx-windows. ZB_WINDOWS=0 leaves it out of a local run.
if [ "${ZB_WINDOWS:-1}" != 0 ]; then
  ZB_LINUX_BUILD="$build" bash scripts/windows.sh --test
fi
