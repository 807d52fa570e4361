/*
 * Makes a second viewer, inside a dialog that is not shown here, that looks like a given one and
 * shows the same contents. DuplicateViewer picks the class of the copy, transfers the look, then
 * the main viewpoint and last the other viewpoints. Viewpoints are copied or cloned, but their
 * bags of reps are shared with the source.
 */
#include "qor/commands/QORApplication.h"
#include "qor/contract/QORI3DMultiViewpointViewer.h"
#include "qor/dialogs/QORDlgDialog.h"
#include "qor/scene/QOR2DViewpoint.h"
#include "qor/scene/QOR3DViewpoint.h"
#include "qor/scene/QORRep.h"
#include "qor/viewers/QOR2DViewer.h"
#include "qor/viewers/QOR3DViewer.h"
#include "qor/viewers/QORNavigation3DViewer.h"
#include "viewers/pictures/OffScreen.h"

namespace {

template <class Viewer>
QORViewer* MakeHidden(const QORViewer& source) {
    auto* dialog = new QORDlgDialog(QORApplication::MainApplication(), "fictifDialog");
    const QORSupport& support = source.GetSupport();
    return dialog->Add<Viewer>("fictifViewer", QORDlgFrameUntitled, support.GetWidth(), support.GetHeight(), 0);
}

/// Null for a viewer that can be split but is of a class that is not known here.
QORViewer* MakeHidden3D(const QORViewer& source) {
    // The class is compared exactly, so a class derived from QORNavigation3DViewer does not match
    // and goes on to the test below.
    if (source.GetMetaObject() == QORNavigation3DViewer::MetaObject())
        return MakeHidden<QORNavigation3DViewer>(source);
    return Query<QORI3DMultiViewpointViewer>(source) ? nullptr : MakeHidden<QOR3DViewer>(source);
}

void CopyLook(const QORViewer& source, QORViewer& copy) {
    float red = 0, green = 0, blue = 0;
    source.GetBackgroundColor(&red, &green, &blue);
    copy.SetBackgroundColor(red, green, blue);
    copy.SetGraduatedBackground(source.IsBackgroundGraduated());
    copy.GetSupport().CopyDisplayState(source.GetSupport());

    if (source.GetTexture())
        copy.SetTexture(source.GetTexture());
    copy.SetStaticQuality(source.GetStaticQuality());
    copy.SetDynamicQuality(source.GetDynamicQuality());
    copy.SetOcclusionMode(source.GetOcclusionMode());
    int stereoMode = 0;
    float eyeDistance = 0;
    source.GetStereoMode(stereoMode, eyeDistance);
    copy.SetStereoMode(stereoMode, eyeDistance);

    // The copy receives new light reps and not those of the source.
    const auto [first, second] = qor::CopyLights(source);
    copy.SetLightSourceReps(first, second);
}

/// The bags are shared, so the copy goes on showing whatever the source shows.
void ShareContents(const QORViewpoint& source, QORViewpoint& copy) {
    copy.AddRep(source.GetBag());
    copy.AddFurtiveRep(source.GetFurtiveBag());
    copy.SetZoomBounds(source.GetMinimumZoomBound(), source.GetMaximumZoomBound());
    QORPixelRect area;
    source.GetGLViewport(area.x, area.y, area.width, area.height);
    // An empty area is not passed on, so the copy then keeps the viewport it has.
    if (!area.IsEmpty())
        copy.SetGLViewport(area.x, area.y, area.width, area.height);
}

// A template, so that the assignment is that of the concrete viewpoint class; through a
// QORViewpoint reference the base class's operator would be chosen. It comes first, so that it
// cannot overwrite what is set after it.
template <class Viewpoint>
void CopyMainViewpoint(const Viewpoint& source, Viewpoint& copy) {
    copy = source;
    copy.SetShowSpace(source.IsShowSpace());
    ShareContents(source, copy);
}

void CopyOtherViewpoints(const QORViewer& source, const QORViewpoint& main, QORViewer& copy) {
    const int viewersOwn = QORViewpoint::ConvertPriority(QORViewpoint::ViewerLayer);
    for (const QORViewpoint* viewpoint : source.GetSupport().GetViewpoints()) {
        // The main viewpoint has been copied already, and those with the viewer layer's priority
        // are left out of the copy.
        if (viewpoint == &main || viewpoint->GetPriority() == viewersOwn)
            continue;
        const auto clone = QORAdopt(viewpoint->Clone());
        ShareContents(*viewpoint, *clone);
        // A viewpoint that has lights gets those of the copy's main viewpoint, not the source's.
        // The main viewpoint therefore has to be ready before this function runs.
        if (!viewpoint->GetLightBag()->GetChildren()->IsEmpty())
            for (QORRep* light : *copy.GetMain3DViewpoint().GetLightBag()->GetChildren())
                clone->AddRep(light);
        copy.AddViewpoint(clone.Get(), QORSupport::InFront);
    }
}

}  // namespace

QORViewer* DuplicateViewer(QORViewer* viewer) {
    if (!viewer)
        return nullptr;
    const bool is3D = viewer->IsAKindOf(QOR3DViewer::MetaObject());
    QORViewer* copy = is3D ? MakeHidden3D(*viewer) : MakeHidden<QOR2DViewer>(*viewer);
    // Stops before anything is copied when MakeHidden3D does not support the class; callers have
    // to expect null for this as well as for a null viewer.
    if (!copy)
        return nullptr;
    CopyLook(*viewer, *copy);
    if (is3D) {
        CopyMainViewpoint(viewer->GetMain3DViewpoint(), copy->GetMain3DViewpoint());
        CopyOtherViewpoints(*viewer, viewer->GetMain3DViewpoint(), *copy);
    } else {
        CopyMainViewpoint(viewer->GetMain2DViewpoint(), copy->GetMain2DViewpoint());
        CopyOtherViewpoints(*viewer, viewer->GetMain2DViewpoint(), *copy);
    }
    return copy;
}
