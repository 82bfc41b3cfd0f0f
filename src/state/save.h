#pragma once
// Save: the record files in the per-user data directory and the game's one save slot.
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>

#include "engine/data/value.h"
#include "state/statistics.h"

namespace orvane {

class GameState;
class Globals;
class PlayerSettings;

// What became of a save file that could not be read.
struct UnreadableSave {
    // A copy was kept at copy, so the file may be replaced; else it is left as it is for the run.
    bool copied = false;
    std::filesystem::path copy;
    // Why no copy could be made.
    std::string reason;
};

class Save {
public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    // A store over data_dir (already resolved and created): it writes and reads globals' record and
    // connects itself to globals' settings as their file store until it is destroyed. clock gives the time
    // for stamps (the system clock when empty).
    Save(Globals& globals, std::filesystem::path data_dir, Clock clock = {});
    ~Save();
    Save(const Save&) = delete;
    Save& operator=(const Save&) = delete;

    // Title of the save file; the boot scene sets "save_data".
    std::string save_name = "data";
    // Ending of every record file.
    static constexpr std::string_view RECORD_FORMAT = ".dat";
    std::string save_format = std::string(RECORD_FORMAT);
    // The save editor's backup of a save is titled save name + this.
    static constexpr std::string_view BACKUP_SUFFIX = "_backup";
    // Copies of unreadable record files are titled the file's title + this + a time stamp.
    static constexpr std::string_view UNREADABLE_MARK = "_unreadable_";
    // Outside page addresses, set by the boot scene.
    std::string link_discord, link_twitter, link_patreon, link_itch, link_steam, link_substar;

    // Told of every record file that could not be written (after the error is logged), with the
    // file's title and the reason; the shell shows the player a notification for the save slot.
    std::function<void(const std::string& title, const std::string& reason)> on_save_failed;

    // With reset, first makes the record fresh; then writes {"game_data", "time"} to the save file,
    // and the statistics to theirs. False when the save file could not be written (the old file is
    // then unchanged).
    bool update_save(bool reset = false);
    // The player's statistics over all their games; written with every save, never reset by a new
    // game.
    Statistics statistics;
    // Start-up: reads the statistics file. A missing file gives fresh counts; an unreadable one is
    // kept aside (as keep_unreadable does) and gives fresh counts, with a log line.
    void load_statistics();
    // Writes the statistics file; false (logged) when it could not be written.
    bool save_statistics();
    // Reads the save file; when it holds a map with a "game_data" map, that record (checked key
    // by key) replaces Globals.game_data and the answer is true. Otherwise nothing changes.
    bool continue_save();
    // Whether the record file of that title exists (the save file by default).
    bool exists() const;
    bool exists(std::string_view title) const;
    // The path of the save file.
    std::string get_save_path() const;
    // The path of the record file of that title.
    std::filesystem::path record_path(std::string_view title) const;
    // Writes value as the whole content of the record file of that title, atomically. False (logged,
    // on_save_failed told) when it could not be encoded or written; the old file is then unchanged.
    bool _game_save(std::string_view title, const eng::Value& value);
    // The one value held by the record file of that title; null when the file is missing,
    // unreadable or cannot be decoded.
    eng::Value _game_load(std::string_view title) const;
    // Whether the save file reads as a saved game (decodes to a map with a "game_data" map); reads
    // only, changes nothing.
    bool save_reads() const;
    // The save file could not be read: keeps a copy of it beside it, named after the time and never
    // over an earlier copy, so that the file may then be replaced. When no copy can be made, the
    // file is left as it is: no write replaces it for the rest of the run, unless it later loads.
    UnreadableSave keep_unreadable_save() { return keep_unreadable(save_name); }
    // The same for the record file of any title; the copy is titled title + UNREADABLE_MARK + time.
    // With refusal_told, the caller has told the player already that the file will not be written,
    // so a refused write is neither logged nor reported again.
    UnreadableSave keep_unreadable(std::string_view title, bool refusal_told = false);
    // Whether the record file of that title (the save file by default) could be neither read nor
    // copied in this run, so that every write to it is refused.
    bool left_as_is() const { return left_as_is(save_name); }
    bool left_as_is(std::string_view title) const;
    // The time of the clock in UTC as "MAR-7-2026-14-5-9": month, day, year, hour, minute, second,
    // without leading zeros.
    std::string timestamp() const;
    // The same stamp for a given time.
    static std::string timestamp_of(std::chrono::system_clock::time_point when);

    // The game state record held by the bytes of a save file, checked key by key; empty when the
    // bytes do not decode to a map with a "game_data" map. Used by continue_save.
    static std::optional<eng::Value> record_from_bytes(std::span<const uint8_t> bytes,
                                                       std::string* error = nullptr);

    // The data directory.
    const std::filesystem::path& data_dir() const { return data_dir_; }

private:
    // Of the Globals it was given, the store needs only these two.
    GameState& state_;
    PlayerSettings& settings_;
    std::filesystem::path data_dir_;
    Clock clock_;
    // Paths of files left as they are, and of those whose refused write was already reported.
    std::set<std::string> left_as_is_, refusal_told_;
    // The copy kept in this run of each unreadable file, with the file's size and time when copied,
    // so that asking again does not copy the same file twice.
    struct KeptCopy {
        std::filesystem::path copy;
        std::uintmax_t size = 0;
        std::filesystem::file_time_type written;
    };
    std::map<std::string, KeptCopy> kept_copies_;
};

}  // namespace orvane
