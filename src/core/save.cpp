/*
 * Keeps titled records as CBOR files in one directory and moves the game state between them and
 * Globals. update_save wraps the state with a time stamp and passes it to _game_save;
 * continue_save reads the file, lets record_from_bytes decode and mend it, and replaces the state
 * in Globals once that has worked. save_name chooses the file for the calls that take no title, so
 * it must be set before them. Failures come back as false, a null value or nullopt.
 */
#include "core/save.h"

#include <ctime>

#include "core/game_record.h"
#include "core/globals.h"
#include "engine/log.h"
#include "engine/serialize.h"
#include "engine/user_dir.h"

namespace orvane {

Save::Save(Globals& globals, std::filesystem::path data_dir, Clock clock)
    : globals_(globals), data_dir_(std::move(data_dir)), clock_(std::move(clock)) {
    globals_.attach_save(this);
    if (int n = eng::remove_stale_temporaries(data_dir_); n > 0)
        eng::log_info("removed " + std::to_string(n) + " unfinished record file(s) from " +
                      data_dir_.string());
}

Save::~Save() {
    // Detaching keeps Globals from being left with a pointer to a destroyed Save. It also means
    // that Globals must outlive this object.
    globals_.attach_save(nullptr);
}

std::filesystem::path Save::record_path(std::string_view title) const {
    return data_dir_ / (std::string(title) + save_format);
}

std::string Save::get_save_path() const {
    return record_path(save_name).string();
}

bool Save::exists() const {
    return exists(save_name);
}

bool Save::exists(std::string_view title) const {
    std::error_code ec;
    // The error_code form does not throw on a filesystem error; such an error reads as no file.
    return std::filesystem::exists(record_path(title), ec);
}

bool Save::_game_save(std::string_view title, const eng::Value& value) {
    const std::filesystem::path path = record_path(title);
    std::string why;
    bool ok = false;
    if (auto bytes = eng::to_cbor(value, &why)) {
        // A record already on disk as it stands is not written again: the settings are written
        // each time a settings screen opens, mostly unchanged, and every write waits for the disk.
        auto on_disk = eng::read_file_capped(path, bytes->size());
        // A record that already matches the disk counts as saved, so a true result does not tell
        // whether a write took place.
        ok = (on_disk && *on_disk == *bytes) || eng::write_file_atomic(path, *bytes, &why);
    }
    if (!ok) {
        eng::log_error("could not write " + path.string() + ": " + why);
        if (on_save_failed) on_save_failed(std::string(title), why);
    }
    return ok;
}

eng::Value Save::_game_load(std::string_view title) const {
    const std::filesystem::path path = record_path(title);
    std::error_code ec;
    // A missing file gives null without a warning. A file that is there but cannot be read or
    // decoded gives null as well, with the reason in the log.
    if (!std::filesystem::exists(path, ec)) return eng::Value();
    std::string why;
    auto bytes = eng::read_file_capped(path, eng::MAX_DECODE_BYTES, &why);
    if (!bytes) {
        eng::log_warning("could not read " + path.string() + ": " + why);
        return eng::Value();
    }
    auto value = eng::from_cbor(*bytes, &why);
    if (!value) {
        eng::log_warning("could not decode " + path.string() + ": " + why);
        return eng::Value();
    }
    return *value;
}

bool Save::update_save(bool reset) {
    // The reset must come before the record is built, so that the fresh state is what gets
    // written. It is not undone if the write then fails.
    if (reset) globals_.reset_data();
    const eng::Value record = eng::Value::map_of({{"game_data", globals_.game_data}, {"time", timestamp()}});
    return _game_save(save_name, record);
}

std::optional<eng::Value> Save::record_from_bytes(std::span<const uint8_t> bytes, std::string* error) {
    auto value = eng::from_cbor(bytes, error);
    if (!value) return std::nullopt;
    eng::Value record = value->get("game_data");
    if (!record.is_map()) {
        if (error) *error = "no game state record in it";
        return std::nullopt;
    }
    // From here on faults are mended, not refused: an empty map under game_data comes back as a
    // complete record of fresh values.
    check_game_record(record);
    return record;
}

bool Save::continue_save() {
    const std::filesystem::path path = record_path(save_name);
    std::error_code ec;
    // False also stands for a file that is not there. A caller that must tell this from an
    // unreadable save asks exists() first, as the inventory editor does.
    if (!std::filesystem::exists(path, ec)) return false;
    std::string why;
    auto bytes = eng::read_file_capped(path, eng::MAX_DECODE_BYTES, &why);
    // If the read failed, why already holds its reason; otherwise record_from_bytes fills it in,
    // so the warning below names the step that went wrong.
    std::optional<eng::Value> record = bytes ? record_from_bytes(*bytes, &why) : std::nullopt;
    if (!record) {
        eng::log_warning("could not load the saved game " + path.string() + ": " + why);
        return false;
    }
    globals_.replace_data(*record);
    return true;
}

std::string Save::timestamp() const {
    return timestamp_of(clock_ ? clock_() : std::chrono::system_clock::now());
}

// The parts are in UTC and are not padded, so 7:04:09 ends the text as 7-4-9 and stamps do not
// sort by time as text. tm_mon counts from 0 and tm_year from 1900: month 2 gives MAR and year 100
// gives 2000. A time that cannot be converted gives an empty text.
std::string Save::timestamp_of(std::chrono::system_clock::time_point when) {
    static constexpr const char* MONTHS[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                             "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
    const std::time_t t = std::chrono::system_clock::to_time_t(when);
    std::tm tm{};
    if (!gmtime_r(&t, &tm)) return "";
    return std::string(MONTHS[tm.tm_mon]) + "-" + std::to_string(tm.tm_mday) + "-" +
           std::to_string(tm.tm_year + 1900) + "-" + std::to_string(tm.tm_hour) + "-" +
           std::to_string(tm.tm_min) + "-" + std::to_string(tm.tm_sec);
}

}  // namespace orvane
