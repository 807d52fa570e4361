#pragma once

#include <map>
#include <span>
#include <vector>

#include "plugins/vrml/common/Solids.h"

class QOR3DBagRep;
class QOR3DRep;

namespace qor::vrml {

/// A rep, or nothing, and what a frame has to go through to show it.
struct Piece {
    QOR3DRep* rep = nullptr;
    std::size_t instances = 0;
    std::size_t triangles = 0;
};

/// Makes the reps of one file. A piece may be put into any number of others. Throws `Error` when that makes more of a
/// scene than a file of that size may show.
class Assembler {
public:
    /// `scale` turns the file's unit into millimetres.
    Assembler(std::size_t fileSize, float scale);
    /// Destroys every rep that is not part of a finished scene.
    ~Assembler();

    /// The opacity of `color` also holds for elements that have colours of their own.
    Piece MakeShape(const Geometry& geometry, QORRgba color);
    Piece MakeSolid(const Solid& solid, const QORMathVectorf& halfSize, QORRgba color);
    /// A single piece that is not moved stands for itself.
    Piece MakeGroup(std::span<const Piece> pieces, const QOR4x4Matrix& matrix = {});
    /// Each level after the first serves from the matching distance on.
    Piece MakeLevels(std::span<const Piece> levels, Numbers distances);

    /// The caller owns the result.
    QOR3DRep* Finish(const Piece& scene);

    Budget budget;
    Mesher mesher;

private:
    template <class Rep>
    Rep* New();
    QOR3DRep* Join(Piece& whole, const Piece& part);

    std::vector<QORWeak<QOR3DRep>> m_reps;
    std::map<Solid, Geometry> m_solids;
    std::size_t m_mostInstances, m_mostTriangles;
    float m_scale;
};

}  // namespace qor::vrml
