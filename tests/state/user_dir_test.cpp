/*
 * Exercises the file layer on real scratch directories: choosing the data directory, replacing a
 * file whole or not at all, reading under a size cap and streaming a copy. Faults that a healthy
 * disk does not produce are brought in by SeamGuard, which swaps the write call, and by
 * UnreadableFile for reads. Failure tests look at the message, the old bytes and the directory
 * listing, as a leftover temporary would show only in the listing. The swapped calls and the
 * environment belong to the whole process, so guards put them back when they leave scope.
 */
#include "engine/platform/user_dir.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>
#include <cerrno>
#include <chrono>
#include <cstdlib>

#include "test_util.h"

using store_test::bytes_of;
using store_test::file_names;
using store_test::read_bytes;
using store_test::ScratchDir;

namespace {

// Sets or clears environment variables for one test and puts the old values back afterwards.
class EnvGuard {
public:
    // A null value removes the variable, so a table row can tell unset from empty.
    void set(const char* name, const char* value) {
        const char* old = std::getenv(name);
        // The old value is copied because the pointer from getenv may stop being valid once the
        // environment changes. nullopt records that the variable did not exist.
        saved_.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
        if (value) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
    }
    ~EnvGuard() {
        // Goes backwards so that, if a name was set twice, the value saved first is restored last
        // and wins.
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            if (it->second) {
                ::setenv(it->first.c_str(), it->second->c_str(), 1);
            } else {
                ::unsetenv(it->first.c_str());
            }
        }
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

// write(2) stand-ins for the seam.
int g_calls = 0;
// Fails at the first attempt, before any byte of the new content is written.
ssize_t full_disk(int, const void*, size_t) {
    errno = ENOSPC;
    return -1;
}
// Lets at most 8 bytes through and then fails. Of the 28-byte text used below, a part is thus
// already written when the disk fills up, and that part has to be cleaned away.
ssize_t full_after_first_chunk(int fd, const void* buf, size_t n) {
    if (g_calls++ == 0) return ::write(fd, buf, n < 8 ? n : 8);
    errno = ENOSPC;
    return -1;
}
// Even calls are interrupted and odd ones take at most 3 bytes. The 23-byte record below thus
// needs at least eight successful writes with an interruption before each, so the writer has to
// retry on EINTR and go on from where the last write ended.
ssize_t interrupted_and_short(int fd, const void* buf, size_t n) {
    if (g_calls++ % 2 == 0) {
        errno = EINTR;
        return -1;
    }
    return ::write(fd, buf, n < 3 ? n : 3);
}

struct SeamGuard {
    explicit SeamGuard(eng::WriteSyscall fn) {
        // The count is shared by the substitute functions, so each guard starts it again;
        // otherwise a first-call rule would depend on the test that ran before.
        g_calls = 0;
        eng::set_write_syscall_for_testing(fn);
    }
    ~SeamGuard() { eng::set_write_syscall_for_testing(nullptr); }
};

}  // namespace

TEST(UserDir, ResolveFollowsFlagThenEnvironmentThenXdgThenHome) {
    ScratchDir tmp;
    const std::string home = (tmp / "home").string();
    const std::string xdg = (tmp / "xdg").string();
    const std::string env = (tmp / "env").string();
    const std::string flag = (tmp / "flag").string();
    struct Case {
        const char* name;
        std::optional<std::string> flag;
        const char* env_dir;
        const char* xdg_home;
        std::string expected;
    };
    // Rows leave lower-ranked choices in place, so the expected path shows which one won. The flag
    // and ORVANE_DATA_DIR name the directory itself, while the XDG and HOME paths get orvane
    // added.
    const std::vector<Case> cases = {
        {"flag wins", flag, env.c_str(), xdg.c_str(), flag},
        {"environment next", std::nullopt, env.c_str(), xdg.c_str(), env},
        {"empty environment is unset", std::nullopt, "", xdg.c_str(), xdg + "/orvane"},
        {"absolute XDG_DATA_HOME", std::nullopt, nullptr, xdg.c_str(), xdg + "/orvane"},
        {"empty XDG_DATA_HOME is unset", std::nullopt, nullptr, "", home + "/.local/share/orvane"},
        {"relative XDG_DATA_HOME is unset", std::nullopt, nullptr, "rel/dir", home + "/.local/share/orvane"},
        {"no XDG_DATA_HOME", std::nullopt, nullptr, nullptr, home + "/.local/share/orvane"},
    };
    for (const Case& c : cases) {
        EnvGuard env_guard;
        // HOME points into the scratch directory, so even the last fallback creates nothing in the
        // real home.
        env_guard.set("HOME", home.c_str());
        env_guard.set("ORVANE_DATA_DIR", c.env_dir);
        env_guard.set("XDG_DATA_HOME", c.xdg_home);
        const auto dir =
            eng::UserDir::resolve(c.flag ? std::optional<std::filesystem::path>(*c.flag) : std::nullopt);
        EXPECT_EQ(dir.string(), c.expected) << c.name;
        // The test creates none of these directories, so resolve has to, including parents such as
        // .local/share.
        EXPECT_TRUE(std::filesystem::is_directory(dir)) << c.name;
    }
}

TEST(AtomicWrite, ReplacesTheFileAndLeavesNoTemporary) {
    ScratchDir tmp;
    const auto file = tmp / "save_data.dat";
    ASSERT_TRUE(eng::write_file_atomic(file, bytes_of("first")));
    ASSERT_TRUE(eng::write_file_atomic(file, bytes_of("second, longer")));
    EXPECT_EQ(read_bytes(file), bytes_of("second, longer"));
    // Empty content must give an empty file, not a missing one. read_bytes returns nothing in both
    // cases, so it is the listing below that shows the file exists.
    ASSERT_TRUE(eng::write_file_atomic(file, {}));
    EXPECT_TRUE(read_bytes(file).empty());
    EXPECT_EQ(file_names(tmp.path()), std::vector<std::string>{"save_data.dat"});
}

TEST(AtomicWrite, InterruptedAndShortWritesStillWriteEverything) {
    ScratchDir tmp;
    const auto file = tmp / "f.dat";
    SeamGuard seam(interrupted_and_short);
    std::string error;
    ASSERT_TRUE(eng::write_file_atomic(file, bytes_of("a record of some length"), &error)) << error;
    EXPECT_EQ(read_bytes(file), bytes_of("a record of some length"));
    // Written in parts, the file is the parts one after another, an empty one included.
    const std::vector<uint8_t> head = bytes_of("a header, "), none, rows = bytes_of("then the rows");
    const std::span<const uint8_t> parts[] = {head, none, rows};
    ASSERT_TRUE(eng::write_parts_atomic(file, parts, &error)) << error;
    EXPECT_EQ(read_bytes(file), bytes_of("a header, then the rows"));
}

TEST(AtomicWrite, FailuresLeaveTheOldFileByteIdenticalAndNoTemporary) {
    ScratchDir tmp;
    const auto file = tmp / "save_data.dat";
    ASSERT_TRUE(eng::write_file_atomic(file, bytes_of("the old save")));
    for (eng::WriteSyscall fn : {full_disk, full_after_first_chunk}) {
        SeamGuard seam(fn);
        std::string error;
        EXPECT_FALSE(eng::write_file_atomic(file, bytes_of("a new save that will not fit"), &error));
        // The message has to carry the system's own text for ENOSPC, so the cause reaches whoever
        // reads it.
        EXPECT_NE(error.find("No space"), std::string::npos) << error;
        EXPECT_EQ(read_bytes(file), bytes_of("the old save"));
        EXPECT_EQ(file_names(tmp.path()), std::vector<std::string>{"save_data.dat"});
        // A later part that does not fit fails the whole write the same way.
        const std::vector<uint8_t> first = bytes_of("x"), second = bytes_of("a part that will not fit");
        const std::span<const uint8_t> parts[] = {first, second};
        EXPECT_FALSE(eng::write_parts_atomic(file, parts, &error));
        EXPECT_EQ(read_bytes(file), bytes_of("the old save"));
        EXPECT_EQ(file_names(tmp.path()), std::vector<std::string>{"save_data.dat"});
    }
    std::string error;
    // No substitute is active here: the missing parent directory makes the operation fail by
    // itself.
    EXPECT_FALSE(eng::write_file_atomic(tmp / "missing_dir" / "x.dat", bytes_of("x"), &error));
    EXPECT_FALSE(error.empty());
    // A directory standing where the file should be cannot be replaced.
    std::filesystem::create_directory(tmp / "taken.dat");
    EXPECT_FALSE(eng::write_file_atomic(tmp / "taken.dat", bytes_of("x"), &error));
    // The directory still stands under its name and no temporary is left beside it.
    EXPECT_EQ(file_names(tmp.path()), (std::vector<std::string>{"save_data.dat", "taken.dat"}));
}

TEST(ReadCapped, RefusesLargeSparseFilesAndNonFilesWithoutReading) {
    ScratchDir tmp;
    const auto sparse = tmp / "huge.dat";
    {
        const int fd = ::open(sparse.c_str(), O_CREAT | O_WRONLY, 0644);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::ftruncate(fd, off_t{2} * 1024 * 1024 * 1024), 0);  // 2 GB, no blocks allocated
        ::close(fd);
    }
    const auto start = std::chrono::steady_clock::now();
    std::string error;
    // The cap is 16 MiB and the file is 128 times that size.
    EXPECT_FALSE(eng::read_file_capped(sparse, 16u << 20, &error));
    // Reading 2 GB would not fit in this time, so the refusal has to come from the size alone.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(100));
    EXPECT_NE(error.find("larger"), std::string::npos);

