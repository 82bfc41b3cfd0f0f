// The cross-fading sound component: its fade-out, fade-in and elapsed timers.
#include "shell/sound.h"
#include "audio_fixture.h"

using audio_test::AudioTree;
using orvane::Sound;

namespace {

// The tree takes ownership of the Sound, so the returned reference, and the player pointers the
// tests read from it, must not be used after `t` is gone.
Sound& make(AudioTree& t, Sound::Settings s) {
    return *static_cast<Sound*>(t.tree.add_service(std::make_unique<Sound>(s, &t.server)));
}

// Runs n ticks of a timer whose interval is `interval` seconds.
void ticks(AudioTree& t, double interval, int n) {
    // The extra nanosecond carries the clock just past the nth tick, so that rounding in `interval
    // * n` can't leave the last one unfired.
    t.tree.advance(interval * n + 1e-9);
}

}  // namespace

TEST(Sound, FadeOutTicksStopAtTheFloorAndNeverStopThePlayer) {
    // Each row starts at 0 dB. With a step of 5, nine ticks give -45 and ten reach -50; fourteen
    // would give -70 if the floor did not hold. With a step of 3 and a floor of -10, the third
    // tick gives -9, still above the floor, so a fourth goes to -12 and the last two change
    // nothing.
    const struct {
        float lowest, decrease;
        int ticks;
        float expected;
    } cases[] = {
        {-50, 5, 9, -45},
        {-50, 5, 10, -50},
        {-50, 5, 14, -50},
        {-10, 3, 6, -12},  // the last step may pass the floor; then it stays
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ticks);
        // A fresh tree for each row keeps timers and volumes from carrying over.
        AudioTree t;
        Sound::Settings s;
        s.lowest_volume = c.lowest;
        s.volume_decrease = c.decrease;
        s.fade_out_interval = 0.1;
        Sound& sound = make(t, s);
        sound.play(t.file("long.ogg"));
        // Take the pointer before the second play, after which next_audio() gives the newer
        // player.
        eng::audio::AudioPlayer* out = sound.next_audio();
        ASSERT_NE(out, nullptr);
        sound.play(t.file("long.ogg"));
        sound.custom_crossfade(out);
        EXPECT_EQ(sound.active_audio(), out);
        EXPECT_FLOAT_EQ(sound.start_volume(), 0.0f);
        EXPECT_FALSE(sound.fadeout_timer()->is_stopped());
        ticks(t, 0.1, c.ticks);
        EXPECT_FLOAT_EQ(out->volume_db(), c.expected);
        // Reaching the floor only ends the fade: the player goes on, very quiet, until its file
        // runs out.
        EXPECT_TRUE(out->playing());
    }
}

TEST(Sound, FadeInTicksStopOnceAboveTrackLevel) {
    AudioTree t;
    Sound::Settings s;
    s.volume_increase = 4;
    s.fade_in_interval = 0.1;
    Sound& sound = make(t, s);
    sound.play(t.file("long.ogg"));
    eng::audio::AudioPlayer* out = sound.next_audio();
    sound.play(t.file("long.ogg"));
    eng::audio::AudioPlayer* in = sound.next_audio();
    sound.custom_crossfade(out, std::nullopt, -30.0f);
    EXPECT_FLOAT_EQ(in->volume_db(), -30.0f);
    ASSERT_FALSE(sound.fadein_timer()->is_stopped());
    // Five steps of 4 dB from -30 land exactly on -10, which pins the comparison: being equal to
    // the level does not stop the fade, only being above it does.
    ticks(t, 0.1, 5);
    EXPECT_FLOAT_EQ(in->volume_db(), -10.0f);  // still at the ceiling: one more step
    ticks(t, 0.1, 1);
    EXPECT_FLOAT_EQ(in->volume_db(), -6.0f);
    ticks(t, 0.1, 5);
    EXPECT_FLOAT_EQ(in->volume_db(), -6.0f);
}

