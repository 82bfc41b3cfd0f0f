#pragma once
// Small fixtures shared by the store tests: a scratch directory and file helpers.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>
#include <cerrno>

#include "engine/platform/user_dir.h"

namespace store_test {

// A fresh directory under the system temp folder, removed with everything in it at the end.
class ScratchDir {
public:
    ScratchDir() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "orvane-store-XXXXXX").string();
        path_ = ::mkdtemp(tmpl.data()) ? tmpl : std::string();
    }
    ~ScratchDir() {
        std::error_code ec;
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ec);
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

inline std::vector<uint8_t> read_bytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void write_bytes(const std::filesystem::path& p, const std::vector<uint8_t>& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline std::vector<uint8_t> bytes_of(const std::string& s) {
    return {s.begin(), s.end()};
}

// Names of the files in dir (to see that no temporary file was left behind).
inline std::vector<std::string> file_names(const std::filesystem::path& dir) {
    std::vector<std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(dir))
        out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
}

// While it lives, every read of a file of that name fails as one the game may not read does
// (permission denied), also when the tests run as root.
class UnreadableFile {
public:
    explicit UnreadableFile(std::string name) {
        file_name() = std::move(name);
        eng::set_read_fault_for_testing(fault);
    }
    ~UnreadableFile() {
        eng::set_read_fault_for_testing(nullptr);
        file_name().clear();
    }
    UnreadableFile(const UnreadableFile&) = delete;
    UnreadableFile& operator=(const UnreadableFile&) = delete;

private:
    static std::string& file_name() {
        static std::string name;
        return name;
    }
    static int fault(const std::filesystem::path& path) {
        return path.filename() == file_name() ? EACCES : 0;
    }
};

// A file of `size` bytes that takes no room on disk (a hole), ending in `tail`. False when it
// could not be made.
inline bool make_sparse_file(const std::filesystem::path& p, off_t size, const std::string& tail) {
    const int fd = ::open(p.c_str(), O_CREAT | O_TRUNC | O_WRONLY, 0644);
    if (fd < 0) return false;
    const off_t at = size - static_cast<off_t>(tail.size());
    const bool ok = ::ftruncate(fd, size) == 0 &&
                    ::pwrite(fd, tail.data(), tail.size(), at) == static_cast<ssize_t>(tail.size());
    ::close(fd);
    return ok;
}

// The last n bytes of a file.
inline std::string tail_of(const std::filesystem::path& p, size_t n) {
    std::ifstream in(p, std::ios::binary);
    in.seekg(-static_cast<std::streamoff>(n), std::ios::end);
    std::string out(n, '\0');
    in.read(out.data(), static_cast<std::streamsize>(n));
    return out;
}

}  // namespace store_test
