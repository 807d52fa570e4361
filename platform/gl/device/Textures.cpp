/*
 * Keeps images and glyphs as textures of the driver between frames. Each image has its own texture
 * for each use and loses it when it goes unused for long, while glyphs are packed in rows onto
 * shared pages that are dropped all together. `BeginFrame` advances the clock and does the
 * dropping, so a texture or sprite from an earlier frame must be asked for again.
 */
#include "platform/gl/device/Textures.h"

#include <algorithm>

#include "qor/scene/QORPixelImage.h"

namespace qor::gl {
namespace {

constexpr std::size_t kFramesToKeep = 32;
constexpr int kPageSide = 1024;
constexpr std::size_t kPagesToKeep = 8;

// Leaves the new texture bound, which the callers rely on when they fill it.
GLuint CreateTexture(GLint shrinkFilter, GLint growFilter, GLint wrap) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, shrinkFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, growFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    return texture;
}

GLuint Upload(const QORPixelImage& image, Textures::Use use) {
    std::vector<QORRgba> pixels = image.ToRgba();
    if (use == Textures::Use::Picture) {
        for (QORRgba& pixel : pixels)
            pixel.a = image.GetTransparency() == pixel.ToRgb() ? 0 : 255;
    }
    const bool smooth = use == Textures::Use::SurfaceDetail;
    const GLuint texture = smooth ? CreateTexture(GL_LINEAR_MIPMAP_LINEAR, GL_LINEAR, GL_REPEAT)
                                  : CreateTexture(GL_NEAREST, GL_NEAREST, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.GetWidth(), image.GetHeight(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.data());
    // The shrinking filter chosen for surface detail needs the smaller levels, made from the
    // pixels just loaded.
    if (smooth)
        glGenerateMipmap(GL_TEXTURE_2D);
    return texture;
}

}  // namespace

GLuint Textures::Get(const QORPixelImage& image, Use use) {
    Image& kept = m_images[{image.GetStamp(), use}];
    // OpenGL never names a texture 0, so 0 marks an image not yet loaded.
    if (!kept.texture)
        kept.texture = Upload(image, use);
    kept.lastFrame = m_frame;
    return kept.texture;
}

Sprite Textures::Get(const QORFont::Glyph& glyph) {
    // Glyphs are known by address, so they must stay where they are while kept.
    const auto [entry, isNew] = m_glyphs.try_emplace(&glyph);
    if (isNew)
        entry->second = Place(glyph);
    return entry->second;
}

Sprite Textures::Place(const QORFont::Glyph& glyph) {
    // At pen 1010 a glyph 20 wide would end at 1030, past 1024, so a new row starts below the
    // tallest glyph of this one.
    if (m_penX + glyph.width > kPageSide) {
        m_shelfY += std::exchange(m_shelfHeight, 0);
        m_penX = 0;
    }
    if (m_pages.empty() || m_shelfY + glyph.height > kPageSide)
        StartPage();

    const int x = m_penX;
    m_penX += glyph.width;
    m_shelfHeight = std::max(m_shelfHeight, glyph.height);
    glBindTexture(GL_TEXTURE_2D, m_pages.back());
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, m_shelfY, glyph.width, glyph.height, GL_RED, GL_UNSIGNED_BYTE,
                    glyph.coverage.data());
    auto share = [](int pixels) { return float(pixels) / kPageSide; };
    // The pen has already moved on, so it marks the right edge. Pixel 256 becomes 0.25.
    return {m_pages.back(), share(x), share(m_shelfY + glyph.height), share(m_penX), share(m_shelfY)};
}

void Textures::StartPage() {
    // Pages store one byte of coverage for each pixel but read as white, so that multiplying by a
    // colour tints the glyph.
    constexpr GLint kWhiteWithCoverageAsAlpha[] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
    m_pages.push_back(CreateTexture(GL_NEAREST, GL_NEAREST, GL_CLAMP_TO_EDGE));
    glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, kWhiteWithCoverageAsAlpha);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kPageSide, kPageSide, 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
    m_penX = m_shelfY = m_shelfHeight = 0;
}

void Textures::BeginFrame() {
    ++m_frame;
    std::erase_if(m_images, [this](const auto& entry) {
        // An image last used in frame 10 survives frame 42 and goes in frame 43.
        const bool unused = m_frame - entry.second.lastFrame > kFramesToKeep;
        if (unused)
            glDeleteTextures(1, &entry.second.texture);
        return unused;
    });
    // The sprites name these pages, so both go together. With no page left, the next glyph starts
    // one and resets the pen.
    if (m_pages.size() > kPagesToKeep) {
        glDeleteTextures(GLsizei(m_pages.size()), m_pages.data());
        m_pages.clear();
        m_glyphs.clear();
    }
}

}  // namespace qor::gl
