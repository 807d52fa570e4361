/*
 * Decodes images that store each channel as a plane of its own, one row after another, and
 * interleaves them into the pixels of a QORPixelImage. DecodeRgb checks the header and the room
 * for rows or tables, then has ReadRow fetch each row, either copied straight or expanded by
 * ExpandRuns. A damaged run is noticed only after the image was created, so on failure the image
 * may be half filled and must be dropped.
 */
#include <algorithm>
#include <vector>

#include "platform/scene/images/ImageFormats.h"
#include "qor/scene/QORPixelImage.h"

namespace qor {
namespace {

constexpr std::size_t kHeaderSize = 512;
constexpr std::uint32_t kMagic = 474;
/// Rows may share their runs, so the length of a coded file does not bound its pixels.
constexpr std::size_t kMaxCodedBytes = std::size_t(1) << 26;

// The first byte weighs most: 01 DA in hexadecimal gives 474.
std::uint32_t BigEndian(Bytes file, std::size_t offset, int size) {
    std::uint32_t value = 0;
    for (int i = 0; i < size; ++i)
        value = value << 8 | file[offset + i];
    return value;
}

/// A run starts with its length; the top bit says that as many bytes follow, rather than one to be repeated.
bool ExpandRuns(Bytes runs, std::span<unsigned char> row) {
    while (!row.empty()) {
        if (runs.empty())
            return false;
        const bool literal = runs[0] & 0x80;
        const std::size_t length = runs[0] & 0x7F;
        const std::size_t stored = literal ? length : 1;
        // A length of zero would add nothing to the row, and a run may not reach past its end.
        // Bytes left over once the row is full are ignored.
        if (length == 0 || length > row.size() || !Holds(runs, 1, stored))
            return false;
        // The bytes 03 07 give 7 7 7, while 82 05 06 give 5 6 (hexadecimal).
        for (std::size_t i = 0; i < length; ++i)
            row[i] = runs[literal ? 1 + i : 1];
        row = row.subspan(length);
        runs = runs.subspan(1 + stored);
    }
    return true;
}

/// `index` counts the rows of all channels, one channel after the other.
bool ReadRow(Bytes file, bool coded, std::size_t index, std::size_t rowCount, std::span<unsigned char> row) {
    if (!coded) {
        // The range is not checked here; DecodeRgb has made sure that all plain rows lie within
        // the file.
        std::ranges::copy(file.subspan(kHeaderSize + index * row.size(), row.size()), row.begin());
        return true;
    }
    const std::uint32_t start = BigEndian(file, kHeaderSize + 4 * index, 4);
    // The table of lengths follows that of all starts. With 2 rows and 3 channels, the starts take
    // 24 bytes from 512 on and the lengths begin at 536.
    const std::uint32_t length = BigEndian(file, kHeaderSize + 4 * (rowCount + index), 4);
    return Holds(file, start, length) && ExpandRuns(file.subspan(start, length), row);
}

}  // namespace

bool DecodeRgb(Bytes file, QORPixelImage& image) {
    if (!Holds(file, 0, kHeaderSize) || BigEndian(file, 0, 2) != kMagic || file[2] > 1 || file[3] != 1)
        return false;
    const bool coded = file[2] == 1;
    const std::uint32_t dimensions = BigEndian(file, 4, 2);
    const std::size_t width = BigEndian(file, 6, 2);
    // Sizes beyond the stated number of dimensions are not read but count as 1.
    const std::size_t height = dimensions < 2 ? 1 : BigEndian(file, 8, 2);
    const std::size_t channels = dimensions < 3 ? 1 : BigEndian(file, 10, 2);
    const std::size_t rowCount = height * channels;
    if (width == 0 || rowCount == 0 || channels > 4 || std::max(width, height) > QORPixelImage::kMaxSide)
        return false;
    // A coded file needs 8 bytes for each row here, a start and a length; a plain one needs the
    // row itself.
    if (!Holds(file, kHeaderSize, rowCount * (coded ? 8 : width)) || (coded && rowCount * width > kMaxCodedBytes))
        return false;

    // Relies on the codes for Grey, GreyAlpha, Rgb and Rgba following one another in this order.
    image.Create(int(width), int(height), QORPixelFormat::Grey + int(channels) - 1);
    unsigned char* pixels = image.GetPixelsToModify();
    std::vector<unsigned char> row(width);
    for (std::size_t index = 0; index < rowCount; ++index) {
        if (!ReadRow(file, coded, index, rowCount, row))
            return false;
        for (std::size_t x = 0; x < width; ++x)
            pixels[(index % height * width + x) * channels + index / height] = row[x];
    }
    return true;
}

}  // namespace qor
