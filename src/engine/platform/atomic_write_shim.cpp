// Stand-in for engine/user_dir.cpp while that file is not in the tree; compiles to nothing once it is.
#include "engine/platform/atomic_write_shim.h"

#ifdef ORVANE_ATOMIC_WRITE_SHIM
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace eng {
namespace {

void set_error(std::string* error, const std::string& what) {
    // Reads errno, so it has to run before any cleanup that could overwrite it.
    if (error) *error = what + ": " + std::strerror(errno);
}

}  // namespace

bool write_file_atomic(const std::filesystem::path& path, std::span<const uint8_t> bytes, std::string* error) {
    std::filesystem::path dir = path.parent_path();
    if (dir.empty()) dir = ".";
    // The temporary file shares the target's folder because rename() cannot cross file systems.
    // mkstemp() replaces the X's in place, so shots/a.png might go through
    // shots/.a.png.tmp.k3Xq9Z.
    std::string tmpl = (dir / ("." + path.filename().string() + ".tmp.XXXXXX")).string();
    int fd = ::mkstemp(tmpl.data());
    if (fd < 0) {
        set_error(error, "cannot create a temporary file in " + dir.string());
        return false;
    }
    auto fail = [&](const std::string& what) {
        set_error(error, what);
        if (fd >= 0) ::close(fd);
        ::unlink(tmpl.c_str());
        return false;
    };
    size_t done = 0;
    // write() may take only part of the data: if 4 of 10 bytes go out, the next round asks for the
    // other 6.
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return fail("cannot write " + tmpl);
        }
        done += static_cast<size_t>(n);
    }
    // mkstemp() creates the file readable and writable by its owner only.
    if (::fchmod(fd, 0644) != 0) return fail("cannot set the mode of " + tmpl);
    // The data must reach the disk before the rename, or a crash could leave the target name on
    // incomplete contents.
    if (::fdatasync(fd) != 0) return fail("cannot sync " + tmpl);
    if (::close(fd) != 0) {
        // Keeps fail() from closing the descriptor a second time.
        fd = -1;
        return fail("cannot close " + tmpl);
    }
    fd = -1;
    if (::rename(tmpl.c_str(), path.c_str()) != 0) return fail("cannot replace " + path.string());
    // Syncing the folder makes the rename itself last through a crash. It is best effort, as the
    // new file is already in place.
    const int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

std::filesystem::path UserDir::resolve(const std::optional<std::filesystem::path>& flag_dir) {
    std::filesystem::path dir;
    const char* env = std::getenv("ORVANE_DATA_DIR");
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    if (flag_dir && !flag_dir->empty()) {
        dir = *flag_dir;
    } else if (env && *env) {
        dir = env;
    } else if (xdg && *xdg && std::filesystem::path(xdg).is_absolute()) {
        dir = std::filesystem::path(xdg) / "orvane";
    } else {
        dir = std::filesystem::path(home && *home ? home : ".") / ".local/share/orvane";
    }
    std::error_code ec;
    // Passing an error code keeps a failure here from throwing; the path is returned either way.
    std::filesystem::create_directories(dir, ec);
    return dir;
}

}  // namespace eng
#endif
