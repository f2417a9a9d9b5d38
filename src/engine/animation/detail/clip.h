#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/curve.h"
#include "engine/draw/image.h"

namespace mire {

class Data;

/// The course of one number of one object, over a clip's normalised time.
struct Track {
    enum class Property { x, y, z, angle, scaleX, scaleY, red, green, blue, alpha, sprite, active };

    std::string target;
    Property property;
    Curve curve;
    /// For `sprite`, whose curve gives an index into these.
    std::vector<Image> images;
};

/// One state of an animator, as read from its file.
struct Clip {
    struct Event {
        double time;  ///< normalised
        std::string name, text;
    };

    std::string name;
    float length = 1;  ///< seconds
    bool loop = false;
    std::string next;
    std::vector<Track> tracks;
    std::vector<Event> events;  ///< in time order
};

using Clips = std::vector<std::shared_ptr<const Clip>>;

/// Throws at the first fault, naming its line.
Clips parseClips(const Data& file);
/// The clips of "animations/<file>.toml", which is read only once.
const Clips& loadClips(std::string_view file);

}  // namespace mire
