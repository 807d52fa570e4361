#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

class QORPixelImage;

namespace qor {

using Bytes = std::span<const unsigned char>;

/// Whether `size` bytes from `offset` on lie within `file`.
inline bool Holds(Bytes file, std::uint64_t offset, std::uint64_t size) {
    return offset <= file.size() && size <= file.size() - offset;
}

// The decoders answer false for anything but a whole, sound file of their kind. They make room for the pixels only
// when the file is long enough to hold them.

/// Uncompressed, with 1, 4, 8, 24 or 32 bits for each pixel.
bool DecodeBmp(Bytes file, QORPixelImage& image);
/// Plain or run-length coded, with one to four channels of one byte.
bool DecodeRgb(Bytes file, QORPixelImage& image);

std::string EncodeBmp(const QORPixelImage& image);

}  // namespace qor
