#include "engine/audio/detail/voice.h"

#include <utility>

#include "engine/data.h"

namespace mire {
namespace {

constexpr float kStreamFromSeconds = 10;
// About three quarters of a second lies ready, which outlasts the loading of any scene.
constexpr sf_count_t kBlockFrames = 4096;
constexpr std::size_t kBlockCount = 8;

}  // namespace

Decoder::Decoder(const std::string& asset) : file_(sf_open(Assets::path(asset).c_str(), SFM_READ, &info_), sf_close) {
    if (info_.channels > 2) file_.reset();
}

bool Decoder::fill(ALuint buffer, sf_count_t frames, bool loop) {
    if (!file_) return false;
    std::vector<short> samples(frames * info_.channels);
    sf_count_t read = sf_readf_short(file_.get(), samples.data(), frames);
    if (read < frames && loop && sf_seek(file_.get(), 0, SEEK_SET) == 0) {
        read += sf_readf_short(file_.get(), &samples[read * info_.channels], frames - read);
    }
    if (read == 0) return false;
    alBufferData(buffer, info_.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(read * info_.channels * sizeof(short)), info_.samplerate);
    return true;
}

Voice::Voice(AudioClip::File& file, bool loop) : loop_(loop) {
    alGenSources(1, &source_);
    alSourcei(source_, AL_SOURCE_RELATIVE, AL_TRUE);
    if (file.length >= kStreamFromSeconds) {
        stream_ = std::make_unique<Decoder>(file.name);
        return;
    }
    if (!file.buffer) {
        Decoder decoder(file.name);
        alGenBuffers(1, &file.buffer);
        decoder.fill(file.buffer, decoder.frames(), false);
    }
    alSourcei(source_, AL_BUFFER, static_cast<ALint>(file.buffer));
    alSourcei(source_, AL_LOOPING, loop);
}

Voice::~Voice() {
    alDeleteSources(1, &source_);
    alDeleteBuffers(static_cast<ALsizei>(blocks_.size()), blocks_.data());
}

void Voice::update(float volume, float pitch, float pan) {
    alSourcef(source_, AL_GAIN, volume);
    alSourcef(source_, AL_PITCH, pitch);
    // On the unit circle in front of the listener, distance takes nothing away.
    alSource3f(source_, AL_POSITION, pan, 0, -std::sqrt(1 - pan * pan));
    if (stream_) return feedStream();
    if (!std::exchange(begun_, true)) alSourcePlay(source_);
}

// One block a frame: playing uses one in five frames, and no frame pays for filling the whole queue.
void Voice::feedStream() {
    ALint played = 0, state = 0;
    alGetSourcei(source_, AL_BUFFERS_PROCESSED, &played);
    alGetSourcei(source_, AL_SOURCE_STATE, &state);

    ALuint block = 0;
    if (played > 0) {
        alSourceUnqueueBuffers(source_, 1, &block);
    } else if (blocks_.size() < kBlockCount) {
        alGenBuffers(1, &block);
        blocks_.push_back(block);
    }
    if (!block || !stream_->fill(block, kBlockFrames, loop_)) return;
    alSourceQueueBuffers(source_, 1, &block);
    if (state != AL_PLAYING) alSourcePlay(source_);  // at the start, or after a stall drained the queue
}

}  // namespace mire
