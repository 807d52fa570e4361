#pragma once

#include <bit>
#include <cstdint>
#include <string_view>

// The layout of an MBX buffer. Numbers are little-endian: `byte`, and `word`, `int` and `float` of 32 bits. `T[]` is a
// word that counts, then that many T; `T?` is a byte, then a T unless that is 0. Floats outside arrays are finite.
//
//   buffer     "QMBX", word length of it all, int version, int setting, [float sag, from version 1101220], rep
//   rep        byte RepKind, then for Known: word number of a rep that has ENDED earlier, counted from 0
//                                 otherwise: look, word identifier, int naming context, word layer, and for
//                Bag      (16 floats)?, rep[]
//                LodBag   (16 floats)?, (rep, float sag or -1)[]
//                Custom   (primitive, look)[]
//                Body     float sag, (face, look?)[], edge[], look? of the edges, (int type, primitive, look?)[],
//                         (face, look?, float sag)[]
//   primitive  byte PrimitiveKind, word identifier, then for
//                faces    float[] vertices, normals, texture coordinates, colours;
//                         int[] triangles, strips, strip lengths, fans, fan lengths
//                others   int join or symbol, float[] points
//   look       word RGBA, word inheritance, bytes: colour, thickness, line type, type, priority, LookFlag bits
namespace qor::mbx {

static_assert(std::endian::native == std::endian::little);

inline constexpr std::string_view kMagic = "QMBX";
/// Drawing and destroying recurse as deep as the scene.
inline constexpr int kMaxDepth = 256;
/// Of one body or one bag, where each level that is added is compared with the others.
inline constexpr int kMaxLevels = 256;

enum class RepKind : std::uint8_t { Known, Bag, LodBag, Custom, Body };
enum class PrimitiveKind : std::uint8_t { Face, PlanarFace, Edge, Line, Polyline, Marker };

enum LookFlag : std::uint8_t {
    kHidden = 1,
    kShowFree = 2,
    kUnpickable = 4,
    kLowlight = 8,
    kTransparent = 16,
    kFixedThickness = 32,
};

/// Ends a reading or a writing that cannot succeed. It never leaves the library.
struct Refusal {};

inline void Require(bool condition) {
    if (!condition)
        throw Refusal();
}

}  // namespace qor::mbx
