/*
 * Gathers what one frame needs to know of a viewpoint and its lights. View refers to the support,
 * its state and the viewpoint, which must outlive it, and holds its own projection; its lights
 * start empty.
 */
#include "platform/gl/drawing/View.h"

#include <cmath>

#include "qor/maths/QORMathConstants.h"
#include "qor/scene/QOR3DLightSourceRep.h"
#include "qor/scene/QORViewpoint.h"

namespace qor::gl {
namespace {

QORMathVectorf ToVector(const QOR3DLightSourceRep::Color& colour) {
    return {colour.red, colour.green, colour.blue};
}

}  // namespace

// A coneCosine of -2 lies below every cosine, so no direction falls outside the cone. A spot of 60
// degrees gets 0.5.
Light::Light(const QOR3DLightSourceRep& source, const QOR4x4Matrix& toWorld, const QORProjection& projection)
    : towards(source.GetDirection()),
      position(source.GetPosition()),
      isPlaced(source.GetType() != QOR3DLightSourceRep::Directional),
      coneCosine(source.GetType() == QOR3DLightSourceRep::Spot && source.GetAngle() < 180
                     ? float(std::cos(source.GetAngle() * QORDegreeToRadian))
                     : -2.f),
      ambient(ToVector(source.GetAmbient())),
      diffuse(ToVector(source.GetDiffuse())),
      specular(ToVector(source.GetSpecular())) {
    // Other lights are taken as already being in eye space.
    if (source.GetMode() == QOR3DLightSourceRep::FixedToModel) {
        const QOR4x4Matrix toEye = toWorld * projection.ViewMatrix();
        towards = toEye * towards;
        position = toEye * position;
    }
    // Comes last, since the matrix may change the length.
    towards.Normalize();
}

View::View(const QORSupport& onSupport, QORViewpoint& ofViewpoint)
    : support(onSupport),
      state(support.GetDisplayState()),
      viewpoint(ofViewpoint),
      projection(viewpoint.GetProjection(support)),
      is3D(viewpoint.Is3D()),
      showsModel(viewpoint.ShowsModel()) {
    // Otherwise the list stays empty and nothing is cut.
    if (showsModel)
        cuttingPlanes = support.GetCuttingPlanes();
}

}  // namespace qor::gl
