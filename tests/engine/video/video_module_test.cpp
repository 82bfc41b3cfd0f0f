#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/video/decoder_module.h"
#include "engine/video/media_length.h"
#include "engine/video/video_decoder.h"
#include "engine/video/video_player.h"

using namespace eng;
using eng::video::DecoderModule;

namespace {

namespace fs = std::filesystem;

const std::string FIXTURES = std::string(ORVANE_TEST_DIR) + "/fixtures/media/";
const std::string ASSETS = std::string(ORVANE_SOURCE_ASSETS) + "/";

// Installs a module for the length of a test and puts the default back after.
struct UseModule {
    explicit UseModule(DecoderModule& m) { DecoderModule::install(&m); }
    ~UseModule() { DecoderModule::install(nullptr); }
};

std::vector<char> bytes_of(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::string write_temp(const std::string& name, const std::vector<char>& data) {
    const fs::path p =
        fs::temp_directory_path() / ("orvane_video_module_" + std::to_string(getpid()) + "_" + name);
    std::ofstream(p, std::ios::binary).write(data.data(), std::streamsize(data.size()));
    return p.string();
}

// A tree showing one video player on `file`, stepped a frame so that the player has entered it;
// counts the times the player says the video finished.
struct IntroScene {
    int ends = 0;
    SceneTree tree;
    video::VideoPlayer* player = nullptr;

    explicit IntroScene(const std::string& file) {
        auto scene = std::make_unique<Node>("Intro");
        player = scene->emplace_child<video::VideoPlayer>("Video");
        player->set_stream_path(file);
        player->finished.connect(nullptr, [this] { ++ends; });
        tree.change_scene_to_node(std::move(scene));
        tree.step_frames(1);
    }
    IntroScene(const IntroScene&) = delete;
    IntroScene& operator=(const IntroScene&) = delete;
};

// Paths that cannot give a decoder: missing, not absolute, and a file that is no library.
std::vector<std::string> unusable_modules() {
    return {"/nonexistent/" + std::string(DecoderModule::FILE_NAME), DecoderModule::FILE_NAME,
            FIXTURES + "not_video.mp4"};
}

TEST(VideoModule, UnusableModuleFailsTheOpenAndTheVideoCountsAsFinished) {
    for (const std::string& path : unusable_modules()) {
        SCOPED_TRACE(path);
        DecoderModule broken(path);
        UseModule use(broken);
        video::VideoDecoder v;
        EXPECT_FALSE(v.open(FIXTURES + "video_2s.mp4"));
        EXPECT_NE(v.error().find("video decoder module"), std::string::npos) << v.error();
        EXPECT_TRUE(v.finished());
        EXPECT_FALSE(v.advance(1.0 / 60));
        EXPECT_TRUE(v.pixels().empty());
        EXPECT_TRUE(v.decode_audio(44100, 2).empty());
        EXPECT_FALSE(v.open(FIXTURES + "video_2s.mp4"));  // a second try gives the same answer
        EXPECT_EQ(v.error(), broken.error());
        EXPECT_FALSE(v.open(FIXTURES + "missing.mp4"));  // a missing file is told apart
        EXPECT_EQ(v.error(), "no such file");
    }
}

TEST(VideoModule, PlayerWithoutTheModuleFinishesAtOnceWithOneLogLine) {
    DecoderModule missing("/nonexistent/" + std::string(DecoderModule::FILE_NAME));
    UseModule use(missing);
    IntroScene intro(FIXTURES + "video_2s.mp4");
    std::vector<std::string> lines;
    const int sink = add_log_sink([&](LogLevel level, std::string_view t) {
        if (level != LogLevel::debug) lines.emplace_back(t);
    });
    intro.player->play();
    intro.tree.step_frames(1);
    EXPECT_EQ(intro.ends, 1);
    intro.tree.advance(1.0);
    remove_log_sink(sink);
    EXPECT_EQ(intro.ends, 1);
    EXPECT_FALSE(intro.player->is_playing());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("video_2s.mp4"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("module"), std::string::npos) << lines[0];
}

// With a window the module opens on a worker: a player asked to play waits for it without holding
// up a frame (it counts as playing meanwhile), then plays the video from its beginning. A module
// that cannot be used ends the video as it does when opened in place.
TEST(VideoModule, OpenedOnAWorkerThePlayerWaitsThenPlaysFromTheStart) {
    for (const std::string& path :
         {DecoderModule::program_path(), "/nonexistent/" + std::string(DecoderModule::FILE_NAME)}) {
        SCOPED_TRACE(path);
        const bool usable = path == DecoderModule::program_path();
        DecoderModule module(path);
        module.set_open_on_worker(true);
        UseModule use(module);
        IntroScene intro(FIXTURES + "video_2s.mp4");
        video::VideoPlayer* player = intro.player;
        player->play();
        EXPECT_TRUE(player->is_playing()) << "waiting for the module counts as playing";
        // Frames go on while the worker opens the module (bounded: a few seconds at most).
        for (int i = 0; i < 600 && !module.ready(); ++i) {
            intro.tree.step_frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        ASSERT_TRUE(module.ready());
        intro.tree.step_frames(2);
        if (usable) {
            EXPECT_TRUE(player->is_playing());
            EXPECT_EQ(intro.ends, 0);
            EXPECT_LT(player->get_stream_position(), 0.1) << "started from its beginning";
            intro.tree.advance(2.5);
            EXPECT_EQ(intro.ends, 1);
        } else {
            EXPECT_EQ(intro.ends, 1);
            EXPECT_FALSE(player->is_playing());
        }
    }
}

// Whether the process has the file mapped (the loader unmaps a library only when nothing holds it).
bool mapped(const std::string& path) {
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);)
        if (line.ends_with(path)) return true;
    return false;
}

// The module is closed once no video holds it, the libraries behind it unmapped, and opened again
// for the next video, which plays as the first did; in place and on a worker alike.
TEST(VideoModule, ClosedWhenNoVideoPlaysAndOpenedAgainForTheNext) {
    const std::string path = DecoderModule::program_path();
    // Another holder in this process (the default module, kept open by an earlier test) would keep
    // the file mapped whatever this module does.
    const bool maps_tell = !DecoderModule::current().is_loaded();
    for (const bool on_worker : {false, true}) {
        SCOPED_TRACE(on_worker ? "on a worker" : "in place");
        DecoderModule module(path);
        module.set_open_on_worker(on_worker);
        UseModule use(module);
        SceneTree tree;
        auto scene = std::make_unique<Node>("Intro");
        auto* player = scene->emplace_child<video::VideoPlayer>("Video");
        player->set_stream_path(FIXTURES + "video_2s.mp4");
        int ends = 0;
        player->finished.connect(nullptr, [&] { ++ends; });
        tree.change_scene_to_node(std::move(scene));
        tree.step_frames(1);
        for (int round = 1; round <= 2; ++round) {
            SCOPED_TRACE("video " + std::to_string(round));
            player->play();
            for (int i = 0; i < 600 && !module.ready(); ++i) {
                tree.step_frames(1);
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
            tree.step_frames(2);
            ASSERT_TRUE(player->is_playing());
            EXPECT_TRUE(module.is_loaded());
            EXPECT_EQ(module.users(), 1);
            if (maps_tell) {
                EXPECT_TRUE(mapped(path));
            }
            const uint64_t frames_before = player->decoder().frame_serial();
            tree.advance(1.0);
            EXPECT_GT(player->decoder().frame_serial(), frames_before) << "the video plays";
            tree.advance(1.5);
            EXPECT_EQ(ends, round);
            EXPECT_FALSE(module.is_loaded()) << "closed once the video ended";
            EXPECT_EQ(module.users(), 0);
            if (maps_tell) {
                EXPECT_FALSE(mapped(path));
            }
            EXPECT_FALSE(player->decoder().pixels().empty()) << "its last picture stays";
        }
        // Stopped halfway, a video lets the module go too; played again, it holds it once only.
        player->play();
        for (int i = 0; i < 600 && !module.ready(); ++i) {
            tree.step_frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        tree.step_frames(2);
        player->play();
        EXPECT_EQ(module.users(), 1);
        player->stop();
        EXPECT_FALSE(module.is_loaded());
    }
}

// Two videos at once: the module stays until the second is done with it.
TEST(VideoModule, StaysOpenWhileAnyVideoHoldsIt) {
    DecoderModule module(DecoderModule::program_path());
    UseModule use(module);
    video::VideoDecoder a, b;
    ASSERT_TRUE(a.open(FIXTURES + "video_2s.mp4")) << a.error();
    ASSERT_TRUE(b.open(FIXTURES + "video_2s.mp4")) << b.error();
    EXPECT_EQ(module.users(), 2);
    a.close();
    EXPECT_TRUE(module.is_loaded());
    EXPECT_TRUE(b.advance(0.5)) << "the other still decodes";
    EXPECT_FALSE(b.decode_audio(44100, 2).empty());
    b.close();
    EXPECT_FALSE(module.is_loaded());
    EXPECT_TRUE(b.decode_audio(44100, 2).empty()) << "a closed decoder asks nothing of the module";
    EXPECT_NEAR(video::probe_media_length(FIXTURES + "video_2s.mp4"), 2.0, 0.05);
    EXPECT_FALSE(module.is_loaded()) << "a length asked of the module does not keep it open";
}

// The module is looked for beside the program, whatever the working directory holds.
TEST(VideoModule, FoundBesideTheProgramNotInTheWorkingDirectory) {
    const fs::path exe_dir = fs::read_symlink("/proc/self/exe").parent_path();
    const fs::path here = fs::current_path();
    const fs::path decoy = fs::temp_directory_path() / ("orvane_decoy_" + std::to_string(getpid()));
    fs::create_directories(decoy);
    std::ofstream(decoy / DecoderModule::FILE_NAME) << "not a library";
    fs::current_path(decoy);
    const std::string found = DecoderModule::program_path();
    fs::current_path(here);
    fs::remove_all(decoy);
    EXPECT_EQ(fs::path(found), exe_dir / DecoderModule::FILE_NAME);
    DecoderModule beside(found);
    EXPECT_NE(beside.api(), nullptr) << beside.error();
}

// Lengths read from the headers agree with the decoder's, and files of other kinds are left to it.
TEST(MediaLength, HeadersGiveTheDecodersLength) {
    DecoderModule& module = DecoderModule::current();
    ASSERT_NE(module.api(), nullptr) << module.error();
    std::vector<char> mp3 = bytes_of(ASSETS + "audio/bgm/bgm_menu.mp3");
    ASSERT_GT(mp3.size(), 4096u);
    struct Case {
        std::string path;
        double length;
    };
    const std::vector<Case> cases = {
        {FIXTURES + "tone_2s.wav", 2.0},
        {FIXTURES + "tone_5s.ogg", 5.0},
        {ASSETS + "audio/bgm/bgm_menu.mp3",
         module.api()->probe_length((ASSETS + "audio/bgm/bgm_menu.mp3").c_str())},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const auto length = video::read_header_length(c.path);
        ASSERT_TRUE(length.has_value());
        EXPECT_NEAR(*length, c.length, 1e-3);
        EXPECT_NEAR(video::probe_media_length(c.path), c.length, 1e-3);
    }
    for (const char* other : {"video_2s.mp4", "not_audio.wav", "not_video.mp4"}) {
        SCOPED_TRACE(other);
        EXPECT_FALSE(video::read_header_length(FIXTURES + other).has_value());
    }
    EXPECT_NEAR(video::probe_media_length(FIXTURES + "video_2s.mp4"), 2.0, 0.05);  // asked of the module
    EXPECT_LT(video::probe_media_length(FIXTURES + "not_audio.wav"), 0.0);
    EXPECT_LT(video::probe_media_length(FIXTURES + "missing.wav"), 0.0);
}

TEST(MediaLength, DamagedOrUnusualFiles) {
    const std::vector<char> wav = bytes_of(FIXTURES + "tone_2s.wav");
    const std::vector<char> mp3 = bytes_of(ASSETS + "audio/bgm/bgm_menu.mp3");
    ASSERT_GT(wav.size(), 1000u);
    // A WAV cut short counts the sound that is there, not what its header promised.
    const std::string half = write_temp("half.wav", {wav.begin(), wav.begin() + 44 + (wav.size() - 44) / 2});
    EXPECT_NEAR(*video::read_header_length(half), 1.0, 0.01);
    // Without its encoder's info frame an MP3 is measured frame by frame, and comes out the same.
    std::vector<char> bare = mp3;
    size_t at = 0;
    if (bare.size() > 10 && std::string(bare.data(), 3) == "ID3")
        at = 10 + (size_t(bare[6] & 0x7F) << 21 | size_t(bare[7] & 0x7F) << 14 | size_t(bare[8] & 0x7F) << 7 |
                   size_t(bare[9] & 0x7F));
    const auto frame_bytes = [&](size_t i) {  // MPEG-1 layer III at 44.1 kHz, as the game's music is
        static const int kbps[] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320};
        return size_t(144 * kbps[uint8_t(bare[i + 2]) >> 4] * 1000 / 44100 +
                      ((uint8_t(bare[i + 2]) >> 1) & 1));
    };
    bare.erase(bare.begin() + long(at), bare.begin() + long(at + frame_bytes(at)));
    const std::string cbr = write_temp("bare.mp3", bare);
    const auto whole = video::read_header_length(ASSETS + "audio/bgm/bgm_menu.mp3");
    const auto counted = video::read_header_length(cbr);
    ASSERT_TRUE(counted.has_value());
    EXPECT_NEAR(*counted, *whole, 1152.0 / 44100 + 1e-6);
    // Headers alone, or nonsense after a valid start, give no length rather than a wrong one.
    const std::string stub = write_temp("stub.wav", {wav.begin(), wav.begin() + 20});
    const std::string junk = write_temp("junk.mp3", {mp3.begin(), mp3.begin() + 3});
    EXPECT_FALSE(video::read_header_length(stub).has_value());
    EXPECT_FALSE(video::read_header_length(junk).has_value());
    for (const auto& p : {half, cbr, stub, junk}) fs::remove(p);
}

}  // namespace