    EXPECT_FALSE(eng::read_file_capped(tmp.path(), 1024));  // a directory
    // Opening a pipe for reading normally blocks until a writer appears, so a reader that opened
    // it in the plain way would hang the test.
    ASSERT_EQ(::mkfifo((tmp / "pipe.dat").c_str(), 0644), 0);
    EXPECT_FALSE(eng::read_file_capped(tmp / "pipe.dat", 1024));  // returns at once, no writer needed
    EXPECT_FALSE(eng::read_file_capped(tmp / "absent.dat", 1024));

    store_test::write_bytes(tmp / "small.dat", bytes_of("12345"));
    // The cap is inclusive: five bytes pass with a cap of 5 and are refused with 4.
    EXPECT_EQ(*eng::read_file_capped(tmp / "small.dat", 5), bytes_of("12345"));
    EXPECT_FALSE(eng::read_file_capped(tmp / "small.dat", 4));
}

TEST(CopyFile, StreamsAFileOfAnySizeIntoAFinishedCopy) {
    ScratchDir tmp;
    // Larger than any read cap of the game; a hole keeps it quick and takes no room.
    const off_t size = (off_t{64} << 20) + 4096 + 3;
    // The size is 64 MiB plus 4099 bytes, an odd number, so a copy in power-of-two blocks ends on
    // a partly filled one.
    ASSERT_TRUE(store_test::make_sparse_file(tmp / "big.dat", size, "end of the file"));
    // With a file already there, the copy has to replace it and not only create one.
    store_test::write_bytes(tmp / "copy.dat", bytes_of("an older copy"));
    std::string error;
    ASSERT_TRUE(eng::copy_file_atomic(tmp / "big.dat", tmp / "copy.dat", &error)) << error;
    EXPECT_EQ(std::filesystem::file_size(tmp / "copy.dat"), static_cast<uintmax_t>(size));
    // 15 is the length of the marker. The hole reads as zeros, so finding the text shows that the
    // last bytes were copied and the file was not merely stretched to size.
    EXPECT_EQ(store_test::tail_of(tmp / "copy.dat", 15), "end of the file");
    EXPECT_EQ(file_names(tmp.path()), (std::vector<std::string>{"big.dat", "copy.dat"}));
}

