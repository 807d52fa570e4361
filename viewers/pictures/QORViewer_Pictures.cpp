/*
 * Forwards the viewer's picture requests to m_pictures, checking the pointers that are passed on
 * as references.
 */
#include "qor/scene/QOR3DViewpoint.h"
#include "qor/viewers/QORViewer.h"
#include "viewers/pictures/ViewerPictures.h"

// The viewer's pictures are made by its ViewerPictures; these hand the work on.

QORPixelImage* QORViewer::CreatePictureWithRep(QOR3DViewpoint* viewpoint, QOR3DRep* rep, int width, int height) {
    // A missing viewpoint or rep gives null without reaching m_pictures; width and height are
    // passed on unchecked.
    return viewpoint && rep ? m_pictures->PictureWithRep(*viewpoint, *rep, width, height) : nullptr;
}

QORPixelImage* QORViewer::CreatePictureWithRep(QOR2DViewpoint* viewpoint, QOR2DRep* rep, int width, int height) {
    return viewpoint && rep ? m_pictures->PictureWithRep(*viewpoint, *rep, width, height) : nullptr;
}

void QORViewer::ComputeShadowMap(QORTexturePixelImage* map, QORMathTransformation* transformation,
                                 QOR3DViewpoint* viewpoint, QOR3DBagRep* bag, QOR3DLightSourceRep* light, int bounds,
                                 unsigned char red, unsigned char green, unsigned char blue, unsigned char transparency,
                                 int blurRadius) {
    // The viewpoint's own bag takes precedence, and the bag argument counts only without a
    // viewpoint. If the viewpoint has no bag, nothing is computed, even when a bag was passed. The
    // viewpoint itself may be null and is handed on as a pointer.
    QOR3DBagRep* scene = viewpoint ? viewpoint->GetBag() : bag;
    if (map && transformation && light && scene)
        m_pictures->ComputeShadowMap(*map, *transformation, viewpoint, *scene, *light,
                                     {bounds, red, green, blue, transparency, blurRadius});
}

void QORViewer::SetPictureGenerator(QORViewer* generator) {
    m_pictures->SetGenerator(generator);
}

QORViewer* QORViewer::GetPictureGenerator() const {
    return m_pictures->GetGenerator();
}
