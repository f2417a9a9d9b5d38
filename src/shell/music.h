#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/behaviour.h"
#include "engine/draw/image.h"

namespace mire {

/// Plays the tune of the loaded scene in a loop, fading from one to the next. Its object outlives every scene, and a
/// scene without a link keeps whatever is playing.
class Music : public Behaviour {
public:
    struct Link {
        std::string sceneName;
        AudioClip music;
    };

    static inline Ref<Music> instance;
    /// The ducking level, 0 to 1, and whether it is climbing back.
    static inline float volumeMultiplier = 1;
    static inline bool raiseVolume = false;

    std::vector<Link> links;
    AudioClip farmMusic, forestMusic, mountainsMusic, desertMusic, swampMusic, cityMusic;
    AudioClip battleMusic, battleMusic2;
    AudioClip currentlyPlaying;
    /// The fade level, 0 to 1.
    float volume = 0;

    /// With the game's tunes and links.
    Music();

    /// Silences the music at once, and lets it fade back in after that much real time.
    static void LowerVolumeForSeconds(float seconds);
    static void RaiseVolume() { raiseVolume = true; }

    void awake() override;
    void update() override;

private:
    AudioClip worldTrack() const;
    void fadeTo(AudioClip track);

    Ref<AudioSource> source_;
};

/// Mutes or unmutes all sound when it is pressed, and shows which on the sprite called "icon" below it, or its own.
class MusicToggle : public Behaviour {
public:
    Image on = "ui/soundOn", off = "ui/soundOff";

    void onMouseDown() override { Audio::listenerVolume = 1 - Audio::listenerVolume; }
    void update() override;
};

}  // namespace mire
