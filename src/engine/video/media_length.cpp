#include "engine/video/media_length.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <span>
#include <vector>

#include "engine/video/decoder_module.h"

namespace eng::video {

namespace {

// Reads a file's (or a buffer's) bytes at any offset; reads past the end give fewer bytes.
class Reader {
public:
    explicit Reader(const std::string& path) : in_(path, std::ios::binary) {
        std::error_code ec;
        const auto n = std::filesystem::file_size(path, ec);
        size_ = ec || !in_ ? 0 : uint64_t(n);
    }
    explicit Reader(std::span<const uint8_t> bytes) : bytes_(bytes), in_memory_(true), size_(bytes.size()) {}
    bool ok() const { return size_ > 0; }
    uint64_t size() const { return size_; }
    // Fills `out` with up to `n` bytes from `at`; returns how many were read.
    size_t read(uint64_t at, uint8_t* out, size_t n) {
        if (at >= size_) return 0;
        n = size_t(std::min<uint64_t>(n, size_ - at));
        if (in_memory_) {
            std::memcpy(out, bytes_.data() + at, n);
            return n;
        }
        in_.clear();
        in_.seekg(std::streamoff(at));
        in_.read(reinterpret_cast<char*>(out), std::streamsize(n));
        return size_t(in_.gcount());
    }
    bool read_exact(uint64_t at, uint8_t* out, size_t n) { return read(at, out, n) == n; }

private:
    std::span<const uint8_t> bytes_;
    bool in_memory_ = false;
    std::ifstream in_;
    uint64_t size_ = 0;
};

uint32_t le16(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8;
}
uint32_t le32(const uint8_t* p) {
    return le16(p) | le16(p + 2) << 16;
}
uint64_t le64(const uint8_t* p) {
    return uint64_t(le32(p)) | uint64_t(le32(p + 4)) << 32;
}
uint32_t be32(const uint8_t* p) {
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}

// --- WAV: the data chunk's size over the bytes per second of its PCM format.
std::optional<double> wav_length(Reader& r) {
    uint8_t head[12];
    if (!r.read_exact(0, head, 12) || std::memcmp(head, "RIFF", 4) != 0 ||
        std::memcmp(head + 8, "WAVE", 4) != 0)
        return std::nullopt;
    uint32_t block_align = 0, rate = 0;
    bool pcm = false, have_format = false;
    std::optional<uint64_t> data;
    for (uint64_t at = 12; at + 8 <= r.size();) {
        uint8_t chunk[8];
        if (!r.read_exact(at, chunk, 8)) break;
        const uint64_t size = le32(chunk + 4);
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            uint8_t fmt[16];
            if (size < 16 || !r.read_exact(at + 8, fmt, 16)) return std::nullopt;
            const uint32_t tag = le16(fmt);
            pcm = tag == 1 || tag == 3 || tag == 0xFFFE;  // integer, float, extensible
            rate = le32(fmt + 4);
            block_align = le16(fmt + 12);
            have_format = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            // A size past the end (a file cut short, or one still being written) counts what is there.
            data = std::min<uint64_t>(size, r.size() - (at + 8));
        }
        if (have_format && data) break;
        at += 8 + size + (size & 1);
    }
    if (!have_format || !data || !pcm || rate == 0 || block_align == 0) return std::nullopt;
    return double(*data / block_align) / rate;
}

// --- MP3: the frame count of an encoder's info header, else the frames counted one by one.
struct MpegFrame {
    int version = 0;  // 1 for MPEG-1, 2 for MPEG-2 and 2.5
    int layer = 0;
    int rate = 0;
    int samples = 0;  // per frame
    uint32_t bytes = 0;
    bool mono = false;
};

std::optional<MpegFrame> mpeg_frame(const uint8_t* h) {
    if (h[0] != 0xFF || (h[1] & 0xE0) != 0xE0) return std::nullopt;
    const int version_bits = (h[1] >> 3) & 3;  // 0: 2.5, 1: reserved, 2: 2, 3: 1
    const int layer_bits = (h[1] >> 1) & 3;    // 1: III, 2: II, 3: I
    const int bitrate_index = h[2] >> 4;
    const int rate_index = (h[2] >> 2) & 3;
    if (version_bits == 1 || layer_bits == 0 || bitrate_index == 0 || bitrate_index == 15 || rate_index == 3)
        return std::nullopt;
    static constexpr std::array<std::array<int, 15>, 5> kbps = {{
        {0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448},  // 1, I
        {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},     // 1, II
        {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320},      // 1, III
        {0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256},     // 2, I
        {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},          // 2, II and III
    }};
    static constexpr int rates[3] = {44100, 48000, 32000};
    MpegFrame f;
    f.version = version_bits == 3 ? 1 : 2;
    f.layer = 4 - layer_bits;
    f.rate = rates[rate_index] >> (version_bits == 3 ? 0 : version_bits == 2 ? 1 : 2);
    const int table = f.version == 1 ? f.layer - 1 : (f.layer == 1 ? 3 : 4);
    const int bitrate = kbps[table][bitrate_index] * 1000;
    const int padding = (h[2] >> 1) & 1;
    if (f.layer == 1) {
        f.samples = 384;
        f.bytes = uint32_t((12 * bitrate / f.rate + padding) * 4);
    } else {
        f.samples = f.layer == 3 && f.version == 2 ? 576 : 1152;
        f.bytes = uint32_t(f.samples / 8 * bitrate / f.rate + padding);
    }
    f.mono = (h[3] >> 6) == 3;
    return f.bytes >= 4 ? std::optional(f) : std::nullopt;
}

std::optional<double> mp3_length(Reader& r) {
    uint64_t at = 0;
    uint8_t h[10];
    if (r.read_exact(0, h, 10) && std::memcmp(h, "ID3", 3) == 0) {
        const uint32_t tag = uint32_t(h[6] & 0x7F) << 21 | uint32_t(h[7] & 0x7F) << 14 |
                             uint32_t(h[8] & 0x7F) << 7 | uint32_t(h[9] & 0x7F);
        at = 10 + uint64_t(tag) + ((h[5] & 0x10) ? 10 : 0);
    }
    // A frame must start right there (after any tag) and its successor where it ends: compressed
    // data of other kinds is full of chance sync words, so no search for one is made.
    uint8_t fh[4];
    if (!r.read_exact(at, fh, 4)) return std::nullopt;
    const std::optional<MpegFrame> first = mpeg_frame(fh);
    if (!first) return std::nullopt;
    uint8_t next[4];
    if (r.read_exact(at + first->bytes, next, 4)) {
        const auto second = mpeg_frame(next);
        if (!second || second->version != first->version || second->layer != first->layer ||
            second->rate != first->rate)
            return std::nullopt;
    }
    if (first->layer == 3) {
        // An encoder's info header sits in the first frame after the side information.
        uint8_t info[64];
        const size_t side = first->version == 1 ? (first->mono ? 17 : 32) : (first->mono ? 9 : 17);
        const size_t got = r.read(at, info, sizeof info);
        const size_t xing = 4 + side;
        if (got >= xing + 12 &&
            (std::memcmp(info + xing, "Xing", 4) == 0 || std::memcmp(info + xing, "Info", 4) == 0)) {
            const uint32_t flags = be32(info + xing + 4);
            if (flags & 1) return double(be32(info + xing + 8)) * first->samples / first->rate;
        }
        if (got >= 36 + 18 && std::memcmp(info + 36, "VBRI", 4) == 0)
            return double(be32(info + 36 + 14)) * first->samples / first->rate;
    }
    // Counted frame by frame, up to some hours of sound; a longer file is left to the decoder.
    uint64_t samples = 0;
    for (int frames = 0; r.read_exact(at, fh, 4); ++frames) {
        if (frames == (1 << 19)) return std::nullopt;
        auto f = mpeg_frame(fh);
        if (!f || f->rate != first->rate || f->layer != first->layer) break;  // a closing tag, or junk
        samples += uint64_t(f->samples);
        at += f->bytes;
    }
    return double(samples) / first->rate;
}

// --- Ogg Vorbis and Opus: the last page's sample position over the stream's rate.
std::optional<double> ogg_length(Reader& r) {
    uint8_t page[27 + 255];
    if (!r.read_exact(0, page, 27) || std::memcmp(page, "OggS", 4) != 0 || page[4] != 0) return std::nullopt;
    const uint32_t serial = le32(page + 14);
    const size_t segments = page[26];
    uint8_t packet[19];
    if (!r.read_exact(27 + segments, packet, sizeof packet)) return std::nullopt;
    double rate = 0;
    uint64_t skip = 0;
    if (packet[0] == 1 && std::memcmp(packet + 1, "vorbis", 6) == 0) {
        rate = le32(packet + 12);
    } else if (std::memcmp(packet, "OpusHead", 8) == 0) {
        rate = 48000;  // Opus counts its positions at 48 kHz whatever it was made from
        skip = le16(packet + 10);
    }
    if (rate <= 0) return std::nullopt;
    // The last page of the stream, searched for from the end.
    const uint64_t tail = std::min<uint64_t>(r.size(), 65536 + 27);
    std::vector<uint8_t> last(static_cast<size_t>(tail));
    const uint64_t from = r.size() - tail;
    if (!r.read_exact(from, last.data(), last.size())) return std::nullopt;
    for (size_t i = last.size() >= 27 ? last.size() - 27 + 1 : 0; i-- > 0;) {
        if (std::memcmp(&last[i], "OggS", 4) != 0 || last[i + 4] != 0 || le32(&last[i + 14]) != serial)
            continue;
        const uint64_t granule = le64(&last[i + 6]);
        if (granule == ~uint64_t(0)) continue;  // a page where no packet ends
        return double(granule > skip ? granule - skip : 0) / rate;
    }
    return std::nullopt;
}

}  // namespace

namespace {

std::optional<double> read_length(Reader& r) {
    if (!r.ok()) return std::nullopt;
    for (auto reader : {wav_length, ogg_length, mp3_length})
        if (auto length = reader(r)) return length;
    return std::nullopt;
}

}  // namespace

std::optional<double> read_header_length(const std::string& path) {
    Reader r(path);
    return read_length(r);
}

std::optional<double> read_header_length(std::span<const uint8_t> bytes) {
    Reader r(bytes);
    return read_length(r);
}

double probe_media_length(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return -1.0;
    if (auto length = read_header_length(path)) return *length;
    // Asked of the decoder module, which is let go again unless a video holds it.
    DecoderModule& module = DecoderModule::current();
    const orvane_video_api* api = module.acquire();
    if (!api) return -1.0;
    const double length = api->probe_length(path.c_str());
    module.release();
    return length;
}

}  // namespace eng::video
