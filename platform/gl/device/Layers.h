#pragma once

#include <array>
#include <cstdint>

#include "platform/gl/device/OpenGL.h"

namespace qor::gl {

class Programs;

/// The targets in which see-through faces are taken apart into layers by depth, nearest first, and summed. Each layer
/// holds, at every sample, the nearest see-through face that lies behind the layer before it and in front of what is
/// opaque. Made and destroyed while the context is current.
class Layers {
public:
    Layers() = default;
    Layers(const Layers&) = delete;
    Layers& operator=(const Layers&) = delete;
    ~Layers();

    /// Makes the targets like the picture bound now; answers false where the driver has no room for them.
    bool FitBoundPicture(int width, int height);
    /// The features of a program that draws only what lies behind the depths bound to `kPeeledUnit`.
    std::uint32_t GetPeeledFeatures() const;

    /// Empties the sum of the layers.
    void Begin();
    /// Binds the target of layer `index`, empty but for the depths of the picture, which hide what lies behind them.
    /// The depths of the layer before it are bound to `kPeeledUnit`. Until `EndLayer`, a colour drawn there is kept
    /// multiplied by its alpha.
    void BeginLayer(int index);
    /// Answers whether anything was drawn into the layer.
    bool EndLayer();
    /// Puts the layer just drawn under those before it.
    void AddLayer(Programs& programs);
    /// Binds the picture, and the depths of the last layer to `kPeeledUnit`, for the faces behind all layers.
    void BeginBehind();
    /// Blends the sum of the layers over the picture, and leaves it bound.
    void BlendOver(Programs& programs);

    /// The texture unit of the depths that a layer lies behind.
    static constexpr int kPeeledUnit = 1;

private:
    void Free();
    void Composite(GLuint texture, const GLenum (&blend)[4], Programs& programs) const;

    GLuint m_picture = 0;
    int m_width = 0;
    int m_height = 0;
    int m_samples = 0;
    /// Two, so that a layer can be drawn behind the one before it.
    std::array<GLuint, 2> m_depths{};
    std::array<GLuint, 2> m_layerTargets{};
    /// A texture, or with several samples a renderbuffer that is resolved into `m_resolved`.
    GLuint m_colours = 0;
    GLuint m_resolved = 0;
    GLuint m_resolvedTarget = 0;
    GLuint m_sum = 0;
    GLuint m_sumTarget = 0;
    GLuint m_query = 0;
    std::array<GLint, 4> m_keptBlend{};
    int m_last = 0;
    bool m_complete = false;
};

}  // namespace qor::gl
