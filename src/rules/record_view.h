#pragma once
// Typed access to a game state record, read as the rules are written (`research_level()`,
// `item_list()`). The views hold a reference to the record's slot, not a copy, so a view taken over the
// game state's record keeps reaching the current record after it is replaced whole.
#include <cstdint>
#include <string_view>

#include "engine/data/value.h"

namespace orvane {

// Reads a record; a missing or ill-typed value reads as its fresh value.
class RecordReader {
public:
    explicit RecordReader(const eng::Value& record) : record_(record) {}

    // Scalar keys of the record.
    int64_t max_power() const { return int_key("max_power"); }
    // The stored power level, an int or a real as it was written.
    eng::Value power() const;
    int64_t energy_regen_rate() const { return int_key("energy_regen_rate"); }
    int64_t base_energy_increase() const { return int_key("base_energy_increase"); }
    int64_t output_increase() const { return int_key("output_increase"); }
    int64_t research_level() const { return int_key("research_level"); }
    int64_t reputation() const { return int_key("reputation"); }
    int64_t upgrade_level() const { return int_key("upgrade_level"); }
    bool improved_rough_to_fine_conversion() const;
    bool tutorial_done() const;

private:
    int64_t int_key(std::string_view key) const;

    const eng::Value& record_;
};

// Reads and writes a record in place.
class RecordView : public RecordReader {
public:
    explicit RecordView(eng::Value& record) : RecordReader(record), record_(record) {}

    // Live containers of the record: handles that share the record's own map or list, so a change
    // through one is a change of the record. Each repairs an ill-typed key to its fresh value first
    // (with a warning line), and a record that is no map becomes an empty map first.
    eng::Value item_list() { return container("item_list", true); }
    eng::Value item_discovered() { return container("item_discovered", false); }
    eng::Value misc_discovered() { return container("misc_discovered", false); }
    eng::Value active_quests() { return container("active_quests", true); }
    eng::Value completed_quests() { return container("completed_quests", false); }
    eng::Value xprogress() { return container("xprogress", false); }
    eng::Value required_items() { return container("required_items", true); }

    // Scalar keys; the record must be a map.
    void set_max_power(int64_t v) { record_["max_power"] = v; }
    void set_power(int64_t v) { record_["power"] = v; }
    void set_power(double v) { record_["power"] = v; }
    void set_energy_regen_rate(int64_t v) { record_["energy_regen_rate"] = v; }
    void set_base_energy_increase(int64_t v) { record_["base_energy_increase"] = v; }
    void set_output_increase(int64_t v) { record_["output_increase"] = v; }
    void set_research_level(int64_t v) { record_["research_level"] = v; }
    void set_reputation(int64_t v) { record_["reputation"] = v; }
    void set_upgrade_level(int64_t v) { record_["upgrade_level"] = v; }
    void set_improved_rough_to_fine_conversion(bool v) { record_["improved_rough_to_fine_conversion"] = v; }
    void set_tutorial_done(bool v) { record_["tutorial_done"] = v; }

private:
    eng::Value container(std::string_view key, bool map);

    eng::Value& record_;
};

}  // namespace orvane
