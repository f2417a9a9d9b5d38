#pragma once

#include <AL/al.h>
#include <sndfile.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio.h"

namespace mire {

struct AudioClip::File {
    std::string name;
    float length = 0;
    ALuint buffer = 0;  ///< the whole of a short clip, once it has been heard
};

/// Reads a sound file block by block into OpenAL buffers.
class Decoder {
public:
    explicit Decoder(const std::string& asset);

    explicit operator bool() const { return file_ != nullptr; }
    sf_count_t frames() const { return info_.frames; }
    float seconds() const { return file_ ? static_cast<float>(info_.frames) / info_.samplerate : 0; }
    /// Fills `buffer` with up to `frames` frames, going back to the start at the end if `loop`. False if none are left.
    bool fill(ALuint buffer, sf_count_t frames, bool loop);

private:
    SF_INFO info_{};
    std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> file_;
};

/// One clip being heard: an OpenAL source, fed from a shared buffer or, for music, from a stream.
class Voice {
public:
    Voice(AudioClip::File& file, bool loop);
    ~Voice();
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;

    void update(float volume, float pitch, float pan);

private:
    void feedStream();

    ALuint source_ = 0;
    bool loop_;
    bool begun_ = false;
    std::unique_ptr<Decoder> stream_;
    std::vector<ALuint> blocks_;
};

}  // namespace mire
