#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/component.h"

namespace mire {

/// A baked sound file, such as "sounds/coin_0.wav" or "music/farm.ogg". Cheap to copy and compare.
class AudioClip {
public:
    AudioClip() = default;
    /// A missing file is logged as an error and plays as silence.
    explicit AudioClip(const std::string& file);

    /// The variants of a sound effect, in order; empty if there is no such effect.
    static std::vector<AudioClip> variants(std::string_view effect);

    explicit operator bool() const { return file_ != nullptr; }
    /// Seconds.
    float length() const;
    std::string name() const;
    friend bool operator==(AudioClip, AudioClip) = default;

    struct File;

private:
    friend class AudioSource;

    File* file_ = nullptr;
};

/// Plays one clip at a time, in real time. It stops when it is disabled or destroyed.
/// Whether it is playing follows the engine's clock, so the game runs the same with no sound card.
class AudioSource : public Component {
public:
    AudioClip clip;
    float volume = 1;
    float pitch = 1;
    /// -1 is left, 1 is right.
    float pan = 0;
    bool loop = false;

    explicit AudioSource(AudioClip clip = {});
    ~AudioSource() override;

    /// From the beginning.
    void play();
    void stop();
    bool isPlaying() const { return secondsLeft_ > 0; }

private:
    friend class Audio;

    void onDisable() override { stop(); }
    void advance(float seconds);

    float secondsLeft_ = 0;
    std::unique_ptr<class Voice> voice_;
};

class Audio {
public:
    /// Scales everything that is heard, 0 to 1.
    static inline float listenerVolume = 1;

    enum class Output {
        none,
        soundCard,  ///< silent if there is none
        loopback,   ///< mixed only by `render`
    };
    static void open(Output output);
    static void close();
    /// Once a frame: hands the sources' settings to the mixer and keeps the music fed.
    static void update(float seconds);

    static constexpr int kLoopbackRate = 44100;
    /// Mixes that many frames of the loopback output: left and right samples, interleaved.
    static std::vector<float> render(int frames);
};

}  // namespace mire
