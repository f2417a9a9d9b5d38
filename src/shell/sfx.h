#pragma once

#include <string_view>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/behaviour.h"

/// The members of `SFX::SoundEffect`, in order. Each but `none` names a recipe in assets/sounds.
// clang-format off
#define MIRE_SOUND_EFFECTS(X) \
    X(battleWon) X(bomb) X(buildingFall) X(buttonClick) X(catapult) X(clawMachineAscent) X(clawMachineDescent) \
    X(coinBounceMetal) X(coinBounceNonMetal) X(dodgeball) X(lostCoins) X(menuWhoosh) X(mineBounceWodd) X(newItem) \
    X(newSkillLearnt) X(npc) X(pinwheel) X(rockCollidingWithHelmet) X(stickWhoosh) X(waterSplash) X(watermelon) \
    X(whistle) X(wonderWheelPrize) X(bubble) X(bubbleEncase) X(callDragon) X(carrotGrab) X(clownFlowerShot) X(cowMoo) \
    X(dazed) X(dig) X(dragonFire) X(earthHit) X(earthquake) X(earthquakeGenerator) X(electricityHit) X(fireHit) \
    X(fireballThrow) X(fireworkExplosion) X(fireworkFlying) X(fireworkLight) X(hit) X(iceHit) X(laserGun) \
    X(lightningStrike) X(mudSplat) X(pie) X(plantGrow) X(potionExploation) X(splat) X(umbrellaSplat) \
    X(waterBalloonSplash) X(waterGun) X(applause) X(cashRegister) X(poof) X(none) X(coin)
// clang-format on

namespace mire {

/// Plays one-shot sounds by name, and opens the pause window on the P key. Its object outlives every scene.
///
///     SFX::PlayRandomSoundEffect(SFX::SoundEffect::bomb);
///
/// `pan` runs from -1 (left) to 1 (right); `lowerMusicVolume` silences the music for the length of the clip. With no
/// player, or for `none`, a call by name logs a line and plays nothing.
class SFX : public Behaviour {
public:
    enum class SoundEffect {
#define MIRE_ENUMERATOR(name) name,
        MIRE_SOUND_EFFECTS(MIRE_ENUMERATOR)
#undef MIRE_ENUMERATOR
    };
    using Clips = std::vector<AudioClip>;
    /// The sound asset: the variants of each sound, by its number, made from its recipe. `none` has none.
    using SoundEffectsList = std::vector<Clips>;

    static inline Ref<SFX> instance;

    SoundEffectsList soundEffectsList;

    /// Any one variant. `applause` is only ever played by its id.
    static void PlayRandomSoundEffect(SoundEffect soundEffect, float volume = 1, float pitch = 1, float pan = 0,
                                      bool lowerMusicVolume = false);
    static void PlayRandomSoundEffect(const Clips& audioClips, float volume = 1, float pitch = 1, float pan = 0,
                                      bool lowerMusicVolume = false);
    /// The variant `id`, or the nearest that there is.
    static void PlaySoundEffectWithID(SoundEffect soundEffect, int id = 0, float volume = 1, float pitch = 1,
                                      float pan = 0, bool lowerMusicVolume = false);
    static void PlaySoundEffectWithID(const Clips& audioClips, int id = 0, float volume = 1, float pitch = 1,
                                      float pan = 0, bool lowerMusicVolume = false);
    static void PlaySoundEffect(AudioClip audioClip, float volume = 1, float pitch = 1, float pan = 0,
                                bool lowerMusicVolume = false);

    /// For the text of an animation event. The empty name is `none`; an unknown one throws.
    static SoundEffect named(std::string_view name);

    /// Whether the loaded scene allows the pause key.
    static bool CanPause();

    void awake() override;
    void update() override;
};

/// Plays a sound each time that its object is enabled.
class PlaySoundOnEnable : public Behaviour {
public:
    SFX::SoundEffect soundEffect;
    float volume, pitch;
    float pan = 0;
    /// The variant, unless `random`.
    int id = 0;
    bool random = false;

    explicit PlaySoundOnEnable(SFX::SoundEffect sound = SFX::SoundEffect::none, float volume = 1, float pitch = 1)
        : soundEffect(sound), volume(volume), pitch(pitch) {}

    void onEnable() override;
};

/// Ticks when it is pressed. A `Button` has a click of its own.
class MakeSoundOnClick : public Behaviour {
public:
    void onMouseDown() override { SFX::PlaySoundEffectWithID(SFX::SoundEffect::pinwheel); }
};

/// The overworld's voices. One that is still sounding is not cut off by the next.
class OverworldSFX : public Behaviour {
public:
    /// Made when it wakes.
    Ref<AudioSource> messageSound, npcSound;
    SFX::Clips npcSounds;

    void PlayMessageSound(float pitch);
    /// `id` is 0 or more, and wraps round the clips.
    void PlayNPCSound(float pitch, int id);

    void awake() override;
};

}  // namespace mire
