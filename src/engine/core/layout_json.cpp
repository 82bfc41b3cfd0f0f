#include "engine/core/layout_json.h"

#include <memory>
#include <unordered_map>

#include "engine/data/json_reader.h"

namespace eng {
namespace {

// Builds the layout document from the text reader's events, noting every key that appears twice
// in one object (the later value stands, in the earlier place) with the way to its object.
class LayoutDocBuilder {
public:
    LayoutDocBuilder(LayoutValue& doc, std::vector<LayoutDuplicateKey>& duplicates)
        : doc_(doc), duplicates_(duplicates) {}

    bool null() { return put(LayoutValue(nullptr)); }
    bool boolean(bool v) { return put(LayoutValue(v)); }
    // Non-negative integers are unsigned in the document, as the JSON library reads them.
    bool integer(int64_t v) { return v >= 0 ? put(LayoutValue(uint64_t(v))) : put(LayoutValue(v)); }
    bool real(double v) { return put(LayoutValue(v)); }
    bool text(std::string& v) { return put(LayoutValue(std::move(v))); }
    bool begin_object() { return open(LayoutValue::object()); }
    bool begin_array() { return open(LayoutValue::array()); }
    bool end_object() { return close(); }
    bool end_array() { return close(); }

    bool key(std::string& k) {
        Frame& f = stack_.back();
        auto& members = f.value->get_ref<LayoutValue::object_t&>();
        f.slot = nullptr;
        // Short objects are searched; long ones keep an index of their keys.
        auto slot_of = [&members](size_t i) { return members.begin() + long(i); };
        if (members.size() < 16) {
            for (auto& member : members)
                if (member.first == k) {
                    f.slot = &member.second;
                    f.key = &member.first;
                }
        } else {
            if (!f.keys) {
                f.keys = std::make_unique<std::unordered_map<std::string_view, size_t>>();
                for (size_t i = 0; i < members.size(); ++i) f.keys->emplace(slot_of(i)->first, i);
            }
            if (auto it = f.keys->find(k); it != f.keys->end()) {
                f.slot = &slot_of(it->second)->second;
                f.key = &slot_of(it->second)->first;
            }
        }
        if (f.slot) {
            LayoutDuplicateKey d;
            for (size_t i = 0; i + 1 < stack_.size(); ++i) d.pointer.push_back(step_of(stack_[i]));
            d.key = k;
            duplicates_.push_back(std::move(d));
            return true;
        }
        // A member's key is const, so growing the members copies every key: start with room for
        // what most parts have.
        if (members.empty()) members.reserve(8);
        const auto* before = members.empty() ? nullptr : &members.front();
        members.emplace_back(k, nullptr);
        f.slot = &members.back().second;
        f.key = &members.back().first;
        if (f.keys) {
            // The index holds views of the keys: when the members moved, it is made again.
            if (before && before != &members.front()) {
                f.keys->clear();
                for (size_t i = 0; i + 1 < members.size(); ++i) f.keys->emplace(slot_of(i)->first, i);
            }
            f.keys->emplace(members.back().first, members.size() - 1);
        }
        return true;
    }

private:
    struct Frame {
        LayoutValue* value = nullptr;
        LayoutValue* slot = nullptr;       // where an object's next value goes
        const std::string* key = nullptr;  // an object's key being read
        std::unique_ptr<std::unordered_map<std::string_view, size_t>> keys;  // long objects: key to index
    };

    // The key, or the array index, a frame is reading: a step of the way to a duplicate.
    static std::string step_of(const Frame& f) {
        if (f.value->is_array()) return std::to_string(f.value->size() - 1);
        return f.key ? *f.key : std::string();
    }

    // Where the next value goes: the root, the end of an array, or the slot of the key just read.
    LayoutValue* place() {
        if (stack_.empty()) return &doc_;
        Frame& f = stack_.back();
        if (f.value->is_array()) {
            auto& items = f.value->get_ref<LayoutValue::array_t&>();
            items.emplace_back(nullptr);
            return &items.back();
        }
        return f.slot;
    }
    bool put(LayoutValue v) {
        *place() = std::move(v);
        return true;
    }
    bool open(LayoutValue empty) {
        LayoutValue* at = place();
        *at = std::move(empty);
        stack_.push_back(Frame{at, nullptr, nullptr, nullptr});
        return true;
    }
    bool close() {
        stack_.pop_back();
        return true;
    }

    LayoutValue& doc_;
    std::vector<LayoutDuplicateKey>& duplicates_;
    std::vector<Frame> stack_;
};

}  // namespace

bool read_layout_json(std::string_view text, LayoutValue& doc, std::vector<LayoutDuplicateKey>& duplicates,
                      std::string* error) {
    doc = LayoutValue();
    duplicates.clear();
    LayoutDocBuilder builder(doc, duplicates);
    JsonReadError why;
    // A part's children sit two levels below it, so layouts get more room than the game's records.
    if (read_json(text, builder, &why, 1024)) return true;
    if (error) *error = why.text();
    return false;
}

}  // namespace eng
