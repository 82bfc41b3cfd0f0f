#pragma once
// The game's content tables, read from assets/data once when the game starts and checked there: the item
// catalogue, the quests, the upgrade requests, the facility map's locations, the machine's setting
// descriptions, the items' display offsets, every dialogue script, the game's named texts and the build
// settings. How many items, quests and locations
// there are is whatever the files hold; nothing here repeats it. A broken or unfinished file stops the game
// with a message naming the file and the entry. Everything is handed out read-only through const references;
// a reader that changes a script (the dialogue reader normalising its keys) works on its own copy.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/data/value.h"
#include "rules/catalogue.h"
#include "state/boot_settings.h"
#include "state/item_offsets.h"
#include "state/texts.h"

namespace orvane {

// The dialogue scripts the game plays, by file name without ".json".
inline constexpr std::string_view DIALOGUE_SCRIPTS[] = {
    "tutorial", "wip", "machine_response", "research_response", "hallway_tasks", "testing_zone"};

class Content {
public:
    // Reads and checks every data file under data_dir (assets/data). Facts and structure are checked
    // here; empty prose is accepted so rules can be tested before the writing is done.
    static std::optional<ContentError> load(const std::filesystem::path& data_dir, Content& out);

    // The tables the rules read, as one read-only view.
    const Catalogue& catalogue() const { return catalogue_; }
    // The catalogue in catalogue order, the placeholder first.
    const std::vector<ItemRecord>& items() const { return catalogue_.items; }
    // The quests in file order, the placeholder "01" first.
    const std::vector<QuestRecord>& quests() const { return catalogue_.quests; }
    // The upgrade requests ordered by the level at which each is asked (u0 first).
    const std::vector<UpgradeRecord>& upgrades() const { return catalogue_.upgrades; }
    // The quest keys in file order without the placeholder (Globals.all_quests_arr).
    const std::vector<std::string>& quest_keys() const { return quest_keys_; }
    // The upgrade table in dialogue-script form (field -> key -> node).
    const eng::Value& upgrades_script() const { return catalogue_.upgrades_script; }
    // The named dialogue script; null when there is no such file.
    const eng::Value& script(std::string_view name) const;
    // Names of the loaded dialogue scripts, in name order.
    std::vector<std::string> script_names() const;
    // The facility map's location texts (map.json's `scene_info`): location key -> {header, desc}.
    const eng::Value& scene_info() const { return scene_info_; }
    // The location keys map.json marks unfinished, in file order.
    const std::vector<std::string>& unfinished_areas() const { return unfinished_areas_; }
    // The machine's setting descriptions by info key ("rough" ... "very_fine"), in file order.
    const std::vector<std::pair<std::string, std::string>>& setting_info() const { return setting_info_; }
    // The pixel shift of each item's large illustration (item_offsets.json); every code is a catalogue item.
    const ItemOffsetTable& item_offsets() const { return item_offsets_; }
    // The game's captions and messages by key (texts.json); every one is text.
    const TextTable& texts() const { return texts_; }
    // The build settings (boot.json), checked: a save name the game can use, a known opening.
    const BootSettings& boot() const { return boot_; }

private:
    friend struct ContentLoader;
    Catalogue catalogue_;
    std::vector<std::string> quest_keys_;
    std::vector<std::pair<std::string, eng::Value>> scripts_;
    eng::Value scene_info_;
    std::vector<std::string> unfinished_areas_;
    std::vector<std::pair<std::string, std::string>> setting_info_;
    ItemOffsetTable item_offsets_;
    TextTable texts_;
    BootSettings boot_;
};

// Checks that the writing is finished: every item and quest has its title and description, every upgrade
// request its lines, and every dialogue script the game plays exists with the nodes it needs and lines in
// them. The game refuses to start otherwise; rule tests skip it.
std::optional<ContentError> check_content_complete(const Content& content);

// Checks one dialogue script's shape: arcs are maps of nodes, every node has `content` (a list of texts),
// every choice slot 1 to 5 that exists has `choice`, `response` and `outcome`, `outcome` is a text.
std::optional<ContentError> check_dialogue_script(const eng::Value& script, const std::string& file);

}  // namespace orvane
