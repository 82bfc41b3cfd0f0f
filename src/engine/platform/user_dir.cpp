#include "engine/platform/user_dir.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>

#include "engine/core/log.h"

namespace eng {
namespace {

WriteSyscall g_write = nullptr;
ReadFault g_read_fault = nullptr;

ssize_t do_write(int fd, const void* buf, size_t count) {
    return g_write ? g_write(fd, buf, count) : ::write(fd, buf, count);
}

std::string errno_text(const char* what, int err) {
    return std::string(what) + ": " + std::strerror(err);
}

void set_error(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

bool write_all(int fd, const uint8_t* data, size_t size, int* err) {
    while (size > 0) {
        const ssize_t n = do_write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            *err = errno;
            return false;
        }
        if (n == 0) {  // no progress and no error: treat as a full device rather than spin
            *err = ENOSPC;
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

int retry_eintr(int (*fn)(int), int fd) {
    int r;
    do {
        r = fn(fd);
    } while (r < 0 && errno == EINTR);
    return r;
}

}  // namespace

void set_write_syscall_for_testing(WriteSyscall fn) {
    g_write = fn;
}

void set_read_fault_for_testing(ReadFault fn) {
    g_read_fault = fn;
}

namespace {

// The atomic replace shared by every write: fill writes the content into the temporary file's
// descriptor (false with *why set on failure); then the file is synced, renamed over path and the
// directory synced. On any failure the temporary file is removed and path is untouched.
template <typename Fill>
bool replace_atomically(const std::filesystem::path& path, Fill&& fill, std::string* error) {
    const std::filesystem::path dir =
        path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    std::string tmpl = (dir / ("." + path.filename().string() + ".tmp-XXXXXX")).string();
    const int fd = ::mkostemp(tmpl.data(), O_CLOEXEC);
    if (fd < 0) {
        set_error(error, errno_text(("cannot create a temporary file in " + dir.string()).c_str(), errno));
        return false;
    }
    auto abandon = [&](std::string why) {
        ::close(fd);
        ::unlink(tmpl.c_str());
        set_error(error, std::move(why));
        return false;
    };
    ::fchmod(fd, 0644);
    std::string why;
    if (!fill(fd, &why)) return abandon(std::move(why));
    if (retry_eintr(::fdatasync, fd) != 0) return abandon(errno_text("fdatasync failed", errno));
    if (::close(fd) != 0) {
        const int e = errno;
        ::unlink(tmpl.c_str());
        set_error(error, errno_text("close failed", e));
        return false;
    }
    if (::rename(tmpl.c_str(), path.c_str()) != 0) {
        const int e = errno;
        ::unlink(tmpl.c_str());
        set_error(error, errno_text(("cannot replace " + path.string()).c_str(), e));
        return false;
    }
    // The new file is in place; syncing the directory makes the rename itself durable. Some file
    // systems cannot sync a directory, which does not undo the write, so it is only a warning.
    const int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd < 0 || retry_eintr(::fsync, dfd) != 0) {
        log_warning(errno_text(("cannot sync directory " + dir.string()).c_str(), errno));
    }
    if (dfd >= 0) ::close(dfd);
    return true;
}

// Opens a regular file for reading, honouring the read seam. -1 with *error set when it cannot.
int open_for_reading(const std::filesystem::path& path, struct stat* st, std::string* error) {
    if (g_read_fault) {
        if (const int e = g_read_fault(path); e != 0) {
            set_error(error, errno_text("cannot open", e));
            return -1;
        }
    }
    // O_NONBLOCK keeps a FIFO planted under the file's name from blocking the game.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        set_error(error, errno_text("cannot open", errno));
        return -1;
    }
    if (::fstat(fd, st) != 0 || !S_ISREG(st->st_mode)) {
        ::close(fd);
        set_error(error, "not a regular file");
        return -1;
    }
    return fd;
}

}  // namespace

bool write_file_atomic(const std::filesystem::path& path, std::span<const uint8_t> bytes,
                       std::string* error) {
    const std::span<const uint8_t> whole[] = {bytes};
    return write_parts_atomic(path, whole, error);
}

bool write_parts_atomic(const std::filesystem::path& path, std::span<const std::span<const uint8_t>> parts,
                        std::string* error) {
    return replace_atomically(
        path,
        [&](int fd, std::string* why) {
            for (const auto& part : parts) {
                int err = 0;
                if (write_all(fd, part.data(), part.size(), &err)) continue;
                *why = errno_text("write failed", err);
                return false;
            }
            return true;
        },
        error);
}

bool copy_file_atomic(const std::filesystem::path& from, const std::filesystem::path& to,
                      std::string* error) {
    struct stat st {};
    std::string why;
    const int in = open_for_reading(from, &st, &why);
    if (in < 0) {
        set_error(error, from.string() + ": " + why);
        return false;
    }
    const bool ok = replace_atomically(
        to,
        [&](int out, std::string* fill_why) {
            std::vector<uint8_t> block(size_t{256} * 1024);
            const std::vector<uint8_t> zeros(block.size(), 0);
            off_t length = 0;
            for (;;) {
                const ssize_t n = ::read(in, block.data(), block.size());
                if (n < 0) {
                    if (errno == EINTR) continue;
                    *fill_why = from.string() + ": " + errno_text("read failed", errno);
                    return false;
                }
                if (n == 0) break;
                length += n;
                // A block of zeros becomes a hole, so a sparse file stays sparse in its copy.
                int err = 0;
                if (std::memcmp(block.data(), zeros.data(), static_cast<size_t>(n)) == 0) {
                    if (::lseek(out, n, SEEK_CUR) < 0) err = errno;
                } else {
                    write_all(out, block.data(), static_cast<size_t>(n), &err);
                }
                if (err != 0) {
                    *fill_why = errno_text("write failed", err);
                    return false;
                }
            }
            // A trailing hole has no bytes written, so the length is set here.
            if (::ftruncate(out, length) != 0) {
                *fill_why = errno_text("write failed", errno);
                return false;
            }
            return true;
        },
        &why);
    ::close(in);
    if (!ok) set_error(error, why);
    return ok;
}

int remove_stale_temporaries(const std::filesystem::path& dir) {
    int removed = 0;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(dir, ec)) {
        const std::string name = e.path().filename().string();
        const size_t mark = name.rfind(".tmp-");
        // Only names write_file_atomic makes: "." + file name + ".tmp-" + six characters.
        if (name.size() < 8 || name[0] != '.' || mark == std::string::npos || mark + 11 != name.size())
            continue;
        // A temporary file written to in the last minute may belong to another running copy of
        // the game that is saving right now; leave it to that copy.
        std::error_code rm;
        const auto written = std::filesystem::last_write_time(e.path(), rm);
        if (rm || std::filesystem::file_time_type::clock::now() - written < std::chrono::minutes(1)) continue;
        if (e.is_regular_file(rm) && std::filesystem::remove(e.path(), rm)) ++removed;
    }
    return removed;
}

std::optional<std::vector<uint8_t>> read_file_capped(const std::filesystem::path& path, size_t max_bytes,
                                                     std::string* error) {
    struct stat st {};
    const int fd = open_for_reading(path, &st, error);
    if (fd < 0) return std::nullopt;
    if (st.st_size < 0 || static_cast<uint64_t>(st.st_size) > max_bytes) {
        ::close(fd);
        set_error(error, "file larger than " + std::to_string(max_bytes) + " bytes");
        return std::nullopt;
    }
    std::vector<uint8_t> out(static_cast<size_t>(st.st_size));
    size_t got = 0;
    for (;;) {
        if (got == out.size()) {
            // The file may have grown since fstat; read on, but never past the cap.
            if (out.size() > max_bytes) break;
            out.resize(std::min(max_bytes + 1, out.size() + 4096));
        }
        const ssize_t n = ::read(fd, out.data() + got, out.size() - got);
        if (n < 0) {
            if (errno == EINTR) continue;
            const int e = errno;
            ::close(fd);
            set_error(error, errno_text("read failed", e));
            return std::nullopt;
        }
        if (n == 0) break;
        got += static_cast<size_t>(n);
    }
    ::close(fd);
    if (got > max_bytes) {
        set_error(error, "file larger than " + std::to_string(max_bytes) + " bytes");
        return std::nullopt;
    }
    out.resize(got);
    return out;
}

namespace {

std::string home_directory() {
    const char* home = std::getenv("HOME");
    std::string home_dir = home && *home ? home : "";
    if (home_dir.empty()) {
        if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) home_dir = pw->pw_dir;
    }
    return home_dir.empty() ? "." : home_dir;
}

}  // namespace

