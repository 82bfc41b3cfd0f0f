/*
 * Backs the typed record accessors: scalar reads fall back to a default without changing the
 * record, while container access repairs the record in place and then hands out the value.
 */
#include "rules/record_view.h"

#include <string>

#include "engine/core/log.h"
#include "rules/record.h"

namespace orvane {

int64_t RecordReader::int_key(std::string_view key) const {
    return record_.get(key).as_int(fresh_record_value(key).as_int());
}

eng::Value RecordReader::power() const {
    eng::Value v = record_.get("power");
    return v.is_number() ? v : fresh_record_value("power");
}

bool RecordReader::improved_rough_to_fine_conversion() const {
    return record_.get("improved_rough_to_fine_conversion").as_bool(false);
}

bool RecordReader::tutorial_done() const {
    return record_.get("tutorial_done").as_bool(false);
}

eng::Value RecordView::container(std::string_view key, bool map) {
    if (!record_.is_map()) record_ = eng::Value::new_map();
    // v refers to the record's own slot, so the assignment below repairs the record itself;
    // indexing by key is why the record has to be a map first.
    eng::Value& v = record_[key];
    if (map ? !v.is_map() : !v.is_list()) {
        eng::log_warning("game state \"" + std::string(key) + "\" was " +
                         std::string(eng::Value::type_name(v.type())) + "; using its starting value");
        v = fresh_record_value(key);
    }
    return v;
}

}  // namespace orvane
