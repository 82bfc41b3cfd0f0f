#pragma once
// OptionButton: shows one entry of a list; a click opens the list over everything else, and choosing
// an entry selects it and raises item_selected once. select() from code shows an entry without
// raising anything. A click outside the open list closes it.
#include <string>
#include <vector>

#include "engine/ui/button.h"

namespace eng::ui {

class OptionButton;

// The open list of an OptionButton (a child drawn on top of the screen).
class OptionPopup : public Control {
public:
    explicit OptionPopup(OptionButton& owner);
    void gui_input(const InputEvent& event) override;
    void draw(DrawContext& context) override;
    bool has_point(Vec2 local) const override;
    // No scroll container's box cuts the list; its "top_level" property reads true.
    bool is_top_level() const override { return true; }
    // Index of the entry under a local point, -1 outside.
    int item_at(Vec2 local) const;
    int hovered_item = -1;

private:
    OptionButton& owner_;
};

class OptionButton : public Button {
public:
    explicit OptionButton(std::string name = "OptionButton");

    // Adds an entry at the end.
    void add_item(const std::string& text);
    // Removes every entry; nothing is selected.
    void clear();
    int get_item_count() const { return int(items_.size()); }
    // Text of an entry, empty outside the list.
    std::string get_item_text(int index) const;
    // Index shown, -1 for none.
    int selected() const { return selected_; }
    // Shows an entry (−1: none) without raising item_selected; out-of-range indexes change nothing.
    void select(int index);
    // What a player's choice does: selects the entry and raises item_selected (also when it was shown
    // already). Out-of-range indexes and a disabled button do nothing.
    void choose(int index);
    // Opens or closes the list.
    void set_open(bool open);
    bool is_open() const { return open_; }
    // Height of one entry of the open list.
    double item_height() const { return std::max(24.0, size().y); }

    // Raised with the index the player chose.
    Signal<int> item_selected;

    void gui_input(const InputEvent& event) override;
    // The keyboard's press: the next entry is chosen (after the last, the first), so a list is used
    // without opening it.
    void activate() override;
    void draw(DrawContext& context) override;
    // The table of OptionButton: items, selected, open, and those of a Button.
    static const PropertyTable& property_table();
    const PropertyTable& properties() const override { return property_table(); }

private:
    friend class OptionPopup;
    void place_popup();

    std::vector<std::string> items_;
    std::vector<std::unique_ptr<TextView>> item_views_;
    int selected_ = -1;
    bool open_ = false;
    Control* catcher_ = nullptr;
    OptionPopup* popup_ = nullptr;
};

}  // namespace eng::ui