std::filesystem::path UserDir::cache_dir(const std::optional<std::filesystem::path>& flag_dir) {
    const char* env_dir = std::getenv("ORVANE_DATA_DIR");
    const char* xdg = std::getenv("XDG_CACHE_HOME");
    if (flag_dir && !flag_dir->empty()) return *flag_dir / "cache";
    if (env_dir && *env_dir) return std::filesystem::path(env_dir) / "cache";
    if (xdg && *xdg && std::filesystem::path(xdg).is_absolute()) return std::filesystem::path(xdg) / "orvane";
    return std::filesystem::path(home_directory()) / ".cache" / "orvane";
}

std::filesystem::path UserDir::resolve(const std::optional<std::filesystem::path>& flag_dir) {
    std::filesystem::path dir;
    const char* env_dir = std::getenv("ORVANE_DATA_DIR");
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (flag_dir && !flag_dir->empty()) {
        dir = *flag_dir;
    } else if (env_dir && *env_dir) {
        dir = env_dir;
    } else if (xdg && *xdg && std::filesystem::path(xdg).is_absolute()) {
        dir = std::filesystem::path(xdg) / "orvane";
    } else {
        dir = std::filesystem::path(home_directory()) / ".local" / "share" / "orvane";
    }
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) log_error("cannot create the data directory " + dir.string() + ": " + ec.message());
    return dir;
}

}  // namespace eng
