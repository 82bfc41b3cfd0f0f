#include "engine/core/animation_player.h"

#include <algorithm>

#include "engine/core/layout.h"
#include "engine/core/log.h"
#include "engine/core/property.h"
#include "engine/core/scene_tree.h"
#include "engine/core/tween.h"

namespace eng {

PropertyValue AnimationTrack::sample(double time) const {
    if (keys.empty()) return {};
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // The last key at or before `time`.
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](double t, const AnimationKey& k) { return t < k.time; });
    const AnimationKey& b = *next;
    const AnimationKey& a = *(next - 1);
    if (interpolation == Interpolation::discrete || b.time <= a.time) return a.value;
    const double w = ease(a.trans, a.ease, (time - a.time) / (b.time - a.time));
    return interpolate(a.value, b.value, w);
}

AnimationPlayer::AnimationPlayer(std::string name) : Node(std::move(name)) {}

void AnimationPlayer::add_animation(std::string name, Animation animation) {
    for (auto& track : animation.tracks)
        std::stable_sort(track.keys.begin(), track.keys.end(),
                         [](const AnimationKey& a, const AnimationKey& b) { return a.time < b.time; });
    if (animation.length < 0) animation.length = 0;
    animations_[std::move(name)] = std::move(animation);
}

bool AnimationPlayer::has_animation(std::string_view name) const {
    return animations_.find(name) != animations_.end();
}

const Animation* AnimationPlayer::animation(std::string_view name) const {
    auto it = animations_.find(name);
    return it == animations_.end() ? nullptr : &it->second;
}

std::vector<std::string> AnimationPlayer::animation_names() const {
    std::vector<std::string> out;
    for (auto& [n, a] : animations_) out.push_back(n);
    return out;
}

bool AnimationPlayer::play(std::string_view name) {
    return start(name, false);
}
bool AnimationPlayer::play_backwards(std::string_view name) {
    return start(name, true);
}

bool AnimationPlayer::start(std::string_view name, bool backwards) {
    const Animation* anim = animation(name);
    if (!anim) {
        const std::string& file = owning_layout_file();
        log_error((file.empty() ? std::string("(no layout)") : file) + ": animation player '" + path() +
                  "' has no animation '" + std::string(name) + "'");
        return false;
    }
    const bool carry_on = playing_ && current_ == name;
    const Ticks length = ticks_from_seconds(anim->length);
    if (!carry_on) {
        current_ = std::string(name);
        position_ = backwards ? length : 0;
        ++play_serial_;
        started_frame_ = tree() ? tree()->frame() : -1;
        reported_missing_.assign(anim->tracks.size(), false);
    }
    backwards_ = backwards;
    playing_ = true;
    apply(*anim);
    return true;
}

void AnimationPlayer::stop() {
    playing_ = false;
}

void AnimationPlayer::seek(double seconds) {
    const Animation* anim = animation(current_);
    if (!anim) return;
    position_ = std::clamp<Ticks>(ticks_from_seconds(seconds), 0, ticks_from_seconds(anim->length));
    apply(*anim);
}

void AnimationPlayer::ready() {
    if (!autoplay_.empty()) play(autoplay_);
}

void AnimationPlayer::apply(const Animation& anim) {
    Node* base = parent() ? parent() : this;
    const double t = seconds_from_ticks(position_);
    if (reported_missing_.size() != anim.tracks.size()) reported_missing_.assign(anim.tracks.size(), false);
    for (size_t i = 0; i < anim.tracks.size(); ++i) {
        const AnimationTrack& track = anim.tracks[i];
        std::string why;
        Node* target =
            base->find(track.path.empty() ? std::string_view(".") : std::string_view(track.path), &why);
        bool ok = target && target->set_property(track.property, track.sample(t));
        if (!ok && !reported_missing_[i]) {
            reported_missing_[i] = true;
            const std::string& file = owning_layout_file();
            log_error((file.empty() ? std::string("(no layout)") : file) + ": animation '" + current_ +
                      "' of '" + path() + "': track '" + track.path + ":" + track.property + "' " +
                      (target ? "cannot set that property" : "finds no node (" + why + ")"));
        }
    }
}

void AnimationPlayer::advance_ticks(Ticks ticks) {
    if (!playing_ || (tree() && started_frame_ == tree()->frame())) return;
    const Animation* anim = animation(current_);
    if (!anim) {
        playing_ = false;
        return;
    }
    const Ticks length = ticks_from_seconds(anim->length);
    bool ended = false;
    if (backwards_) {
        position_ -= ticks;
        if (position_ <= 0) {
            if (anim->loop && length > 0) {
                position_ = ((position_ % length) + length) % length;
                if (position_ == 0) position_ = length;
            } else {
                position_ = 0;
                ended = true;
            }
        }
    } else {
        position_ += ticks;
        if (position_ >= length) {
            if (anim->loop && length > 0) {
                position_ %= length;
            } else {
                position_ = length;
                ended = true;
            }
        }
    }
    std::weak_ptr<void> alive = lifetime();
    const uint64_t serial = play_serial_;
    apply(*anim);
    if (alive.expired() || serial != play_serial_) return;
    if (ended) {
        playing_ = false;
        const std::string name = current_;
        finished.emit(name);
    }
}

const PropertyTable& AnimationPlayer::property_table() {
    static const PropertyTable table = [] {
        PropertyTable t("AnimationPlayer", &Node::property_table());
        t.add<AnimationPlayer>(
            "autoplay", PropertyType::text, "\"\"", "the animation played when the player is ready",
            [](const AnimationPlayer& p) -> PropertyValue { return p.autoplay_; },
            [](AnimationPlayer& p, const PropertyValue& v) {
                const std::string* s = std::get_if<std::string>(&v);
                if (s) p.set_autoplay(*s);
                return s != nullptr;
            });
        PropertyInfo animations;
        animations.name = "animations";
        animations.type = PropertyType::record;
        animations.summary = "named animations of keyframed tracks (see the layout format)";
        animations.read_layout = read_layout_animations;
        t.add_info(std::move(animations));
        t.add<AnimationPlayer>(
            "current_animation", PropertyType::text, "", "the animation playing (read only)",
            [](const AnimationPlayer& p) -> PropertyValue { return p.current_; }, nullptr);
        t.add<AnimationPlayer>(
            "playing", PropertyType::boolean, "", "whether one is playing (read only)",
            [](const AnimationPlayer& p) -> PropertyValue { return p.playing_; }, nullptr);
        t.add<AnimationPlayer>(
            "position", PropertyType::number, "", "seconds into it (read only)",
            [](const AnimationPlayer& p) -> PropertyValue { return p.current_position(); }, nullptr);
        return t;
    }();
    return table;
}

}  // namespace eng
