#pragma once

#include <memory>

#include "engine/draw/painter.h"
#include "engine/draw/texture.h"

namespace mire {

class TextLayout;

/// A label's texture. The letters, their outline and the letters that tags colour are layers of it, one below the
/// other; the first two are white, so their colours can change without it being made again.
class TextPicture {
public:
    struct Request {
        std::shared_ptr<const TextLayout> layout;
        int characters;
        float density;        ///< pixels to a unit of the label's, now
        float normalDensity;  ///< the same at a scale of 1
    };

    /// Makes the texture anew if it has to. Call it for every picture that is drawn. True if it did. The first one
    /// waits for its turn (see `ArtPace`).
    bool refresh(const Request& request);
    /// There is a picture to draw.
    bool made() const { return static_cast<bool>(layout_); }
    /// `upright` says that the label's axes are the screen's, so that its texels can be put on whole pixels.
    void draw(Painter& painter, Color letters, Color outline, bool upright);

private:
    enum class Layer { outline, letters, colored };

    float chooseDensity(const Request& request);
    void rasterise();

    std::shared_ptr<const TextLayout> layout_;
    int characters_ = 0;
    float density_ = 0;  ///< as asked for; a very large label has fewer texels
    std::vector<Layer> layers_;
    Texture texture_;
    Rect area_;

    float lastWanted_ = 0;
    std::int64_t lastFrame_ = 0, steadySince_ = 0;
    Vec2 lastViewCorner_;
    bool resumed_ = false;  ///< it was not drawn in the frames just before this one
};

}  // namespace mire
