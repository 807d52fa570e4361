/*
 * Holds an offscreen picture in renderbuffers, with depths if its shape asks for them. The
 * constructor leaves the framebuffer bound and records whether the driver accepted it.
 */
#include "platform/gl/device/Framebuffer.h"

namespace qor::gl {

Framebuffer::Framebuffer(const Shape& shape) : m_shape(shape) {
    glGenFramebuffers(1, &m_name);
    Bind();
    m_colours = Attach(GL_COLOR_ATTACHMENT0, shape.colourFormat);
    if (shape.hasDepth)
        m_depths = Attach(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24);
    m_complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

// Names that were never made are 0, which OpenGL ignores here.
Framebuffer::~Framebuffer() {
    glDeleteFramebuffers(1, &m_name);
    glDeleteRenderbuffers(1, &m_colours);
    glDeleteRenderbuffers(1, &m_depths);
}

GLuint Framebuffer::Attach(GLenum attachment, GLenum format) const {
    GLuint storage = 0;
    glGenRenderbuffers(1, &storage);
    glBindRenderbuffer(GL_RENDERBUFFER, storage);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, m_shape.samples, format, m_shape.width, m_shape.height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, storage);
    return storage;
}

void Framebuffer::CopyColoursTo(const Framebuffer& target) const {
    // The scissor test would also cut the copy, so it goes off and stays off.
    glDisable(GL_SCISSOR_TEST);
    target.Bind();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_name);
    glBlitFramebuffer(0, 0, m_shape.width, m_shape.height, 0, 0, m_shape.width, m_shape.height, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    // Binds the target for reading too, in place of this framebuffer.
    target.Bind();
}

}  // namespace qor::gl
