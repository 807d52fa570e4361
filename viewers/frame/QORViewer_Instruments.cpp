/*
 * Switches two optional instruments of a viewer: a performance gauge drawn as an overlay, and a
 * dialog with an overview viewer. While the gauge exists, a subscription to the window's swaps
 * feeds it durations. Closing the overview dialog by hand leads back through
 * SetOverviewVisibility, so both ways of closing clear the same state.
 */
#include <utility>

#include "qor/dialogs/QORDlgDialog.h"
#include "qor/dialogs/QORDlgWindows.h"
#include "qor/input/QORUpdateEvent.h"
#include "qor/viewers/QOROverview2DViewer.h"
#include "reps/overlays/QORPerformanceGaugeRep.h"

void QORViewer::ActivateGauge(int on) {
    // A request that matches the present state changes nothing, so a second activation cannot add
    // a second overlay or callback.
    if ((on != 0) == bool(m_gauge))
        return;
    if (on) {
        m_gauge = new QORPerformanceGaugeRep;
        AddRepOverlay(m_gauge.Get());
        m_gaugeSubscription =
            AddCallback(&GetSupport(), QORGraphicWindow::GRAPHICWINDOW_SWAP(), &QORViewer::UpdateGauge);
        QORVizDuration* duration = nullptr;
        // Gives the gauge a value to show before the first swap arrives.
        GetLastUpdateDuration(&duration);
        m_gauge->SetDuration(duration);
    } else {
        // The callback goes first, then the overlay, and the gauge is destroyed only when neither
        // refers to it.
        RemoveCallback(&GetSupport(), std::exchange(m_gaugeSubscription, 0));
        RemoveRepOverlay(m_gauge.Get());
        std::exchange(m_gauge, nullptr)->Destroy();
    }
    Draw();
}

int QORViewer::IsGaugeActivated() const {
    return bool(m_gauge);
}

void QORViewer::UpdateGauge(QORNotification* notification) {
    if (const auto* swap = QORKindCast<QORSwapEvent>(notification); swap && m_gauge)
        m_gauge->SetDuration(swap->GetDuration(0));
}

void QORViewer::SetOverviewVisibility(short on) {
    m_overviewVisible = on != 0;
    if (!on)
        return QORCommandDeletion(std::exchange(m_overviewDialog, nullptr).Get());
    // An open dialog is kept, so there is at most one for a viewer.
    if (m_overviewDialog || !GetMotif())
        return;

    auto* dialog = GetMotif()->Add<QORDlgDialog>("Overview", QORDlgWithoutButtons);
    m_overviewDialog = dialog;
    dialog
        ->Add<QOROverview2DViewer>(this, "OverviewViewer", QORDlgFramePlain, GetSupport().GetWidth() / 2,
                                   GetSupport().GetHeight() / 2, 0)
        ->AttachToFourSides();
    AddAnalyseNotificationCB(dialog, QORDlgWindow::GetWindCloseNotification(), &QORViewer::OverviewDestroyed);
    dialog->SetVisibility(QORDlgShown);
}

void QORViewer::OverviewDestroyed(QORCommand*, QORNotification*, void*) {
    // Before the event, whose subscribers may open a new overview.
    SetOverviewVisibility(0);
    Publish(VIEWER_OVERVIEW_DESTROYED());
}
