/*
 * Draws see-through faces in the right order by depth peeling, without sorting them. After
 * FitBoundPicture and Begin, each layer takes BeginLayer, the caller's draws, EndLayer and
 * AddLayer; BlendOver then puts the sum on the picture, after any faces drawn under BeginBehind.
 * Two depth textures take turns: one receives the current layer while the program reads the
 * previous layer from the other.
 */
#include "platform/gl/device/Layers.h"

#include <iterator>

#include "platform/gl/device/Programs.h"

namespace qor::gl {
namespace {

/// What is blended under a sum keeps to the light that the sum lets through.
constexpr GLenum kUnderBlend[] = {GL_ONE_MINUS_DST_ALPHA, GL_ONE, GL_ONE_MINUS_DST_ALPHA, GL_ONE};
/// A sum over a picture that stays opaque.
constexpr GLenum kOverBlend[] = {GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE};
/// The colour of the nearest face alone, multiplied by its alpha, so that the samples of a pixel can be averaged.
constexpr GLenum kPremultiplied[] = {GL_SRC_ALPHA, GL_ZERO, GL_ONE, GL_ZERO};
// In the order of the arguments of glBlendFuncSeparate, so that what GetBlend reads can be handed
// back unchanged.
constexpr GLenum kBlendNames[] = {GL_BLEND_SRC_RGB, GL_BLEND_DST_RGB, GL_BLEND_SRC_ALPHA, GL_BLEND_DST_ALPHA};
// OpenGL promises at least eight, so switching off this many is valid on any driver.
constexpr int kMostClipDistances = 8;

void SetBlend(const GLenum (&factors)[4]) {
    glBlendFuncSeparate(factors[0], factors[1], factors[2], factors[3]);
}

std::array<GLint, 4> GetBlend() {
    std::array<GLint, 4> factors{};
    for (std::size_t i = 0; i < factors.size(); ++i)
        glGetIntegerv(kBlendNames[i], &factors[i]);
    return factors;
}

void SetBlend(const std::array<GLint, 4>& factors) {
    glBlendFuncSeparate(GLenum(factors[0]), GLenum(factors[1]), GLenum(factors[2]), GLenum(factors[3]));
}

GLenum TextureTarget(int samples) {
    return samples > 0 ? GL_TEXTURE_2D_MULTISAMPLE : GL_TEXTURE_2D;
}

GLuint CreateTexture(GLenum format, int width, int height, int samples) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(TextureTarget(samples), texture);
    if (samples > 0) {
        // The sample locations must be fixed, because this texture is attached beside a
        // renderbuffer and the framebuffer would otherwise be incomplete. Multisample textures
        // take no filters, hence the early return.
        glTexImage2DMultisample(GL_TEXTURE_2D_MULTISAMPLE, samples, format, width, height, GL_TRUE);
        return texture;
    }
    // The default minifying filter expects mipmaps, and without them the texture could not be
    // sampled.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    const bool isDepth = format == GL_DEPTH_COMPONENT24;
    // No pixels are passed, but the format must still suit the storage: a depth texture refuses
    // GL_RGBA.
    glTexImage2D(GL_TEXTURE_2D, 0, GLint(format), width, height, 0, isDepth ? GL_DEPTH_COMPONENT : GL_RGBA,
                 isDepth ? GL_UNSIGNED_INT : GL_FLOAT, nullptr);
    return texture;
}

GLuint CreateRenderbuffer(GLenum format, int width, int height, int samples) {
    GLuint storage = 0;
    glGenRenderbuffers(1, &storage);
    glBindRenderbuffer(GL_RENDERBUFFER, storage);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
    return storage;
}

/// Answers whether the target is complete.
bool CreateTarget(GLuint& target, GLuint colours, bool coloursAreRenderbuffer, GLuint depths, int samples) {
    glGenFramebuffers(1, &target);
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    if (coloursAreRenderbuffer)
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colours);
    else
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, TextureTarget(samples), colours, 0);
    // The resolved and the sum targets pass 0 and get no depths.
    if (depths)
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, TextureTarget(samples), depths, 0);
    return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

int GetInteger(GLenum name) {
    GLint value = 0;
    glGetIntegerv(name, &value);
    return value;
}

}  // namespace

Layers::~Layers() {
    Free();
}

// Targets are kept while the size and the sample count stay the same. A failure is kept as well
// and answered again without another attempt. The picture is noted on each call, since another
// framebuffer of the same size may be bound.
bool Layers::FitBoundPicture(int width, int height) {
    m_picture = GLuint(GetInteger(GL_DRAW_FRAMEBUFFER_BINDING));
    const int samples = GetInteger(GL_SAMPLES);
    if (m_width == width && m_height == height && m_samples == samples)
        return m_complete;
    // Must come before m_samples changes, because Free tells by the old count whether m_colours is
    // a renderbuffer or a texture.
    Free();
    m_width = width;
    m_height = height;
    m_samples = samples;
    // The depths take the format of the picture's, so that they can be copied from it.
    for (GLuint& depths : m_depths)
        depths = CreateTexture(GL_DEPTH_COMPONENT24, width, height, samples);
    const bool isResolved = samples > 0;
    m_colours = isResolved ? CreateRenderbuffer(GL_RGBA8, width, height, samples)
                           : CreateTexture(GL_RGBA8, width, height, samples);
    // Both layer targets share m_colours and differ only in their depths, so a layer's colours
    // must be added to the sum before the next one begins.
    m_complete = true;
    for (std::size_t i = 0; i < m_depths.size(); ++i)
        m_complete &= CreateTarget(m_layerTargets[i], m_colours, isResolved, m_depths[i], samples);
    if (isResolved) {
        m_resolved = CreateTexture(GL_RGBA8, width, height, 0);
        m_complete &= CreateTarget(m_resolvedTarget, m_resolved, false, 0, 0);
    }
    // Many layers are summed, and eight bits would round each of them.
    m_sum = CreateTexture(GL_RGBA16F, width, height, 0);
    m_complete &= CreateTarget(m_sumTarget, m_sum, false, 0, 0);
    glGenQueries(1, &m_query);
    // Making the targets has changed the binding, so the caller's picture is bound again.
    glBindFramebuffer(GL_FRAMEBUFFER, m_picture);
    return m_complete;
}

