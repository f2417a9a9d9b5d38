#pragma once

#include <GLES3/gl3.h>

#include <map>

#include "engine/draw/detail/draw_list.h"

namespace mire {

/// The vertex attributes' locations.
enum Attribute : GLuint { kPositionAttribute, kUvAttribute, kColorAttribute };

/// From the vertices' space to clip space: a 3x2 matrix, column by column.
using Projection = std::array<float, 6>;

/// The shaders, each compiled when first used.
class Programs {
public:
    Programs() = default;
    Programs(const Programs&) = delete;
    Programs& operator=(const Programs&) = delete;
    ~Programs();

    /// Binds the state's shader and sets its uniforms. Throws if it does not compile.
    void use(const DrawState& state, const Projection& projection);

private:
    struct Program {
        GLuint name;
        GLint projection, frame, effect;
    };
    std::map<Shader, Program> programs_;
};

}  // namespace mire
