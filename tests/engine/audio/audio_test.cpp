#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/audio/audio_server.h"
#include "engine/audio/mixer_module.h"
#include "engine/core/log.h"

using namespace eng::audio;

namespace {

const std::string FIXTURES = std::string(ORVANE_TEST_DIR) + "/fixtures/media/";
constexpr double FRAME = 1.0 / 60.0;

void step(AudioServer& server, double seconds) {
    const int frames = int(std::lround(seconds / FRAME));
    for (int i = 0; i < frames; ++i) server.update(FRAME);
}

TEST(AudioBuses, DecibelsAndGains) {
    struct Case {
        float linear;
        float db;
    };
    for (const Case c :
         {Case{1.0f, 0.0f}, Case{0.5f, -6.0206f}, Case{0.1f, -20.0f}, Case{0.0f, SILENCE_DB}}) {
        EXPECT_NEAR(linear_to_db(c.linear), c.db, 1e-3) << c.linear;
        EXPECT_NEAR(db_to_linear(c.db), c.linear, 1e-4) << c.db;
    }
    EXPECT_NEAR(db_to_linear(-6.0f), 0.501f, 1e-3);  // −6 dB is about half
    EXPECT_EQ(db_to_linear(-200.0f), 0.0f);

    AudioBuses buses;
    EXPECT_EQ(buses.names(), (std::vector<std::string>{"Master", "BGM", "SFX"}));
    buses.set_volume("SFX", 2.0f);
    EXPECT_EQ(buses.volume("SFX"), 1.0f);  // clamped
    buses.set_volume("SFX", std::nanf(""));
    EXPECT_EQ(buses.volume("SFX"), 0.0f);
    buses.set_volume_db("BGM", -6.0206f);
    EXPECT_NEAR(buses.volume("BGM"), 0.5f, 1e-4);
    buses.set_volume("Master", 0.5f);
    EXPECT_NEAR(buses.gain("BGM", 0.0f), 0.25f, 1e-4);
    EXPECT_NEAR(buses.gain("Master", 0.0f), 0.5f, 1e-4);  // Master counts once
    EXPECT_NEAR(buses.gain("SFX", 0.0f), 0.0f, 1e-6);
    EXPECT_NEAR(buses.gain("unknown", -6.0206f), 0.25f, 1e-4);
}

TEST(AudioPlayerHeadless, FollowsTheFrameClock) {
    AudioServer server(AudioServer::Mode::null);
    AudioPlayer music(&server);
    music.set_path(FIXTURES + "tone_5s.ogg");
    music.set_stream(true);
    int music_ends = 0;
    music.on_finished = [&] { ++music_ends; };
    music.play();
    step(server, 3.0);
    EXPECT_TRUE(music.playing());
    EXPECT_NEAR(music.playback_position(), 3.0, 1e-6);

    AudioPlayer effect(&server);
    effect.set_path(FIXTURES + "tone_2s.wav");
    int ends = 0;
    effect.on_finished = [&] { ++ends; };
    effect.play();
    EXPECT_NEAR(effect.length(), 2.0, 1e-3);
    step(server, 2.0 - FRAME);
    EXPECT_TRUE(effect.playing());
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(music_ends, 0);  // at 5 s less a frame
    step(server, FRAME);
    EXPECT_FALSE(effect.playing());
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(music_ends, 1);
    step(server, 1.0);
    EXPECT_EQ(ends, 1);

    effect.play(1.5);  // from a position
    step(server, 0.5);
    EXPECT_EQ(ends, 2);

    effect.set_loop(true);
    effect.play();
    step(server, 3.0);
    EXPECT_TRUE(effect.playing());
    EXPECT_NEAR(effect.playback_position(), 1.0, 1e-6);
    effect.stop();  // a stop is not an end
    step(server, 1.0);
    EXPECT_EQ(ends, 2);
    EXPECT_EQ(music_ends, 1);
}

TEST(AudioPlayerHeadless, OneMusicStreamAtATime) {
    AudioServer server;
    AudioPlayer a(&server), b(&server);
    int a_ends = 0;
    a.on_finished = [&] { ++a_ends; };
    for (AudioPlayer* p : {&a, &b}) {
        p->set_stream(true);
        p->set_path(FIXTURES + "tone_5s.ogg");
    }
    a.play();
    step(server, 1.0);
    b.play(0.5);
    server.update(FRAME);
    EXPECT_FALSE(a.playing());  // handed over, not finished
    EXPECT_EQ(a_ends, 0);
    EXPECT_TRUE(b.playing());
    // Effects are not streams: several play at once.
    AudioPlayer c(&server), d(&server);
    for (AudioPlayer* p : {&c, &d}) {
        p->set_path(FIXTURES + "tone_2s.wav");
        p->play();
    }
    server.update(FRAME);
    EXPECT_TRUE(c.playing() && d.playing() && b.playing());
}

TEST(AudioPlayerHeadless, MissingOrBadFileLogsOnceAndStaysSilent) {
    std::vector<std::string> lines;
    const int sink = eng::add_log_sink([&](eng::LogLevel, std::string_view t) { lines.emplace_back(t); });
    AudioServer server;
    for (const std::string name : {"missing.ogg", "not_audio.wav"}) {
        lines.clear();
        AudioPlayer p(&server);
        int ends = 0;
        p.on_finished = [&] { ++ends; };
        p.set_path(FIXTURES + name);
        p.play();
        p.play(1.0);
        step(server, 0.5);
        EXPECT_FALSE(p.playing()) << name;
        EXPECT_EQ(p.playback_position(), 0.0);
        EXPECT_EQ(ends, 0);
        EXPECT_EQ(lines.size(), 1u) << name;
    }
    eng::remove_log_sink(sink);
}

// The device opens on a worker: what is played meanwhile starts once it is open, in the order it was
// asked for, from where it was asked to start; a file that is missing or unreadable is still reported
// once and stays silent.
TEST(AudioPlayerHeadless, BindingMovesThePlayerBetweenServers) {
    AudioServer first(AudioServer::Mode::null), second(AudioServer::Mode::null);
    AudioPlayer player(&first);
    player.set_path(FIXTURES + "tone_2s.wav");
    player.set_loop(true);
    int ends = 0;
    player.on_finished = [&] { ++ends; };
    player.play();
    ASSERT_TRUE(player.playing());

    // The sound stops without an end; what it plays stays and plays on the new server's clock.
    player.bind(&second);
    EXPECT_FALSE(player.playing());
    EXPECT_EQ(player.server(), &second);
    player.play();
    step(first, 1.0);
    EXPECT_NEAR(player.playback_position(), 0.0, 1e-9);
    step(second, 2.5);
    EXPECT_TRUE(player.playing());  // still looping
    EXPECT_EQ(ends, 0);

    // A sound made by the old backend is not carried over.
    player.set_sound(first.backend().from_samples("track#sound", std::vector<int16_t>(44100), 44100, 1));
    player.bind(&first);
    EXPECT_EQ(player.path(), "");
    player.play();
    EXPECT_FALSE(player.playing());

    // On no server it plays nothing, quietly.
    player.set_path(FIXTURES + "tone_2s.wav");
    player.bind(nullptr);
    player.play();
    EXPECT_FALSE(player.playing());
    EXPECT_EQ(player.server(), nullptr);
}

TEST(AudioMixer, SoundsPlayedWhileTheDeviceOpensStartOnceItIs) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::vector<std::string> lines;
    const int sink = eng::add_log_sink([&](eng::LogLevel, std::string_view t) { lines.emplace_back(t); });
    AudioServer server(AudioServer::Mode::device);
    AudioPlayer first(&server), second(&server), effect(&server), stopped(&server), bad(&server),
        missing(&server);
    int first_ends = 0;
    first.on_finished = [&] { ++first_ends; };
    for (AudioPlayer* p : {&first, &second}) {
        p->set_stream(true);
        p->set_path(FIXTURES + "tone_5s.ogg");
    }
    effect.set_path(FIXTURES + "tone_2s.wav");
    stopped.set_path(FIXTURES + "tone_2s.wav");
    bad.set_path(FIXTURES + "not_audio.wav");
    missing.set_path(FIXTURES + "missing.ogg");
    first.play();
    second.play(1.0);
    for (AudioPlayer* p : {&effect, &stopped, &bad, &missing}) p->play();
    stopped.stop();

