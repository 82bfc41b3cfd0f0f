#!/bin/sh
# Regenerates every screen picture, the cursor and the desktop icon.
set -e
cd "$(dirname "$0")/../.."
mkdir -p build/tools
g++ -std=c++20 -O2 -Wall -Wextra -Wpedantic tools/screens/svg_render.cpp -o build/tools/svg_render \
  $(pkg-config --cflags --libs sdl2 SDL2_image)
g++ -std=c++20 -O2 -Wall -Wextra -Wpedantic tools/screens/compose.cpp -o build/tools/compose \
  $(pkg-config --cflags --libs sdl2 SDL2_image)
python3 tools/screens/gen_screens.py
R=build/tools/svg_render
$R tools/screens/src/cursor.svg assets/art/ui/game_cursor_resized.png 32 32
for s in 48 128 256; do
  $R tools/screens/src/icon.svg assets/art/ui/icon_$s.png $s $s
done
python3 tools/manifest/write_manifest.py
