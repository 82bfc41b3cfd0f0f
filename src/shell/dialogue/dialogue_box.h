#pragma once
// The dialogue box: plays a dialogue script one line at a time with a typing effect, offers a node's
// choices as buttons, steps forward and back by keys and by its `next` button, fills item-amount
// placeholders from the record's `required_items`, and reports through `finished` whenever a node or
// a picked choice has run out. What follows an outcome is the cutscene manager's business.
//
// Its parts come from a layout (layouts/dialogue_box.json): UI/Panel, UI/Content (a rich-text label),
// UI/Choices/choice1..choice5 (dialogue choices), UI/next and the animation player Anim.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/animation_player.h"
#include "engine/core/control.h"
#include "engine/core/layout.h"
#include "engine/data/value.h"
#include "engine/ui/label.h"
#include "engine/ui/text_view.h"
#include "engine/ui/texture_button.h"
#include "shell/dialogue/dialogue_reader.h"

namespace eng {
class InputMap;
class Random;
}  // namespace eng

namespace orvane {

class Globals;

// A choice button: a picture button with a caption, carrying the picked choice's response lines and
// outcome.
class DialogueChoice : public eng::TextureButton {
public:
    explicit DialogueChoice(std::string name = "DialogueChoice");
    // The caption, shown as written.
    void set_text(const std::string& text) { caption_.set_text(text, false); }
    const std::string& text() const { return caption_.text(); }
    void set_font_size(int size) { caption_.set_font_size(size); }

    std::vector<std::string> response;
    std::string outcome;

    void draw(eng::DrawContext& context) override;
    // The table of DialogueChoice: text and font_size besides those of a TextureButton.
    static const eng::PropertyTable& property_table();
    const eng::PropertyTable& properties() const override { return property_table(); }

private:
    eng::ui::TextView caption_{this};
};

// Registers DialogueChoice with the layouts (and the picture and rich-text types the box's layout uses,
// where the registry does not know them yet).
void register_dialogue_layout_types(eng::LayoutRegistry& registry);

class DialogueBox : public eng::Control {
public:
    // Markup that does not count toward a line's typing length.
    static constexpr std::array<std::string_view, 5> codes = {"[center]", "\n", "[color=#fff125]", "[/color]",
                                                              "[animation]"};
    // The layout the box is built from, relative to the layouts' root folder.
    static constexpr std::string_view LAYOUT = "layouts/dialogue_box.json";

    // Builds the box from its layout. `globals` gives the text speed and `required_items`; `random`
    // draws node variants. The box starts hidden, showing no characters.
    DialogueBox(Globals& globals, eng::Random& random, eng::Layouts& layouts);

    // Where the box reads its keys from (the app's input map); none: keys do nothing.
    void set_input(const eng::InputMap* input) { input_ = input; }

    // Stores the script and hands it to the reader.
    void initialize(const eng::Value& script);
    // Selects an arc and plays the node under a story key from its first line.
    void init_start(std::string_view arc, std::string_view story_key);
    // Plays the node of the current arc under a story key, from its first line or (from_last) its last.
    void init_next(std::string_view story_key, bool from_last = false);
    // One step forward: completes a typing line, else the next line, else the lines run out.
    void next_slide();
    // One step back: hides the choices; completes a typing line, else the previous line, else the last
    // line of the node under prev_key when the current arc has it.
    void prev_slide();
    // Offers the current node's visible choices.
    void show_choices();
    // Shows or hides every choice button.
    void choices_visible(bool visible);
    // A line with every "{code}" whose code is in required_items replaced by the amount owed.
    std::string filter_required_items_amount(const std::string& line);
    // Characters of a line without the five codes: what the typing runs through.
    static int get_length(std::string_view line);

    // Raised with the outcome (a story key or nothing) each time a node or a picked choice runs out.
    eng::Signal<const std::optional<std::string>&, DialogueBox*> finished;

    // On: the box follows outcomes itself; off (the default): it reports them through finished.
    bool auto_follow = false;
    // On while the keyboard drives this box.
    bool is_active_speaker = false;

    const eng::Value& story() const { return story_; }
    const std::string& active_arc() const { return active_arc_; }
    const std::string& active_key() const { return active_key_; }
    const std::string& prev_key() const { return prev_key_; }
    const std::vector<std::string>& content_arr() const { return content_arr_; }
    int content_idx() const { return content_idx_; }
    const std::optional<std::string>& choice_outcome() const { return choice_outcome_; }
    bool choice_response() const { return choice_response_; }
    bool is_choices_active() const { return is_choices_active_; }
    // True while the line on screen is typing.
    bool is_typing() const { return typing_; }
    // Characters revealed so far of the line on screen (its typing length once it is complete).
    int typed_characters() const { return typed_; }

    DialogueReader& dialogue_reader() { return reader_; }
    const DialogueReader& dialogue_reader() const { return reader_; }
    // The parts, looked up once at creation (null when the layout lacks them).
    eng::ui::RichTextLabel* content_label() const { return content_; }
    eng::TextureButton* next_button() const { return next_; }
    eng::AnimationPlayer* anim() const { return anim_; }
    DialogueChoice* choice_button(std::string_view title) const;

protected:
    void process(double dt) override;
    void advance_ticks(eng::Ticks ticks) override;

private:
    void play_line();
    void set_typed(int count);
    void finish_typing();
    void lines_run_out();
    void conclude_choice();
    void _on_choice_pressed(DialogueChoice* button);
    bool arc_has_story_key(std::string_view story_key) const;

    Globals& globals_;
    DialogueReader reader_;
    const eng::InputMap* input_ = nullptr;
    eng::Value story_;
    std::string active_arc_;
    std::string active_key_;
    std::string prev_key_;
    std::vector<std::string> content_arr_;
    int content_idx_ = 0;
    std::optional<std::string> choice_outcome_;
    bool choice_response_ = false;
    bool is_choices_active_ = false;

    bool typing_ = false;
    int typed_ = 0;
    int typing_length_ = 0;
    eng::Ticks typing_elapsed_ = 0;
    eng::Ticks typing_total_ = 0;
    int64_t typing_started_frame_ = -1;

    eng::ui::RichTextLabel* content_ = nullptr;
    eng::TextureButton* next_ = nullptr;
    eng::AnimationPlayer* anim_ = nullptr;
    std::vector<DialogueChoice*> choices_;
};

}  // namespace orvane
