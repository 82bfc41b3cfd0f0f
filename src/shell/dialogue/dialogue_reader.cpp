/*
 * Turns a raw dialogue script into lookups on one current node. init_pre must come first, as it
 * stores a copy in which plain node keys gain a variant suffix; init_read then records an arc name
 * and a full node key, and the getters look that pair up afresh on each call. A pair that leads
 * nowhere is still recorded, so the getters then answer with empty results.
 */
#include "shell/dialogue/dialogue_reader.h"

#include "engine/core/log.h"

namespace orvane {
namespace {

// A value that is not a list gives no lines, so a node without content reads as empty.
std::vector<std::string> texts_of(const eng::Value& list) {
    std::vector<std::string> out;
    if (const eng::ValueList* l = list.list())
        for (const auto& v : *l) out.push_back(v.as_text());
    return out;
}

}  // namespace

void DialogueReader::init_pre(const eng::Value& script) {
    if (!script.is_map()) {
        eng::log_error("dialogue: script is not a map of arcs; nothing to read");
        // An empty map, not a null value, because current_node uses story_.map() without a null
        // check.
        story_ = eng::Value::new_map();
        return;
    }
    // The loop below renames keys in place, which must not reach the caller's script.
    story_ = script.deep_copy();
    for (auto& [arc_name, arc] : *story_.map()) {
        eng::ValueMap* nodes = arc.map();
        if (!nodes) continue;
        // Keys are taken first: re-storing a node appends it, and those new keys must not be visited.
        for (const std::string& key : nodes->keys()) {
            if (key.find(DELIMITER) != std::string::npos) continue;
            // The node is taken out before the erase, which ends the entry that find points to. A
            // key "t1" comes back as "t1||v1".
            eng::Value node = *nodes->find(key);
            nodes->erase(key);
            nodes->set(key + std::string(DELIMITER) + std::string(DEFAULT_VARIANT), std::move(node));
        }
    }
}

void DialogueReader::init_read(std::string_view arc, std::string_view story_key, bool random) {
    // Stays in force when random is off, the arc is missing or no key matches.
    std::string variant(DEFAULT_VARIANT);
    const eng::Value arc_value = story_.get(arc);
    if (random && arc_value.is_map()) {
        std::vector<std::string> variants;
        for (const auto& [key, node] : *arc_value.map()) {
            const size_t at = key.find(DELIMITER);
            // The whole part before the delimiter must match, so "t1" finds "t1||v1" and "t1||v2"
            // but not "t10||v1".
            if (at != std::string::npos && std::string_view(key).substr(0, at) == story_key)
                variants.push_back(key.substr(at + DELIMITER.size()));
        }
        if (!variants.empty()) variant = variants[random_.pick_index(variants.size())];
    }
    init_class_ = std::string(arc);
    init_key_ = std::string(story_key) + std::string(DELIMITER) + variant;
    if (!arc_value.is_map())
        eng::log_error("dialogue: no arc \"" + init_class_ + "\"; the conversation ends");
    else if (!arc_value.map()->find(init_key_))
        eng::log_error("dialogue: no node \"" + init_key_ + "\" in arc \"" + init_class_ +
                       "\"; the conversation ends");
}

const eng::Value* DialogueReader::current_node() const {
    const eng::Value* arc = story_.map()->find(init_class_);
    if (!arc || !arc->map()) return nullptr;
    const eng::Value* node = arc->map()->find(init_key_);
    return node && node->is_map() ? node : nullptr;
}

std::vector<std::string> DialogueReader::get_story_content() const {
    const eng::Value* node = current_node();
    return node ? texts_of(node->get("content")) : std::vector<std::string>{};
}

std::optional<ChoiceRecord> DialogueReader::slot_record(const eng::Value& node, int slot) const {
    const std::string name = "choice" + std::to_string(slot);
    const eng::Value choice = node.get(name);
    // An absent slot is normal and passes silently; one that is present but incomplete is logged
    // below.
    if (choice.is_null()) return std::nullopt;
    if (!choice.get("choice").is_text() || !choice.get("response").is_list() ||
        !choice.get("outcome").is_text()) {
        eng::log_error("dialogue: slot \"" + name + "\" of \"" + init_class_ + "/" + init_key_ +
                       "\" lacks choice, response or outcome; it is not offered");
        return std::nullopt;
    }
    return ChoiceRecord{name, choice.get("choice").as_text(), texts_of(choice.get("response")),
                        choice.get("outcome").as_text()};
}

std::vector<ChoiceRecord> DialogueReader::get_choices() const {
    std::vector<ChoiceRecord> out;
    const eng::Value* node = current_node();
    if (!node) return out;
    for (int slot = 1; slot <= choices_size; ++slot) {
        auto record = slot_record(*node, slot);
        // Gaps are skipped without renumbering: with an empty choice2, choice1 is followed by
        // choice3, and the title still names the slot.
        if (record && !record->text.empty()) out.push_back(std::move(*record));
    }
    return out;
}

std::optional<std::string> DialogueReader::get_outcome() const {
    const eng::Value* node = current_node();
    if (!node) return std::nullopt;
    // Offered choices win over the node's own outcome, which is read only when no slot has both a
    // complete record and a caption.
    if (!get_choices().empty()) return std::string(CHOICES);
    const eng::Value outcome = node->get("outcome");
    if (outcome.is_text()) return outcome.as_text();
    return std::nullopt;
}

std::string DialogueReader::get_box() const {
    const eng::Value* node = current_node();
    if (!node) return {};
    const eng::Value box = node->get("box");
    return box.is_text() ? box.as_text() : std::string();
}

std::optional<ChoiceRecord> DialogueReader::get_choice_content(int slot) const {
    const eng::Value* node = current_node();
    if (!node || slot < 1 || slot > choices_size) return std::nullopt;
    return slot_record(*node, slot);
}

bool DialogueReader::is_end(std::string_view arc, const std::optional<std::string>& outcome) const {
    if (!outcome) return true;
    const eng::Value arc_value = story_.get(arc);
    if (!arc_value.is_map()) return true;
    // An outcome "t2" goes on only if the arc holds "t2||v1".
    return !arc_value.map()->has(*outcome + std::string(DELIMITER) + std::string(DEFAULT_VARIANT));
}

}  // namespace orvane
