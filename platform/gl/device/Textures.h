#pragma once

#include <cstddef>
#include <map>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/gl/device/OpenGL.h"
#include "qor/scene/QORFont.h"

class QORPixelImage;

namespace qor::gl {

/// A part of a texture.
struct Sprite {
    GLuint texture = 0;
    float left = 0;
    float bottom = 0;
    float right = 1;
    float top = 1;
};

/// The driver's copies of images and glyphs. What it hands out is good to the end of the frame.
class Textures {
public:
    enum class Use {
        Picture,        ///< Its pixels stay sharp; it is opaque but for its transparent colour.
        AlphaPicture,   ///< Likewise, and its alpha counts.
        SurfaceDetail,  ///< Smoothed and repeated.
    };

    GLuint Get(const QORPixelImage& image, Use use);
    Sprite Get(const QORFont::Glyph& glyph);

    /// Frees what has long been unused.
    void BeginFrame();

private:
    struct Image {
        GLuint texture = 0;
        std::size_t lastFrame = 0;
    };

    Sprite Place(const QORFont::Glyph& glyph);
    void StartPage();

    std::size_t m_frame = 0;
    std::map<std::pair<std::size_t, Use>, Image> m_images;

    // Glyphs lie side by side on shelves, which fill the pages from the first row on.
    std::unordered_map<const QORFont::Glyph*, Sprite> m_glyphs;
    std::vector<GLuint> m_pages;
    int m_penX = 0;
    int m_shelfY = 0;
    int m_shelfHeight = 0;
};

}  // namespace qor::gl
