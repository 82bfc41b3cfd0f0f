/*
 * Turns the parsed boot.json value into BootSettings and hands the settings to the game's
 * services. read goes through the object's keys and checks each value, partly through small
 * helpers that return an error or nothing; the first error ends the reading. It works on a copy
 * that replaces the caller's settings only after every key has passed. apply then writes the
 * fields into Globals and Save.
 */
#include "state/boot_settings.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "state/globals.h"
#include "state/save.h"

namespace orvane {

namespace {

constexpr const char* FILE_NAME = "boot.json";

// entry is the place inside the file, such as "links/steam"; it is empty when the document as a
// whole is wrong.
ContentError fault(std::string entry, std::string message) {
    return ContentError{FILE_NAME, std::move(entry), std::move(message)};
}

// The game writes other files beside the save: the settings file, the save editor's backup, the
// copies of unreadable saves, screenshots ("<number>.png") and temporary files (".<name>.tmp-…", which
// a plain name cannot start). Names compare without case, for file systems that ignore it.
std::string save_name_collision(std::string name) {
    // Changes only the by-value copy, so messages still quote the name as written. The settings
    // name, suffix and mark compared below match only if they are lower case themselves.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    auto ends_with = [&](std::string_view tail) {
        // The length is compared first, since the subtraction would wrap for a name shorter than
        // the tail.
        return name.size() >= tail.size() && name.compare(name.size() - tail.size(), tail.size(), tail) == 0;
    };
    if (name == Globals::SETTINGS) return "the settings file";
    if (ends_with(Save::BACKUP_SUFFIX)) return "the save editor's backup of another save";
    if (name.find(Save::UNREADABLE_MARK) != std::string::npos) return "the copies kept of unreadable saves";
    return "";
}

// The save name becomes a file name in the data directory: no folders, no hidden names, and none that
// another of the game's files already uses.
std::optional<ContentError> check_save_name(const std::string& name) {
    // Neither slash is in the allowed set, so the name cannot lead into another folder, and the
    // ban on a leading dot also rules out "." and "..". "save_data" passes; ".save" and "a/b" do
    // not.
    const bool plain =
        !name.empty() && name[0] != '.' &&
        name.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-.") ==
            std::string::npos;
    if (!plain)
        return fault("save_name",
                     "must be a plain file name (letters, digits, '_', '-', '.', not starting "
                     "with '.'), not \"" +
                         name + "\"");
    if (const std::string other = save_name_collision(name); !other.empty())
        return fault("save_name", "\"" + name + "\" would share a file with " + other);
    return std::nullopt;
}

std::optional<ContentError> text(const eng::Value& v, const std::string& entry, std::string& out) {
    // out is written only once the value is known to be text.
    if (!v.is_text()) return fault(entry, "must be text");
    out = v.as_text();
    return std::nullopt;
}

std::optional<ContentError> links(const eng::Value& v, BootSettings& s) {
    if (!v.is_map()) return fault("links", "must map link names to addresses");
    // The pointers lead into the settings passed in, so an address that is found lands straight in
    // its field. A new link needs an entry here, a larger array size and its name in the message
    // below.
    const std::array<std::pair<std::string_view, std::string*>, 6> known = {{{"discord", &s.discord},
                                                                             {"patreon", &s.patreon},
                                                                             {"itch", &s.itch},
                                                                             {"x", &s.x},
                                                                             {"steam", &s.steam},
                                                                             {"substar", &s.substar}}};
    for (const auto& [name, address] : *v.map()) {
        // A plain reference stands in for the structured binding, which lambdas may not capture
        // before C++20.
        const std::string& link = name;
        const auto it =
            std::find_if(known.begin(), known.end(), [&link](const auto& k) { return k.first == link; });
        if (it == known.end())
            return fault("links/" + name,
                         "is no link the game shows (discord, patreon, itch, x, steam, substar)");
        if (auto e = text(address, "links/" + name, *it->second)) return e;
    }
    return std::nullopt;
}

}  // namespace

std::optional<ContentError> BootSettings::read(const eng::Value& doc, BootSettings& out) {
    if (!doc.is_map()) return fault("", "must hold a JSON object");
    // Starting from out is what lets a key missing from the file keep its value.
    BootSettings s = out;
    for (const auto& [key, v] : *doc.map()) {
        if (key == "version_code") {
            if (auto e = text(v, key, s.version_code)) return e;
        } else if (key == "save_name") {
            if (auto e = text(v, key, s.save_name)) return e;
            // The name is already in s at this point, but an error here discards the whole copy.
            if (auto e = check_save_name(s.save_name)) return e;
        } else if (key == "dev_mode") {
            if (!v.is_bool()) return fault(key, "must be true or false");
            s.dev_mode = v.as_bool();
        } else if (key == "loader_paths") {
            if (!v.is_list()) return fault(key, "must be a list of screen paths");
            // The file's list replaces the default path rather than adding to it, so an empty list
            // leaves no paths at all.
            s.loader_paths.clear();
            for (const auto& path : *v.list()) {
                if (!path.is_text()) return fault(key, "must hold screen paths (texts) only");
                s.loader_paths.push_back(path.as_text());
            }
        } else if (key == "links") {
            if (auto e = links(v, s)) return e;
        } else if (key == "opening") {
            if (v.is_text() && v.as_text() == "intro")
                s.opening = Opening::intro;
            else if (v.is_text() && v.as_text() == "disclaimer")
                s.opening = Opening::disclaimer;
            else
                return fault(key, "must be \"intro\" or \"disclaimer\"");
        } else {
            // Unknown keys are refused so that a misspelt one is reported instead of quietly
            // leaving the default in force.
            return fault(key,
                         "is no build setting (version_code, save_name, dev_mode, loader_paths, links, "
                         "opening)");
        }
    }
    out = std::move(s);
    return std::nullopt;
}

void BootSettings::apply(Globals& globals, Save& save) const {
#ifdef ORVANE_VERSION
    // A version given in the file wins over the one compiled in.
    globals.version_code = version_code.empty() ? std::string(ORVANE_VERSION) : version_code;
#else
    globals.version_code = version_code.empty() ? std::string("0.0.00") : version_code;
#endif
    // Every field is copied, empty links included, so whatever the services held before is
    // overwritten.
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
