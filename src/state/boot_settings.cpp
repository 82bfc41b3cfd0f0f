#include "state/boot_settings.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

#include "engine/core/log.h"
#include "engine/data/serialize.h"
#include "state/globals.h"
#include "state/save.h"

namespace orvane {

namespace {

void read_text(const eng::Value& j, const char* key, std::string& out, const std::string& file) {
    const eng::Value* it = j.map() ? j.map()->find(key) : nullptr;
    if (!it) return;
    if (it->is_text())
        out = it->as_text();
    else
        eng::log_warning(file + ": '" + key + "' should be a text; the default is kept");
}

// The game writes other files beside the save: the settings file, the save editor's backup, the
// copies of unreadable saves, screenshots ("<number>.png") and temporary files (".<name>.tmp-…", which
// a plain name cannot start). Names compare without case, for file systems that ignore it.
std::string save_name_collision(std::string name) {
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    auto ends_with = [&](std::string_view tail) {
        return name.size() >= tail.size() && name.compare(name.size() - tail.size(), tail.size(), tail) == 0;
    };
    if (name == Globals::SETTINGS) return "the settings file";
    if (ends_with(Save::BACKUP_SUFFIX)) return "the save editor's backup of another save";
    if (name.find(Save::UNREADABLE_MARK) != std::string::npos) return "the copies kept of unreadable saves";
    return "";
}

}  // namespace

BootSettings BootSettings::load(const std::filesystem::path& file) {
    BootSettings s;
    const std::string name = file.string();
    std::ifstream in(file, std::ios::binary);
    if (!in) return s;
    std::stringstream text;
    text << in.rdbuf();
    const eng::Value j = eng::from_json(text.str()).value_or(eng::Value());
    if (!j.is_map()) {
        eng::log_warning(name + ": not a JSON object; the default boot settings are used");
        return s;
    }
    read_text(j, "version_code", s.version_code, name);
    std::string save_name = s.save_name;
    read_text(j, "save_name", save_name, name);
    // The save name becomes a file name in the data directory: no folders, no hidden names.
    const bool plain =
        !save_name.empty() && save_name[0] != '.' &&
        save_name.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-.") ==
            std::string::npos;
    if (!plain)
        eng::log_warning(name +
                         ": 'save_name' must be a plain file name (letters, digits, '_', '-', '.'); \"" +
                         s.save_name + "\" is kept");
    else if (const std::string other = save_name_collision(save_name); !other.empty())
        eng::log_warning(name + ": 'save_name' \"" + save_name + "\" would share a file with " + other +
                         "; \"" + s.save_name + "\" is kept");
    else
        s.save_name = save_name;
    const eng::ValueMap& members = *j.map();
    if (const eng::Value* it = members.find("dev_mode")) {
        if (it->is_bool())
            s.dev_mode = it->as_bool();
        else
            eng::log_warning(name + ": 'dev_mode' should be true or false; the default is kept");
    }
    if (const eng::Value* it = members.find("loader_paths")) {
        bool ok = it->is_list();
        std::vector<std::string> paths;
        if (ok)
            for (const auto& p : *it->list()) {
                if (!p.is_text()) {
                    ok = false;
                    break;
                }
                paths.push_back(p.as_text());
            }
        if (ok)
            s.loader_paths = std::move(paths);
        else
            eng::log_warning(name + ": 'loader_paths' should be a list of texts; the default is kept");
    }
    if (const eng::Value* it = members.find("links"); it && it->is_map()) {
        read_text(*it, "discord", s.discord, name);
        read_text(*it, "patreon", s.patreon, name);
        read_text(*it, "itch", s.itch, name);
        read_text(*it, "x", s.x, name);
        read_text(*it, "steam", s.steam, name);
        read_text(*it, "substar", s.substar, name);
    }
    std::string opening;
    read_text(j, "opening", opening, name);
    if (opening == "disclaimer")
        s.opening = Opening::disclaimer;
    else if (!opening.empty() && opening != "intro")
        eng::log_warning(name + ": 'opening' should be \"intro\" or \"disclaimer\"; the intro is used");
    return s;
}

void BootSettings::apply(Globals& globals, Save& save) const {
#ifdef ORVANE_VERSION
    globals.version_code = version_code.empty() ? std::string(ORVANE_VERSION) : version_code;
#else
    globals.version_code = version_code.empty() ? std::string("0.0.00") : version_code;
#endif
    save.save_name = save_name;
    globals.dev_mode = dev_mode;
    globals.loader_scenes = loader_paths;
    save.link_discord = discord;
    save.link_patreon = patreon;
    save.link_itch = itch;
    save.link_twitter = x;
    save.link_steam = steam;
    save.link_substar = substar;
}

}  // namespace orvane
