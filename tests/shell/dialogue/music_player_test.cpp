// Background music: a request hands over on the next tick, always from the track's start.
#include "shell/music_player.h"
#include "audio_fixture.h"
#include "engine/core/log.h"

using audio_test::AudioTree;
using audio_test::FRAME;
using orvane::MusicPlayer;

namespace {

std::string track_of(const MusicPlayer& music) {
    return std::filesystem::path(music.main_player().path()).stem().string();
}

}  // namespace

TEST(MusicPlayer, HandsOverOnTheNextTickAtTrackLevel) {
    AudioTree t;
    MusicPlayer& music = orvane::install_music_player(t.tree, t.assets(), &t.server);
    music.play_song("bgm_3");
    t.tree.step_frames(1);
    t.tree.advance(2.0);
    ASSERT_EQ(track_of(music), "bgm_3");
    ASSERT_TRUE(music.main_player().playing());

    music.play_song("bgm_1");
    EXPECT_TRUE(music.fading());
    t.tree.step_frames(1);
    EXPECT_FALSE(music.fading());
    EXPECT_EQ(track_of(music), "bgm_1");
    EXPECT_TRUE(music.main_player().playing());
    EXPECT_NEAR(music.main_player().playback_position(), FRAME, 1e-6);
    EXPECT_FLOAT_EQ(music.main_player().volume_db(), MusicPlayer::TRACK_DB);
    EXPECT_FALSE(music.dummy_player().playing());
    EXPECT_EQ(music.main_player().bus(), "BGM");

    // Music runs through a pause (a change of screen holds one while the next screen asks for its track).
    t.tree.set_paused(true);
    t.tree.step_frames(30);
    EXPECT_NEAR(music.main_player().playback_position(), 31 * FRAME, 1e-6);
}

TEST(MusicPlayer, RequestRestartsTheTrackAndTheLatestRequestWins) {
    AudioTree t;
    MusicPlayer& music = orvane::install_music_player(t.tree, t.assets(), &t.server);
    music.play_song("bgm_1");
    t.tree.advance(3.0);
    ASSERT_GT(music.main_player().playback_position(), 2.9);

    music.play_song("bgm_1");  // already playing: from the beginning again
    t.tree.step_frames(1);
    EXPECT_EQ(track_of(music), "bgm_1");
    EXPECT_NEAR(music.main_player().playback_position(), FRAME, 1e-6);

    music.play_song("bgm_3");
    music.play_song("bgm_menu");  // before the hand-over: replaces what the second player holds
    t.tree.step_frames(1);
    EXPECT_EQ(track_of(music), "bgm_menu");
    EXPECT_NEAR(music.main_player().playback_position(), FRAME, 1e-6);
    EXPECT_NEAR(music.main_player().length(), 2.0, 1e-3);
    // Tracks loop.
    t.tree.advance(3.0);
    EXPECT_TRUE(music.main_player().playing());
}

TEST(MusicPlayer, MissingTrackLogsAndGoesSilent) {
    AudioTree t;
    MusicPlayer& music = orvane::install_music_player(t.tree, t.assets(), &t.server);
    music.play_song("bgm_1");
    t.tree.step_frames(2);
    eng::LogCapture log;
    music.play_song("bgm_nowhere");
    t.tree.step_frames(2);
    EXPECT_FALSE(music.fading());
    EXPECT_FALSE(music.main_player().playing());
    EXPECT_FALSE(music.dummy_player().playing());
    EXPECT_FALSE(log.lines().empty());
    // A later request plays again.
    music.play_song("bgm_3");
    t.tree.step_frames(1);
    EXPECT_TRUE(music.main_player().playing());
}
