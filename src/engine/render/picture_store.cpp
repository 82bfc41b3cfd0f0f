#include "engine/render/picture_store.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <span>
#include <system_error>
#include <vector>

#include "engine/core/log.h"
#include "engine/platform/user_dir.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

constexpr char MAGIC[8] = {'O', 'R', 'V', 'R', 'A', 'S', 'T', '\n'};
constexpr const char* ENTRY_ENDING = ".raster";

void put(std::vector<uint8_t>& out, const void* data, size_t n) {
    const auto* p = static_cast<const uint8_t*>(data);
    out.insert(out.end(), p, p + n);
}

template <typename T>
void put_value(std::vector<uint8_t>& out, T v) {
    put(out, &v, sizeof v);
}

bool plausible(const PictureStore::Stamp& s) {
    return s.width > 0 && s.height > 0 && s.width <= MAX_RASTER_SIDE && s.height <= MAX_RASTER_SIDE &&
           !s.path.empty();
}

// The header an entry of this stamp starts with, byte for byte: magic, version, pixel format,
// width, height, pitch, the key's lengths and times, the path, padded to eight bytes.
std::vector<uint8_t> header_of(const PictureStore::Stamp& s) {
    std::vector<uint8_t> h;
    h.reserve(48 + s.path.size() + 8);
    put(h, MAGIC, sizeof MAGIC);
    put_value<uint32_t>(h, PictureStore::VERSION);
    put_value<uint32_t>(h, SDL_PIXELFORMAT_RGBA32);
    put_value<uint32_t>(h, uint32_t(s.width));
    put_value<uint32_t>(h, uint32_t(s.height));
    put_value<uint32_t>(h, uint32_t(s.width) * 4);
    put_value<uint32_t>(h, uint32_t(s.path.size()));
    put_value<uint64_t>(h, s.file_size);
    put_value<int64_t>(h, s.file_mtime_ns);
    put(h, s.path.data(), s.path.size());
    h.resize((h.size() + 7) / 8 * 8, 0);
    return h;
}

// 64-bit FNV-1a over the key's text: only names the entry's file, the header decides.
uint64_t key_hash(const PictureStore::Stamp& s) {
    char numbers[96];
    std::snprintf(numbers, sizeof numbers, "|%llu|%lld|%d|%d|%u",
                  static_cast<unsigned long long>(s.file_size), static_cast<long long>(s.file_mtime_ns),
                  s.width, s.height, PictureStore::VERSION);
    uint64_t h = 1469598103934665603ull;
    for (const std::string_view part : {std::string_view(s.path), std::string_view(numbers)})
        for (const unsigned char c : part) {
            h ^= c;
            h *= 1099511628211ull;
        }
    return h;
}

}  // namespace

PictureStore::PictureStore(std::filesystem::path dir, uint64_t cap_bytes)
    : dir_(std::move(dir)), cap_bytes_(cap_bytes) {}

