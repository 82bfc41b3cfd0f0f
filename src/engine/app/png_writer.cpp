/*
 * Encodes surfaces as PNG in memory by giving SDL_image a stream whose callbacks append to a
 * vector. save_png passes the finished bytes to write_file_atomic, so a failed encoding never gets
 * as far as the file. png_size works apart from this, on the header bytes alone.
 */
#include "engine/app/png_writer.h"

#include <SDL_image.h>

#include <cstring>

#include "engine/platform/user_dir.h"

namespace eng {
namespace {

// An SDL_RWops that appends what it is given to a vector.
size_t SDLCALL vector_write(SDL_RWops* rw, const void* data, size_t size, size_t count) {
    auto* out = static_cast<std::vector<uint8_t>*>(rw->hidden.unknown.data1);
    const auto* p = static_cast<const uint8_t*>(data);
    out->insert(out->end(), p, p + size * count);
    // SDL counts whole objects here, not bytes.
    return count;
}
Sint64 SDLCALL vector_size(SDL_RWops* rw) {
    return static_cast<Sint64>(static_cast<std::vector<uint8_t>*>(rw->hidden.unknown.data1)->size());
}
Sint64 SDLCALL vector_seek(SDL_RWops* rw, Sint64, int whence) {
    // PNG writing only appends; report the end for any query.
    return whence == RW_SEEK_END || whence == RW_SEEK_CUR ? vector_size(rw) : -1;
}
size_t SDLCALL vector_read(SDL_RWops*, void*, size_t, size_t) {
    return 0;
}
int SDLCALL vector_close(SDL_RWops* rw) {
    // Frees the stream only; the vector belongs to encode_png.
    SDL_FreeRW(rw);
    return 0;
}

}  // namespace

std::vector<uint8_t> encode_png(SDL_Surface* surface) {
    std::vector<uint8_t> out;
    if (!surface) return out;
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return out;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->size = vector_size;
    rw->seek = vector_seek;
    rw->read = vector_read;
    rw->write = vector_write;
    rw->close = vector_close;
    rw->hidden.unknown.data1 = &out;
    // The 1 has SDL_image close the stream, which frees rw through vector_close. Partial output is
    // dropped because callers take an empty vector as failure.
    if (IMG_SavePNG_RW(surface, rw, 1) != 0) out.clear();
    return out;
}

bool save_png(SDL_Surface* surface, const std::filesystem::path& path, std::string* error) {
    const std::vector<uint8_t> bytes = encode_png(surface);
    if (bytes.empty()) {
        if (error) *error = std::string("cannot encode PNG: ") + SDL_GetError();
        return false;
    }
    return write_file_atomic(path, bytes, error);
}

bool png_size(const std::vector<uint8_t>& bytes, int& width, int& height) {
    static const uint8_t SIGNATURE[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // 24 bytes reach just past the height: 8 of signature, 4 of chunk length, 4 of "IHDR", then
    // width at 16 and height at 20.
    if (bytes.size() < 24 || std::memcmp(bytes.data(), SIGNATURE, 8) != 0 ||
        std::memcmp(bytes.data() + 12, "IHDR", 4) != 0)
        return false;
    // PNG stores numbers high byte first: 0, 0, 5, 0 gives 5 << 8 = 1280.
    auto be32 = [&](size_t at) {
        return (uint32_t(bytes[at]) << 24) | (uint32_t(bytes[at + 1]) << 16) |
               (uint32_t(bytes[at + 2]) << 8) | uint32_t(bytes[at + 3]);
    };
    width = static_cast<int>(be32(16));
    height = static_cast<int>(be32(20));
    return true;
}

}  // namespace eng
