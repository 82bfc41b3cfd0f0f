#pragma once
// Finished SVG rasters kept on disk between runs, so that a later start reads the pixels back
// instead of rasterising them again.
//
// An entry is keyed by the SVG's path, its size and modification time, the raster's width and
// height, and the format's version. Its file is named by a hash of that key; the whole key is in
// the file's header and checked on reading, so a collision or an entry of an older copy of the
// picture is a miss. The file is the header followed by the raw rows, read back into memory of the
// raster's own (never mapped, so an entry cut short meanwhile cannot bring the game down). Any entry
// that does not read back exactly (cut short, another header, garbage) is a miss.
//
// All methods may be called from any thread: the object holds no state but its folder.
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/render/picture_loader.h"

namespace eng {

class PictureStore {
public:
    // What an entry is made of: the picture file as it was when it was rasterised, and the raster size.
    struct Stamp {
        std::string path;
        uint64_t file_size = 0;
        int64_t file_mtime_ns = 0;
        int width = 0;
        int height = 0;
        bool operator==(const Stamp&) const = default;
    };

    static constexpr uint32_t VERSION = 1;
    static constexpr uint64_t DEFAULT_CAP_BYTES = uint64_t(128) << 20;

    explicit PictureStore(std::filesystem::path dir, uint64_t cap_bytes = DEFAULT_CAP_BYTES);

    const std::filesystem::path& dir() const { return dir_; }

    // The picture file's stamp at this raster size; nothing when the file cannot be looked at.
    static std::optional<Stamp> stamp(const std::filesystem::path& picture, int width, int height);

    // The file an entry of this stamp lives in.
    std::filesystem::path entry_path(const Stamp& stamp) const;

    // The stored raster of the stamp, or null (no entry, or one that does not read back exactly).
    SurfacePtr read(const Stamp& stamp) const;

    // What a failed write could not do: keep this one raster (it is not of its stamp's size, or
    // cannot be converted), or write in the folder at all (read-only, full, not a folder).
    enum class Failure { raster, folder };

    // Writes the raster's entry atomically (the folder is made when missing). False with *error
    // and *failure when it cannot be written.
    bool write(const Stamp& stamp, SDL_Surface* raster, std::string* error = nullptr,
               Failure* failure = nullptr) const;

    // Removes the oldest entries (by modification time) until the folder holds at most the cap, and
    // temporary files left by interrupted writes. Returns how many entries were removed.
    int trim() const;

    // Logs a failed write: a raster that cannot be kept each time, a folder that cannot be written
    // the first time only (a read-only or full disk says so once per run).
    void report_write_failure(const Stamp& stamp, Failure failure, const std::string& why) const;

private:
    std::filesystem::path dir_;
    uint64_t cap_bytes_;
    mutable std::atomic<bool> warned_{false};
};

}  // namespace eng
