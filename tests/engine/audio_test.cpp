/*
 * Measures what the mixer puts out, without a sound device. With the loopback output, sound is
 * made when render asks for it, so listen takes one frame of samples after each game step and sums
 * up their energy.
 */
#include "engine/audio/audio.h"

#include "support/engine_test.h"

namespace mire {
namespace {

struct Sound : EngineTest {
    struct Heard {
        double left = 0, right = 0;  ///< energy
        // Frames that added more than a trace of energy; their count measures how long a sound
        // lasts.
        int soundingFrames = 0;
    };

    Sound() { Audio::open(Audio::Output::loopback); }

    Heard listen(float seconds) {
        Heard heard;
        for (int frame = 0; frame < roundToInt(seconds * Time::kFrameRate); ++frame) {
            step();
            // One frame's share of samples per step keeps the sound and the game's clock together.
            const std::vector<float> samples = Audio::render(Audio::kLoopbackRate / Time::kFrameRate);
            const double before = heard.left + heard.right;
            // Samples alternate left and right. They are squared, since a wave's positive and
            // negative halves would cancel out.
            for (std::size_t i = 0; i < samples.size(); i += 2) {
                heard.left += samples[i] * samples[i];
                heard.right += samples[i + 1] * samples[i + 1];
            }
            heard.soundingFrames += heard.left + heard.right - before > 1e-6;
        }
        return heard;
    }

    Heard play(float pitch, float pan) {
        AudioSource& source = scene().add("sound").attach<AudioSource>(AudioClip::variants("cowMoo").at(0));
        source.pitch = pitch;
        source.pan = pan;
        source.play();
        // A lower pitch stretches the clip, so at 0.5 this listens for twice its length, and 0.2 s
        // more for the end.
        const Heard heard = listen(source.clip.length() / pitch + 0.2f);
        EXPECT_FALSE(source.isPlaying());
        return heard;
    }
};

TEST_F(Sound, PitchPanAndMuteAreHeard) {
    const Heard plain = play(1, 0), slow = play(0.5f, 0), left = play(1, -1), right = play(1, 1);
    EXPECT_NEAR(plain.left / plain.right, 1, 0.01);
    // Half the pitch lasts twice as long, give or take four frames.
    EXPECT_NEAR(slow.soundingFrames, 2 * plain.soundingFrames, 4);
    EXPECT_GT(left.left, 10 * left.right);
    EXPECT_GT(right.right, 10 * right.left);

    Audio::listenerVolume = 0;
    // Muted sounds still have to run to their end, as play itself checks.
    EXPECT_EQ(play(1, 0).soundingFrames, 0);
}

TEST_F(Sound, ALoopingTuneStreamsPastItsEndWithoutAGapAndStopsWithItsObject) {
    AudioSource& music = scene().add("music").attach<AudioSource>(AudioClip("music/farm.ogg"));
    music.loop = true;
    music.play();
    // Runs at least two seconds beyond the tune's end, so the seam is inside the time listened to.
    const float seconds = std::ceil(music.clip.length()) + 2;
    // Every frame has to sound; a gap at the seam would lower the count.
    EXPECT_EQ(listen(seconds).soundingFrames, roundToInt(seconds * Time::kFrameRate));

    music.object().destroy();
    // This part is thrown away, as buffered sound may still be fading out.
    listen(0.2f);
    EXPECT_EQ(listen(0.2f).soundingFrames, 0);
}

}  // namespace
}  // namespace mire
