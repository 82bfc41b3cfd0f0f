#!/usr/bin/env bash
# Installs the build into a staging folder, moves the installed tree somewhere else and runs the game
# from there with nothing pointing back at the source or build tree; then checks what the desktop
# reads (entry, metainfo, icons, manual page). Usage: moved_tree.sh BUILD_DIR SOURCE_DIR [sanitized]
set -euo pipefail
build=$(cd "$1" && pwd)
source=$(cd "$2" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/orvane-install.XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() {
  echo "moved_tree: $*" >&2
  exit 1
}

DESTDIR="$work/stage" cmake --install "$build" --prefix /opt/orvane >"$work/install.log"
mv "$work/stage/opt/orvane" "$work/moved"
tree="$work/moved"
app=io.github.orvane.Orvane

for f in bin/orvane lib/orvane/liborvane_video_ffmpeg.so lib/orvane/liborvane_audio_mixer.so \
  share/orvane/data share/orvane/layouts \
  share/applications/$app.desktop share/metainfo/$app.metainfo.xml share/man/man6/orvane.6.gz \
  share/icons/hicolor/48x48/apps/$app.png share/icons/hicolor/128x128/apps/$app.png \
  share/icons/hicolor/256x256/apps/$app.png share/icons/hicolor/scalable/apps/$app.svg; do
  [ -e "$tree/$f" ] || fail "$f is not installed"
done
[ ! -e "$tree/bin/orvane-paths.txt" ] || fail "the build tree's paths file was installed"
for link in "$tree"/share/orvane/fonts/*; do
  [ -e "$link" ] || fail "font link $link leads nowhere"
done

# Nothing of the source or build tree inside what was installed. (A sanitized build is never
# packaged, and its instrumentation names the source files as the compiler was given them.)
[ "${3:-}" = sanitized ] || for f in "$tree/bin/orvane" "$tree/lib/orvane/"*.so; do
  if strings -a "$f" | grep -F -e "$source" -e "$build" >"$work/paths.txt"; then
    fail "$f names the build: $(head -3 "$work/paths.txt")"
  fi
done

# A run with an environment that knows of no asset folder, from a working folder that holds none.
mkdir -p "$work/home" "$work/data" "$work/run"
cp "$here/installed_start.txt" "$work/run/"
(cd "$work/run" && env -i PATH=/usr/bin:/bin HOME="$work/home" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
  "$tree/bin/orvane" --headless --script installed_start.txt --data-dir "$work/data" --seed 2) \
  >"$work/run.log" 2>&1 || { cat "$work/run.log" >&2; fail "the installed game failed its script"; }
[ -s "$work/data/orvane.log" ] || fail "the run left no orvane.log in its data directory"
if grep -E '^\[(ERROR|WARNING)\]' "$work/data/orvane.log" >&2; then
  fail "the installed run logged errors or warnings"
fi
[ -s "$work/data/installed_machine.png" ] || fail "no screenshot of the machine"

# The mixer's libraries belong to its module alone, and a start with a window (SDL's dummy drivers)
# opens the sound device through the installed module without a word about sound in the log (the
# dummy video driver has no cursors, which it does say).
if readelf -d "$tree/bin/orvane" | grep -q 'NEEDED.*libSDL2_mixer'; then fail "bin/orvane links SDL_mixer"; fi
readelf -d "$tree/lib/orvane/liborvane_audio_mixer.so" | grep -q 'NEEDED.*libSDL2_mixer' ||
  fail "the mixer module does not link SDL_mixer"
mkdir -p "$work/data_window"
(cd "$work/run" && env -i PATH=/usr/bin:/bin HOME="$work/home" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
  "$tree/bin/orvane" --scene game/main_menu --quit-after-frames 3 --data-dir "$work/data_window") \
  >"$work/window.log" 2>&1 || { cat "$work/window.log" >&2; fail "the installed game failed to start with a window"; }
if grep -E '^\[(ERROR|WARNING)\] (audio|sound)' "$work/data_window/orvane.log" >&2; then
  fail "the installed start with a window had no sound"
fi

# What the desktop reads. Every screenshot the metainfo names is one of the installed pictures.
desktop-file-validate "$tree/share/applications/$app.desktop"
appstreamcli validate --no-net "$tree/share/metainfo/$app.metainfo.xml"
for shot in $(sed -n 's:.*<image>.*/\(screenshots/[^<]*\)</image>.*:\1:p' "$tree/share/metainfo/$app.metainfo.xml"); do
  [ -s "$tree/share/orvane/$shot" ] || fail "metainfo names $shot, which is not installed"
done
[ -s "$tree/share/orvane/screenshots/machine.png" ] || fail "the screenshots are not installed"
zcat "$tree/share/man/man6/orvane.6.gz" >"$work/orvane.6"
grep -q -F -- '\-\-log\-level' "$work/orvane.6" || fail "the manual page lacks --log-level"
echo "moved_tree: the installed tree runs from $tree"
