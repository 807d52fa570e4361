/*
 * Takes the viewer's window into and out of full screen, and keeps its shape in step with the
 * display of a cluster. Entering moves the window into a dialog of its own; leaving moves it back
 * and, on a cluster, applies the rectangle saved on entry. A resize goes through
 * FitWindowToClusterAspect first and reaches the viewer only if the shape needed no correction.
 * Aspects are width over height throughout.
 */
#include <cmath>
#include <optional>
#include <utility>

#include "qor/commands/QORInteractiveApplication.h"
#include "qor/dialogs/QORDlgDialog.h"
#include "qor/dialogs/QORDlgWindows.h"
#include "qor/input/QORMouseDevice.h"
#include "qor/maths/QORMathConstants.h"
#include "qor/panels/QORClusterWarningDlg.h"
#include "qor/scene/QOR3DViewpoint.h"
#include "qor/scene/QORClusterEngine.h"
#include "qor/viewers/QORViewer.h"
#include "qor/vr/QORIVrcInfo.h"

namespace {

constexpr QORDlgStyle kFullScreenDialogStyle = 0x100000 | QORDlgWithoutButtons;

void UpdateDisplay() {
    if (auto* application = QORInteractiveApplication::MainInteractiveApplication())
        application->UpdateDisplay();
}

void SetRect(QORDialog& widget, const QORDlgRect& rect) {
    // SetRectDimensions takes the height before the width, the reverse of the order in QORDlgRect.
    widget.SetRectDimensions(rect.x, rect.y, rect.height, rect.width);
}

/// The part of the screen that a support wants in full screen, when that is not simply all of it.
std::optional<QORDlgRect> FullScreenRectOf(const QORSupport& support) {
    QORDlgRect rect;
    if (!support.GetFullScreenParameter(rect.x, rect.y, rect.width, rect.height))
        return std::nullopt;
    return rect;
}

constexpr float kDefaultAspect = 1.33f;

bool IsDisplay(QORIVrcInfo& configuration, const char* type) {
    QORUnicodeString configured;
    // A display type that cannot be read counts as no match.
    return SUCCEEDED(configuration.GetDisplayType(configured)) && configured == type;
}

/// The width of the configured display over its height.
float DisplayAspectOf(QORIVrcInfo& configuration) {
    // A height of zero gives 1 instead of a division by zero.
    const auto ratio = [](double width, double height) { return static_cast<float>(height == 0 ? 1 : width / height); };
    if (IsDisplay(configuration, QORIVrcInfo::kScreen)) {
        // Upper left, lower left, lower right.
        if (double corners[9]; SUCCEEDED(configuration.GetScreenCorners(corners))) {
            // The nine numbers are three points of three coordinates, so corner 2 starts at
            // corners + 6.
            const auto corner = [&corners](int index) { return QORMathPointf(QORMathPoint(corners + 3 * index)); };
            const QORMathPointf upperLeft = corner(0), lowerLeft = corner(1), lowerRight = corner(2);
            return ratio(lowerLeft.DistanceTo(lowerRight), upperLeft.DistanceTo(lowerLeft));
        }
    } else if (double edges[4];
               IsDisplay(configuration, QORIVrcInfo::kCamera) && SUCCEEDED(configuration.GetCameraWindow(edges))) {
        // Edges of -2, 2, 1.5 and -1.5 give a width of 4 over a height of 3, about 1.33.
        return ratio(edges[1] - edges[0], edges[2] - edges[3]);
    }
    // Reached for another type of display, and when the corners or the camera window cannot be
    // read.
    return kDefaultAspect;
}

}  // namespace

bool QORViewer::IsOnCluster() const {
    const QORClusterEngine* engine = QORClusterEngine::GetClusterEngine();
    return engine && engine->IsClustered(GetSupport());
}

void QORViewer::SetFullScreen(int on) {
    // Entering needs a drawing window; leaving does not, so full screen can still be ended after
    // that window is gone.
    if ((on != 0) == (m_viz->IsFullScreen() != 0) || (on && !m_drawingWindow))
        return;
    on ? EnterFullScreen() : LeaveFullScreen();
    UpdateDisplay();
}

