/*
 * Turns a request by name, by variant number or by clip into a one-shot sound in the loaded scene.
 * A request by name finds its list in the persistent player, and every overload ends in
 * `PlaySoundEffect`, which adds an object that plays the clip and later destroys itself. The lists
 * are indexed by the enum's numbers, so `awake` has to fill them before the first request by name.
 * The overworld voices work differently: they reuse two sources of their own and drop a request
 * while the source is busy.
 */
#include "shell/sfx.h"

#include <array>
#include <stdexcept>

#include "engine/input/input.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "shell/help.h"
#include "shell/music.h"

namespace mire {
namespace {

#define MIRE_NAME(name) std::string_view(#name),
// Made from the same macro as the enum, so the name at position n belongs to enumerator n: "bomb"
// is 1 in both. `awake` and `named` depend on that match.
constexpr std::array kNames{MIRE_SOUND_EFFECTS(MIRE_NAME)};
#undef MIRE_NAME

constexpr float kTailSeconds = 0.5f;
constexpr std::string_view kScenesWithoutPause =
    "DuckDesigner,TitleScreen,Splash,Cutscene,WonderWheel,Shop,Training,Tournament,GrandDojo,Arena,Salon";

// Both results outlive the call, as one is an entry of the player's list and the other is static,
// so returning a reference is sound.
const SFX::Clips& clipsOf(SFX::SoundEffect soundEffect) {
    static const SFX::Clips silence;
    const SFX::Clips& clips = SFX::instance ? SFX::instance->soundEffectsList[static_cast<int>(soundEffect)] : silence;
    if (clips.empty()) Log::info("Sound Effects object is not loaded, so can not play sound");
    return clips;
}

/// Sounds play in real time, so their objects must go in real time too, or they would pile up in a paused game.
class OneShot : public Behaviour {
    void start() override {
        const AudioSource& source = object().get<AudioSource>();
        constexpr float kLowestPitch = 0.1f;
        // A clip of 2 seconds at pitch 0.5 lasts 4, so its object goes after 4.5. Pitches above 1
        // count as 1, which merely keeps the object longer, and the lower bound keeps a pitch of 0
        // from dividing by zero.
        const float length = source.clip.length() / clamp(source.pitch, kLowestPitch, 1);
        invokeRealtime(length + kTailSeconds, [this] { object().destroy(); });
    }
};

}  // namespace

void SFX::awake() {
    instance = this;
    object().keepAcrossScenes();
    // `none` gets its entry too, since skipping any name would shift the numbers of those after
    // it.
    for (const std::string_view name : kNames) soundEffectsList.push_back(AudioClip::variants(name));
}

void SFX::update() {
    // The check for a paused game keeps a second press from opening another window over the first.
    if (Input::keyDown(Key::p) && !Time::paused() && CanPause()) Help::showPauseWindow();
}

bool SFX::CanPause() { return kScenesWithoutPause.find(scene().name()) == std::string_view::npos; }

SFX::SoundEffect SFX::named(std::string_view name) {
    if (name.empty()) return SoundEffect::none;
    const auto found = std::ranges::find(kNames, name);
    if (found == kNames.end()) throw std::invalid_argument(fmt::format("There is no sound \"{}\"", name));
    return static_cast<SoundEffect>(found - kNames.begin());
}

void SFX::PlayRandomSoundEffect(SoundEffect soundEffect, float volume, float pitch, float pan, bool lowerMusicVolume) {
    // Returns before the lookup, so this case does not log a line.
    if (soundEffect == SoundEffect::applause) return;
    PlayRandomSoundEffect(clipsOf(soundEffect), volume, pitch, pan, lowerMusicVolume);
}

void SFX::PlayRandomSoundEffect(const Clips& audioClips, float volume, float pitch, float pan, bool lowerMusicVolume) {
    if (!audioClips.empty()) PlaySoundEffect(Random::pick(audioClips), volume, pitch, pan, lowerMusicVolume);
}

void SFX::PlaySoundEffectWithID(SoundEffect soundEffect, int id, float volume, float pitch, float pan,
                                bool lowerMusicVolume) {
    PlaySoundEffectWithID(clipsOf(soundEffect), id, volume, pitch, pan, lowerMusicVolume);
}

void SFX::PlaySoundEffectWithID(const Clips& audioClips, int id, float volume, float pitch, float pan,
                                bool lowerMusicVolume) {
    if (audioClips.empty()) return;
    // With 3 clips, an id of 7 plays number 2 and an id of -1 plays number 0. The list must not be
    // empty here, or the upper bound would be -1, below the lower one.
    const int last = static_cast<int>(audioClips.size()) - 1;
    PlaySoundEffect(audioClips[std::clamp(id, 0, last)], volume, pitch, pan, lowerMusicVolume);
}

void SFX::PlaySoundEffect(AudioClip audioClip, float volume, float pitch, float pan, bool lowerMusicVolume) {
    if (lowerMusicVolume) Music::LowerVolumeForSeconds(audioClip.length());
    AudioSource& source = scene().add("sound").with<OneShot>().attach<AudioSource>(audioClip);
    source.volume = volume;
    source.pitch = pitch;
    source.pan = pan;
    source.play();
}

void PlaySoundOnEnable::onEnable() {
    if (random) {
        SFX::PlayRandomSoundEffect(soundEffect, volume, pitch, pan);
    } else {
        SFX::PlaySoundEffectWithID(soundEffect, id, volume, pitch, pan);
    }
}

void OverworldSFX::awake() {
    if (npcSounds.empty()) npcSounds = AudioClip::variants("npc");
    messageSound = object().attach<AudioSource>(AudioClip::variants("pinwheel").at(0));
    npcSound = object().attach<AudioSource>();
}

void OverworldSFX::PlayMessageSound(float pitch) {
    if (messageSound->isPlaying()) return;
    messageSound->pitch = pitch;
    messageSound->play();
}

void OverworldSFX::PlayNPCSound(float pitch, int id) {
    // Leaves before the clip and pitch are touched, as the source may still be sounding with them.
    if (npcSound->isPlaying()) return;
    // With 3 clips, an id of 5 plays number 2.
    npcSound->clip = npcSounds[id % npcSounds.size()];
    npcSound->pitch = pitch;
    npcSound->play();
}

}  // namespace mire
