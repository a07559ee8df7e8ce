/*
 * Chooses, compiles and caches the programs that batches and screen materials are drawn with.
 * Batches share one pair of sources, specialised by defines into variants that sit in a fixed
 * array indexed by the paint's features. Screen materials bring their own fragment source, which
 * is also the key to their cached program. Both kinds go through Link on first use, and uniforms
 * are set after the program is made current.
 */
#include "engine/render/gl/programs.h"

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include <stdexcept>

#include "engine/render/material.h"
#include "engine/render/texture.h"

namespace engine::gl {
namespace {

// Vertices arrive projected and lit, since on a software rasteriser every instruction in a
// fragment shader counts.
constexpr const char* kVertexShader = R"(
layout(location = 0) in vec4 aClip;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aExtra;
out vec2 uv;
out vec4 color;
out vec2 extra;
void main() {
    gl_Position = aClip;
    uv = aUv;
    color = aColor;
    extra = aExtra;
#if FADE
    // Undone by gl_FragCoord.w, which leaves the opacity interpolated evenly on the screen.
    extra.y *= aClip.w;
#endif
})";

// Colours carry their alpha multiplied in, so fog is scaled by alpha before mixing. For DISTANCE,
// extra.x is the edge and extra.y widens the ramp across it; the ramp is at least about a pixel
// wide, and a sample exactly on the edge gets 0.5.
constexpr const char* kFragmentShader = R"(
uniform sampler2D picture;
uniform vec3 fogBase, fogSlope;
in vec2 uv;
in vec4 color;
in vec2 extra;
out vec4 result;
void main() {
    result = color;
#if PICTURE
    result *= texture(picture, uv);
#elif DISTANCE
    float d = texture(picture, uv).r;
    float pixel = length(vec2(dFdx(d), dFdy(d)));
    result *= clamp((d - extra.x) / (pixel + extra.y + 1e-5) + 0.5, 0.0, 1.0);
#endif
#if FADE
    result *= extra.y * gl_FragCoord.w;
#endif
#if FOG
    vec3 fog = fogBase + fogSlope * gl_FragCoord.y;
    result.rgb = mix(result.rgb, fog * result.a, clamp(extra.x, 0.0, 1.0));
#endif
})";

// Vertices 0 to 3 get uv (0, 0), (1, 0), (0, 1) and (1, 1), which map to the corners of the
// viewport.
constexpr const char* kScreenVertexShader = R"(
out vec2 uv;
void main() {
    uv = vec2(gl_VertexID & 1, gl_VertexID >> 1);
    gl_Position = vec4(uv * 2.0 - 1.0, 0.0, 1.0);
})";

// DepthAt inverts the projection, solving z = (x * v + z') / (y * v + w) for v, where x, y, z' and
// w are the depthTerms in order. With terms (-2, -1, -3, 0), a stored depth of 0 gives -1 and a
// depth of 1 gives -3.
constexpr const char* kScreenPrelude = R"(
uniform sampler2D picture;
uniform highp sampler2D depths;
uniform vec4 depthTerms;
in vec2 uv;
out vec4 result;
float DepthAt(vec2 at) {
    float z = texture(depths, at).r * 2.0 - 1.0;
    return (depthTerms.z - z * depthTerms.w) / (z * depthTerms.y - depthTerms.x);
}
)";

GLuint Link(const std::string& vertexSource, const std::string& fragmentSource) {
    const GLuint program = glCreateProgram();
    std::string log(1024, '\0');
    GLsizei logLength = 0;
    for (const GLenum kind : {GL_VERTEX_SHADER, GL_FRAGMENT_SHADER}) {
        // The version directive must come before everything else, so it is a separate string ahead
        // of the defines.
        const char* sources[] = {
            "#version 300 es\nprecision highp float;\n",
            (kind == GL_VERTEX_SHADER ? vertexSource : fragmentSource).c_str()};
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 2, sources, nullptr);
        glCompileShader(shader);
        if (logLength == 0) glGetShaderInfoLog(shader, log.size(), &logLength, log.data());
        glAttachShader(program, shader);
        // An attached shader is only marked here, and goes when the program does.
        glDeleteShader(shader);
    }
    // Compile status is not asked for, since a shader that failed makes linking fail too. The log
    // keeps the first message reported.
    glLinkProgram(program);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked) return program;
    if (logLength == 0) glGetProgramInfoLog(program, log.size(), &logLength, log.data());
    glDeleteProgram(program);
    throw std::runtime_error("A shader does not compile: " + log.substr(0, logLength));
}

}  // namespace

Programs::~Programs() {
    // Variants that were never used have the name 0, which OpenGL ignores.
    for (const Program& program : m_Programs) glDeleteProgram(program.name);
    for (const auto& [source, name] : m_ScreenPrograms) glDeleteProgram(name);
}

void Programs::Use(const Paint& paint, const FramePass& pass, int bottom) {
    const bool distance = paint.texture && paint.texture->GetKind() == Texture::Kind::Distance;
    const bool picture = paint.texture && !distance;
    // Picture and distance exclude each other, so the indices run from 0 to 11 without clashes: a
    // fogged distance texture that fades is 1 + 4 + 6 = 11.
    Program& program =
        m_Programs[paint.fogged + 2 * picture + 4 * distance + 6 * paint.fadesAcross];
    if (!program.name) {
        const std::string defines = fmt::format(
            "#define PICTURE {:d}\n#define DISTANCE {:d}\n#define FOG {:d}\n#define FADE {:d}\n",
            picture, distance, paint.fogged, paint.fadesAcross);
        program.name = Link(defines + kVertexShader, defines + kFragmentShader);
        program.fogBase = glGetUniformLocation(program.name, "fogBase");
        program.fogSlope = glGetUniformLocation(program.name, "fogSlope");
    }
    glUseProgram(program.name);
    if (!paint.fogged) return;
    // The shader's rows count from the bottom of the framebuffer, so base is moved back by
    // `bottom` rows. For a channel going from 0.2 to 0.7 over 1000 rows from row 40, slope is
    // 0.0005 and base 0.18, giving 0.45 at row 540, halfway up.
    const Color slope = (pass.fogTop - pass.fogBottom) * (1 / pass.size.y);
    const Color base = pass.fogBottom - slope * static_cast<float>(bottom);
    glUniform3f(program.fogBase, base.r, base.g, base.b);
    glUniform3f(program.fogSlope, slope.r, slope.g, slope.b);
}

void Programs::UseScreenMaterial(const FramePass& pass) {
    const Material& material = *pass.screenMaterial;
    GLuint& program = m_ScreenPrograms[material.screenShader];
    if (!program) program = Link(kScreenVertexShader, kScreenPrelude + material.screenShader);
    glUseProgram(program);
    const auto uniform = [&](const char* name) { return glGetUniformLocation(program, name); };
    const Mat4& p = pass.projection;
    // The picture sampler needs no such call, as uniforms start at zero and its unit is 0.
    glUniform1i(uniform("depths"), 1);
    glUniform4f(uniform("depthTerms"), p[2][2], p[2][3], p[3][2], p[3][3]);
    // A name that the shader does not use has location -1, which OpenGL ignores.
    for (const auto& [name, c] : material.colors)
        glUniform4f(uniform(name.c_str()), c.r, c.g, c.b, c.a);
    for (const auto& [name, number] : material.numbers) glUniform1f(uniform(name.c_str()), number);
}

}  // namespace engine::gl
