#pragma once
// The notifications of this run, kept where every notification passes (the scene flow), so the
// history panel can list them, newest first.
#include <cstddef>
#include <deque>
#include <string>

namespace orvane {

class NotificationLog {
public:
    // How many are kept; older ones drop off.
    static constexpr size_t CAPACITY = 200;

    struct Entry {
        std::string title;
        std::string text;
        double at = 0;  // game seconds since the start of the run
    };

    // Keeps one notification, raised at game time `at`.
    void record(std::string title, std::string text, double at);
    // Newest first.
    const std::deque<Entry>& entries() const { return entries_; }
    size_t size() const { return entries_.size(); }

    // How long ago `at` was at `now`, as the player reads it ("just now", "2 min ago", "1 h ago"),
    // in the words given: `just_now`, and `minutes` / `hours` with "{n}" for the count.
    static std::string ago(double at, double now, const std::string& just_now, const std::string& minutes,
                           const std::string& hours);

private:
    std::deque<Entry> entries_;
};

}  // namespace orvane
