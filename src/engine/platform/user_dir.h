#pragma once
// The per-user data directory and the file operations every record file and screenshot goes through.
#include <sys/types.h>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace eng {

// Replaces path with bytes atomically: a unique temporary file in the same directory is fully
// written, flushed to disk, renamed over path, and the directory is synced. On any failure the old
// file is left byte-identical, the temporary file is removed, false is returned and *error says why.
bool write_file_atomic(const std::filesystem::path& path, std::span<const uint8_t> bytes,
                       std::string* error = nullptr);
// write_file_atomic with the file's bytes being `parts` one after another (a header and pixels kept apart
// need not be copied into one buffer first).
bool write_parts_atomic(const std::filesystem::path& path, std::span<const std::span<const uint8_t>> parts,
                        std::string* error = nullptr);

// The whole content of a regular file, refused without reading when it is larger than max_bytes.
// Empty when the file is missing, unreadable, not a regular file or too large (*error says which).
std::optional<std::vector<uint8_t>> read_file_capped(const std::filesystem::path& path, size_t max_bytes,
                                                     std::string* error = nullptr);

// Copies the regular file from to the path to, streamed in blocks so that a file of any size can be
// kept, with the same atomic replace as write_file_atomic (an existing file at to is replaced only
// by a complete, synced copy). False when from cannot be opened or read or the copy cannot be
// written; *error then says why and nothing is left at to.
bool copy_file_atomic(const std::filesystem::path& from, const std::filesystem::path& to,
                      std::string* error = nullptr);

// Removes the temporary files that write_file_atomic leaves behind when the program is killed in
// the middle of a write (those untouched for a minute). Returns how many were removed.
int remove_stale_temporaries(const std::filesystem::path& dir);

// Test seam: the write(2) used by write_file_atomic. nullptr restores the real one.
using WriteSyscall = ssize_t (*)(int fd, const void* buf, size_t count);
void set_write_syscall_for_testing(WriteSyscall fn);
// Test seam for reads: read_file_capped and copy_file_atomic ask it before reading a file, and a
// non-zero answer fails the read with that errno, as a file the game may not read does (root reads
// any file, so tests cannot rely on permissions). nullptr restores plain reads.
using ReadFault = int (*)(const std::filesystem::path& path);
void set_read_fault_for_testing(ReadFault fn);

class UserDir {
public:
    // The data directory: flag_dir (--data-dir) when given, else $ORVANE_DATA_DIR, else
    // $XDG_DATA_HOME/orvane (an empty or relative XDG_DATA_HOME counts as unset), else
    // ~/.local/share/orvane. The directory is created; a failure to create it is logged.
    static std::filesystem::path resolve(const std::optional<std::filesystem::path>& flag_dir);
    // The cache directory, for files that can be made again: <data dir>/cache when a data directory
    // is given (flag_dir, else $ORVANE_DATA_DIR), so that tests and benchmarks stay out of the home;
    // else $XDG_CACHE_HOME/orvane (an empty or relative XDG_CACHE_HOME counts as unset), else
    // ~/.cache/orvane. Nothing is created here.
    static std::filesystem::path cache_dir(const std::optional<std::filesystem::path>& flag_dir);
};

}  // namespace eng