std::optional<PictureStore::Stamp> PictureStore::stamp(const std::filesystem::path& picture, int width,
                                                       int height) {
    struct stat st {};
    if (::stat(picture.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    Stamp s{picture.string(), uint64_t(st.st_size),
            int64_t(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec, width, height};
    if (!plausible(s)) return std::nullopt;
    return s;
}

std::filesystem::path PictureStore::entry_path(const Stamp& stamp) const {
    char name[32];
    std::snprintf(name, sizeof name, "%016llx%s", static_cast<unsigned long long>(key_hash(stamp)),
                  ENTRY_ENDING);
    return dir_ / name;
}

namespace {

// Reads exactly `n` bytes at `offset`; false on an error or an early end of the file.
bool read_at(int fd, void* to, size_t n, off_t offset) {
    auto* p = static_cast<uint8_t*>(to);
    while (n > 0) {
        const ssize_t got = ::pread(fd, p, n, offset);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return false;
        p += got;
        n -= size_t(got);
        offset += got;
    }
    return true;
}

// Memory of a raster's own, given back when its surface goes.
struct Pixels {
    void* base;
    size_t length;
};
void release_pixels(void* context) {
    auto* m = static_cast<Pixels*>(context);
    ::munmap(m->base, m->length);
    delete m;
}

constexpr size_t HUGE_PAGE = size_t(2) << 20;

// Fresh memory for `bytes` of pixels. A large raster asks for huge pages where the system gives
// them on request: filling 4 KiB pages one fault at a time (about 900 for a full-window raster) is
// most of the cost of reading it, 4-6 ms against 1.5 ms on a busy machine.
Pixels* fresh_pixels(size_t bytes) {
    const size_t length = bytes >= HUGE_PAGE ? (bytes + HUGE_PAGE - 1) / HUGE_PAGE * HUGE_PAGE : bytes;
    void* base = ::mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (base == MAP_FAILED) return nullptr;
    if (length >= HUGE_PAGE) ::madvise(base, length, MADV_HUGEPAGE);  // a hint: refused is fine
    return new Pixels{base, length};
}

}  // namespace

SurfacePtr PictureStore::read(const Stamp& stamp) const {
    if (!plausible(stamp)) return nullptr;
    const std::vector<uint8_t> expected = header_of(stamp);
    const size_t pixel_bytes = size_t(stamp.width) * 4 * size_t(stamp.height);
    const size_t total = expected.size() + pixel_bytes;
    // O_NONBLOCK: a FIFO planted under an entry's name does not hold the game up.
    const int fd = ::open(entry_path(stamp).c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return nullptr;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || uint64_t(st.st_size) != total) {
        ::close(fd);
        return nullptr;
    }
    // The entry is read into memory of its own, not mapped: a mapped file that something else cuts
    // short while the game runs would bring the game down at its next touch of a page past the new
    // end. A file cut short while it is read reads short, and is a miss.
    std::vector<uint8_t> header(expected.size());
    Pixels* pixels = nullptr;
    if (read_at(fd, header.data(), header.size(), 0) && header == expected)
        pixels = fresh_pixels(pixel_bytes);
    const bool good = pixels && read_at(fd, pixels->base, pixel_bytes, off_t(expected.size()));
    // A use keeps the entry young, so the cap removes pictures no longer shown first.
    if (good) ::futimens(fd, nullptr);
    ::close(fd);
    if (!good) {
        if (pixels) release_pixels(pixels);
        return nullptr;
    }
    return surface_over(pixels->base, stamp.width, stamp.height, stamp.width * 4, SDL_PIXELFORMAT_RGBA32,
                        release_pixels, pixels);
}

bool PictureStore::write(const Stamp& stamp, SDL_Surface* raster, std::string* error,
                         Failure* failure) const {
    if (failure) *failure = Failure::raster;
    if (!raster || !plausible(stamp) || raster->w != stamp.width || raster->h != stamp.height) {
        if (error)
            *error = raster ? "the raster is " + std::to_string(raster->w) + "x" + std::to_string(raster->h)
                            : std::string("there is no raster");
        return false;
    }
    SurfacePtr converted;
    if (raster->format->format != SDL_PIXELFORMAT_RGBA32) {
        converted.reset(SDL_ConvertSurfaceFormat(raster, SDL_PIXELFORMAT_RGBA32, 0));
        if (!converted) {
            if (error) *error = std::string("cannot convert the raster: ") + SDL_GetError();
            return false;
        }
        raster = converted.get();
    }
    if (failure) *failure = Failure::folder;
    // The header, then the rows straight from the surface: a copy of the pixels would double what a
    // first run holds while its rasters wait to be written.
    const std::vector<uint8_t> header = header_of(stamp);
    const size_t row = size_t(stamp.width) * 4;
    const auto* pixels = static_cast<const uint8_t*>(raster->pixels);
    std::vector<std::span<const uint8_t>> parts{header};
    if (size_t(raster->pitch) == row) {
        parts.emplace_back(pixels, row * size_t(stamp.height));
    } else {
        for (int y = 0; y < stamp.height; ++y) parts.emplace_back(pixels + size_t(y) * raster->pitch, row);
    }
    std::error_code ec;
    fs::create_directories(dir_, ec);
    if (ec) {
        if (error) *error = "cannot make " + dir_.string() + ": " + ec.message();
        return false;
    }
    return write_parts_atomic(entry_path(stamp), parts, error);
}

int PictureStore::trim() const {
    std::error_code ec;
    if (!fs::is_directory(dir_, ec)) return 0;
    remove_stale_temporaries(dir_);
    struct Entry {
        fs::file_time_type written;
        uint64_t bytes;
        fs::path path;
    };
    std::vector<Entry> entries;
    uint64_t total = 0;
    for (const auto& e : fs::directory_iterator(dir_, ec)) {
        std::error_code item;
        if (e.path().extension() != ENTRY_ENDING || !e.is_regular_file(item)) continue;
        const uint64_t bytes = e.file_size(item);
        if (item) continue;
        const auto written = e.last_write_time(item);
        if (item) continue;
        entries.push_back({written, bytes, e.path()});
        total += bytes;
    }
    if (total <= cap_bytes_) return 0;
    std::sort(entries.begin(), entries.end(),
              [](const Entry& a, const Entry& b) { return a.written < b.written; });
    int removed = 0;
    for (const Entry& e : entries) {
        if (total <= cap_bytes_) break;
        std::error_code rm;
        if (fs::remove(e.path, rm)) {
            total -= e.bytes;
            ++removed;
        }
    }
    if (removed > 0)
        log_debug("picture cache: removed " + std::to_string(removed) + " old rasters from " + dir_.string());
    return removed;
}

void PictureStore::report_write_failure(const Stamp& stamp, Failure failure, const std::string& why) const {
    if (failure == Failure::raster) {
        log_warning("picture cache: not keeping the raster of " + stamp.path + " at " +
                    std::to_string(stamp.width) + "x" + std::to_string(stamp.height) + " (" + why +
                    "); it is rasterised again on the next start");
        return;
    }
    if (warned_.exchange(true)) return;
    log_warning("picture cache: cannot write rasters in " + dir_.string() + " (" + why +
                "); the pictures not kept are rasterised again on the next start");
}

}  // namespace eng
