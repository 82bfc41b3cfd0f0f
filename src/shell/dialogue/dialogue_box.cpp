/*
 * Plays a dialogue script line by line with a typewriter effect, and offers choice buttons where a
 * node ends in them. The script goes to the reader through initialize, which must come before
 * init_start; init_next then loads one node's lines and play_line types the current one.
 * next_slide completes a line, moves to the next, and after the last hands over to lines_run_out,
 * which shows choices, follows the outcome or emits finished. The reply to a choice takes the
 * place of the node's lines and runs along the same path, with choice_response_ telling the two
 * apart.
 */
#include "shell/dialogue/dialogue_box.h"

#include <cmath>

#include "engine/app/input_map.h"
#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/render/picture_nodes.h"
#include "engine/text/markup.h"
#include "engine/ui/register_media.h"
#include "engine/ui/render_support.h"
#include "engine/ui/theme.h"
#include "state/globals.h"

namespace orvane {

namespace {

// A layout property passed straight to the node's set_property.
eng::PropertySetter generic(const std::string& name) {
    // The name is captured by value, since the setter can outlive the string passed in. A value
    // that cannot be read never reaches set_property.
    return [name](eng::Node& n, const eng::LayoutValue& v, eng::LayoutContext&) {
        eng::PropertyValue pv;
        return eng::read_property_value(v, pv) && n.set_property(name, pv);
    };
}

// The search resumes after the inserted text, so a replacement containing the searched text is not
// expanded again. An empty search text would match at every position and keep the loop going,
// hence the early return.
void replace_all(std::string& text, std::string_view what, std::string_view with) {
    if (what.empty()) return;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// DialogueChoice

DialogueChoice::DialogueChoice(std::string name) : eng::TextureButton(std::move(name)) {
    caption_.set_font_size(eng::ui::theme::FONT_SIZE);
    caption_.set_center(true);
    caption_.set_wrap(true);
}

// The picture is drawn first so the caption lies on top. A button 200 wide and 60 high leaves 168
// for the text; a caption measured 24 high then starts at y = 18.
void DialogueChoice::draw(eng::DrawContext& context) {
    eng::TextureButton::draw(context);
    const eng::Transform2D t = global_transform();
    constexpr double PAD = 16;
    const double width = std::max(0.0, size().x - 2 * PAD);
    const eng::Vec2 measured = caption_.measure(width, eng::ui::raster_scale(context, t));
    const eng::Vec2 origin{PAD, std::floor((size().y - measured.y) / 2.0)};
    const eng::Color color = disabled() ? eng::ui::theme::TEXT_DISABLED : eng::ui::theme::TEXT;
    caption_.draw(context, t, origin, width, color, global_modulate());
}

// A name handled here but given the wrong type fails at once and is not offered to the base class.
// Font sizes are rounded, so 17.6 becomes 18.
bool DialogueChoice::set_property(std::string_view name, const eng::PropertyValue& value) {
    if (name == "text") {
        if (auto* s = std::get_if<std::string>(&value)) return set_text(*s), true;
        return false;
    }
    if (name == "font_size") {
        if (auto* d = std::get_if<double>(&value)) return set_font_size(int(std::lround(*d))), true;
        return false;
    }
    return eng::TextureButton::set_property(name, value);
}

eng::PropertyValue DialogueChoice::get_property(std::string_view name) const {
    if (name == "text") return text();
    if (name == "font_size") return double(caption_.font_size());
    return eng::TextureButton::get_property(name);
}

void register_dialogue_layout_types(eng::LayoutRegistry& registry) {
    if (!registry.has_type("TextureButton")) eng::register_picture_nodes(registry);
    if (!registry.has_type("RichTextLabel")) eng::ui::register_media_types(registry);
    registry.register_type("DialogueChoice", "TextureButton",
                           [] { return std::make_unique<DialogueChoice>(); });
    for (const char* p : {"text", "font_size"}) registry.register_property("DialogueChoice", p, generic(p));
}

// ---------------------------------------------------------------------------------------------------
// DialogueBox

DialogueBox::DialogueBox(Globals& globals, eng::Random& random, eng::Layouts& layouts)
    : eng::Control("dialogue_box"), globals_(globals), reader_(random) {
    // The box itself takes no clicks: only its panel and buttons do, so the screen around stays usable.
    set_mouse_filter(eng::MouseFilter::ignore);
    set_size({1280, 720});
    // Has to precede the instance call, because the choice slots are looked up below as
    // DialogueChoice nodes.
    register_dialogue_layout_types(layouts.registry());
    // Moves the built root's children into this box. Taking child 0 each time keeps their order
    // while the list shrinks, and the emptied root is released at the end of the block.
    if (std::unique_ptr<eng::Node> built = layouts.instance(LAYOUT)) {
        while (built->child_count() > 0) add_child_node(built->remove_child(built->child(0)));
    } else {
        eng::log_error("dialogue box: its layout " + std::string(LAYOUT) + " cannot be built");
    }
    set_layout_file(std::string(LAYOUT));
    content_ = get<eng::ui::RichTextLabel>("UI/Content");
    next_ = get<eng::TextureButton>("UI/next");
    anim_ = get<eng::AnimationPlayer>("Anim");
    // Slots are numbered from 1. One missing from the layout is skipped, so choices_ can hold
    // fewer than choices_size buttons.
    for (int slot = 1; slot <= DialogueReader::choices_size; ++slot) {
        auto* button = get<DialogueChoice>("UI/Choices/choice" + std::to_string(slot));
        if (!button) continue;
        button->pressed.connect(this, [this, button] { _on_choice_pressed(button); });
        choices_.push_back(button);
    }
    choices_visible(false);
    if (content_) {
        content_->set_text("");
        content_->set_visible_characters(0);
    }
    if (next_) next_->pressed.connect(this, [this] { next_slide(); });
    if (eng::Node* ui = find("UI")) ui->hide();
}

DialogueChoice* DialogueBox::choice_button(std::string_view title) const {
    for (auto* b : choices_)
        if (b->name() == title) return b;
    return nullptr;
}

void DialogueBox::initialize(const eng::Value& script) {
    // A choice still pending from the dialogue this one replaces belongs to that dialogue's script.
    choice_response_ = false;
    choice_outcome_.reset();
    story_ = script;
    reader_.init_pre(script);
}

void DialogueBox::init_start(std::string_view arc, std::string_view story_key) {
    active_arc_ = std::string(arc);
    init_next(story_key);
}

// Loads a node of the active arc and plays its first line, or its last when from_last is set,
// which is how stepping back lands on the line read just before. The key being left is kept in
// prev_key_, one step deep.
void DialogueBox::init_next(std::string_view story_key, bool from_last) {
    content_arr_.clear();
    content_idx_ = 0;
    prev_key_ = active_key_;
    reader_.init_read(active_arc_, story_key);
    active_key_ = std::string(story_key);
    content_arr_ = reader_.get_story_content();
    if (from_last && !content_arr_.empty()) content_idx_ = int(content_arr_.size()) - 1;
    play_line();
}

// Keys are compared only up to the delimiter, so a plain key finds any of its variants; a key
// without a delimiter is compared whole.
bool DialogueBox::arc_has_story_key(std::string_view story_key) const {
    const eng::Value arc = reader_.story().get(active_arc_);
    const eng::ValueMap* nodes = arc.map();
    if (!nodes) return false;
    for (const auto& key : nodes->keys()) {
        const size_t cut = key.find(DialogueReader::DELIMITER);
        if (std::string_view(key).substr(0, cut) == story_key) return true;
    }
    return false;
}

// Fills in the amounts as they stand when the line is played: with 3 still owed of code "iron",
// "Bring {iron}" becomes "Bring 3". Placeholders for codes not in the map are left as written.
std::string DialogueBox::filter_required_items_amount(const std::string& line) {
    const eng::Value owed = globals_.required_items().deep_copy();
    const eng::ValueMap* items = owed.map();
    if (!items || items->empty()) return line;
    std::string out = line;
    for (const auto& [code, amount] : *items)
        replace_all(out, "{" + code + "}", std::to_string(amount.as_int()));
    return out;
}

// Counts characters, not bytes, after removing the listed codes, so typing spends no time on them.
int DialogueBox::get_length(std::string_view line) {
    std::string stripped(line);
    for (std::string_view code : codes) replace_all(stripped, code, "");
    return eng::text::utf8_length(stripped);
}

void DialogueBox::set_typed(int count) {
    typed_ = count;
    if (!content_) return;
    // Once complete, everything shows, including any markup the label counts differently from us.
    content_->set_visible_characters(typing_ ? count : -1);
}

// An index outside the node's lines gives an empty line, which has no typing time and counts as
// complete at once.
void DialogueBox::play_line() {
    const std::string line = (content_idx_ >= 0 && content_idx_ < int(content_arr_.size()))
                                 ? filter_required_items_amount(content_arr_[size_t(content_idx_)])
                                 : std::string();
    if (content_) {
        // Hidden before the text changes, so the new line does not show in full before its typing
        // starts.
        content_->set_visible_characters(0);
        content_->set_text(line);
    }
    typing_length_ = get_length(line);
    typing_elapsed_ = 0;
    // text_speed is in seconds per character: 40 characters at 0.05 take 2 seconds. A speed of 0
    // shows the line immediately.
    typing_total_ = eng::ticks_from_seconds(typing_length_ * globals_.text_speed);
    typing_started_frame_ = tree() ? tree()->frame() : -1;
    typing_ = typing_total_ > 0;
    set_typed(typing_ ? 0 : typing_length_);
}

// The flag is cleared first because set_typed reads it to decide between a partial count and the
// whole line.
void DialogueBox::finish_typing() {
    typing_ = false;
    set_typed(typing_length_);
}

void DialogueBox::advance_ticks(eng::Ticks ticks) {
    if (!typing_) return;
    // A line started during this frame counts from the next one.
    if (tree() && tree()->frame() == typing_started_frame_) return;
    typing_elapsed_ += ticks;
    if (typing_elapsed_ >= typing_total_) return finish_typing();
    // Worked out from the total elapsed time rather than added up per step, so rounding does not
    // build up: a quarter of the way through a 40-character line shows 10.
    set_typed(int(typing_length_ * typing_elapsed_ / typing_total_));
}

void DialogueBox::process(double) {
    // CutsceneManager raises is_active_speaker only while a dialogue is showing, so at other times
    // the keys do nothing here.
    if (!is_active_speaker || !input_) return;
    if (input_->is_action_just_pressed("accept") || input_->is_action_just_pressed("right")) next_slide();
    if (input_->is_action_just_pressed("left")) prev_slide();
}

void DialogueBox::next_slide() {
    // While a line is being typed, the first press only completes it; the next press moves on.
    if (typing_) return finish_typing();
    if (content_idx_ + 1 < int(content_arr_.size())) {
        ++content_idx_;
        return play_line();
    }
    lines_run_out();
}

void DialogueBox::prev_slide() {
    // Stepping back leaves the question, so its buttons go; they return when the lines run out
    // again.
    choices_visible(false);
    if (typing_) return finish_typing();
    if (content_idx_ > 0) {
        --content_idx_;
        return play_line();
    }
    // The previous key may stem from an earlier dialogue, so it is used only if the current arc
    // has it. It is passed as a copy because init_next overwrites prev_key_ before reading its
    // argument.
    if (!prev_key_.empty() && arc_has_story_key(prev_key_)) init_next(std::string(prev_key_), true);
}

void DialogueBox::lines_run_out() {
    if (choice_response_) {
        // The pending outcome is cleared only afterwards, since conclude_choice still reads it.
        conclude_choice();
        choice_response_ = false;
        choice_outcome_.reset();
        return;
    }
    const std::optional<std::string> outcome = reader_.get_outcome();
    if (outcome && *outcome == DialogueReader::CHOICES) return show_choices();
    // Without auto_follow the listener decides what comes next, as CutsceneManager does by calling
    // init_next or closing the box. A node with no outcome is emitted in either mode.
    if (outcome && auto_follow) return init_next(*outcome);
    finished.emit(outcome, this);
}

void DialogueBox::show_choices() {
    // Offered buttons stack upwards from just above the panel, first slot on top.
    const std::vector<ChoiceRecord> records = reader_.get_choices();
    constexpr double STEP = 58;
    // Three choices sit at y = -174, -116 and -58, from first to last.
    int row = int(records.size());
    for (const ChoiceRecord& record : records) {
        DialogueChoice* button = choice_button(record.title);
        if (!button) {
            eng::log_error("dialogue box: no button for choice slot '" + record.title + "'");
            continue;
        }
        button->set_text(record.text);
        button->response = record.resp;
        button->outcome = record.outcome;
        button->set_position({button->position().x, -STEP * row});
        button->show();
        --row;
    }
    is_choices_active_ = true;
}

void DialogueBox::choices_visible(bool visible) {
    for (auto* b : choices_) b->set_visible(visible);
    is_choices_active_ = visible;
}

void DialogueBox::_on_choice_pressed(DialogueChoice* button) {
    if (typing_) return;
    choices_visible(false);
    // Stored before the reply plays, because the outcome is acted on only once the reply's lines
    // have run out; a choice without a reply concludes at once.
    choice_outcome_ = button->outcome;
    if (!button->response.empty()) {
        choice_response_ = true;
        content_arr_ = button->response;
        content_idx_ = 0;
        return play_line();
    }
    conclude_choice();
}

void DialogueBox::conclude_choice() {
    if (auto_follow) {
        if (choice_outcome_) init_next(*choice_outcome_);
        return;
    }
    finished.emit(choice_outcome_, this);
}

}  // namespace orvane
