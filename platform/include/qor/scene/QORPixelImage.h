#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "qor/QORExport.h"
#include "qor/scene/QORRgba.h"
#include "qor/system/QORBaseUnknown.h"

/// What the bytes of a pixel are.
struct QORPixelFormat {
    enum : int {
        Grey = 0,
        GreyAlpha = 1,
        Rgb = 2,
        Rgba = 3,
        BlackAndWhite = 4,  ///< One byte, 0 or 255.
    };
};

/// A picture in memory. Its rows lie bottom row first, without padding.
class QOR_PLATFORM_API QORPixelImage : public QORBaseUnknown {
    QOR_DECLARE_CLASS(QORPixelImage)

public:
    static constexpr int kMaxSide = 16384;

    /// All bytes are 0. A side outside 1 to `kMaxSide` gives an empty image, an unknown format RGBA.
    explicit QORPixelImage(int width = 0, int height = 0, int format = QORPixelFormat::Rgba);

    /// Reads a BMP or RGB file, told apart by content. Null for a file that is missing, cut short or damaged.
    /// Images are always read into memory, so `readOnly` only says that the file is not written back.
    static QORPixelImage* CreateFromFile(const char* path, int readOnly = 1);
    static QORPixelImage* CreateFromBytes(std::span<const unsigned char> file);
    [[nodiscard]] bool WriteBMP(const char* path) const;

    /// Starts again with another size and format, all bytes 0.
    void Create(int width, int height, int format);

    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }
    void GetSize(int& width, int& height) const;
    int GetFormat() const { return m_format; }
    int GetBytesPerPixel() const;

    const unsigned char* GetPixels() const { return m_bytes.data(); }
    /// Ask again before each change: that is how supports learn that their copy is out of date.
    unsigned char* GetPixelsToModify();
    /// `y` counts from the TOP, as in a window. Outside the image, reading gives clear black and writing does nothing.
    QORRgba GetPixel(int x, int y) const;
    void SetPixel(int x, int y, QORRgba colour);
    /// The pixels as they are drawn, bottom row first: the transparent colour has alpha 0.
    std::vector<QORRgba> ToRgba() const;

    void ChangeFormat(int format);
    /// The copies belong to the caller.
    QORPixelImage* Duplicate(int format) const;
    /// Turned counterclockwise by the nearest multiple of 90 degrees.
    QORPixelImage* CreateRotatedImage(int degrees) const;
    /// One bit for each pixel, set where it is dark; top row first, rows padded to whole bytes, the leftmost pixel in
    /// the lowest bit. The caller frees it with `delete[]`. Null for an empty image.
    unsigned char* CreateUncompressedBitmap(int inverted, int highBitFirst) const;

    /// Pixels of the colour 0xRRGGBB are not drawn.
    void SetTransparency(unsigned colour);
    std::optional<unsigned> GetTransparency() const { return m_transparentColour; }

    /// The size of a pixel in model units, where the image scales with the view. 1 at first.
    void SetXPixelSize(float size) { m_xPixelSize = size; }
    void SetYPixelSize(float size) { m_yPixelSize = size; }
    float GetXPixelSize() const { return m_xPixelSize; }
    float GetYPixelSize() const { return m_yPixelSize; }

    /// Images with the same stamp have the same content.
    std::size_t GetStamp() const { return m_stamp; }

private:
    QORRgba Read(std::size_t pixel) const;
    void Write(std::size_t pixel, QORRgba colour);
    void Touch();

    std::vector<unsigned char> m_bytes;
    int m_width = 0;
    int m_height = 0;
    int m_format = QORPixelFormat::Rgba;
    float m_xPixelSize = 1.f;
    float m_yPixelSize = 1.f;
    std::optional<unsigned> m_transparentColour;
    std::size_t m_stamp = 0;
};

/// An image that is meant to be mapped on faces.
class QOR_PLATFORM_API QORTexturePixelImage : public QORPixelImage {
    QOR_DECLARE_CLASS(QORTexturePixelImage)

public:
    using QORPixelImage::QORPixelImage;
};

/// As `QORPixelImage::CreateFromFile`, for one kind of file.
QOR_PLATFORM_API QORPixelImage* ReadBMPPixelImage(const char* path, int readOnly);
QOR_PLATFORM_API QORPixelImage* ReadRGBPixelImage(const char* path, int readOnly);

/// The full path of an image, looked for along `QORGraphicPath` and then in our own resources. Empty when not found.
QOR_PLATFORM_API std::string QORGetImagePathName(const char* fileName);
