/*
 * Reads and writes BMP images. DecodeBmp checks the size before it builds a Header, then checks
 * depth, sides, pixel range and palette, and only then creates the image, so a refused file leaves
 * the image untouched. PixelOfRow turns the packed bits of a row into colours, through the palette
 * if there is one. EncodeBmp writes 24-bit rows without a palette, so alpha is lost.
 */
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "platform/scene/images/ImageFormats.h"
#include "qor/scene/QORPixelImage.h"

namespace qor {
namespace {

constexpr std::uint32_t kFileHeaderSize = 14;
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint32_t kUncompressed = 0;
constexpr std::uint32_t kBitFields = 3;

// Works down from the last byte, which weighs most: 36 00 00 00 in hexadecimal gives 54. The
// caller must have checked that the bytes are there, and `size` must not exceed 4.
std::uint32_t LittleEndian(Bytes file, std::size_t offset, int size) {
    std::uint32_t value = 0;
    while (size-- > 0)
        value = value << 8 | file[offset + size];
    return value;
}

std::size_t RowSize(std::size_t width, unsigned bits) {
    // Rows are padded to whole groups of four bytes. Three pixels of 24 bits take 72 bits: (72 +
    // 31) / 32 is 3 groups, or 12 bytes, of which 9 hold pixels.
    return (width * bits + 31) / 32 * 4;
}

// Needs a file of at least 54 bytes, because the constructor reads fixed offsets unchecked.
struct Header {
    explicit Header(Bytes file)
        : pixelsAt(LittleEndian(file, 10, 4)),
          paletteAt(std::uint64_t(kFileHeaderSize) + LittleEndian(file, 14, 4)),
          width(std::int32_t(LittleEndian(file, 18, 4))),
          signedHeight(std::int32_t(LittleEndian(file, 22, 4))),
          bits(LittleEndian(file, 28, 2)),
          compression(LittleEndian(file, 30, 4)),
          paletteSize(LittleEndian(file, 46, 4)) {}

    std::uint32_t pixelsAt;
    // Has 64 bits so that a huge header size in the file cannot wrap the sum round to a small
    // offset.
    std::uint64_t paletteAt;
    std::int64_t width;
    // Kept in 64 bits so that the lowest 32-bit value still has an absolute value.
    std::int64_t signedHeight;  ///< Negative when the top row comes first.
    unsigned bits;
    std::uint32_t compression;
    std::uint32_t paletteSize;
};

/// Bit fields are taken only where they say what a plain file implies: blue, green, red.
bool HasPlainPixels(Bytes file, const Header& header) {
    constexpr std::size_t kMasksAt = kFileHeaderSize + kInfoHeaderSize;
    if (header.compression == kBitFields) {
        return header.bits == 32 && Holds(file, kMasksAt, 12) && LittleEndian(file, kMasksAt, 4) == 0xFF0000 &&
               LittleEndian(file, kMasksAt + 4, 4) == 0xFF00 && LittleEndian(file, kMasksAt + 8, 4) == 0xFF;
    }
    constexpr unsigned kDepths[] = {1, 4, 8, 24, 32};
    return header.compression == kUncompressed && std::ranges::count(kDepths, header.bits) > 0;
}

QORRgba FromBgr(const unsigned char* bytes) {
    return {bytes[2], bytes[1], bytes[0]};
}

/// Entries that the file lacks are black.
bool ReadPalette(Bytes file, const Header& header, std::vector<QORRgba>& palette) {
    // Deeper pixels hold their colour themselves. The palette stays empty, which is how PixelOfRow
    // tells the two kinds apart.
    if (header.bits > 8)
        return true;
    palette.resize(std::size_t(1) << header.bits);
    // A stored size of zero means a full palette, such as 16 entries for 4 bits.
    const std::size_t stored = header.paletteSize == 0 ? palette.size() : header.paletteSize;
    if (stored > palette.size() || !Holds(file, header.paletteAt, stored * 4))
        return false;
    for (std::size_t i = 0; i < stored; ++i)
        palette[i] = FromBgr(&file[header.paletteAt + i * 4]);
    return true;
}

QORRgba PixelOfRow(const unsigned char* row, std::size_t x, unsigned bits, const std::vector<QORRgba>& palette) {
    const unsigned char* bytes = row + x * bits / 8;
    if (palette.empty())
        return FromBgr(bytes);
    // The leftmost pixel sits in the highest bits. With 4 bits, x = 0 shifts by 4 and x = 1 by 0;
    // the mask of 15 then drops the neighbour.
    return palette[*bytes >> (8 - bits - x * bits % 8) & (palette.size() - 1)];
}

void Append(std::string& file, std::uint32_t value, int size) {
    for (; size > 0; --size, value >>= 8)
        file.push_back(char(value));
}

}  // namespace

bool DecodeBmp(Bytes file, QORPixelImage& image) {
    if (!Holds(file, 0, kFileHeaderSize + kInfoHeaderSize) || file[0] != 'B' || file[1] != 'M')
        return false;
    const Header header(file);
    const std::int64_t height = std::abs(header.signedHeight);
    // A palette offset below 54 means an information header shorter than the 40 bytes that Header
    // has read.
    if (header.paletteAt < kFileHeaderSize + kInfoHeaderSize || !HasPlainPixels(file, header))
        return false;
    if (std::min(header.width, height) < 1 || std::max(header.width, height) > QORPixelImage::kMaxSide)
        return false;
    const std::size_t rowSize = RowSize(header.width, header.bits);
    std::vector<QORRgba> palette;
    if (!Holds(file, header.pixelsAt, rowSize * height) || !ReadPalette(file, header, palette))
        return false;

    image.Create(int(header.width), int(height), QORPixelFormat::Rgb);
    for (int row = 0; row < height; ++row) {
        // Row 0 of the image is the top one, so a file with a positive height is read from the
        // bottom up.
        const int y = header.signedHeight < 0 ? row : int(height) - 1 - row;
        for (int x = 0; x < header.width; ++x)
            image.SetPixel(x, y, PixelOfRow(&file[header.pixelsAt + row * rowSize], x, header.bits, palette));
    }
    return true;
}

std::string EncodeBmp(const QORPixelImage& image) {
    constexpr std::uint32_t kBits = 24;
    constexpr std::uint32_t kPixelsAt = kFileHeaderSize + kInfoHeaderSize;
    const std::size_t rowSize = RowSize(image.GetWidth(), kBits);

    std::string file = "BM";
    Append(file, std::uint32_t(kPixelsAt + rowSize * image.GetHeight()), 4);
    Append(file, 0, 4);
    Append(file, kPixelsAt, 4);
    Append(file, kInfoHeaderSize, 4);
    Append(file, image.GetWidth(), 4);
    Append(file, image.GetHeight(), 4);
    Append(file, 1, 2);  // Planes.
    Append(file, kBits, 2);
    // Fills the header fields not written above with zeros, among them the compression, where zero
    // is kUncompressed.
    file.resize(kPixelsAt);

    for (int y = image.GetHeight() - 1; y >= 0; --y) {
        const std::size_t rowEnd = file.size() + rowSize;
        for (int x = 0; x < image.GetWidth(); ++x) {
            const QORRgba pixel = image.GetPixel(x, y);
            file += {char(pixel.b), char(pixel.g), char(pixel.r)};
        }
        // Adds the zero bytes that pad the row to rowSize.
        file.resize(rowEnd);
    }
    return file;
}

}  // namespace qor
