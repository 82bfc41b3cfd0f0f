#pragma once
// Length of a sound or video file without decoding it. WAV (PCM), MP3 and Ogg Vorbis/Opus are read
// here from their headers, so a start that only plays music never opens the video decoder module;
// anything else is asked of the module.
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace eng::video {

// Seconds; negative when the file cannot be read as sound or video.
double probe_media_length(const std::string& path);

// The header readers alone: nullopt when the file is none of the formats read here (or is one but
// damaged), so that the module may still be asked.
std::optional<double> read_header_length(const std::string& path);
// The same for a file's bytes in memory.
std::optional<double> read_header_length(std::span<const uint8_t> bytes);

}  // namespace eng::video
