#pragma once

#include <string_view>
#include <vector>

#include "engine/draw/sprite.h"

namespace mire {

/// A sprite that shows a sequence of images in real time, from when it starts. It keeps the last one.
class VideoPlayer : public Sprite {
public:
    float framesPerSecond;
    bool loop = false;

    /// The frames are the sprites "<prefix>0", "<prefix>1" and so on. Without any, it never plays.
    VideoPlayer(std::string_view prefix, float frameRate);

    /// From the first frame.
    void play();
    void stop() { playing_ = false; }
    bool isPlaying() const { return playing_; }

private:
    void start() override { play(); }
    void animationUpdate() override;

    std::vector<Image> frames_;
    float elapsed_ = 0;
    bool playing_ = false;
};

}  // namespace mire