TEST(CopyFile, AFileThatCannotBeReadOrACopyThatCannotBeWrittenLeavesNothingAndSaysWhy) {
    ScratchDir tmp;
    store_test::write_bytes(tmp / "save_data.dat", bytes_of("the save"));
    store_test::write_bytes(tmp / "copy.dat", bytes_of("an older copy"));
    // Taken before the failures and compared after all of them, so a temporary left by any one is
    // noticed.
    const std::vector<std::string> names = file_names(tmp.path());
    std::string error;
    {
        // Limited to this block because the full-disk case further down has to read the same file
        // successfully to get as far as writing.
        store_test::UnreadableFile unreadable("save_data.dat");
        EXPECT_FALSE(eng::copy_file_atomic(tmp / "save_data.dat", tmp / "copy.dat", &error));
        EXPECT_NE(error.find("Permission denied"), std::string::npos) << error;
    }
    EXPECT_FALSE(eng::copy_file_atomic(tmp / "absent.dat", tmp / "copy.dat", &error));
    EXPECT_NE(error.find("No such file"), std::string::npos) << error;
    EXPECT_FALSE(eng::copy_file_atomic(tmp.path(), tmp / "copy.dat", &error));
    EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;
    {
        SeamGuard seam(full_disk);
        EXPECT_FALSE(eng::copy_file_atomic(tmp / "save_data.dat", tmp / "copy.dat", &error));
        EXPECT_NE(error.find("No space"), std::string::npos) << error;
    }
    // Checked once at the end: none of the four failures may have touched the older copy.
    EXPECT_EQ(read_bytes(tmp / "copy.dat"), bytes_of("an older copy"));
    EXPECT_EQ(file_names(tmp.path()), names);
}
