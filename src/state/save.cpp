#include "state/save.h"

#include <ctime>

#include "engine/core/log.h"
#include "engine/data/serialize.h"
#include "engine/platform/user_dir.h"
#include "state/game_record.h"
#include "state/globals.h"

namespace orvane {

Save::Save(Globals& globals, std::filesystem::path data_dir, Clock clock)
    : state_(globals.game_state()),
      settings_(globals.player_settings()),
      data_dir_(std::move(data_dir)),
      clock_(std::move(clock)) {
    settings_.attach_save(this);
    if (int n = eng::remove_stale_temporaries(data_dir_); n > 0)
        eng::log_info("removed " + std::to_string(n) + " unfinished record file(s) from " +
                      data_dir_.string());
}

Save::~Save() {
    settings_.attach_save(nullptr);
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
    return std::filesystem::exists(record_path(title), ec);
}

bool Save::_game_save(std::string_view title, const eng::Value& value) {
    const std::filesystem::path path = record_path(title);
    if (left_as_is_.contains(path.string())) {
        // Every save point lands here while the file is kept; it is reported once, not at each one.
        if (refusal_told_.insert(path.string()).second) {
            const std::string why = "it could not be read or copied, so it is left as it is for this run";
            eng::log_error("nothing is written to " + path.string() + ": " + why);
            if (on_save_failed) on_save_failed(std::string(title), why);
        }
        return false;
    }
    std::string why;
    bool ok = false;
    if (auto bytes = eng::to_cbor(value, &why)) {
        // A record already on disk as it stands is not written again: the settings are written
        // each time a settings screen opens, mostly unchanged, and every write waits for the disk.
        auto on_disk = eng::read_file_capped(path, bytes->size());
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
    if (reset) state_.reset_data();
    const eng::Value record = eng::Value::map_of({{"game_data", state_.game_data}, {"time", timestamp()}});
    const bool saved = _game_save(save_name, record);
    save_statistics();
    return saved;
}

void Save::load_statistics() {
    const eng::Value record = _game_load(Statistics::TITLE);
    if (!record.is_map() && exists(Statistics::TITLE)) {
        const UnreadableSave kept = keep_unreadable(Statistics::TITLE);
        eng::log_warning("statistics: " + record_path(Statistics::TITLE).string() +
                         " does not read as a record; the counts start again" +
                         (kept.copied ? " (a copy is kept at " + kept.copy.string() + ")"
                                      : " and the file is left as it is: " + kept.reason));
    }
    statistics.take_record(record);
}

bool Save::save_statistics() {
    return _game_save(Statistics::TITLE, statistics.record());
}

std::optional<eng::Value> Save::record_from_bytes(std::span<const uint8_t> bytes, std::string* error) {
    auto value = eng::from_cbor(bytes, error);
    if (!value) return std::nullopt;
    eng::Value record = value->get("game_data");
    if (!record.is_map()) {
        if (error) *error = "no game state record in it";
        return std::nullopt;
    }
    check_game_record(record);
    return record;
}

bool Save::continue_save() {
    const std::filesystem::path path = record_path(save_name);
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return false;
    std::string why;
    auto bytes = eng::read_file_capped(path, eng::MAX_DECODE_BYTES, &why);
    std::optional<eng::Value> record = bytes ? record_from_bytes(*bytes, &why) : std::nullopt;
    if (!record) {
        eng::log_warning("could not load the saved game " + path.string() + ": " + why);
        return false;
    }
    state_.replace_data(*record);
    // It reads after all (its owner mended it): it may be saved over again.
    left_as_is_.erase(path.string());
    refusal_told_.erase(path.string());
    return true;
}

bool Save::save_reads() const {
    auto bytes = eng::read_file_capped(record_path(save_name), eng::MAX_DECODE_BYTES);
    if (!bytes) return false;
    auto value = eng::from_cbor(*bytes);
    return value && value->get("game_data").is_map();
}

bool Save::left_as_is(std::string_view title) const {
    return left_as_is_.contains(record_path(title).string());
}

UnreadableSave Save::keep_unreadable(std::string_view title, bool refusal_told) {
    const std::filesystem::path file = record_path(title);
    const std::string what = title == save_name ? "save file" : std::string(title) + " file";
    UnreadableSave out;
    std::error_code size_ec, time_ec, ec;
    const std::uintmax_t size = std::filesystem::file_size(file, size_ec);
    const auto written = std::filesystem::last_write_time(file, time_ec);
    const bool known = !size_ec && !time_ec;
    if (auto it = kept_copies_.find(file.string());
        it != kept_copies_.end() && known && it->second.size == size && it->second.written == written &&
        std::filesystem::exists(it->second.copy, ec)) {
        out.copied = true;
        out.copy = it->second.copy;
        return out;
    }
    const std::string stem = std::string(title) + std::string(UNREADABLE_MARK) + timestamp();
    out.copy = data_dir_ / (stem + save_format);
    for (int n = 2; std::filesystem::exists(out.copy, ec) && n <= 100; ++n)
        out.copy = data_dir_ / (stem + "_" + std::to_string(n) + save_format);
    if (std::filesystem::exists(out.copy, ec))
        out.reason = "every name for the copy is taken";
    else
        out.copied = eng::copy_file_atomic(file, out.copy, &out.reason);
    if (out.copied) {
        if (known) kept_copies_[file.string()] = {out.copy, size, written};
        left_as_is_.erase(file.string());
        refusal_told_.erase(file.string());
        eng::log_warning("the " + what + " " + file.string() + " could not be read; a copy was kept as " +
                         out.copy.string());
    } else {
        left_as_is_.insert(file.string());
        if (refusal_told) refusal_told_.insert(file.string());
        eng::log_error("the unreadable " + what + " could not be copied to " + out.copy.string() + ": " +
                       out.reason + "; it is left as it is and nothing is saved over it in this run");
    }
    return out;
}

std::string Save::timestamp() const {
    return timestamp_of(clock_ ? clock_() : std::chrono::system_clock::now());
}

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
