#pragma once
// The statistics page `statistics` (layouts/statistics.json), a part of the main menu and of every
// HUD's pause menu: play time, items discovered of the catalogue, runs per setting and items refined
// per tier as bar charts, power earned and spent, and the hallway's and research team's answers. It
// reads the save store's statistics each time it opens.
//
//   auto* page = StatisticsPage::of(get<eng::Node>("statistics"));
//   page->show_statistics(true);
#include <string>

#include "engine/core/controller.h"

namespace eng {
class AnimationPlayer;
class Control;
class Node;
}  // namespace eng

namespace orvane {

class Globals;
class ItemData;
class Save;
class Texts;

class StatisticsPage : public eng::Controller {
public:
    static constexpr std::string_view LAYOUT = "layouts/statistics.json";

    StatisticsPage(const Save& save, Globals& globals, const ItemData& items, const Texts& texts)
        : save_(save), globals_(globals), items_(items), texts_(texts) {}
    // The page held by a part built from its layout (null for anything else).
    static StatisticsPage* of(eng::Node* part);

    // True fills the page from the current counts and slides it in; false slides it away.
    void show_statistics(bool open);
    bool is_open() const { return open_; }

    void on_ready() override;
    void _on_close_pressed();

    // "3 h 07 min", "12 min", "40 s": play time as the page shows it.
    static std::string format_play_time(double seconds);

private:
    void fill();

    const Save& save_;
    Globals& globals_;
    const ItemData& items_;
    const Texts& texts_;
    bool open_ = false;
    eng::Control* backdrop_ = nullptr;
    eng::Node* panel_ = nullptr;
    eng::Node* body_ = nullptr;
    eng::AnimationPlayer* anim_ = nullptr;
};

}  // namespace orvane
