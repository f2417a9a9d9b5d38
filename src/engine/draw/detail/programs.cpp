#include "engine/draw/detail/programs.h"

#include <stdexcept>

namespace mire {
namespace {

constexpr const char* kVertexShader = R"(#version 300 es
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexColor;
uniform mat3x2 projection;
out vec2 uv;
out vec4 color;
void main() {
    gl_Position = vec4(projection * vec3(position, 1.0), 0.0, 1.0);
    uv = vertexUv;
    color = vertexColor;
})";

// Full precision throughout: in software, anything less only adds conversions.
// `frame` is the image's rectangle on its page; taps must not stray into its neighbours.
constexpr const char* kFragmentPrologue = R"(#version 300 es
precision highp float;
uniform highp sampler2D page;
uniform vec4 frame, effect;
in vec2 uv;
in vec4 color;
out vec4 pixel;
)";

const char* fragmentBody(Shader shader) {
    switch (shader) {
        case Shader::plain: return "pixel = color;";
        case Shader::textured:  // The bias keeps to the larger mip level, so that art is never drawn from too few
                                // texels.
            return "pixel = texture(page, uv, -0.45) * color;";
        case Shader::mask:  // effect.x: the alpha cut-off
            return "if (texture(page, uv).a < effect.x) discard; pixel = color;";
        case Shader::blur:  // effect.xy: the radius. The taps lie on a sunflower's spiral, which covers a disc evenly.
            return R"(
                vec4 sum = vec4(0.0);
                for (float i = 0.5; i < 12.0; ++i) {
                    vec2 offset = vec2(cos(i * 2.4), sin(i * 2.4)) * sqrt(i / 12.0) * effect.xy;
                    sum += texture(page, clamp(uv + offset, frame.xy, frame.zw));
                }
                pixel = sum / 12.0 * color;)";
        case Shader::spin:  // effect: the pivot, the ratio of u to v over one length, and the sweep in radians
            return R"(
                vec2 stretch = vec2(effect.z, 1.0), arm = (uv - effect.xy) / stretch;
                vec4 sum = vec4(0.0);
                for (float i = 0.5; i < 12.0; ++i) {
                    float turn = (i / 12.0 - 0.5) * effect.w;
                    vec2 tap = effect.xy + (arm * cos(turn) + vec2(-arm.y, arm.x) * sin(turn)) * stretch;
                    vec2 within = step(frame.xy, tap) * step(tap, frame.zw);
                    sum += texture(page, tap) * within.x * within.y;
                }
                pixel = sum / 12.0 * color;)";
        case Shader::gauss:  // effect.xy: one standard deviation along the pass
            return R"(
                pixel = 0.36 * texture(page, uv)
                      + 0.24 * (texture(page, uv + 0.9 * effect.xy) + texture(page, uv - 0.9 * effect.xy))
                      + 0.08 * (texture(page, uv + 1.9 * effect.xy) + texture(page, uv - 1.9 * effect.xy));)";
    }
    return "";
}

GLuint link(Shader shader) {
    const GLuint program = glCreateProgram();
    const auto attach = [&](GLenum stage, std::initializer_list<const char*> sources) {
        const GLuint part = glCreateShader(stage);
        glShaderSource(part, static_cast<GLsizei>(sources.size()), sources.begin(), nullptr);
        glCompileShader(part);
        glAttachShader(program, part);
        glDeleteShader(part);
    };
    attach(GL_VERTEX_SHADER, {kVertexShader});
    attach(GL_FRAGMENT_SHADER, {kFragmentPrologue, "void main() {", fragmentBody(shader), "}"});
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked) return program;
    char reason[512] = "";
    glGetProgramInfoLog(program, sizeof reason, nullptr, reason);
    glDeleteProgram(program);
    throw std::runtime_error(std::string("the graphics driver refused a shader: ") + reason);
}

}  // namespace

Programs::~Programs() {
    for (const auto& [shader, program] : programs_) glDeleteProgram(program.name);
}

void Programs::use(const DrawState& state, const Projection& projection) {
    if (!programs_.contains(state.shader)) {
        const GLuint name = link(state.shader);
        programs_[state.shader] = {name, glGetUniformLocation(name, "projection"), glGetUniformLocation(name, "frame"),
                                   glGetUniformLocation(name, "effect")};
    }
    const Program& program = programs_[state.shader];
    glUseProgram(program.name);
    glUniformMatrix3x2fv(program.projection, 1, GL_FALSE, projection.data());
    glUniform4fv(program.frame, 1, state.frame.data());
    glUniform4fv(program.effect, 1, state.effect.data());
}

}  // namespace mire