TEST(Sound, ElapsedTicksStartAnArmedCrossfadeAtItsPivot) {
    AudioTree t;
    Sound::Settings s;
    s.elapsed_interval = 1.0;
    s.crossfade_duration = 1.0;
    s.volume_increase = 10;
    s.volume_decrease = 10;
    Sound& sound = make(t, s);
    sound.play(t.file("long.ogg"));
    eng::audio::AudioPlayer* first = sound.next_audio();
    sound.crossfade(t.file("long.ogg"));
    eng::audio::AudioPlayer* second = sound.next_audio();
    ASSERT_NE(first, second);
    EXPECT_EQ(sound.active_audio(), first);  // the sound heard so far goes out
    EXPECT_TRUE(sound.is_crossfade());
    EXPECT_NEAR(sound.crossfade_pivot(), 5.0, 1e-3);  // the new sound's length
    EXPECT_FLOAT_EQ(second->volume_db(), Sound::SILENT_START_DB);
    // The 5 s length less the 1 s crossfade_duration puts the pivot at 4 s, leaving room for the
    // fade before the sound ends.
    sound.update_audio_info();
    EXPECT_NEAR(sound.crossfade_pivot(), 4.0, 1e-3);

    ticks(t, 1.0, 3);
    EXPECT_EQ(sound.elapsed_time(), 3);
    EXPECT_TRUE(sound.fadeout_timer()->is_stopped());
    EXPECT_TRUE(sound.fadein_timer()->is_stopped());
    ticks(t, 1.0, 1);
    EXPECT_EQ(sound.elapsed_time(), 4);  // at the pivot: fading starts
    EXPECT_FALSE(sound.fadeout_timer()->is_stopped());
    EXPECT_FALSE(sound.fadein_timer()->is_stopped());
    // Only the direction of each fade is checked here, as the fade intervals are left at their
    // defaults.
    t.tree.advance(0.5);
    EXPECT_LT(first->volume_db(), 0.0f);
    EXPECT_GT(second->volume_db(), Sound::SILENT_START_DB);
}

TEST(Sound, OverrideCrossFadesToItsSoundOnTheFirstElapsedTick) {
    AudioTree t;
    Sound::Settings s;
    s.elapsed_interval = 0.5;
    s.volume_increase = 5;
    s.volume_decrease = 5;
    s.lowest_volume = -50;
    Sound& sound = make(t, s);
    sound.crossfade(t.file("long.ogg"), t.file("short.wav"));
    eng::audio::AudioPlayer* out = sound.active_audio();
    ASSERT_NE(out, nullptr);  // started while the override was pending: it is the outgoing one
    EXPECT_TRUE(sound.override_on());
    // A pending override does not wait for a pivot: one elapsed tick is enough to bring it in.
    ticks(t, 0.5, 1);
    // The override is now the incoming sound, starting at -30 dB; nothing is pending or armed.
    eng::audio::AudioPlayer* in = sound.next_audio();
    ASSERT_NE(in, nullptr);
    EXPECT_EQ(std::filesystem::path(in->path()).filename(), "short.wav");
    EXPECT_FALSE(sound.audio_override().has_value());
    EXPECT_FALSE(sound.is_crossfade());
    EXPECT_FLOAT_EQ(in->volume_db(), Sound::OVERRIDE_START_DB);
    // The incoming sound needs five 5 dB steps from -30 to get above -10. Keep the wait shorter
    // than short.wav, because Sound drops a player that has ended and `in` is read again below.
    t.tree.advance(1.5);
    EXPECT_GT(in->volume_db(), -10.0f);
    EXPECT_LT(out->volume_db(), -10.0f);
    EXPECT_TRUE(out->playing());
}

TEST(Sound, MissingFilesPlayNothingAndEndedPlayersGo) {
    AudioTree t;
    Sound& sound = make(t, {});
    sound.play(t.file("nowhere.wav"));
    EXPECT_EQ(sound.player_count(), 0u);
    EXPECT_EQ(sound.next_audio(), nullptr);
    EXPECT_TRUE(sound.elapsed_timer()->is_stopped());
    sound.play(t.file("short.wav"));
    EXPECT_EQ(sound.player_count(), 1u);
    // Long enough for short.wav to finish; next_audio() must then be null rather than point at the
    // dropped player.
    t.tree.advance(2.1);
    EXPECT_EQ(sound.player_count(), 0u);
    EXPECT_EQ(sound.next_audio(), nullptr);
}
