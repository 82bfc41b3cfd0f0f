/*
 * Plays media fixtures through VideoDecoder. One test steps a clip by hand and follows its
 * pictures, the next takes the sound track out in one call without stepping, and the last opens
 * files that must be refused.
 */
#include "engine/video/video_decoder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using eng::video::VideoDecoder;

namespace {

const std::string FIXTURES = std::string(ORVANE_TEST_DIR) + "/fixtures/media/";
// Half the length of a 30 fps picture, so two steps pass for each new one.
constexpr double FRAME = 1.0 / 60.0;

TEST(VideoDecoder, DecodesTwoSecondsOnTheFrameClock) {
    VideoDecoder video;
    ASSERT_TRUE(video.open(FIXTURES + "video_2s.mp4")) << video.error();
    EXPECT_EQ(video.width(), 160);
    EXPECT_EQ(video.height(), 90);
    EXPECT_NEAR(video.frame_rate(), 30.0, 0.01);
    EXPECT_NEAR(video.duration(), 2.0, 0.05);
    ASSERT_EQ(video.pixels().size(), 160u * 90u * 4u);  // first picture before any time passes
    const uint64_t first = video.frame_serial();
    // A copy, so later steps can't change what the first picture is compared with.
    const std::vector<uint8_t> start = video.pixels();

    int fresh_frames = 0;
    // 119 steps make 1.983 s, just short of the end; the 120th below reaches 2.0.
    for (int i = 0; i < 119; ++i) fresh_frames += video.advance(FRAME);
    EXPECT_FALSE(video.finished());
    EXPECT_NE(video.pixels(), start);  // the picture moves
    video.advance(FRAME);
    EXPECT_TRUE(video.finished());
    // A 30 fps video stepped at 60 fps brings a new picture every other frame.
    EXPECT_NEAR(fresh_frames, 59, 1);
    // The 120th step is not in fresh_frames, so it must not raise the serial either.
    EXPECT_EQ(video.frame_serial() - first, uint64_t(fresh_frames));
    EXPECT_FALSE(video.advance(FRAME));
}

TEST(VideoDecoder, SoundTrackIsResampledWhole) {
    VideoDecoder video;
    ASSERT_TRUE(video.open(FIXTURES + "video_2s.mp4"));
    for (int channels : {1, 2}) {
        const auto samples = video.decode_audio(22050, channels);
        // Samples count per channel: two seconds of stereo are 88200, and 88200 / 2 / 22050 = 2.0.
        EXPECT_NEAR(double(samples.size()) / channels / 22050, 2.0, 0.05) << channels;
        double sum = 0;
        for (int16_t s : samples) sum += double(s) * s;
        // The max keeps an empty track from dividing by zero.
        const double rms = std::sqrt(sum / std::max<size_t>(1, samples.size())) / 32767;
        EXPECT_NEAR(rms, 0.3 / std::sqrt(2.0), 0.02)
            << channels;  // a sine at 0.3 of full scale, every channel
    }
}

TEST(VideoDecoder, BadFilesFailToOpenAndCountAsFinished) {
    for (const char* name : {"missing.mp4", "not_video.mp4", "tone_2s.wav"}) {
        VideoDecoder video;
        EXPECT_FALSE(video.open(FIXTURES + name)) << name;
        EXPECT_FALSE(video.error().empty()) << name;
        EXPECT_TRUE(video.finished()) << name;
        EXPECT_FALSE(video.advance(FRAME));
        EXPECT_TRUE(video.pixels().empty());
        EXPECT_TRUE(video.decode_audio(44100, 2).empty() || std::string(name) == "tone_2s.wav");
    }
}

}  // namespace
