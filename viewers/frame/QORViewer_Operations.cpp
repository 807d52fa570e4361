/*
 * Adds the viewer's own conditions to three display operations before m_viz carries them out.
 */
#include "qor/commands/QORInteractiveApplication.h"
#include "qor/contract/QORI3DMultiViewpointViewer.h"
#include "qor/scene/QORSceneSettings.h"
#include "qor/viewers/QORViewer.h"

void QORViewer::SetBackgroundColor(float red, float green, float blue, int save) {
    m_viz->SetBackgroundColor(red, green, blue, save);
    Publish(VIEWER_BACKGROUND_CHANGED());
}

void QORViewer::SetGraduatedBackground(int mode) {
    constexpr int kNeededLook = QORInteractiveApplication::FullLook;
    // The mode falls back to 0 only when both looks are below the needed one; either of them
    // reaching it is enough.
    m_viz->SetGraduatedBackground(Z6LookLevel() < kNeededLook && GetDialogLook() < kNeededLook ? 0 : mode);
}

void QORViewer::ActivateScalePlane(int on, float scale, float width, float height, int show, float lineWidth,
                                   float lineHeight) {
    // In multi-viewpoint mode the request becomes a switch-off that is still passed on.
    if (const auto layout = Query<QORI3DMultiViewpointViewer>(this); layout && layout->IsMultiViewpointMode())
        on = 0;
    m_viz->ActivateScalePlane(on, scale, width, height, show, lineWidth, lineHeight);
}
