#pragma once

#include <vector>

#include "engine/draw/detail/image_data.h"
#include "engine/draw/detail/packed_color.h"

namespace mire {

enum class Shader : std::uint8_t { plain, textured, mask, blur, spin, gauss };
enum class Stencil : std::uint8_t { none, write, inside, outside };

/// All that the triangles of one draw call have in common.
struct DrawState {
    Page* page = nullptr;
    Shader shader = Shader::plain;
    bool blend = true;
    Sampling sampling;
    Stencil stencil = Stencil::none;
    std::uint8_t stencilValue = 0;
    /// The shader's own uniforms: see programs.cpp.
    std::array<float, 4> frame{}, effect{};

    friend bool operator==(const DrawState&, const DrawState&) = default;
};

/// One picture, as triangles in world space and the commands that draw them. It knows nothing of the graphics card.
class DrawList {
public:
    struct Point {
        Vec2 position, uv;
        PackedColor color;
    };
    struct Command {
        enum class Kind { triangles, clearStencil, blurView } kind;
        DrawState state;
        /// Its indices run up to the next command's first.
        std::size_t firstIndex = 0;
        float blurPixels = 0;
        std::shared_ptr<Page> keptAlive;
    };

    std::vector<Point> points;
    std::vector<std::uint32_t> indices;
    std::vector<Command> commands;
    /// How the shapes that come next use the stencil buffer, and the alpha from which a mask writes to it.
    Stencil stencil = Stencil::none;
    float alphaCutoff = 0;

    void clear();
    /// Indices added from now on are drawn with `state` and the current use of the stencil buffer.
    void use(DrawState state);
    /// Makes all masks written so far void.
    void forgetMasks();
    void blurView(float radiusPixels);

private:
    std::uint8_t stencilValue_ = 0;
};

}  // namespace mire
