#!/usr/bin/env bash
# Adds a 203rd item and a 42nd quest to a copy of the assets by editing data files only, then plays
# added_item_and_quest.txt on it: new content needs no change to the game itself.
#   added_item_and_quest.sh ORVANE_BINARY ASSETS_DIR SCRATCH_DIR
set -euo pipefail
game=$1 assets=$2 scratch=$3
here=$(cd "$(dirname "$0")" && pwd)
command -v python3 > /dev/null || { echo "python3 not available; skipped"; exit 77; }
rm -rf "$scratch"
mkdir -p "$scratch/assets" "$scratch/user"
for entry in "$assets"/*; do
  [ "$(basename "$entry")" = data ] || ln -s "$entry" "$scratch/assets/$(basename "$entry")"
done
cp -r "$assets/data" "$scratch/assets/data"
python3 - "$scratch/assets/data" <<'PY'
import json, sys
data = sys.argv[1]
def edit(name, change):
    path = f"{data}/{name}"
    with open(path) as f:
        doc = json.load(f)
    change(doc)
    with open(path, "w") as f:
        json.dump(doc, f, indent=2)
def add_item(items):
    last = items["c5k"]
    items["c5l"] = {"title": "Added Sample Jar", "desc": "A jar added to test that new items need no code.",
                    "category": "cadaver", "type": "veryfine", "img": last["img"], "icon": last["icon"]}
def add_quest(quests):
    quests["q41"] = {"level": 4, "title": "Added Probe Study",
                     "desc": "%%DOCTOR%% needs the added jar for a study of Keltra-[REDACTED].",
                     "items": {"c5l": 1}, "rewards": {"reputation": 100}}
edit("items.json", add_item)
edit("quests.json", add_quest)
PY
cd "$here"
status=0
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$game" --headless --assets-dir "$scratch/assets" \
  --data-dir "$scratch/user" --script "$here/added_item_and_quest.txt" --seed 1 || status=$?
rm -rf "$scratch"
exit $status
