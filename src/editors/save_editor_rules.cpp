/*
 * Turns a save value into text, decides whether a value may be written, and formats a file's time
 * and a folder's address for display and opening. The functions share no state. The check runs on
 * a copy, and comparing that copy with the original afterwards yields the key names for the
 * message.
 */
#include "editors/save_editor_rules.h"

#include <ctime>

#include "engine/data/serialize.h"
#include "state/game_record.h"

namespace orvane {

std::string save_text_of(const eng::Value& value) {
    if (auto text = eng::to_json(value, 2)) return *text;
    return "null";
}

bool check_save_value(const eng::Value& value, std::string* why) {
    const eng::Value record = value.get("game_data");
    if (!value.is_map() || !record.is_map()) {
        if (why) *why = "it is not a save: a map with a \"game_data\" map is needed";
        return false;
    }
    // The check may change the record it is given; a deep copy keeps the caller's value as typed
    // and leaves something to compare with.
    eng::Value checked = record.deep_copy();
    if (check_game_record(checked) == 0) return true;
    if (why) {
        std::string keys;
        for (std::string_view key : GAME_RECORD_KEYS) {
            const eng::ValueMap* m = record.map();
            const eng::Value* was = m->find(key);
            // A key is named when it is missing from the original or when the check left a
            // different value in the copy.
            if (was && *was == checked.get(key)) continue;
            if (!keys.empty()) keys += ", ";
            keys += std::string(key);
        }
        *why = "game_data lacks, mistypes or holds out-of-range values in " + keys;
    }
    return false;
}

std::string utc_stamp(std::chrono::system_clock::time_point when) {
    const std::time_t t = std::chrono::system_clock::to_time_t(when);
    std::tm tm{};
    if (!gmtime_r(&t, &tm)) return "1970-01-01T00:00:00";
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &tm);
    return text;
}

std::chrono::system_clock::time_point modified_time(const std::filesystem::path& file) {
    std::error_code ec;
    // The error_code overload reports a missing file through ec instead of throwing.
    const auto when = std::filesystem::last_write_time(file, ec);
    if (ec) return std::chrono::system_clock::time_point{};
    return std::chrono::time_point_cast<std::chrono::system_clock::duration>(
        std::chrono::file_clock::to_sys(when));
}

std::string folder_url(const std::filesystem::path& folder) {
    static constexpr char HEX[] = "0123456789ABCDEF";
    std::string out = "file://";
    // Unsigned, so that c >> 4 is an index from 0 to 15 for bytes above 127 too. A space, 0x20,
    // gives digits 2 and 0 and becomes "%20".
    for (unsigned char c : folder.string()) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           c == '-' || c == '.' || c == '_' || c == '~' || c == '/';
        if (plain) {
            out.push_back(char(c));
        } else {
            out.push_back('%');
            out.push_back(HEX[c >> 4]);
            out.push_back(HEX[c & 15]);
        }
    }
    return out;
}

}  // namespace orvane
