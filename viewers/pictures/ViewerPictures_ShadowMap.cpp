/*
 * Makes a shadow map by looking at the scene from the light. A sphere around the scene fixes a
 * parallel camera, the scene is drawn as silhouettes into a square image, and the share of covered
 * pixels around each texel becomes the alpha of the shadow there. The mapping from the scene to
 * the texture comes from the same camera and radius as the drawing, so the two must change
 * together. On an early return, or when no silhouettes could be drawn, both the map and the
 * transformation keep their former values.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "qor/maths/QORMathFunctions.h"
#include "qor/maths/QORMathTransformation.h"
#include "qor/scene/QOR3DBagRep.h"
#include "qor/scene/QOR3DBoundingBoxRender.h"
#include "qor/scene/QOR3DLightSourceRep.h"
#include "qor/scene/QOR3DViewpoint.h"
#include "qor/scene/QORPixelImage.h"
#include "qor/viewers/QORViewer.h"
#include "viewers/pictures/OffScreen.h"
#include "viewers/pictures/ViewerPictures.h"

namespace {

QOR3DBoundingSphere SphereAround(QOR3DBagRep& scene, int bounds, const QORSupport& support) {
    if (bounds == QORViewer::BoundedBySphere) {
        scene.ComputeBoundingElement(1);
        return scene.GetBoundingElement();
    }
    if (bounds != QORViewer::BoundedByBox)
        return {};
    // The scene is drawn through a render that yields its box, and the sphere is then built from
    // that box.
    QOR3DBoundingBoxRender render(support);
    scene.Draw(render, 1);
    return QOR3DBoundingSphere(render.GetBoundingBox());
}

// `sight` must have length 1, since the distances below are multiples of it. The up direction is
// Y, except for a light that shines along Y, where it would be parallel to the sight and leave the
// camera's roll undefined; Z replaces it there.
void LookAlong(QOR3DViewpoint& camera, const QORMathVectorf& sight, const QORMathPointf& centre, float radius) {
    const bool alongY = AreDirectionsColinears(sight, QORMathVector(0, 1, 0), 1e-4);
    camera.BeginModification();
    camera.SetProjectionType(QOR3DViewpoint::Parallel);
    camera.ResetProjectionDirection();
    camera.Set(centre - sight * (2 * radius), sight, alongY ? QORMathVectorf(0, 0, 1) : QORMathVectorf(0, 1, 0));
    // The eye stands two radii before the centre, so the sphere lies between one and three radii
    // away, and half a radius is left at either end. With radius 10 the sphere spans depths 10 to
    // 30, between the planes at 5 and 35.
    camera.SetFrustum(-radius, radius, -radius, radius, 0.5f * radius, 3.5f * radius);
    camera.SetBoundedNear(1);
    camera.EndModification(0);
}

/// Takes the square that the camera sees to the unit square.
QORMathTransformation TextureMapping(const QOR3DViewpoint& camera, float radius) {
    // Across the view the camera sees -radius to radius. With radius 10 the scale is 0.05, so -10
    // goes to -0.5 and 10 to 0.5, and the shift by 0.5 then gives 0 and 1.
    const float scale = 1 / (2 * radius);
    const QOR4x4Matrix mapping = camera.GetInverseMatrix() * QOR4x4Matrix::Scaling(scale, scale, scale) *
                                 QOR4x4Matrix::Translation({0.5f, 0.5f, 0});
    return mapping.GetTransformation();
}

/// Black shapes on white, drawn on a support of their own so that the viewer's look and frame are left alone.
QORRef<QORPixelImage> DrawSilhouettes(QOR3DViewpoint& camera, int side) {
    QORSupport support(side, side);
    support.SetViewMode(QORViewMode::All, 0);
    support.SetViewMode(QORViewMode::Shading, 1);
    support.SetBackgroundColor(1, 1, 1);
    support.SetLogicalOperation(QORSupport::Clear);
    return qor::DrawOffScreen(support, camera);
}

/// How many covered pixels lie in any rectangle of a square image, in constant time.
class CoverageSums {
public:
    explicit CoverageSums(const QORPixelImage& image) : m_stride(image.GetWidth() + 1), m_sums(m_stride * m_stride) {
        const unsigned char* pixel = image.GetPixels();
        for (std::size_t row = 1; row < m_stride; ++row) {
            int inRow = 0;
            for (std::size_t column = 1; column < m_stride; ++column, pixel += sizeof(QORRgba)) {
                inRow += pixel[1] == 0 && pixel[2] == 0;
                // Each entry counts the covered pixels in the first `row` rows and first `column`
                // columns. Row 0 and column 0 stay zero, which spares Around a special case at the
                // border.
                m_sums[row * m_stride + column] = m_sums[(row - 1) * m_stride + column] + inRow;
            }
        }
    }

    // Counts the square of side 2 * radius + 1 centred on the pixel, which must lie wholly inside
    // the image. In a 3 by 3 image, row 1, column 1 and radius 1 use sum rows 3 and 0 and columns
    // 3 and 0, hence the whole image.
    int Around(int row, int column, int radius) const {
        const int *below = &m_sums[(row - radius) * m_stride], *above = &m_sums[(row + radius + 1) * m_stride];
        return above[column + radius + 1] - above[column - radius] - below[column + radius + 1] +
               below[column - radius];
    }

private:
    // Must stay declared before m_sums, whose size is computed from it.
    std::size_t m_stride;
    std::vector<int> m_sums;
};

/// Texels nearer to an edge than the blur reaches stay clear.
void PaintShadow(const QORPixelImage& silhouettes, QORRgba shadow, int blurRadius, QORPixelImage& map) {
    const int side = silhouettes.GetWidth();
    const int reach = std::clamp(blurRadius, 0, side);
    const long window = (2L * reach + 1) * (2L * reach + 1);
    const CoverageSums covered(silhouettes);

    map.Create(side, side, QORPixelFormat::Rgba);
    unsigned char* texels = map.GetPixelsToModify();
    for (int row = reach; row < side - reach; ++row) {
        for (int column = reach; column < side - reach; ++column) {
            const long count = covered.Around(row, column, reach);
            QORRgba texel = shadow;
            // The colour is constant and only the alpha fades. With a shadow alpha of 200 and a
            // reach of 1, 3 covered pixels out of 9 give 600 / 9 = 66.
            texel.a = static_cast<std::uint8_t>(count * shadow.a / window);
            if (count > 0 || reach > 0)
                std::memcpy(texels + (std::size_t{1} * row * side + column) * sizeof texel, &texel, sizeof texel);
        }
    }
}

}  // namespace

namespace qor {

void ViewerPictures::ComputeShadowMap(QORTexturePixelImage& map, QORMathTransformation& transformation,
                                      const QOR3DViewpoint* viewpoint, QOR3DBagRep& scene,
                                      const QOR3DLightSourceRep& light, const ShadowLook& look) const {
    if (map.GetWidth() != map.GetHeight() || map.GetWidth() < 1)
        return;
    const QORSupport& support = m_viewer.GetSupport();
    const QOR3DBoundingSphere sphere = SphereAround(scene, look.bounds, support);
    // Fractions are dropped, so 12.7 becomes 12, and anything below 1 becomes 0 and is turned away
    // below.
    const float radius = std::trunc(sphere.GetRadius());
    const QORMathVectorf sight = light.GetType() == QOR3DLightSourceRep::Directional
                                     ? QORMathVectorf(light.GetDirection())
                                     : sphere.GetCenter() - light.GetPosition();
    // A lamp exactly at the centre of the sphere gives no direction to look in, and a zero vector
    // could not be normalized.
    if (radius < 1 || sight.IsZero())
        return;

    QOR3DViewpoint camera(viewpoint ? *viewpoint : m_viewer.GetMain3DViewpoint());
    camera.AddRep(&scene);
    LookAlong(camera, sight.Normalized(), sphere.GetCenter(), radius);

    // Where the support gives no off-screen picture of that size, the map may be no larger than the support.
    int side = map.GetWidth();
    // A map of 1024 on a support of 800 by 600 is halved once, to 512. PaintShadow then creates
    // the map anew at that smaller side.
    if (support.GivePBuffer(side, side) < 0)
        while (side > std::min(support.GetWidth(), support.GetHeight()))
            side /= 2;

    if (const auto silhouettes = DrawSilhouettes(camera, side)) {
        transformation = TextureMapping(camera, radius);
        const QORRgba shadow{look.red, look.green, look.blue, static_cast<std::uint8_t>(255 - look.transparency)};
        PaintShadow(*silhouettes, shadow, look.blurRadius, map);
    }
}

}  // namespace qor
