#pragma once

#include "qor/system/QORRef.h"

class QOR2DRep;
class QOR2DViewpoint;
class QOR3DBagRep;
class QOR3DLightSourceRep;
class QOR3DRep;
class QOR3DViewpoint;
class QORMathTransformation;
class QORPixelImage;
class QORTexturePixelImage;
class QORViewer;

namespace qor {

/// What a shadow map looks like: the bounds of the scene that it covers, and the colour of the shadow.
struct ShadowLook {
    int bounds = 0;  ///< A QORViewer::ShadowBounds.
    unsigned char red = 0;
    unsigned char green = 0;
    unsigned char blue = 0;
    unsigned char transparency = 0;
    int blurRadius = 0;
};

/// The pictures that a viewer makes beside its own frames, with its background and lights: of one rep alone and of
/// the shadow that a light casts; and the hidden viewer that it may keep for making pictures.
class ViewerPictures {
public:
    /// `viewer` owns the pictures and outlives them.
    explicit ViewerPictures(QORViewer& viewer) : m_viewer(viewer) {}
    ViewerPictures(const ViewerPictures&) = delete;
    ViewerPictures& operator=(const ViewerPictures&) = delete;

    /// The caller releases the image; null for an impossible size.
    QORPixelImage* PictureWithRep(const QOR3DViewpoint& viewpoint, QOR3DRep& rep, int width, int height) const;
    QORPixelImage* PictureWithRep(const QOR2DViewpoint& viewpoint, QOR2DRep& rep, int width, int height) const;

    /// Draws `scene`, as `light` sees it, into `map`; `viewpoint`, when there is one, gives the camera to start from.
    /// Nothing changes for a map that is not square.
    void ComputeShadowMap(QORTexturePixelImage& map, QORMathTransformation& transformation,
                          const QOR3DViewpoint* viewpoint, QOR3DBagRep& scene, const QOR3DLightSourceRep& light,
                          const ShadowLook& look) const;

    /// Deletes the former generator; the new one is hidden and takes the viewer's background.
    void SetGenerator(QORViewer* generator);
    QORViewer* GetGenerator() const;

private:
    QORViewer& m_viewer;
    QORWeak<QORViewer> m_generator;
};

}  // namespace qor
