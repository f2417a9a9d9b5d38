/*
 * Draws many copies of one image with plain OpenGL calls. The constructor, which needs a current
 * context, sets up the program, the texture, the indices and the vertex layout once. Each `draw`
 * then builds four corners per centre, uploads them afresh and issues one indexed call. The index
 * buffer covers `count` squares, so `draw` must not be given more centres than that.
 */
#include "bench/bare_quads.h"

#include <GLES3/gl3.h>

#include "engine/draw/detail/image_data.h"

namespace mire::bench {
namespace {

// `corner` holds the position in xy and the place on the texture in zw. Positions arrive in clip
// space, so no matrix is applied.
constexpr const char* kVertexShader = R"(#version 300 es
layout(location = 0) in vec4 corner;
layout(location = 1) in vec4 cornerTint;
out vec2 uv;
out vec4 tint;
void main() { gl_Position = vec4(corner.xy, 0.0, 1.0); uv = corner.zw; tint = cornerTint; })";

// The last argument of `texture` is a bias on the mip level: -0.45 leans towards the larger,
// sharper levels.
constexpr const char* kFragmentShader = R"(#version 300 es
precision highp float;
uniform highp sampler2D atlas;
in vec2 uv;
in vec4 tint;
out vec4 pixel;
void main() { pixel = texture(atlas, uv, -0.45) * tint; })";

void attachShader(GLuint program, GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
}

GLuint makeTexture(const Page& page) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, page.width, page.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, page.read().data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    // Set before the mipmaps are generated, this stops them at level 2. A page 1024 wide gets
    // copies of 512 and 256.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 2);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
    glGenerateMipmap(GL_TEXTURE_2D);
    return texture;
}

// The vertex array records the index buffer bound while it is current, so it must be bound before
// this is called. The second square gets 4, 5, 6 and 4, 6, 7.
void bindQuadIndices(int count) {
    std::vector<GLuint> indices;
    for (GLuint i = 0; i < 4u * count; i += 4) indices.insert(indices.end(), {i, i + 1, i + 2, i, i + 2, i + 3});
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(GLuint), indices.data(), GL_STATIC_DRAW);
}

}  // namespace

BareQuads::BareQuads(const Image& image, int count)
    : uv_{image.data()->onPage({0, 0}), image.data()->onPage({1, 1})},
      program_(glCreateProgram()),
      texture_(makeTexture(*image.data()->page)) {
    attachShader(program_, GL_VERTEX_SHADER, kVertexShader);
    attachShader(program_, GL_FRAGMENT_SHADER, kFragmentShader);
    glLinkProgram(program_);

    glGenVertexArrays(1, &array_);
    glBindVertexArray(array_);
    bindQuadIndices(count);
    glGenBuffers(1, &buffer_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    // Four floats from the start of a `Corner` cover `position` and `uv` together. The call also
    // records the buffer bound at that moment, hence the binding just before.
    glVertexAttribPointer(0, 4, GL_FLOAT, false, sizeof(Corner), nullptr);
    // The colour's bytes are normalised, so 255 reaches the shader as 1.
    glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, true, sizeof(Corner),
                          reinterpret_cast<void*>(offsetof(Corner, color)));
    for (const GLuint attribute : {0, 1}) glEnableVertexAttribArray(attribute);
}

void BareQuads::draw(std::span<const Vec2> centres, Vec2 halfSize) {
    constexpr std::uint32_t kWhite = 0xffffffff;
    corners_.clear();
    for (const Vec2 centre : centres) {
        const Vec2 low = centre - halfSize, high = centre + halfSize;
        // The corners go round the square, as the indices expect: both triangles share the
        // diagonal from the first corner to the third.
        corners_.insert(corners_.end(), {{low, uv_.min, kWhite},
                                         {{high.x, low.y}, {uv_.max.x, uv_.min.y}, kWhite},
                                         {high, uv_.max, kWhite},
                                         {{low.x, high.y}, {uv_.min.x, uv_.max.y}, kWhite}});
    }
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_BLEND);
    // The colours are treated as premultiplied, so the source is not multiplied by its alpha
    // again.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(program_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    // A sampler object left on unit 0 would override the filters set on the texture.
    glBindSampler(0, 0);
    glBindVertexArray(array_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glBufferData(GL_ARRAY_BUFFER, corners_.size() * sizeof(Corner), corners_.data(), GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(centres.size() * 6), GL_UNSIGNED_INT, nullptr);
}

}  // namespace mire::bench
