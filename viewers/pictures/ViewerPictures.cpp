/*
 * Draws a viewpoint into an RGBA image away from the window, and builds on that to picture a
 * single 3D or 2D rep against the viewer's background. Each picture uses its own support and its
 * own copy of the viewpoint, so the viewer is only read; in 3D its lights are copied in too. The
 * image leaves as a bare pointer that the caller must release. The remaining code copies one
 * viewer's look to another and looks after the hidden generator viewer.
 */
#include "viewers/pictures/ViewerPictures.h"

#include <utility>

#include "qor/scene/QOR2DRep.h"
#include "qor/scene/QOR2DViewpoint.h"
#include "qor/scene/QOR3DLightSourceRep.h"
#include "qor/scene/QOR3DViewpoint.h"
#include "qor/scene/QORPixelImage.h"
#include "qor/viewers/QORViewer.h"
#include "viewers/pictures/OffScreen.h"

namespace {

void TakeBackground(const QORViewer& viewer, QORSupport& support) {
    float red = 0, green = 0, blue = 0;
    viewer.GetBackgroundColor(&red, &green, &blue);
    support.SetBackgroundColor(red, green, blue);
}

}  // namespace

QORRef<QORPixelImage> qor::DrawOffScreen(QORSupport& support, QORViewpoint& viewpoint) {
    auto image = QORMake<QORPixelImage>(support.GetWidth(), support.GetHeight(), QORPixelFormat::Rgba);
    support.AddViewpoint(&viewpoint, QORSupport::InFront);
    const auto picture = QORAdopt(createSupport(support, *image));
    if (picture)
        picture->Draw();
    // The support only borrows the viewpoint, which the callers here keep on their stack, so it is
    // taken out again even when no off-screen support could be made.
    support.RemoveViewpoint(&viewpoint);
    return picture ? image : nullptr;
}

// A missing light gives null in its place. The copies belong to the caller: PictureWithRep
// destroys them after drawing, while CopyAppearance hands them to the other viewer.
std::array<QOR3DLightSourceRep*, 2> qor::CopyLights(const QORViewer& viewer) {
    const QOR3DLightSourceRep *first = nullptr, *second = nullptr;
    viewer.GetLightSourceReps(first, second);
    return {first ? new QOR3DLightSourceRep(*first) : nullptr, second ? new QOR3DLightSourceRep(*second) : nullptr};
}

void qor::CopyAppearance(const QORViewer& from, QORViewer& to) {
    // The modes already on in `to` go off first; otherwise they would stay on beside those of
    // `from`.
    to.SetViewMode(to.GetSupport().GetViewMode(), 0);
    to.SetViewMode(from.GetSupport().GetViewMode(), 1);

    float red = 0, green = 0, blue = 0;
    from.GetBackgroundColor(&red, &green, &blue);
    to.SetBackgroundColor(red, green, blue);
    from.GetGlobalAmbientLight(&red, &green, &blue);
    to.SetGlobalAmbientLight(red, green, blue);
    const auto [first, second] = CopyLights(from);
    to.SetLightSourceReps(first, second);
}

namespace qor {

QORPixelImage* ViewerPictures::PictureWithRep(const QOR3DViewpoint& viewpoint, QOR3DRep& rep, int width,
                                              int height) const {
    if (width < 1 || height < 1)
        return nullptr;
    QOR3DViewpoint camera(viewpoint);
    camera.AddRep(&rep);
    const auto lights = CopyLights(m_viewer);
    for (QORRep* light : lights)
        camera.AddRep(light);

    QORSupport support(width, height);
    TakeBackground(m_viewer, support);
    support.SetViewMode(QORViewMode::Material, 1);
    QORPixelImage* image = DrawOffScreen(support, camera).Detach();

    for (QORRep* light : lights)
        if (light)
            light->Destroy();
    return image;
}

QORPixelImage* ViewerPictures::PictureWithRep(const QOR2DViewpoint& viewpoint, QOR2DRep& rep, int width,
                                              int height) const {
    if (width < 1 || height < 1)
        return nullptr;
    QORSupport support(width, height);
    TakeBackground(m_viewer, support);
    QOR2DViewpoint camera(viewpoint);
    camera.AddRep(&rep);
    return DrawOffScreen(support, camera).Detach();
}

void ViewerPictures::SetGenerator(QORViewer* generator) {
    // The new generator is stored before the deletion of the old one is asked for. Passing the
    // present generator again keeps it and only repeats the settings below; null leaves none.
    if (generator != m_generator.Get())
        QORCommandDeletion(std::exchange(m_generator, generator).Get());
    if (!generator)
        return;
    float red = 0, green = 0, blue = 0;
    m_viewer.GetBackgroundColor(&red, &green, &blue);
    generator->SetGraduatedBackground(0);
    generator->SetBackgroundColor(red, green, blue);
    generator->SetVisibility(QORDlgHidden);
    generator->SetViewMode(QORViewMode::Material, 1);
}

QORViewer* ViewerPictures::GetGenerator() const {
    return m_generator.Get();
}

}  // namespace qor
