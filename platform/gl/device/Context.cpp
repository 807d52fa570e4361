/*
 * Makes an OpenGL context through EGL without any surface, and lends it to threads through Scope.
 * The constructor of Context sets the state that drawing starts from and makes the stream buffers.
 * Buffers given to Discard from any thread wait in a locked list until BeginFrame deletes them
 * with the context current.
 */
#include "platform/gl/device/Context.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "qor/scene/QORSceneSettings.h"
#include "qor/system/QOREnvironment.h"
#include "qor/system/QORErrorReport.h"
#include "qor/system/QORString.h"

namespace qor::gl {
namespace {

// EGL keeps the bound API per thread, and eglMakeCurrent acts on that API, so it is bound on each
// call. Passing EGL_NO_CONTEXT releases the thread's context.
bool MakeCurrent(EGLDisplay display, EGLContext context) {
    return eglBindAPI(EGL_OPENGL_API) && eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context);
}

/// The context comes back current.
EGLContext CreateOn(EGLDisplay display) {
    // No surface bits at all, because EGL would otherwise ask for configurations that support
    // windows.
    constexpr EGLint kAnySurface = 0;
    constexpr EGLint kWanted[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT, EGL_SURFACE_TYPE, kAnySurface, EGL_NONE};
    constexpr EGLint kVersion[] = {
        EGL_CONTEXT_MAJOR_VERSION,           3,       EGL_CONTEXT_MINOR_VERSION, 3, EGL_CONTEXT_OPENGL_PROFILE_MASK,
        EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT, EGL_NONE};
    EGLConfig config = nullptr;
    EGLint configCount = 0;
    if (display == EGL_NO_DISPLAY || !eglInitialize(display, nullptr, nullptr) || !eglBindAPI(EGL_OPENGL_API) ||
        !eglChooseConfig(display, kWanted, &config, 1, &configCount))
        return EGL_NO_CONTEXT;

    // Where no configuration matches, the context is asked for without one. A driver that cannot
    // do that fails here, and the caller gets EGL_NO_CONTEXT.
    EGLContext context = eglCreateContext(display, configCount ? config : EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, kVersion);
    if (context == EGL_NO_CONTEXT || MakeCurrent(display, context))
        return context;
    eglDestroyContext(display, context);
    return EGL_NO_CONTEXT;
}

int GetInteger(GLenum name) {
    GLint value = 0;
    glGetIntegerv(name, &value);
    return value;
}

}  // namespace

// The former state is read in the initialisers, before Create can leave its new context current.
Context::Scope::Scope()
    : m_context(nullptr),
      m_formerDisplay(eglGetCurrentDisplay()),
      m_formerContext(eglGetCurrentContext()),
      m_formerDrawSurface(eglGetCurrentSurface(EGL_DRAW)),
      m_formerReadSurface(eglGetCurrentSurface(EGL_READ)) {
    // Initialised once even if several threads arrive together. A failure is kept too, so creation
    // is not tried again.
    static Context* const context = Create();
    // In a nested Scope the context is already current, so neither this nor the destructor
    // switches anything.
    if (context && (m_formerContext == context->m_handle || MakeCurrent(context->m_display, context->m_handle)))
        m_context = context;
}

Context::Scope::~Scope() {
    if (!m_context || m_formerContext == m_context->m_handle)
        return;
    // With no former context there is no former display either, so the release goes through the
    // context's own display.
    if (m_formerContext == EGL_NO_CONTEXT)
        MakeCurrent(m_context->m_display, EGL_NO_CONTEXT);
    else
        eglMakeCurrent(m_formerDisplay, m_formerDrawSurface, m_formerReadSurface, m_formerContext);
}

Context* Context::Create() {
    // The surfaceless platform needs no display server; the default display is the fallback.
    EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    EGLContext context = CreateOn(display);
    if (context == EGL_NO_CONTEXT) {
        display = eglGetDisplay(EGL_DEFAULT_DISPLAY);
        context = CreateOn(display);
    }
    if (context != EGL_NO_CONTEXT)
        return new Context(display, context);
    QORReportError("Nothing can be drawn: no OpenGL 3.3 context could be made through EGL.");
    return nullptr;
}

// Needs the new context current, as CreateOn leaves it, since the initialisers already query its
// limits.
Context::Context(void* display, void* context)
    : m_display(display),
      m_handle(context),
      m_maxSide(std::min(GetInteger(GL_MAX_RENDERBUFFER_SIZE), GetInteger(GL_MAX_TEXTURE_SIZE))),
      m_maxSamples(GetInteger(GL_MAX_SAMPLES)) {
    // The core profile cannot draw without a vertex array bound.
    GLuint vertexArray = 0;
    glGenVertexArrays(1, &vertexArray);
    glBindVertexArray(vertexArray);
    glGenBuffers(1, &m_streamBuffer);
    glGenBuffers(1, &m_streamIndices);
    // Rows of pixels are read without padding. A row of 5 RGB pixels has 15 bytes, which the
    // default alignment of 4 would step over as 16.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glDepthFunc(GL_LEQUAL);
    // Pictures stay opaque, whatever is blended into them.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
}

void Context::BindStreamBuffer(std::size_t size, const void* data) const {
    glBindBuffer(GL_ARRAY_BUFFER, m_streamBuffer);
    // Replacing the storage spares the driver from waiting for draws that still read the old
    // contents.
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(size), data, GL_STREAM_DRAW);
}

void Context::BindStreamIndices(std::span<const std::uint32_t> indices) const {
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_streamIndices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size_bytes()), indices.data(), GL_STREAM_DRAW);
}

void Context::Discard(GLuint buffer) {
    const std::lock_guard lock(m_discardedMutex);
    m_discarded.push_back(buffer);
}

void Context::BeginFrame() {
    m_textures.BeginFrame();
    const std::lock_guard lock(m_discardedMutex);
    glDeleteBuffers(GLsizei(m_discarded.size()), m_discarded.data());
    m_discarded.clear();
}

}  // namespace qor::gl

int IsOpenGLExtensionPresent(const char* name) {
    // A claimed name is answered without making a context. The spaces around both strings let only
    // whole names match, so "GL_A" is not found in "GL_AB GL_C".
    if (const char* claimed = QORGetEnv("QOR_CLAIM_GL_EXTENSIONS"); claimed && name)
        if (QORFormat(" %s ", claimed).find(QORFormat(" %s ", name)) != std::string::npos)
            return 1;
    const qor::gl::Context::Scope context;
    // Without a context or a name the count is 0, and the loop does not run.
    const int count = context && name ? qor::gl::GetInteger(GL_NUM_EXTENSIONS) : 0;
    for (int i = 0; i < count; ++i)
        if (std::strcmp(reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, i)), name) == 0)
            return 1;
    return 0;
}
