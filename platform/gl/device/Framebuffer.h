#pragma once

#include "platform/gl/device/OpenGL.h"

namespace qor::gl {

/// Made and destroyed while the context is current.
class Framebuffer {
public:
    struct Shape {
        int width = 0;
        int height = 0;
        int samples = 0;
        GLenum colourFormat = GL_RGBA8;
        bool hasDepth = true;

        bool operator==(const Shape&) const = default;
    };

    explicit Framebuffer(const Shape& shape);
    Framebuffer(const Framebuffer&) = delete;
    Framebuffer& operator=(const Framebuffer&) = delete;
    ~Framebuffer();

    const Shape& GetShape() const { return m_shape; }
    /// False when the driver had no room for it.
    bool IsComplete() const { return m_complete; }
    void Bind() const { glBindFramebuffer(GL_FRAMEBUFFER, m_name); }
    /// `target` has the same size, and ends up bound.
    void CopyColoursTo(const Framebuffer& target) const;

private:
    GLuint Attach(GLenum attachment, GLenum format) const;

    Shape m_shape;
    GLuint m_name = 0;
    GLuint m_colours = 0;
    GLuint m_depths = 0;
    bool m_complete = false;
};

}  // namespace qor::gl
