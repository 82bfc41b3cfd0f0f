// The sounds, the music and the intro video, decoded as the game decodes them (SDL_mixer with
// mpg123 for music, the FFmpeg libraries for video): present, audible, unclipped, long enough,
// and looping without a seam where they loop.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "art_assets_support.h"
#include "engine/audio/audio_backend.h"
#include "engine/render/picture_loader.h"
#include "engine/video/video_decoder.h"

using namespace art_assets;

namespace {

constexpr int RATE = 44100;

struct Samples {
    std::vector<int16_t> data;  // interleaved stereo at RATE, as the mixer hands them out
    size_t frames() const { return data.size() / 2; }
};

class MediaAssets : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        setenv("SDL_AUDIODRIVER", "dummy", 1);  // the loaders need a mixer, not a sound card
        backend = eng::audio::make_mixer_backend(&error).release();
        int rate = 0, channels = 0;
        if (backend) backend->output_format(&rate, &channels);
        format_ok = rate == RATE && channels == 2;
    }
    static void TearDownTestSuite() {
        delete backend;
        backend = nullptr;
    }
    void SetUp() override {
        ASSERT_NE(backend, nullptr) << error;
        ASSERT_TRUE(format_ok) << "the mixer did not open at 44.1 kHz stereo";
    }
    // Decodes a file whole through SDL_mixer (MP3 through the same mpg123 decoder music streams with).
    static Samples decode(const std::string& path) {
        Samples s;
        Mix_Chunk* c = Mix_LoadWAV(path.c_str());
        if (!c) return s;
        const auto* p = reinterpret_cast<const int16_t*>(c->abuf);
        s.data.assign(p, p + c->alen / 2);
        Mix_FreeChunk(c);
        return s;
    }
    static std::string sfx(const std::string& name) {
        return (ASSETS / "audio" / "sfx" / (name + ".wav")).string();
    }
    static std::string bgm(const std::string& name) {
        return (ASSETS / "audio" / "bgm" / (name + ".mp3")).string();
    }

    static inline eng::audio::AudioBackend* backend = nullptr;
    static inline std::string error;
    static inline bool format_ok = false;
};

int peak(const Samples& s) {
    int p = 0;
    for (const int16_t v : s.data) p = std::max(p, std::abs(static_cast<int>(v)));
    return p;
}

double rms_db(const Samples& s) {
    double sum = 0;
    for (const int16_t v : s.data) sum += static_cast<double>(v) * v;
    return 10 * std::log10(sum / std::max<size_t>(1, s.data.size()) / (32768.0 * 32768.0));
}

// How far the wave jumps from the last frame to the first, against the jumps inside it: a loop
// with no seam jumps no more than the sound itself does from one sample to the next.
struct Seam {
    int jump = 0;
    int typical = 0;  // the 99.9th percentile of the jumps inside
    int largest = 0;  // the largest jump inside
};
Seam seam(const Samples& s) {
    Seam out;
    const size_t n = s.frames();
    std::vector<int> steps;
    steps.reserve(2 * n);
    for (int ch = 0; ch < 2; ++ch) {
        for (size_t i = 1; i < n; ++i)
            steps.push_back(std::abs(s.data[2 * i + ch] - s.data[2 * (i - 1) + ch]));
        out.jump = std::max(out.jump, std::abs(s.data[ch] - s.data[2 * (n - 1) + ch]));
    }
    std::nth_element(steps.begin(), steps.begin() + steps.size() * 999 / 1000, steps.end());
    out.typical = steps[steps.size() * 999 / 1000];
    out.largest = *std::max_element(steps.begin(), steps.end());
    return out;
}

// Frames of near silence at the start and at the end: what an encoder's untrimmed padding leaves.
std::pair<size_t, size_t> silent_edges(const Samples& s) {
    auto quiet = [&](size_t i) { return std::abs(s.data[2 * i]) < 8 && std::abs(s.data[2 * i + 1]) < 8; };
    size_t head = 0, tail = 0;
    while (head < s.frames() && quiet(head)) ++head;
    while (tail < s.frames() && quiet(s.frames() - 1 - tail)) ++tail;
    return {head, tail};
}

TEST_F(MediaAssets, EverySoundTheGameAsksForLoadsAndIsAudibleWithoutClipping) {
    for (const char* name :
         {"sfx_dial_click", "close_l", "close_r", "open_l", "open_r", "sfx_refiner_rough",
          "sfx_refiner_coarse", "sfx_refiner_one", "sfx_refiner_fine", "sfx_refiner_veryfine", "done",
          "sfx_button", "sfx_button_hover", "sfx_notification"}) {
        SCOPED_TRACE(name);
        ASSERT_NE(backend->load(sfx(name), false), nullptr) << backend->last_error();
        const Samples s = decode(sfx(name));
        ASSERT_GT(s.frames(), 0u) << Mix_GetError();
        EXPECT_GT(peak(s), 32768 / 100) << "silent";
        EXPECT_LT(peak(s), 32767) << "clips";
    }
}

