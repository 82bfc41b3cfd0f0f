// Saves that cannot be written, and saves interrupted by the process being killed.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <random>

#include "engine/data/serialize.h"
#include "engine/platform/user_dir.h"
#include "store_fixture.h"

using eng::Value;
using store_test::file_names;
using store_test::LogRecorder;
using store_test::read_bytes;
using store_test::StoreFixture;

namespace {

ssize_t no_space(int, const void*, size_t) {
    errno = ENOSPC;
    return -1;
}

// Grows the record so that the next save is larger than the last one.
void grow(orvane::Globals& g, int n) {
    for (int i = 0; i < n; ++i) {
        const std::string code = "x" + std::to_string(i);
        g.item_list()[code] = Value::map_of({{"item_code", code}, {"amount", i}});
    }
}

// Checks one failed save: reported, logged, the old file untouched, nothing left over, and the
// game still working (the in-memory record is intact and the old save still loads).
void expect_failed_save_keeps_old(StoreFixture& f, const std::vector<uint8_t>& old_bytes) {
    std::vector<std::string> reported;
    f.save.on_save_failed = [&](const std::string& title, const std::string&) { reported.push_back(title); };
    const auto names_before = file_names(f.data_dir);
    const Value in_memory = f.globals.game_data.deep_copy();
    LogRecorder log;
    EXPECT_FALSE(f.save.update_save());
    EXPECT_EQ(reported, std::vector<std::string>{"save_data"});
    EXPECT_EQ(log.errors.size(), 1u);
    EXPECT_EQ(read_bytes(f.data_dir / "save_data.dat"), old_bytes);
    EXPECT_EQ(file_names(f.data_dir), names_before);
    EXPECT_EQ(f.globals.game_data, in_memory);
    orvane::Globals other;
    orvane::Save reader(other, f.data_dir);
    reader.save_name = "save_data";
    EXPECT_TRUE(reader.continue_save());
}

// Runs body in a child with a private mount namespace and a small tmpfs at dir. The child's exit
// status is the number of failed expectations; 77 means mounting is not allowed here.
int in_private_tmpfs(const std::filesystem::path& dir, const char* options,
                     void (*body)(const std::filesystem::path&)) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (::unshare(CLONE_NEWNS) != 0 ||
            ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("tmpfs", dir.c_str(), "tmpfs", 0, options) != 0)
            ::_exit(77);
        body(dir);
        const auto* result = testing::UnitTest::GetInstance()->current_test_info()->result();
        ::_exit(result->Failed() ? 1 : 0);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 100;
}

void full_filesystem_body(const std::filesystem::path& dir) {
    StoreFixture f(dir);
    ASSERT_TRUE(f.save.update_save());
    const auto old_bytes = read_bytes(dir / "save_data.dat");
    {  // fill the file system to the last byte
        const int fd = ::open((dir / "filler").c_str(), O_CREAT | O_WRONLY, 0644);
        std::vector<char> block(4096, 'f');
        while (::write(fd, block.data(), block.size()) > 0) {
        }
        while (::write(fd, block.data(), 1) > 0) {
        }
        ::close(fd);
    }
    grow(f.globals, 50);
    expect_failed_save_keeps_old(f, old_bytes);
    std::filesystem::remove(dir / "filler");
    EXPECT_TRUE(f.save.update_save());  // once there is room again, saving works
}

void read_only_body(const std::filesystem::path& dir) {
    StoreFixture f(dir);
    ASSERT_TRUE(f.save.update_save());
    const auto old_bytes = read_bytes(dir / "save_data.dat");
    ASSERT_EQ(::mount(nullptr, dir.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0)
        << std::strerror(errno);
    grow(f.globals, 5);
    expect_failed_save_keeps_old(f, old_bytes);
}

}  // namespace

TEST(SaveFailure, InjectedFullDiskKeepsTheOldSave) {
    StoreFixture f;
    ASSERT_TRUE(f.save.update_save());
    const auto old_bytes = read_bytes(f.data_dir / "save_data.dat");
    grow(f.globals, 20);
    eng::set_write_syscall_for_testing(no_space);
    expect_failed_save_keeps_old(f, old_bytes);
    eng::set_write_syscall_for_testing(nullptr);
    EXPECT_TRUE(f.save.update_save());
}

TEST(SaveFailure, RealFullFileSystemKeepsTheOldSave) {
    store_test::ScratchDir mount_point;
    const int status = in_private_tmpfs(mount_point.path(), "size=128k", full_filesystem_body);
    if (status == 77) GTEST_SKIP() << "cannot mount a tmpfs here; the injected full disk covers this";
    EXPECT_EQ(status, 0);
}

