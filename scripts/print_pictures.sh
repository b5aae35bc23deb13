#!/usr/bin/env bash
# Pictures of the first page of both printouts (channel card, full listing) in English and
# Chinese for the documentation: a sample document is printed to PDF by the command line's
# print command and the first page turned into a picture by pdftoppm.
#
#   scripts/print_pictures.sh [BUILD_FOLDER]     (default build/screenshots, a Release build)
#
# Writes docs/screenshots/print_card_en.png, print_card_zh.png, print_full_en.png and
# print_full_zh.png (cut to 64 colours with ImageMagick when present).
set -euo pipefail
cd "$(dirname "$0")/.."

# Build tools, Qt, the Chinese font, poppler-utils and ImageMagick, when missing.
bash scripts/deps.sh

build=${1:-build/screenshots}
[ -f "$build/CMakeCache.txt" ] ||
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DZB_BENCH=OFF
cmake --build "$build" -j2 --target zb347rx-cli zb_templates
cli="$build/bin/zb347rx-cli"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Group 1 of the new document becomes a club's simplex and repeater channels.
cat > "$work/club.csv" <<'CSV'
Location,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,ZB347RX_TSQ,ZB347RX_BUSY,ZB347RX_RB
1,29.600000,,0.000000,,88.5,88.5,0,0,1
2,29.580000,,0.000000,,88.5,88.5,0,0,1
3,29.560000,,0.000000,TSQL,88.5,88.5,1,0,1
4,29.540000,,0.000000,,88.5,88.5,0,1,2
5,29.520000,,0.000000,,88.5,88.5,0,0,1
6,29.620000,-,0.100000,Tone,88.5,88.5,0,0,1
7,29.640000,-,0.100000,Tone,100.0,100.0,0,0,1
8,29.660000,-,0.100000,Tone,107.2,107.2,0,0,1
9,29.680000,-,0.100000,Tone,123.0,123.0,0,0,1
10,28.400000,,0.000000,,88.5,88.5,0,0,1
CSV
"$cli" new "$work/club.dat" --date 2026-12-01 2>/dev/null
"$cli" import-csv "$work/club.dat" "$work/club.csv" --group 1 --replace >/dev/null

out=docs/screenshots
for lang in en zh; do
    for layout in card full; do
        "$cli" print "$work/club.dat" "$work/$layout.pdf" --layout "$layout" --lang "$lang" \
            --paper a4 2>/dev/null
        pdftoppm -png -r 60 -f 1 -l 1 -singlefile "$work/$layout.pdf" "$work/page"
        target="$out/print_${layout}_$lang.png"
        if command -v convert >/dev/null; then
            convert "$work/page.png" -strip -colors 64 "PNG8:$target"
        else
            cp "$work/page.png" "$target"
        fi
        echo "$target"
    done
done
