#pragma once

#include <vector>

#include "qor/maths/QOR4x4Matrix.h"
#include "qor/scene/QORSupport.h"

class QOR3DLightSourceRep;

namespace qor::gl {

/// A light in eye space.
struct Light {
    Light(const QOR3DLightSourceRep& source, const QOR4x4Matrix& toWorld, const QORProjection& projection);

    QORMathVectorf towards;
    QORMathPointf position;
    bool isPlaced;
    float coneCosine;  ///< Below -1 when it shines all round.
    QORMathVectorf ambient;
    QORMathVectorf diffuse;
    QORMathVectorf specular;
};

/// One viewpoint as one frame sees it.
struct View {
    static constexpr std::size_t kMaxLights = 8;

    View(const QORSupport& support, QORViewpoint& viewpoint);

    const QORSupport& support;
    const QORDisplayState& state;
    QORViewpoint& viewpoint;
    QORProjection projection;
    bool is3D;

    bool showsModel;
    std::vector<QORHalfSpace> cuttingPlanes;
    std::vector<Light> lights;
};

}  // namespace qor::gl
