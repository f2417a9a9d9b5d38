#include "engine/draw/video.h"

#include <fmt/core.h>

#include "engine/draw/graphics.h"

namespace mire {

VideoPlayer::VideoPlayer(std::string_view prefix, float frameRate) : framesPerSecond(frameRate) {
    const auto nextName = [&] { return fmt::format("{}{}", prefix, frames_.size()); };
    while (Image::exists(nextName())) frames_.emplace_back(nextName());
}

void VideoPlayer::play() {
    elapsed_ = 0;
    playing_ = !frames_.empty() && framesPerSecond > 0;
    if (playing_) image = frames_.front();
}

void VideoPlayer::animationUpdate() {
    if (!playing_) return;
    elapsed_ += Time::unscaledDeltaTime();
    if (loop) elapsed_ = repeat(elapsed_, frames_.size() / framesPerSecond);

    const int frame = floorToInt(elapsed_ * framesPerSecond), last = static_cast<int>(frames_.size()) - 1;
    image = frames_[std::clamp(frame, 0, last)];
    playing_ = loop || frame <= last;
    // The next frame may begin a page, which would otherwise be read in the frame that first shows it.
    if (playing_) Graphics::readAhead(frames_[(frame + 1) % frames_.size()]);
}

}  // namespace mire