    ASSERT_TRUE(server.real());  // waits for the device
    server.update(FRAME);
    EXPECT_FALSE(first.playing());  // the later music took the stream
    EXPECT_EQ(first_ends, 0);
    EXPECT_TRUE(second.playing());
    EXPECT_TRUE(effect.playing());
    EXPECT_FALSE(stopped.playing());
    EXPECT_FALSE(bad.playing());
    EXPECT_FALSE(missing.playing());
    SDL_Delay(100);
    server.update(FRAME);
    EXPECT_GT(second.playback_position(), 1.0);
    EXPECT_LT(second.playback_position(), 3.0);
    for (const std::string name : {"not_audio.wav", "missing.ogg"})
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                                [&](const std::string& l) { return l.find(name) != std::string::npos; }),
                  1)
            << name;
    eng::remove_log_sink(sink);
}

// The device is not opened for the first frame: the frame after it starts opening it, and the music
// asked for on the first frame then plays on it.
TEST(AudioMixer, TheDeviceOpensOnceTheFirstFrameIsDrawn) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    AudioServer server(AudioServer::Mode::device);
    AudioPlayer music(&server);
    music.set_stream(true);
    music.set_path(FIXTURES + "tone_5s.ogg");
    music.play();
    server.update(FRAME);
    SDL_Delay(50);
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    EXPECT_EQ(Mix_QuerySpec(&frequency, &format, &channels), 0) << "opened for the first frame";
    EXPECT_TRUE(music.playing());
    server.update(FRAME);
    for (int i = 0; i < 200 && !Mix_PlayingMusic(); ++i) {
        SDL_Delay(10);
        server.update(FRAME);
    }
    EXPECT_TRUE(Mix_PlayingMusic());
    EXPECT_TRUE(music.playing());
}