// A run sound starts at confirm and nothing stops it when the run ends, so each lasts its setting's
// run time; the very fine one also serves the 30 s run of a very fine item, so it loops seamlessly.
TEST_F(MediaAssets, RefiningSoundsCoverTheirRuns) {
    struct Run {
        const char* name;
        double seconds;
        bool loops;
    };
    for (const Run& r : {Run{"sfx_refiner_rough", 3.0, false}, Run{"sfx_refiner_coarse", 4.0, false},
                         Run{"sfx_refiner_one", 5.0, false}, Run{"sfx_refiner_fine", 8.0, false},
                         Run{"sfx_refiner_veryfine", 12.0, true}}) {
        SCOPED_TRACE(r.name);
        const Samples s = decode(sfx(r.name));
        ASSERT_GT(s.frames(), 0u) << Mix_GetError();
        EXPECT_NEAR(s.frames() / double(RATE), r.seconds, 0.01);
        if (r.loops) {
            const Seam j = seam(s);  // a steady hum: the seam must look like any other sample
            EXPECT_LE(j.jump, j.typical) << "the loop clicks where it meets itself";
        } else {
            EXPECT_LT(silent_edges(s).second, RATE / 10u) << "ends in silence before the run does";
        }
    }
}

// Music streams through mpg123 and loops. Each track is composed as a seamless loop of 24 bars at
// 90 beats a minute (64 s) and decodes to exactly that many frames: the encoder's delay and padding
// are trimmed to the sample, with no silence at either end. The loop point is a downbeat, so the
// seam may jump as far as the music's own attacks do, never further.
TEST_F(MediaAssets, MusicTracksLoopWithoutAGapAtOneLoudness) {
    std::vector<double> levels;
    for (const char* name : {"bgm_menu", "bgm_1", "bgm_3"}) {
        SCOPED_TRACE(name);
        const auto track = backend->load(bgm(name), true);
        ASSERT_NE(track, nullptr) << backend->last_error();
        EXPECT_GE(track->length(), 60.0);
        const Samples s = decode(bgm(name));
        ASSERT_GT(s.frames(), 0u) << Mix_GetError();
        EXPECT_EQ(s.frames(), 64u * RATE);
        const auto [head, tail] = silent_edges(s);
        EXPECT_LT(head, 64u) << "silence at the start: the decoder did not trim the encoder's delay";
        EXPECT_LT(tail, 64u) << "silence at the end: the decoder did not trim the encoder's padding";
        const Seam j = seam(s);
        EXPECT_LE(j.jump, j.largest) << "the loop clicks where it meets itself";
        EXPECT_LT(peak(s), 32767) << "clips";
        levels.push_back(rms_db(s));
    }
    const auto [lo, hi] = std::minmax_element(levels.begin(), levels.end());
    EXPECT_LT(*hi - *lo, 1.5) << "tracks differ in level by " << (*hi - *lo) << " dB";
}

// The intro plays through the game's video decoder: 1280x720, about five seconds, with sound, rising
// from black and ending on the studio splash that follows it, so the hand-over shows no jump.
TEST_F(MediaAssets, IntroVideoDecodesFromBlackToTheStudioSplash) {
    eng::video::VideoDecoder v;
    ASSERT_TRUE(v.open((ASSETS / "video" / "intro.mp4").string())) << v.error();
    EXPECT_EQ(v.width(), 1280);
    EXPECT_EQ(v.height(), 720);
    EXPECT_GT(v.duration(), 4.5);
    EXPECT_LT(v.duration(), 6.0);
    Samples sound{v.decode_audio(RATE, 2)};
    EXPECT_GT(sound.frames() / double(RATE), 4.5);
    EXPECT_GT(peak(sound), 32768 / 10) << "the intro is silent";

    auto mean_brightness = [&](const std::vector<uint8_t>& px) {
        double sum = 0;
        for (size_t i = 0; i < px.size(); i += 4) sum += px[i] + px[i + 1] + px[i + 2];
        return sum / (px.size() / 4 * 3);
    };
    int frames = 0;
    double first = -1;
    while (!v.finished()) {
        if (v.advance(1.0 / 60)) {
            ++frames;
            if (first < 0) first = mean_brightness(v.pixels());
        }
    }
    EXPECT_GE(frames, 140);
    EXPECT_LT(first, 2.0) << "the intro should rise from black";

    IMG_Init(IMG_INIT_PNG);
    const eng::SurfacePtr splash = eng::load_picture(ASSETS / "art" / "ui" / "studio_splash.svg", 1280, 720);
    ASSERT_NE(splash, nullptr);
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(splash.get(), SDL_PIXELFORMAT_RGBA32, 0);
    ASSERT_NE(rgba, nullptr);
    const auto& last = v.pixels();
    ASSERT_EQ(last.size(), size_t(1280) * 720 * 4);
    double diff = 0;
    for (int y = 0; y < 720; ++y) {
        const auto* row = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < 1280 * 4; ++x) {
            if (x % 4 == 3) continue;
            diff += std::abs(int(row[x]) - int(last[size_t(y) * 1280 * 4 + x]));
        }
    }
    SDL_FreeSurface(rgba);
    EXPECT_LT(diff / (1280.0 * 720 * 3), 3.0) << "the last frame is not the studio splash";
}

