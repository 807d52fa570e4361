#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "qor/maths/QORMathVectorf.h"

class QORGraphicPrimitive;
struct QORTessellation;

namespace qor::gl {

/// Gives the triangles flat normals if they have none, and turns each so that its front is the side of its normals.
void PrepareForLighting(QORTessellation& shape);

/// Whether each triangle has one normal at all its corners, so that directional lights shade it evenly.
bool IsFaceted(const QORTessellation& shape);

/// Whether the triangles enclose a volume with their fronts outside, so that from outside no back can be seen.
bool IsClosed(const QORTessellation& shape);
/// As `IsClosed` of one shape made of the triangles of all the primitives, each turned as for lighting.
bool AreClosedTogether(std::span<const QORGraphicPrimitive* const> primitives);

struct Facet {
    std::array<std::uint32_t, 3> corners;
    QORMathVectorf front;
};

std::vector<Facet> ListFacets(const QORTessellation& shape);

}  // namespace qor::gl
