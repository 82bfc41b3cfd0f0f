#pragma once
// GameState: the game state record, its typed accessors and the rules answered from it (the end
// test, the quest key list). Plain data over eng::Value; knows no screen and no file.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/data/value.h"

namespace orvane {

class GameState {
public:
    // Starts with a fresh record and the quest key list.
    GameState();
    GameState(const GameState&) = delete;
    GameState& operator=(const GameState&) = delete;

    // The record itself (a map); read and written directly by the rules. The object stays the same
    // across replacements, so a reference to it keeps reaching the current record.
    eng::Value game_data;

    // Replaces game_data with a fresh record of new containers; anything bound to the previous
    // record's containers no longer reaches the current one.
    void reset_data();

    // Replaces game_data whole with record (a map already checked key by key) and tells the listeners.
    void replace_data(eng::Value record);

    // Called after every replacement of the record (reset_data, replace_data), in order of adding.
    void add_record_replaced_listener(std::function<void()> listener);

    // Live containers of the record: handles that share the record's own map or list, so a change
    // through one is a change of the record. Each repairs an ill-typed key to its fresh value first.
    eng::Value item_list();
    eng::Value item_discovered();
    eng::Value misc_discovered();
    eng::Value active_quests();
    eng::Value completed_quests();
    eng::Value xprogress();
    eng::Value required_items();

    // Scalar keys of the record.
    int64_t max_power() const;
    void set_max_power(int64_t v);
    // The stored power level, an int or a real as it was written.
    eng::Value power() const;
    // The stored power level as a real, whichever way it is held.
    double power_real() const;
    void set_power(int64_t v);
    void set_power(double v);
    // Stores the power gauge's level as the saves keep it: within 0 to max_power, a whole level as an
    // int and a fractional one as a real.
    void store_power(double level);
    int64_t energy_regen_rate() const;
    void set_energy_regen_rate(int64_t v);
    int64_t base_energy_increase() const;
    void set_base_energy_increase(int64_t v);
    int64_t output_increase() const;
    void set_output_increase(int64_t v);
    int64_t research_level() const;
    void set_research_level(int64_t v);
    int64_t reputation() const;
    void set_reputation(int64_t v);
    int64_t upgrade_level() const;
    void set_upgrade_level(int64_t v);
    bool improved_rough_to_fine_conversion() const;
    void set_improved_rough_to_fine_conversion(bool v);
    bool tutorial_done() const;
    void set_tutorial_done(bool v);

    // The end test: false for an empty record, else research level >= 4 and upgrade level >= 9.
    bool has_completed_all_end_conditions() const;

    // True when every element is true; an empty list gives true.
    static bool all_bool_is_true(std::initializer_list<bool> list);
    static bool all_bool_is_true(const std::vector<bool>& list);

    // Every quest key of the quest table ("q0", "q1", ...), in order, each once; the placeholder "01" is
    // not among them. Not part of the record. Empty until the game hands it the content's keys.
    std::vector<std::string> all_quests_arr;

private:
    std::vector<std::function<void()>> record_replaced_;
};

}  // namespace orvane
