/*
 * Sounds are looked up by name in the scene tree, starting at the calling node and climbing to the
 * root, so a part can use a player placed beside itself or beside an ancestor. MachineSounds logs
 * a name before looking for its player, which is why silent plays are logged too.
 */
#include "screens/machine/orvane_sounds.h"

#include <filesystem>

#include "engine/audio/asset_path.h"
#include "engine/audio/audio_stream_player.h"
#include "engine/core/node.h"

namespace orvane {
namespace {

eng::audio::AudioStreamPlayer* find_player(eng::Node* from, const std::string& name) {
    for (eng::Node* n = from; n; n = n->parent()) {
        // A node with the right name but another type does not end the search; the climb goes on.
        if (n->name() == name)
            if (auto* p = dynamic_cast<eng::audio::AudioStreamPlayer*>(n)) return p;
        if (auto* p = dynamic_cast<eng::audio::AudioStreamPlayer*>(n->child_named(name))) return p;
    }
    return nullptr;
}

}  // namespace

std::string sound_file(const eng::audio::AudioServer* server, const std::string& name) {
    if (!server) return {};
    for (const char* ending : {".ogg", ".wav", ".mp3"}) {
        std::string rel = "audio/sfx/" + name + ending;
        const std::string full = eng::audio::resolve_asset_path(*server, rel);
        std::error_code ec;
        // The error_code form reports a missing path as false instead of throwing.
        if (std::filesystem::is_regular_file(full, ec)) return rel;
    }
    return {};
}

void MachineSounds::play(eng::Node* from, const std::string& name) {
    note(name);
    auto* p = find_player(from, name);
    if (p && !p->stream_path().empty()) p->play();
}

void MachineSounds::note(const std::string& name) {
    if (log_.size() >= LOG_SIZE) log_.erase(log_.begin());
    log_.push_back(name);
}

void stop_sound(eng::Node* from, const std::string& name) {
    auto* p = find_player(from, name);
    if (p) p->stop();
}

}  // namespace orvane