void QORViewer::EnterFullScreen() {
    Add<QORClusterWarningDlg>(QORClusterWarningDlg::ClusterOptional);
    QORDlgWindows& window = *GetMotif();
    // Must be read before the window is reparented and attached, which changes its rectangle.
    m_rectBeforeFullScreen = window.GetRect();

    auto* dialog = new QORDlgDialog(GetFatherWindow(), "VisuFullScreen", kFullScreenDialogStyle);
    m_fullScreenDialog = dialog;
    dialog->SetVisibility(QORDlgShown);
    window.Reparent(dialog);
    window.AttachToFourSides();
    // Closing the window must not hide the only view of the model.
    AddAnalyseNotificationCB(dialog, QORDlgWindow::GetWindCloseNotification(), &QORViewer::UnsetFullScreen);
    dialog->SetFather(this);

    if (const auto rect = FullScreenRectOf(GetSupport())) {
        // The dialog takes the place on the screen and the window fills it from its origin. For a
        // part at x 1920 of 1920 by 1080, the dialog goes to 1920 and the window to 0.
        SetRect(window, {0, 0, rect->width, rect->height});
        SetRect(*dialog, *rect);
    } else {
        dialog->SetFullScreen(true);
    }
    m_viz->SetFullScreen(1);
}

void QORViewer::LeaveFullScreen() {
    const bool onCluster = IsOnCluster();
    m_viz->SetFullScreen(0);
    if (QORDlgDialog* dialog = std::exchange(m_fullScreenDialog, nullptr).Get()) {
        // The window must be back under the viewer before the dialog that held it is destroyed.
        if (m_drawingWindow)
            m_drawingWindow->Reparent(this);
        UpdateLayout();
        dialog->SetFullScreen(false);
        // Delayed because this may run inside the dialog's own close notification, by way of
        // UnsetFullScreen.
        dialog->RequestDelayedDestruction();
    }
    GetMain3DViewpoint().LockProjectionType(0);
    if (onCluster && GetFatherWindow())
        SetRect(*GetFatherWindow(), m_rectBeforeFullScreen);
}

void QORViewer::UnsetFullScreen(QORCommand*, QORNotification*, void*) {
    SetFullScreen(0);
    GetMouseDevice().SetBusy(0);
}

// Answers true when the present shape can stand. False means that a new rectangle was set, and
// ResizeWindow then stops without passing on the old size.
bool QORViewer::FitWindowToClusterAspect() {
    QORDlgRect rect = m_drawingWindow->GetRect();
    const auto configuration = IsOnCluster() ? QORIVrcInfo::Instantiate() : nullptr;
    if (!configuration || rect.width == 0 || rect.height == 0)
        return true;
    const float pixelAspect = GetSupport().GetRatioWH();
    // Dividing by the pixel aspect turns a physical ratio into one of pixels: a display of 1.6
    // with pixels of 0.8 needs 2.0. A pixel aspect close to zero is not divided by; the default is
    // used.
    const float aspect =
        pixelAspect > 10 * QORGetDefaultTolerance() ? DisplayAspectOf(*configuration) / pixelAspect : kDefaultAspect;
    // Truncated so that it can equal a whole width. At aspect 1.5, a window of 900 by 600 gives
    // 900 and is left alone.
    const float fittingWidth = std::trunc(rect.height * aspect);
    if (!(aspect > 0) || fittingWidth == rect.width)
        return true;

    // The window only shrinks. At aspect 1.5, 1000 by 600 becomes 900 by 600, while 800 by 600
    // would need a width of 900 and so becomes 800 by 533.
    if (fittingWidth < rect.width)
        rect.width = static_cast<int>(fittingWidth);
    else
        rect.height = static_cast<int>(rect.width / aspect);
    SetRect(*GetMotif(), rect);
    if (QORDlgWindow* father = GetFatherWindow())
        SetRect(*father, rect);
    UpdateDisplay();
    return false;
}

void QORViewer::ResizeWindow(QORCommand*, QORNotification* notification, void*) {
    if (!m_drawingWindow || !FitWindowToClusterAspect())
        return;
    const QORDlgRect rect = m_drawingWindow->GetRect();
    Resize(rect.width, rect.height);
    SendNotification(GetFather(), notification);
}