TEST(SaveFailure, ReadOnlyFolderKeepsTheOldSave) {
    if (::geteuid() != 0) {
        StoreFixture f;
        ASSERT_TRUE(f.save.update_save());
        const auto old_bytes = read_bytes(f.data_dir / "save_data.dat");
        std::filesystem::permissions(f.data_dir,
                                     std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
        expect_failed_save_keeps_old(f, old_bytes);
        return;
    }
    // Permissions do not stop root, so a read-only mount stands in for the folder.
    store_test::ScratchDir mount_point;
    const int status = in_private_tmpfs(mount_point.path(), "size=128k", read_only_body);
    if (status == 77) GTEST_SKIP() << "running as root and cannot mount a read-only file system here";
    EXPECT_EQ(status, 0);
}

TEST(SaveFailure, SettingsThatCannotBeWrittenStayInForce) {
    StoreFixture f;
    f.globals.load_settings_data();
    f.globals.text_speed = 0.01;
    eng::set_write_syscall_for_testing(no_space);
    LogRecorder log;
    EXPECT_FALSE(f.globals.update_settings_data());
    eng::set_write_syscall_for_testing(nullptr);
    EXPECT_DOUBLE_EQ(f.globals.text_speed, 0.01);
    EXPECT_DOUBLE_EQ(f.save._game_load("settings").get("text_speed").as_real(), 0.05);
}

namespace {

// The record the writer child stores as generation n; its size varies with n.
Value generation_record(int64_t n) {
    Value r = orvane::fresh_game_record();
    r["generation"] = n;
    r["power"] = static_cast<double>(n) + 0.5;
    for (int64_t i = 0; i < n % 40; ++i) {
        const std::string code = "g" + std::to_string(i);
        r["item_list"][code] = Value::map_of({{"item_code", code}, {"amount", n}});
    }
    return r;
}

[[noreturn]] void writer_child(const std::filesystem::path& dir, int report_fd) {
    orvane::Globals g;
    orvane::Save s(g, dir);
    s.save_name = "save_data";
    for (int64_t n = 1;; ++n) {
        g.replace_data(generation_record(n));
        if (!s.update_save()) ::_exit(3);
        if (::write(report_fd, &n, sizeof n) != sizeof n) ::_exit(4);
    }
}

}  // namespace

TEST(SaveFailure, KilledWriterAlwaysLeavesAFinishedSave) {
    StoreFixture f;
    f.globals.replace_data(generation_record(0));
    ASSERT_TRUE(f.save.update_save());
    std::mt19937 rng(20261230);
    eng::set_log_print_level(eng::LogLevel::warning);
    int mid_write_kills = 0;
    for (int round = 0; round < 200; ++round) {
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const size_t files_before = file_names(f.data_dir).size();
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::close(fds[0]);
            writer_child(f.data_dir, fds[1]);
        }
        ::close(fds[1]);
        ::usleep(std::uniform_int_distribution<int>(0, 25000)(rng));
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "writer stopped on its own with " << status;

        int64_t last_done = -1, n = 0;
        while (::read(fds[0], &n, sizeof n) == sizeof n) last_done = n;
        ::close(fds[0]);

        const Value stored = f.save._game_load("save_data");
        ASSERT_TRUE(stored.is_map()) << "round " << round << ": the save does not decode";
        const int64_t gen = stored.get("game_data").get("generation").as_int(-1);
        // Either the last save the child reported, or the next one when the kill fell between
        // its rename and its report; and a round killed before its first save keeps the old file.
        const bool ok = gen == last_done || gen == last_done + 1 || (last_done == -1 && gen >= 0);
        ASSERT_TRUE(ok) << "round " << round << ": generation " << gen << " after " << last_done;
        ASSERT_EQ(stored.get("game_data"), generation_record(gen)) << "round " << round;
        if (file_names(f.data_dir).size() > files_before) ++mid_write_kills;  // it left a temporary
    }
    eng::set_log_print_level(eng::LogLevel::info);
    // Some kills landed in the middle of a write (a temporary file was left); a later start
    // clears away the ones nobody has touched for a while.
    EXPECT_GT(mid_write_kills, 0);
    for (const auto& name : file_names(f.data_dir)) {
        if (name == "save_data.dat") continue;
        std::filesystem::last_write_time(
            f.data_dir / name, std::filesystem::file_time_type::clock::now() - std::chrono::minutes(5));
    }
    store_test::write_bytes(f.data_dir / ".settings.dat.tmp-ABC123", {1, 2});  // being written right now
    store_test::write_bytes(f.data_dir / "notes.tmp-ABCDEF", {1});             // not one of ours
    orvane::Globals g;
    orvane::Save next(g, f.data_dir);
    EXPECT_EQ(file_names(f.data_dir),
              (std::vector<std::string>{".settings.dat.tmp-ABC123", "notes.tmp-ABCDEF", "save_data.dat",
                                        "statistics.dat"}));
}

