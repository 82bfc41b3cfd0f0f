#pragma once
// Shared pieces of the rules tests: the shipped content (loaded once; it is read-only), a fresh game with
// its own data directory, a fake clock for the services' waits, and a log catcher.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/log.h"
#include "rules/item_data.h"
#include "state/content.h"
#include "state/globals.h"
#include "state/save.h"
#include "state/saved_record.h"

namespace rules_test {

inline std::filesystem::path data_dir() {
    return std::filesystem::path(ORVANE_SOURCE_ASSETS) / "data";
}

// The shipped content, facts only (prose may still be unwritten).
inline const orvane::Content& shipped_content() {
    static const orvane::Content content = [] {
        orvane::Content c;
        auto error = orvane::Content::load(data_dir(), c);
        if (error) ADD_FAILURE() << error->text();
        return c;
    }();
    return content;
}

// A directory under the system temp folder, removed with the object.
struct TempDir {
    std::filesystem::path path;
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "orvane-rules-XXXXXX").string();
        path = mkdtemp(pattern.data());
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

// Waits that fire when the test advances time; equal due times run in scheduling order.
struct FakeScheduler {
    double now = 0;
    int next_seq = 0;
    std::vector<std::tuple<double, int, std::function<void()>>> waits;

    void schedule(double delay, std::function<void()> fn) {
        waits.emplace_back(now + delay, next_seq++, std::move(fn));
    }

    void advance(double seconds) {
        const double end = now + seconds;
        while (true) {
            auto due = std::min_element(waits.begin(), waits.end(), [](const auto& a, const auto& b) {
                return std::tie(std::get<0>(a), std::get<1>(a)) < std::tie(std::get<0>(b), std::get<1>(b));
            });
            if (due == waits.end() || std::get<0>(*due) > end + 1e-9) break;
            now = std::get<0>(*due);
            auto fn = std::move(std::get<2>(*due));
            waits.erase(due);
            fn();
        }
        now = end;
    }
};

// Collects log lines at warning level and above while alive.
struct LogCatcher {
    std::vector<std::string> lines;
    int handle;
    LogCatcher() {
        handle = eng::add_log_sink([this](eng::LogLevel level, std::string_view text) {
            if (level >= eng::LogLevel::warning) lines.emplace_back(text);
        });
    }
    ~LogCatcher() { eng::remove_log_sink(handle); }
};

// A fresh game: Globals with a fresh record, a Save over its own directory, the record keeper the game
// hands GameData, the catalogue service.
struct Game {
    TempDir dir;
    orvane::Globals globals;
    orvane::Save save{globals, dir.path};
    orvane::SavedRecord record_keeper{globals, save};
    orvane::ItemData item_data{shipped_content().items()};
    Game() {
        globals.use_content_lists(shipped_content().quest_keys(), shipped_content().unfinished_areas(),
                                  shipped_content().item_offsets());
    }
};

}  // namespace rules_test