// The loop as the player hears it: the track plays looped on the one music stream, as the game
// plays it, and the mixed output is captured. SDL's disk driver writes to /dev/null as fast as the
// mixer fills it, so a minute of music plays in well under a second. Across the loop point the
// output must run straight from the track's last decoded sample into its first, with no sample
// lost, added or changed; with the test above (the decoded track carries no padding) that makes
// the loop gapless.
struct Capture {
    std::mutex lock;  // the mixer calls back on its own thread
    std::vector<int16_t> data;
    size_t wanted = 0;
};

void capture_mix(void* user, Uint8* stream, int len) {
    auto* c = static_cast<Capture*>(user);
    const std::lock_guard<std::mutex> hold(c->lock);
    if (c->data.size() >= c->wanted) return;
    const auto* p = reinterpret_cast<const int16_t*>(stream);
    c->data.insert(c->data.end(), p, p + len / 2);
}

TEST(MusicLoop, PlaysOnAcrossTheLoopPointWithoutAGap) {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
    setenv("SDL_DISKAUDIODELAY", "0", 1);
    ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
    Mix_Init(MIX_INIT_MP3);
    ASSERT_EQ(Mix_OpenAudio(RATE, AUDIO_S16SYS, 2, 4096), 0) << Mix_GetError();
    for (const char* name : {"bgm_menu", "bgm_1", "bgm_3"}) {
        SCOPED_TRACE(name);
        const std::string path = (ASSETS / "audio" / "bgm" / (std::string(name) + ".mp3")).string();
        Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
        ASSERT_NE(chunk, nullptr) << Mix_GetError();
        const auto* one = reinterpret_cast<const int16_t*>(chunk->abuf);
        const size_t frames = chunk->alen / 4;
        Mix_Music* music = Mix_LoadMUS(path.c_str());
        ASSERT_NE(music, nullptr) << Mix_GetError();

        Capture cap;
        cap.wanted = 2 * (frames + 2 * RATE);
        Mix_VolumeMusic(MIX_MAX_VOLUME);
        Mix_SetPostMix(capture_mix, &cap);
        ASSERT_EQ(Mix_PlayMusic(music, -1), 0) << Mix_GetError();
        for (int waited = 0; waited < 30000; waited += 5) {
            {
                const std::lock_guard<std::mutex> hold(cap.lock);
                if (cap.data.size() >= cap.wanted) break;
            }
            SDL_Delay(5);
        }
        Mix_SetPostMix(nullptr, nullptr);
        Mix_HaltMusic();
        ASSERT_GE(cap.data.size(), cap.wanted) << "the mixer did not play the track through";

        // where the track starts in the capture (the device may run a moment before it)
        size_t start = 0;
        const size_t probe = 4096;
        for (bool found = false; !found && start < RATE; ++start)
            found = std::equal(one, one + 2 * probe, cap.data.begin() + 2 * start);
        ASSERT_LT(--start, size_t(RATE)) << "the captured output does not begin with the track";
        // one second either side of the loop point: the end of the track, then its beginning again
        size_t differ = 0;
        for (size_t i = frames - RATE; i < frames + RATE; ++i) {
            const size_t j = i % frames;
            for (int ch = 0; ch < 2; ++ch) differ += cap.data[2 * (start + i) + ch] != one[2 * j + ch];
        }
        EXPECT_EQ(differ, 0u) << "the looped output departs from the track around the loop point";
        Mix_FreeMusic(music);
        Mix_FreeChunk(chunk);
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_Quit();
}

}  // namespace