namespace {

// Names of the copies kept of unreadable saves in dir.
std::vector<std::string> unreadable_copies(const std::filesystem::path& dir) {
    std::vector<std::string> out;
    for (const auto& name : file_names(dir))
        if (name.rfind("save_data_unreadable_", 0) == 0) out.push_back(name);
    return out;
}

}  // namespace

// A save the game may not read is copied before anything replaces it; one it can neither read nor
// copy is left as it is, and every save point of the run skips it, reported once.
TEST(UnreadableSave, IsCopiedFirstOrElseNeverReplacedInTheRun) {
    enum class Way { undecodable, over_the_read_cap, injected_no_rights, mode_000 };
    struct Case {
        const char* name;
        Way way;
        bool copied;
    };
    const Case cases[] = {{"bytes that do not decode", Way::undecodable, true},
                          {"a file over 64 MiB", Way::over_the_read_cap, true},
                          {"no right to read it (injected)", Way::injected_no_rights, false},
                          {"mode 000 and not root", Way::mode_000, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.way == Way::mode_000 && ::geteuid() == 0)
            continue;  // root reads it; the injected case stands in
        StoreFixture f;
        const auto file = f.data_dir / "save_data.dat";
        if (c.way == Way::over_the_read_cap) {
            ASSERT_TRUE(store_test::make_sparse_file(file, (off_t{64} << 20) + 1, "!"));
        } else if (c.way == Way::undecodable) {
            store_test::write_bytes(file, store_test::bytes_of("\xff not a save"));
        } else {
            ASSERT_TRUE(f.save.update_save());  // a good save, which this run may not read
        }
        const uintmax_t size = std::filesystem::file_size(file);
        const auto bytes = c.way == Way::over_the_read_cap ? std::vector<uint8_t>() : read_bytes(file);
        std::optional<store_test::UnreadableFile> no_rights;
        if (c.way == Way::injected_no_rights) no_rights.emplace("save_data.dat");
        if (c.way == Way::mode_000) std::filesystem::permissions(file, std::filesystem::perms::none);

        std::vector<std::string> reported;
        f.save.on_save_failed = [&](const std::string& title, const std::string&) {
            reported.push_back(title);
        };
        LogRecorder log;
        EXPECT_FALSE(f.save.continue_save());
        const orvane::UnreadableSave kept = f.save.keep_unreadable_save();
        EXPECT_EQ(kept.copied, c.copied);
        EXPECT_EQ(f.save.left_as_is(), !c.copied);
        if (c.copied) {
            EXPECT_EQ(unreadable_copies(f.data_dir), std::vector<std::string>{kept.copy.filename().string()});
            EXPECT_EQ(std::filesystem::file_size(kept.copy), size);
            if (!bytes.empty()) {
                EXPECT_EQ(read_bytes(kept.copy), bytes);
            }
            // Asking again for the same file keeps the one copy.
            EXPECT_EQ(f.save.keep_unreadable_save().copy, kept.copy);
            EXPECT_EQ(unreadable_copies(f.data_dir).size(), 1u);
            EXPECT_TRUE(f.save.update_save());  // the copy is kept, so the save may be replaced
            continue;
        }
        EXPECT_NE(kept.reason.find("Permission denied"), std::string::npos) << kept.reason;
        ASSERT_EQ(log.errors.size(), 1u);
        EXPECT_NE(log.errors[0].find("Permission denied"), std::string::npos) << log.errors[0];
        EXPECT_TRUE(unreadable_copies(f.data_dir).empty());
        // Save points, a fresh game and the editor's direct write are all refused; one line, one report.
        EXPECT_FALSE(f.save.update_save());
        EXPECT_FALSE(f.save.update_save(true));
        EXPECT_FALSE(f.save._game_save("save_data", Value::map_of({{"game_data", Value::map_of({})}})));
        EXPECT_EQ(reported, std::vector<std::string>{"save_data"});
        EXPECT_EQ(log.errors.size(), 2u);
        EXPECT_TRUE(f.globals.update_settings_data());  // other files are written as ever
        no_rights.reset();
        std::filesystem::permissions(
            file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
        EXPECT_EQ(read_bytes(file), bytes);
        // Once its owner lets the game read it, it loads and may be saved over again.
        EXPECT_TRUE(f.save.continue_save());
        EXPECT_FALSE(f.save.left_as_is());
        EXPECT_TRUE(f.save.update_save());
    }
}
