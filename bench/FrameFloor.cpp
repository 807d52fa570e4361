#include "FrameFloor.h"

#define GL_GLEXT_PROTOTYPES
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GL/glcorearb.h>

#include <future>
#include <stdexcept>

#include "Scene.h"
#include "Timing.h"

namespace {

constexpr const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec3 offset;
layout(location = 3) in vec4 colour;
uniform vec3 eye, scale;
out vec3 shade;
void main() {
    const vec3 light = normalize(vec3(-1, 1, 1)), halfway = normalize(light + vec3(0, 0, 1));
    shade = colour.rgb * (0.5 + 0.5 * max(dot(normal, light), 0.0)) + 0.2 * pow(max(dot(normal, halfway), 0.0), 40.0);
    gl_Position = vec4((position + offset - eye) * scale, 1);
})";

constexpr const char* kFragmentShader = R"(#version 330 core
in vec3 shade;
out vec4 pixel;
void main() { pixel = vec4(shade, 1); })";

GLuint MakeProgram() {
    const GLuint program = glCreateProgram();
    for (const auto& [kind, source] :
         {std::pair{GL_VERTEX_SHADER, kVertexShader}, {GL_FRAGMENT_SHADER, kFragmentShader}}) {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
    }
    glLinkProgram(program);
    return program;
}

void BindFramebuffer() {
    GLuint name = 0;
    glGenFramebuffers(1, &name);
    glBindFramebuffer(GL_FRAMEBUFFER, name);
    for (const auto& [format, slot] :
         {std::pair{GL_RGBA8, GL_COLOR_ATTACHMENT0}, {GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT}}) {
        glGenRenderbuffers(1, &name);
        glBindRenderbuffer(GL_RENDERBUFFER, name);
        glRenderbufferStorage(GL_RENDERBUFFER, format, kWidth, kHeight);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, slot, GL_RENDERBUFFER, name);
    }
    glViewport(0, 0, kWidth, kHeight);
}

template <class T>
void Upload(GLenum target, const std::vector<T>& values) {
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(values.size() * sizeof(T)), values.data(), GL_STATIC_DRAW);
}

template <class T>
void SetAttribute(GLuint index, int size, GLenum type, GLuint divisor, const std::vector<T>& values) {
    Upload(GL_ARRAY_BUFFER, values);
    glVertexAttribPointer(index, size, type, type != GL_FLOAT, 0, nullptr);
    glVertexAttribDivisor(index, divisor);
    glEnableVertexAttribArray(index);
}

void BindBoxes(const Box& box, int leafCount) {
    std::vector<QORMathPointf> offsets;
    std::vector<std::array<unsigned char, 4>> colours;
    for (int leaf = 0; leaf < leafCount; ++leaf) {
        offsets.push_back(PositionOf(leaf));
        colours.push_back(ColourOf(leaf));
    }
    GLuint array = 0;
    glGenVertexArrays(1, &array);
    glBindVertexArray(array);
    SetAttribute(0, 3, GL_FLOAT, 0, box.vertices);
    SetAttribute(1, 3, GL_FLOAT, 0, box.normals);
    SetAttribute(2, 3, GL_FLOAT, 1, offsets);
    SetAttribute(3, 4, GL_UNSIGNED_BYTE, 1, colours);
    Upload(GL_ELEMENT_ARRAY_BUFFER, box.triangles);
}

double DrawBoxes(int leafCount, int runs) {
    const Box box;
    BindFramebuffer();
    BindBoxes(box, leafCount);
    const GLuint program = MakeProgram();
    glUseProgram(program);
    glUniform3f(glGetUniformLocation(program, "scale"), 2 / kViewHeight * kHeight / kWidth, 2 / kViewHeight, -1e-3f);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    return MedianOf(runs, [&](int run) {
        glUniform3f(glGetUniformLocation(program, "eye"), kViewCentre.x + 0.01f * float(run), kViewCentre.y, 0);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glDrawElementsInstanced(GL_TRIANGLES, GLsizei(box.triangles.size()), GL_UNSIGNED_INT, nullptr, leafCount);
        glFinish();
    });
}

double MeasureInOwnContext(int leafCount, int runs) {
    EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (!eglInitialize(display, nullptr, nullptr))
        eglInitialize(display = eglGetDisplay(EGL_DEFAULT_DISPLAY), nullptr, nullptr);
    eglBindAPI(EGL_OPENGL_API);
    const EGLint version[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 3, EGL_NONE};
    EGLContext context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, version);
    if (context == EGL_NO_CONTEXT || !eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context))
        throw std::runtime_error("there is no OpenGL 3.3 context");

    const double milliseconds = DrawBoxes(leafCount, runs);
    const bool failed = glGetError() != GL_NO_ERROR;
    eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display, context);
    if (failed)
        throw std::runtime_error("the raw OpenGL call failed");
    return milliseconds;
}

}  // namespace

double MeasureFrameFloor(int leafCount, int runs) {
    return std::async(std::launch::async, MeasureInOwnContext, leafCount, runs).get();
}
