#pragma once

#include <array>

#include "qor/maths/QOR4x4Matrix.h"
#include "qor/scene/QORGraphicAttributeSet.h"
#include "qor/scene/QORRgba.h"

class QOR3DBagRep;
class QOR3DFaceGP;
class QORRep;
class QORSurfacicRep;

/// Small pieces to build scenes from. The caller owns each result: it hands it to a rep or a bag, or destroys it.
namespace qor::test {

inline constexpr QORRgba kRed{255, 0, 0};
inline constexpr QORRgba kGreen{0, 255, 0};
inline constexpr QORRgba kBlue{0, 0, 255};
inline constexpr QORRgba kWhite{255, 255, 255};
inline constexpr QORRgba kBlack{0, 0, 0};

/// In that true colour; transparent when its alpha is below 255.
QORGraphicAttributeSet Coloured(QORRgba colour);

/// A cube of twelve triangles around the origin.
QOR3DFaceGP* NewBoxFace(float side = 1);
/// A smooth ball around the origin.
QOR3DFaceGP* NewBallFace(float radius = 1);

/// A closed body of that face, in the rep's own colour.
QORSurfacicRep* NewBody(QOR3DFaceGP* face, QORRgba colour);
/// A cube around the origin, in the rep's own colour.
QORSurfacicRep* NewBox(QORRgba colour, float side = 1);
/// Likewise, with its twelve edges.
QORSurfacicRep* NewBoxWithEdges(QORRgba colour, QORRgba edgeColour, float side = 1);
QORSurfacicRep* NewBall(QORRgba colour, float radius = 1);
/// A cube whose sides are faces of their own, in those colours: +x, +y, +z, then -x, -y, -z.
QORSurfacicRep* NewBoxOfSides(const std::array<QORRgba, 6>& colours, float side = 1);

/// A bag that holds `child` under that matrix, or moved by that vector.
QOR3DBagRep* Placed(QORRep* child, const QOR4x4Matrix& matrix);
QOR3DBagRep* Moved(QORRep* child, const QORMathVectorf& by);

}  // namespace qor::test
