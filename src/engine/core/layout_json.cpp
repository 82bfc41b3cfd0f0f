#include "engine/core/layout_json.h"

#include "engine/data/json_reader.h"

namespace eng {
namespace {

// Builds the layout document from the text reader's events, noting every key that appears twice
// in one object (the later value stands, in the earlier place) with the way to its object.
class LayoutDocBuilder {
public:
    LayoutDocBuilder(LayoutValue& doc, std::vector<LayoutDuplicateKey>& duplicates)
        : doc_(doc), duplicates_(duplicates) {}

    bool null() { return put(Value()); }
    bool boolean(bool v) { return put(Value(v)); }
    bool integer(int64_t v) { return put(Value(v)); }
    bool real(double v) { return put(Value(v)); }
    bool text(std::string& v) { return put(Value(std::move(v))); }
    bool begin_object() { return open(Value::new_map()); }
    bool begin_array() { return open(Value::new_list()); }
    bool end_object() { return close(); }
    bool end_array() { return close(); }

    bool key(std::string& k) {
        Frame& f = stack_.back();
        ValueMap& members = *f.value.map();
        if (members.has(k)) {
            LayoutDuplicateKey d;
            for (size_t i = 0; i + 1 < stack_.size(); ++i) d.pointer.push_back(step_of(stack_[i]));
            d.key = k;
            duplicates_.push_back(std::move(d));
        }
        f.key = std::move(k);
        return true;
    }

private:
    struct Frame {
        Value value;      // the open list or map (shared with its place in the document)
        std::string key;  // a map's key being read
    };

    // The key, or the list index, a frame is reading: a step of the way to a duplicate.
    static std::string step_of(const Frame& f) {
        if (const ValueList* items = f.value.list()) return std::to_string(items->size() - 1);
        return f.key;
    }

    // Puts the next value at the root, at the end of a list, or under the key just read.
    void place(Value v) {
        if (stack_.empty()) {
            doc_ = std::move(v);
            return;
        }
        Frame& f = stack_.back();
        if (ValueList* items = f.value.list()) {
            items->push_back(std::move(v));
            return;
        }
        f.value.map()->set(f.key, std::move(v));
    }
    bool put(Value v) {
        place(std::move(v));
        return true;
    }
    bool open(Value empty) {
        place(empty);
        stack_.push_back(Frame{std::move(empty), {}});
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
