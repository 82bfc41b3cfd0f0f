#pragma once
// Animation players: named animations of keyframed property tracks, usually defined in layouts.
// Track paths are relative to the player's parent ("." is the parent itself).
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/easing.h"
#include "engine/core/node.h"
#include "engine/core/signal.h"

namespace eng {

enum class Interpolation { linear, discrete };

// A key: at `time` seconds the property has `value`; trans/ease shape the way to the next key.
struct AnimationKey {
    double time = 0.0;
    PropertyValue value;
    Trans trans = Trans::linear;
    Ease ease = Ease::in_out;
};

struct AnimationTrack {
    std::string path;      // node path from the player's parent
    std::string property;  // a name the node's set_property knows
    Interpolation interpolation = Interpolation::linear;
    std::vector<AnimationKey> keys;  // sorted by time
    // The value at `time`: the first key's before it, the last key's after it.
    PropertyValue sample(double time) const;
};

struct Animation {
    double length = 0.0;  // seconds
    bool loop = false;
    std::vector<AnimationTrack> tracks;
};

class AnimationPlayer : public Node {
public:
    explicit AnimationPlayer(std::string name = "AnimationPlayer");

    // Adds or replaces an animation (its keys are sorted by time).
    void add_animation(std::string name, Animation animation);
    bool has_animation(std::string_view name) const;
    const Animation* animation(std::string_view name) const;
    std::vector<std::string> animation_names() const;

    // Plays forwards from the start; when this animation is already playing it carries on from where it
    // is in the new direction. The start is applied at once. Logs an error and returns false for an
    // unknown name.
    bool play(std::string_view name);
    // Plays backwards from the end (or from where it is, when already playing this animation).
    bool play_backwards(std::string_view name);
    // Halts; every property stays where it stands. `finished` is not raised.
    void stop();
    bool is_playing() const { return playing_; }
    bool is_playing_backwards() const { return playing_ && backwards_; }
    // The animation playing or last played; empty before the first play.
    const std::string& current_animation() const { return current_; }
    // Position in seconds within the current animation.
    double current_position() const { return seconds_from_ticks(position_); }
    // Moves to a position and applies it.
    void seek(double seconds);
    // An animation played on ready, if set.
    void set_autoplay(std::string name) { autoplay_ = std::move(name); }
    // Counts plays (a waiting step can tell a new play from the one it waited on).
    uint64_t play_serial() const { return play_serial_; }

    // Raised with the animation's name when a non-looping animation reaches its end (or, backwards, its
    // start).
    Signal<const std::string&> finished;

    // The table of AnimationPlayer: autoplay, animations, current_animation, playing, position.
    static const PropertyTable& property_table();
    const PropertyTable& properties() const override { return property_table(); }

protected:
    void ready() override;
    void advance_ticks(Ticks ticks) override;

private:
    bool start(std::string_view name, bool backwards);
    void apply(const Animation& anim);

    std::map<std::string, Animation, std::less<>> animations_;
    std::string current_;
    std::string autoplay_;
    Ticks position_ = 0;
    bool playing_ = false;
    bool backwards_ = false;
    uint64_t play_serial_ = 0;
    int64_t started_frame_ = -1;  // a play begun during a frame advances from the next one
    std::vector<bool> reported_missing_;
};

}  // namespace eng
