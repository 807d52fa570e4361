/*
 * Holds an image as packed bytes in one of five formats and converts, turns and exports it.
 * Callers count rows from the top, while the bytes start with the bottom row; GetPixel and
 * SetPixel do the flip, whereas Read and Write take a place in storage. Conversions go pixel by
 * pixel through QORRgba. Changes to the pixels or to the transparent colour end in Touch, which
 * gives the image a new stamp.
 */
#include "qor/scene/QORPixelImage.h"

#include <atomic>
#include <cmath>
#include <cstdint>
#include <utility>

QOR_IMPLEMENT_CLASS(QORPixelImage, QORBaseUnknown)
QOR_IMPLEMENT_CLASS(QORTexturePixelImage, QORPixelImage)

namespace {

// Indexed by the format code, so the order must follow the codes. Black and white also takes a
// whole byte for each pixel.
constexpr int kBytesPerPixel[] = {1, 2, 3, 4, 1};

std::uint8_t Brightness(QORRgba colour) {
    // The weights add up to 256, so white gives exactly 255. Pure red gives 76 and counts as dark;
    // pure green gives 149 and does not.
    return std::uint8_t((77 * colour.r + 150 * colour.g + 29 * colour.b) >> 8);
}

bool IsDark(QORRgba colour) {
    return Brightness(colour) < 128;
}

}  // namespace

QORPixelImage::QORPixelImage(int width, int height, int format) {
    Create(width, height, format);
}

void QORPixelImage::Create(int width, int height, int format) {
    const bool fits = width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide;
    const bool known = format >= QORPixelFormat::Grey && format <= QORPixelFormat::BlackAndWhite;
    // One bad side empties both, so a width above zero implies a height above zero.
    m_width = fits ? width : 0;
    m_height = fits ? height : 0;
    m_format = known ? format : QORPixelFormat::Rgba;
    // The format must be set by now, because GetBytesPerPixel looks it up.
    m_bytes.assign(std::size_t(m_width) * m_height * GetBytesPerPixel(), 0);
    Touch();
}

void QORPixelImage::GetSize(int& width, int& height) const {
    width = m_width;
    height = m_height;
}

int QORPixelImage::GetBytesPerPixel() const {
    return kBytesPerPixel[m_format];
}

unsigned char* QORPixelImage::GetPixelsToModify() {
    // The stamp changes when the pointer is handed out, not when bytes are written. Ask for the
    // pointer again before a later round of changes.
    Touch();
    return m_bytes.data();
}

QORRgba QORPixelImage::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return {0, 0, 0, 0};
    // In an image 4 rows high, y = 0 is the last stored row, number 3.
    return Read(std::size_t(m_height - 1 - y) * m_width + x);
}

void QORPixelImage::SetPixel(int x, int y, QORRgba colour) {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return;
    Write(std::size_t(m_height - 1 - y) * m_width + x, colour);
    Touch();
}

// Keeps the stored order, bottom row first. The transparent colour takes effect here and leaves
// the stored bytes alone.
std::vector<QORRgba> QORPixelImage::ToRgba() const {
    std::vector<QORRgba> pixels(std::size_t(m_width) * m_height);
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        QORRgba& pixel = pixels[i] = Read(i);
        if (m_transparentColour == pixel.ToRgb())
            pixel.a = 0;
    }
    return pixels;
}

void QORPixelImage::ChangeFormat(int format) {
    if (format == m_format)
        return;
    QORPixelImage changed(m_width, m_height, format);
    for (std::size_t i = 0; i < std::size_t(m_width) * m_height; ++i)
        changed.Write(i, Read(i));
    m_bytes = std::move(changed.m_bytes);
    // Taken from the new image rather than the argument, since Create replaces an unknown format
    // by Rgba.
    m_format = changed.m_format;
    Touch();
}

QORPixelImage* QORPixelImage::Duplicate(int format) const {
    auto* copy = new QORPixelImage(*this);
    copy->ChangeFormat(format);
    return copy;
}

QORPixelImage* QORPixelImage::CreateRotatedImage(int degrees) const {
    auto* turned = new QORPixelImage(*this);
    // Rounds to the nearest quarter turn and wraps: 100 gives 1 turn, and -90 gives -1, which the
    // mask makes 3.
    for (long quarters = std::lround(degrees / 90.0) & 3; quarters > 0; --quarters) {
        // The source must be copied, as Create clears the pixels that are about to be read.
        const QORPixelImage before(*turned);
        turned->Create(before.m_height, before.m_width, m_format);
        std::swap(turned->m_xPixelSize, turned->m_yPixelSize);
        for (int y = 0; y < before.m_height; ++y)
            for (int x = 0; x < before.m_width; ++x)
                turned->SetPixel(y, before.m_width - 1 - x, before.GetPixel(x, y));
    }
    return turned;
}

// Gives one bit per pixel, top row first, in an array that the caller must free with delete[].
// Dark pixels are set, or light ones if `inverted`. Pixel 10 of a row lies in byte 1, as 0x20 with
// the high bit first and as 0x04 otherwise.
unsigned char* QORPixelImage::CreateUncompressedBitmap(int inverted, int highBitFirst) const {
    if (m_bytes.empty())
        return nullptr;
    const std::size_t rowBytes = (m_width + 7) / 8;
    auto* bitmap = new unsigned char[rowBytes * m_height]();
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x)
            if (IsDark(GetPixel(x, y)) == !inverted)
                bitmap[y * rowBytes + x / 8] |= highBitFirst ? 0x80 >> x % 8 : 1 << x % 8;
    return bitmap;
}

void QORPixelImage::SetTransparency(unsigned colour) {
    m_transparentColour = colour;
    Touch();
}

QORRgba QORPixelImage::Read(std::size_t pixel) const {
    const unsigned char* bytes = &m_bytes[pixel * GetBytesPerPixel()];
    switch (m_format) {
        case QORPixelFormat::Rgba: return {bytes[0], bytes[1], bytes[2], bytes[3]};
        case QORPixelFormat::Rgb: return {bytes[0], bytes[1], bytes[2]};
        case QORPixelFormat::GreyAlpha: return {bytes[0], bytes[0], bytes[0], bytes[1]};
        default: return {bytes[0], bytes[0], bytes[0]};
    }
}

// Does not call Touch; the callers do so once they are done.
void QORPixelImage::Write(std::size_t pixel, QORRgba colour) {
    unsigned char* bytes = &m_bytes[pixel * GetBytesPerPixel()];
    switch (m_format) {
        case QORPixelFormat::Rgba: bytes[3] = colour.a; [[fallthrough]];
        case QORPixelFormat::Rgb:
            bytes[0] = colour.r;
            bytes[1] = colour.g;
            bytes[2] = colour.b;
            break;
        case QORPixelFormat::GreyAlpha: bytes[1] = colour.a; [[fallthrough]];
        case QORPixelFormat::Grey: bytes[0] = Brightness(colour); break;
        default: bytes[0] = IsDark(colour) ? 0 : 255;
    }
}

void QORPixelImage::Touch() {
    // One counter serves all images, so two images do not draw the same stamp; being atomic, it
    // holds across threads too.
    static std::atomic<std::size_t> lastStamp = 0;
    m_stamp = ++lastStamp;
}
