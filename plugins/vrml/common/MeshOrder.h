#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "qor/scene/QORGraphicPrimitive.h"

namespace qor::vrml {

/// Puts `part` after what `whole` holds, its indices moved on by the vertices before it.
void Append(QORTessellation& whole, const QORTessellation& part);

/// Makes each normal one that reads back the same: see `Steady`.
void MakeSteady(std::vector<float>& normals);

/// Readers make strips and fans of their own, in an order of their own. With its vertices in the order of what they
/// hold and its triangles in the order of their corners, a mesh reads back as it was written. Equal vertices become
/// one, and triangles with two corners in one place go, as readers drop them. `pieces` gives the number of triangles
/// of each of the faces that make up the mesh, in order: readers group triangles into faces in the order in which they
/// come, so each face keeps its place and only its own triangles are ordered. None means one face. Answers the number
/// of triangles that each piece keeps.
std::vector<std::size_t> PutInOrder(QORTessellation& shape, std::span<const std::size_t> pieces = {});

/// A reader takes a run of triangles for a flat face by its first, and closes it before the first that is out of its
/// plane once more than a few lie in it; it takes a run that starts otherwise, or that meets such a triangle sooner,
/// for one face whatever follows. So where the last face of the mesh, of `size` triangles, would read back cut in two,
/// the first triangle out of the plane of its first is moved up to follow that one.
void KeepLastFaceWhole(QORTessellation& shape, std::size_t size);

/// Whether a reader makes a face of each of the pieces of the mesh, as `PutInOrder` answers them, and no other. One
/// that it would work out normals for, or paint by its vertices, is taken to read back so.
bool ReadsBackAs(const QORTessellation& shape, std::span<const std::size_t> pieces);

}  // namespace qor::vrml
