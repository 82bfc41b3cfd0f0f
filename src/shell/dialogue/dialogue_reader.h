#pragma once
// DialogueReader: reads one dialogue script for a presenter. It keeps its own normalised copy of the
// script (every node key becomes "story||variant"), picks a variant of a node at random on each entry,
// and answers what the current node says, offers and leads to, and whether an outcome ends the talk.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/random.h"
#include "engine/data/value.h"

namespace orvane {

// A choice slot as the reader hands it out.
struct ChoiceRecord {
    std::string title;              // the slot's name, "choice1" to "choice5"
    std::string text;               // the button caption; empty means the slot is not offered
    std::vector<std::string> resp;  // lines shown after the choice is picked
    std::string outcome;            // story key that follows the choice
};

class DialogueReader {
public:
    // Marker returned by get_outcome when the node offers choices.
    static constexpr std::string_view CHOICES = "$choices";
    // Variant taken when none is drawn.
    static constexpr std::string_view DEFAULT_VARIANT = "v1";
    static constexpr std::string_view DELIMITER = "||";

    // Draws variants from the run's random source, so a seeded run replays the same lines.
    explicit DialogueReader(eng::Random& random) : random_(random) {}

    // Replaces the script with a normalised deep copy of `script`; the caller's script is never touched.
    void init_pre(const eng::Value& script);
    // Makes a variant of `story_key` in `arc` current (drawn at random when `random` is on).
    void init_read(std::string_view arc, std::string_view story_key, bool random = true);
    // The current node's lines; empty (and logged) when the node does not exist.
    std::vector<std::string> get_story_content() const;
    // The current node's visible choices, slot 1 first.
    std::vector<ChoiceRecord> get_choices() const;
    // "$choices", the node's `outcome`, or nothing when the talk ends after its last line.
    std::optional<std::string> get_outcome() const;
    // The slot's record (even with an empty caption), or nothing when the node has no such slot.
    std::optional<ChoiceRecord> get_choice_content(int slot) const;
    // The current node's `box`: where on the screen it asks the box to sit (empty: the usual place).
    std::string get_box() const;
    // Whether following `outcome` in `arc` ends the conversation: nothing ends it, as does a key with
    // no "||v1" node.
    bool is_end(std::string_view arc, const std::optional<std::string>& outcome) const;

    // The reader's normalised copy (read-only).
    const eng::Value& story() const { return story_; }
    // The current arc name.
    const std::string& init_class() const { return init_class_; }
    // The current node's full key, "story||variant".
    const std::string& init_key() const { return init_key_; }
    // Number of choice slots looked at.
    static constexpr int choices_size = 5;

private:
    // The current node, or nullptr (logged) when the arc or node is missing.
    const eng::Value* current_node() const;
    std::optional<ChoiceRecord> slot_record(const eng::Value& node, int slot) const;

    eng::Random& random_;
    eng::Value story_ = eng::Value::new_map();
    std::string init_class_;
    std::string init_key_;
};

}  // namespace orvane