// Without its mixer module the game plays silently: the log says once which file is missing, and a
// sound asked for meanwhile still runs its course on the frame clock, as a headless run's would.
TEST(AudioMixer, AMissingModuleLeavesTheGameSilent) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const std::string nowhere = "/nonexistent/orvane/" + std::string(MixerModule::FILE_NAME);
    std::vector<std::string> lines;
    const int sink = eng::add_log_sink([&](eng::LogLevel, std::string_view t) { lines.emplace_back(t); });
    MixerModule missing(nowhere);
    MixerModule::install(&missing);
    {
        std::string error;
        EXPECT_EQ(make_mixer_backend(&error), nullptr);
        EXPECT_NE(error.find(nowhere), std::string::npos) << error;

        std::unique_ptr<AudioBackend> backend = make_opening_mixer_backend();
        std::shared_ptr<Sound> tone = backend->load(FIXTURES + "tone_2s.wav", false);
        ASSERT_NE(tone, nullptr);
        std::unique_ptr<Voice> voice = backend->play(tone, 0.5, false, 1.0f);
        ASSERT_NE(voice, nullptr);
        backend->frame();
        backend->frame();
        EXPECT_FALSE(backend->real());  // waits for the opening to settle
        voice->advance(0.25);
        EXPECT_TRUE(voice->playing());
        EXPECT_NEAR(voice->position(), 0.75, 1e-6);
        voice->advance(2.0);
        EXPECT_FALSE(voice->playing());
    }
    MixerModule::install(nullptr);
    eng::remove_log_sink(sink);
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [&](const std::string& l) {
                                return l.find(nowhere) != std::string::npos &&
                                       l.find("playing silently") != std::string::npos;
                            }),
              1);
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "the audio part started for the mixer was ended";
}

// Loudest sample the mixer produced since the last reset, read from its post-mix hook.
std::atomic<int> mixed_peak{0};
void SDLCALL measure_peak(void*, Uint8* stream, int len) {
    const auto* samples = reinterpret_cast<const Sint16*>(stream);
    int peak = 0;
    for (int i = 0; i < len / 2; ++i) peak = std::max(peak, std::abs(int(samples[i])));
    int old = mixed_peak.load();
    while (peak > old && !mixed_peak.compare_exchange_weak(old, peak)) {
    }
}

int peak_of(AudioServer& server, AudioPlayer& player) {
    player.play();
    server.update(FRAME);
    SDL_Delay(80);  // let buffers queued before the change drain
    mixed_peak = 0;
    SDL_Delay(120);
    player.stop();
    return mixed_peak.load();
}

TEST(AudioMixer, LoudnessOnTheMixedSamples) {
    // The measurement runs on SDL's dummy device, which mixes in real time with no sound card.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    AudioServer server(AudioServer::Mode::device);
    ASSERT_TRUE(server.real());
    Mix_SetPostMix(measure_peak, nullptr);
    AudioPlayer effect(&server), music(&server);
    effect.set_path(FIXTURES + "tone_2s.wav");
    effect.set_bus("SFX");
    music.set_path(FIXTURES + "tone_2s.wav");
    music.set_stream(true);
    music.set_bus("BGM");

    const int effect_full = peak_of(server, effect);
    const int music_full = peak_of(server, music);
    ASSERT_GT(effect_full, 8000);  // the tone is at half of full scale
    ASSERT_GT(music_full, 8000);

    effect.set_volume_db(-6.0f);
    EXPECT_NEAR(peak_of(server, effect), effect_full * 0.5, effect_full * 0.05);
    effect.set_volume_db(0.0f);

    server.buses().set_volume("SFX", 0.0f);
    EXPECT_EQ(peak_of(server, effect), 0);
    server.buses().set_volume("SFX", 1.0f);

    server.buses().set_volume("Master", 0.5f);
    EXPECT_NEAR(peak_of(server, effect), effect_full * 0.5, effect_full * 0.05);
    EXPECT_NEAR(peak_of(server, music), music_full * 0.5, music_full * 0.05);  // Master reaches music
    Mix_SetPostMix(nullptr, nullptr);
}

}  // namespace
