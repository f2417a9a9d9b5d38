/*
 * Checks which clips the sound effects play and how the music source changes its volume and tune.
 * Effects and music share the scene as audio sources, so the tests look at those sources rather
 * than at what is heard. The music is expected to follow the scene name, the current world and the
 * health XP, fading over time, so the waits are matched to the fades.
 */
#include "core/levels.h"
#include "core/overworld_globals.h"
#include "engine/draw/sprite.h"
#include "shell/music.h"
#include "shell/sfx.h"
#include "shell/widgets/button.h"
#include "support/engine_test.h"

namespace mire {
namespace {

using Sound = SFX::SoundEffect;

class SoundTest : public EngineTest {
protected:
    // The step lets both components start before a test goes through their static instances.
    SoundTest() {
        scene().add("sfx").with<SFX>();
        scene().add("music").with<Music>();
        step();
    }

    void enter(const std::string& name) {
        load([](Scene&) {}, name);
    }
    static AudioSource& music() { return Music::instance->object().get<AudioSource>(); }
    static std::vector<AudioClip> effects() {
        std::vector<AudioClip> clips;
        for (const auto& source : scene().findAll<AudioSource>()) {
            // Only the music loops, which is how the effects are told apart from it.
            if (!source->loop) clips.push_back(source->clip);
        }
        return clips;
    }
};

TEST_F(SoundTest, EverySoundHasClipsAndIsFoundByName) {
    const SFX::SoundEffectsList& list = SFX::instance->soundEffectsList;
    // The list is indexed by the enum and coin is its last value, so a sound added after coin has
    // to be reflected here.
    ASSERT_EQ(std::ssize(list), static_cast<int>(Sound::coin) + 1);
    for (int sound = 0; sound <= static_cast<int>(Sound::coin); ++sound) {
        EXPECT_EQ(list[sound].empty(), Sound(sound) == Sound::none) << sound;
    }
    EXPECT_EQ(SFX::named("splat"), Sound::splat);
    EXPECT_THROW(SFX::named("spalt"), std::invalid_argument);
}

TEST_F(SoundTest, IdsAreClampedAndSomeCallsAreSilent) {
    SFX::PlayRandomSoundEffect(Sound::applause);
    EXPECT_FALSE(Log::contains("can not play sound"));
    SFX::PlayRandomSoundEffect(Sound::none);
    EXPECT_TRUE(Log::contains("can not play sound"));

    SFX::PlaySoundEffectWithID(Sound::pinwheel, 99);
    // An id past the end plays the last variant and a negative one the first, so 99 and -1 give
    // back and front.
    SFX::PlaySoundEffectWithID(Sound::pinwheel, -1);
    const auto pinwheels = AudioClip::variants("pinwheel");
    EXPECT_EQ(effects(), (std::vector{pinwheels.back(), pinwheels.front()}));
}

TEST_F(SoundTest, ADuckingSoundSilencesTheMusicAndIsClearedAwayEvenWhilePaused) {
    enter("TitleScreen");
    wait(1.1f);
    Time::timeScale = 0;
    SFX::PlaySoundEffectWithID(Sound::newItem, 0, 1, 1, 0, true);
    // This stops 0.1 seconds before the clip ends, with the music still silent. The next wait ends
    // 0.6 seconds after the clip, when the volume has climbed back to about 0.6.
    wait(effects().at(0).length() - 0.1f);
    EXPECT_EQ(music().volume, 0);
    wait(0.7f);
    EXPECT_NEAR(music().volume, 0.6f, 0.05f);
    EXPECT_TRUE(effects().empty());
}

TEST_F(SoundTest, TheMusicFadesToTheTuneOfEachScene) {
    OverworldGlobals::currentWorld = Worlds::FOREST;
    enter("Overworld");
    wait(1.1f);
    OverworldGlobals::currentWorld = Worlds::DESERT;
    // Half a second into the change the old tune is still playing at half volume; the clip is
    // swapped only after it has faded out.
    wait(0.5f);
    EXPECT_EQ(music().clip, Music::instance->forestMusic);
    EXPECT_NEAR(music().volume, 0.5f, 0.02f);
    wait(1.6f);
    // This scene brings no tune of its own, so the desert music carries on at full volume.
    enter("Unlinked");
    wait(2);
    EXPECT_EQ(music().clip, Music::instance->desertMusic);
    EXPECT_EQ(music().volume, 1);
    EXPECT_TRUE(music().isPlaying());

    enter("Battle");
    // The tune also changes within a scene: the two XP values lie on either side of the switch,
    // and one fade is enough to see it.
    for (const auto& [xp, tune] : {std::pair{12.6f, "music/battle.ogg"}, {12.5f, "music/battle2.ogg"}}) {
        Levels::healthXP = xp;
        wait(1.1f);
        EXPECT_EQ(music().clip, AudioClip(tune));
    }
}

TEST_F(SoundTest, TheMuteButtonFlipsAllSoundAndShowsWhichWay) {
    const Sprite& icon = addMuteButton(scene().add("corner"), {}).findDescendant("icon")->get<Sprite>();
    for (const float volume : {0.f, 1.f}) {
        click("mute");
        EXPECT_EQ(Audio::listenerVolume, volume);
        EXPECT_EQ(icon.image.name(), volume > 0 ? "ui/soundOn" : "ui/soundOff");
    }
}

}  // namespace
}  // namespace mire
