#pragma once

#include <unordered_map>
#include <vector>

#include "engine/animation/detail/clip.h"
#include "engine/draw/groups.h"
#include "engine/draw/sprite.h"

namespace mire {

/// The link from an animator's clips to the objects that they move. The clips must outlive it.
class Pose {
public:
    /// Shows `clip` at a normalised time. A weight below 1 blends from the pose that `beginFade` noted.
    void show(Object& root, const Clip& clip, float time, float weight);
    void beginFade();
    /// Restores every rest value and forgets the objects.
    void unbind();

private:
    /// One property of one object, shared by the tracks of all clips. Its values are in the terms of a track.
    struct Channel {
        Ref<Object> object;
        Track::Property property;
        Ref<Color> color;
        Ref<Sprite> sprite;

        const Track* track = nullptr;  ///< of the current clip
        bool held = false;             ///< the rest value is noted, and has to be put back
        float rest = 0, shown = 0, fadeFrom = 0;
        Image restImage;

        bool alive() const;
        /// The value that leaves the property at rest.
        float neutral() const;
        float read() const;
        void write(float value);
        void take();
        void release();
    };
    struct Binding {
        const Track* track;
        std::size_t channel;
    };

    void switchTo(Object& root, const Clip& clip);
    std::vector<Binding> bind(Object& root, const Clip& clip);

    std::vector<Channel> channels_;
    std::unordered_map<const Clip*, std::vector<Binding>> bindings_;
    const Clip* clip_ = nullptr;
};

}  // namespace mire