// Depths with several samples are read through another kind of sampler, so the program depends on
// the count found by FitBoundPicture.
std::uint32_t Layers::GetPeeledFeatures() const {
    return Feature::Peeled | (m_samples > 0 ? Feature::Multisampled : 0u);
}

void Layers::Free() {
    glDeleteFramebuffers(GLsizei(m_layerTargets.size()), m_layerTargets.data());
    glDeleteFramebuffers(1, &m_resolvedTarget);
    glDeleteFramebuffers(1, &m_sumTarget);
    glDeleteTextures(GLsizei(m_depths.size()), m_depths.data());
    if (m_samples > 0)
        glDeleteRenderbuffers(1, &m_colours);
    else
        glDeleteTextures(1, &m_colours);
    glDeleteTextures(1, &m_resolved);
    glDeleteTextures(1, &m_sum);
    glDeleteQueries(1, &m_query);
    // With all names at 0, freeing again does nothing, and the destructor may follow at any time.
    m_layerTargets = m_depths = {};
    m_resolvedTarget = m_sumTarget = m_colours = m_resolved = m_sum = m_query = 0;
}

// The alpha of the sum is the share of light already stopped. It starts at 0, so the first layer
// counts in full.
void Layers::Begin() {
    glBindFramebuffer(GL_FRAMEBUFFER, m_sumTarget);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Layers::BeginLayer(int index) {
    // Layer 3 writes to target 1 and is compared with depths 0, where layer 2 left its own.
    m_last = index % 2;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_picture);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_layerTargets[m_last]);
    // Replaces the old depths entirely, so only the colours need clearing. A multisampled copy
    // needs equal sample counts and sizes, which FitBoundPicture provides.
    glBlitFramebuffer(0, 0, m_width, m_height, 0, 0, m_width, m_height, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, m_layerTargets[m_last]);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    glActiveTexture(GL_TEXTURE0 + kPeeledUnit);
    glBindTexture(TextureTarget(m_samples), m_depths[1 - m_last]);
    glActiveTexture(GL_TEXTURE0);
    // Kept for EndLayer to put back, so the two calls must come in pairs.
    m_keptBlend = GetBlend();
    SetBlend(kPremultiplied);
    glBeginQuery(GL_ANY_SAMPLES_PASSED, m_query);
}

bool Layers::EndLayer() {
    glEndQuery(GL_ANY_SAMPLES_PASSED);
    SetBlend(m_keptBlend);
    GLuint drawn = GL_FALSE;
    // Waits until the layer has been drawn. An empty layer means that nothing lies deeper, so
    // peeling can stop.
    glGetQueryObjectuiv(m_query, GL_QUERY_RESULT, &drawn);
    return drawn != GL_FALSE;
}

// For two layers of alpha 0.5, the first adds 0.5 to the alpha of the sum. The second is scaled by
// the remaining 0.5 and adds 0.25, which makes 0.75.
void Layers::AddLayer(Programs& programs) {
    GLuint layer = m_colours;
    if (m_samples > 0) {
        // The samples are averaged first, because the program that composites reads an ordinary
        // texture.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, m_layerTargets[m_last]);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_resolvedTarget);
        glBlitFramebuffer(0, 0, m_width, m_height, 0, 0, m_width, m_height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        layer = m_resolved;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, m_sumTarget);
    Composite(layer, kUnderBlend, programs);
}

// Uses m_last, so it belongs after the last BeginLayer.
void Layers::BeginBehind() {
    glBindFramebuffer(GL_FRAMEBUFFER, m_picture);
    glActiveTexture(GL_TEXTURE0 + kPeeledUnit);
    glBindTexture(TextureTarget(m_samples), m_depths[m_last]);
    glActiveTexture(GL_TEXTURE0);
}

// The sum is already multiplied by its alpha and is added whole. Where that alpha is 0.75, a
// quarter of the picture's colour remains.
void Layers::BlendOver(Programs& programs) {
    glBindFramebuffer(GL_FRAMEBUFFER, m_picture);
    Composite(m_sum, kOverBlend, programs);
}

/// Leaves the program, the tests and the clip distances for the next user to set.
void Layers::Composite(GLuint texture, const GLenum (&blend)[4], Programs& programs) const {
    const std::array<GLint, 4> kept = GetBlend();
    SetBlend(blend);
    const Program& program = programs.Get(Feature::Layer);
    program.Use();
    glUniform1i(program["u_layer"], 0);
    // The program reads unit 0, so that unit must be active here. This is why BeginLayer and
    // BeginBehind switch back to it.
    glBindTexture(GL_TEXTURE_2D, texture);
    // Clip distances, depths or culling left over from the scene could remove parts of the
    // triangle that covers the picture.
    for (int i = 0; i < kMostClipDistances; ++i)
        glDisable(GLenum(GL_CLIP_DISTANCE0 + i));
    for (GLenum capability : {GL_DEPTH_TEST, GL_CULL_FACE})
        glDisable(capability);
    glEnable(GL_BLEND);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    // The depth test and the factors come back, but blending itself stays enabled.
    glEnable(GL_DEPTH_TEST);
    SetBlend(kept);
}

}  // namespace qor::gl
