#!/usr/bin/env bash
# Reruns the screen art, sound, music and video generators and rewrites the asset manifest.
#   tools/regenerate.sh           # regenerate in place
#   tools/regenerate.sh --check   # regenerate, then fail if any committed output changed
# Needs `scripts/setup --generators` (ffmpeg, lame, sox, mpg123). Music takes a few minutes.
set -euo pipefail
cd "$(dirname "$0")/.."
sh tools/screens/build.sh
python3 tools/audio/gen_sfx.py
python3 tools/audio/gen_music.py
python3 tools/video/gen_intro.py
python3 tools/audio/check_audio.py
python3 tools/manifest/write_manifest.py
if [ "${1:-}" = "--check" ]; then
  outputs=(assets/art assets/audio assets/video assets/MANIFEST.md tools/screens/art_table.md
           tools/audio/measurements.json)
  if ! git diff --quiet -- "${outputs[@]}" || [ -n "$(git ls-files --others --exclude-standard -- "${outputs[@]}")" ]; then
    git status --short -- "${outputs[@]}"
    echo "tools/regenerate.sh: the generators no longer give the committed files" >&2
    exit 1
  fi
  echo "tools/regenerate.sh: every generated asset matches the committed one"
fi
