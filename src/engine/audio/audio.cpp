/*
 * Separates what the game sees of a sound from what is heard. Clips point into a table of files,
 * and sources enter themselves in a list that `Audio::update` walks to count down their playing
 * time. A voice exists only while an OpenAL context is open, so without one the countdown runs
 * just the same.
 */
#include "engine/audio/audio.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include <map>
#include <utility>

#include "engine/audio/detail/voice.h"
#include "engine/data.h"
#include "engine/log.h"

namespace mire {
namespace {

// The lower bound is above 0, so a sound that does not loop still runs out: at 0.05 one second of
// it lasts 20.
constexpr float kLowestPitch = 0.05f, kHighestPitch = 8;

// Clips hold plain pointers to these entries, and compare by them. A map keeps its entries in
// place as it grows, and none are removed.
std::map<std::string, AudioClip::File> files;
std::vector<AudioSource*> sources;
ALCdevice* device = nullptr;
ALCcontext* context = nullptr;

}  // namespace

AudioClip::AudioClip(const std::string& file) {
    const auto [entry, isNew] = files.try_emplace(file);
    file_ = &entry->second;
    // A file that could not be read keeps its entry as well, so the error is logged once.
    if (!isNew) return;
    const Decoder decoder(file);
    if (!decoder) Log::error("The sound \"{}\" cannot be read", file);
    *file_ = {file, decoder.seconds()};
}

std::vector<AudioClip> AudioClip::variants(std::string_view effect) {
    std::vector<AudioClip> clips;
    while (true) {
        const std::string file = fmt::format("sounds/{}_{}.wav", effect, clips.size());
        // The numbering ends at the first gap: with 0, 1 and 3 present, two clips are returned.
        if (!files.contains(file) && !Assets::exists(file)) return clips;
        clips.emplace_back(file);
    }
}

float AudioClip::length() const { return file_ ? file_->length : 0; }

std::string AudioClip::name() const { return file_ ? file_->name : ""; }

AudioSource::AudioSource(AudioClip clip) : clip(clip) { sources.push_back(this); }

AudioSource::~AudioSource() { std::erase(sources, this); }

void AudioSource::play() {
    stop();
    secondsLeft_ = clip.length();
    // A clip without a file has length 0, so `isPlaying` also guards the pointer that is followed
    // here.
    if (context && isPlaying()) voice_ = std::make_unique<Voice>(*clip.file_, loop);
}

void AudioSource::stop() {
    secondsLeft_ = 0;
    voice_.reset();
}

// The voice is left to ring out by the mixer's own clock, which lags a little behind ours.
void AudioSource::advance(float seconds) {
    const float rate = clamp(pitch, kLowestPitch, kHighestPitch);
    if (voice_) voice_->update(clamp01(volume), rate, clamp(pan, -1, 1));
    // At pitch 2 each second uses up two seconds of the clip. A looping source is not counted down
    // and plays until it is stopped.
    if (isPlaying() && !loop) secondsLeft_ -= seconds * rate;
}

void Audio::open(Output output) {
    close();
    listenerVolume = 1;
    if (output == Output::none) return;

    const ALCint loopback[] = {ALC_FORMAT_CHANNELS_SOFT,
                               ALC_STEREO_SOFT,
                               ALC_FORMAT_TYPE_SOFT,
                               ALC_FLOAT_SOFT,
                               ALC_FREQUENCY,
                               kLoopbackRate,
                               0};
    device = output == Output::loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
    if (device) context = alcCreateContext(device, output == Output::loopback ? loopback : nullptr);
    // Not fatal: `play` makes no voice without a context.
    if (!context) return Log::warning("There is no sound card; running silent");
    alcMakeContextCurrent(context);
}

void Audio::close() {
    // The voices go first, since OpenAL refuses to delete a buffer that a source still uses. The
    // buffers follow while the context is current, then the context, and the device last.
    for (AudioSource* source : sources) source->stop();
    for (auto& [name, file] : files) {
        if (const ALuint buffer = std::exchange(file.buffer, 0)) alDeleteBuffers(1, &buffer);
    }
    if (context) {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(std::exchange(context, nullptr));
    }
    // Checked apart from the context, because a device may have opened without one.
    if (device) alcCloseDevice(std::exchange(device, nullptr));
}

void Audio::update(float seconds) {
    if (context) alListenerf(AL_GAIN, clamp01(listenerVolume));
    for (AudioSource* source : sources) source->advance(seconds);
}

std::vector<float> Audio::render(int frames) {
    // Two samples for each frame: 100 frames give 200 floats. The device has to be a loopback one.
    std::vector<float> samples(2 * frames);
    alcRenderSamplesSOFT(device, samples.data(), frames);
    return samples;
}

}  // namespace mire
