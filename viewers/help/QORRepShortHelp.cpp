#include "qor/viewers/QORRepShortHelp.h"

#include <utility>

#include "qor/dialogs/QORDlgWindows.h"
#include "qor/input/QORDevice.h"
#include "qor/input/QORIndicator.h"
#include "qor/input/QORManipulatorNotification.h"
#include "qor/viewers/QORViewer.h"
#include "qor/viewers/QORViewerSwitches.h"
#include "viewers/help/QORShortHelpWindow.h"

QOR_IMPLEMENT_CLASS(QORRepShortHelp, QORCommand)
QOR_IMPLEMENT_EVENT(QORRepShortHelp, SHORTHELP_PREACTIVATED)

QORRepShortHelp::QORRepShortHelp() = default;

QORRepShortHelp::~QORRepShortHelp() {
    if (m_window)
        m_window->DestroyNow();
}

void QORRepShortHelp::SetState(unsigned long state) {
    m_state = state;
    if (state == Off)
        HideShortHelp();
}

void QORRepShortHelp::ShowShortHelp(const QORUnicodeString& text) {
    if (m_state != Off && m_window)
        m_window->ShowText(text);
}

void QORRepShortHelp::HideShortHelp() {
    if (m_window)
        m_window->Hide();
}

void QORRepShortHelp::Preactivate(QORViewer* viewer, QORNotification* notification) {
    if (!viewer || m_state == Off || IsCapture() || (IsReplay() && !QORViewerSwitches::Current().shortHelpInReplay))
        return;
    QORDlgWindows* drawingWindow = viewer->GetMotif();
    if (!m_window && drawingWindow && drawingWindow->GetFatherWidget())
        m_window = QORRef(new QORShortHelpWindow(*drawingWindow));
    viewer->GetCallbackManager()->DispatchCallbacks(SHORTHELP_PREACTIVATED(), notification, this);
}

QORRepShortHelp* QORViewer::SetShortHelpState(unsigned long state) {
    if (!m_shortHelp)
        m_shortHelp = new QORRepShortHelp;
    m_shortHelp->SetState(state);
    if (state == QORRepShortHelp::On && !m_shortHelpSubscription) {
        m_shortHelpSubscription =
            AddCallback(m_viz.Get(), QORVizViewer::VIEWER_UPDATE_MANIPULATOR(), &QORViewer::OnManipulatorUpdate);
    } else if (state == QORRepShortHelp::Off) {
        GetCallbackManager()->RemoveCallbacksOnEvent(QORRepShortHelp::SHORTHELP_PREACTIVATED());
        RemoveCallback(m_viz.Get(), std::exchange(m_shortHelpSubscription, 0));
    }
    return m_shortHelp.Get();
}

void QORViewer::OnManipulatorUpdate(QORNotification* notification) {
    const auto* update = QORKindCast<QORManipulatorUpdate>(notification);
    if (!m_shortHelp || !update || !update->GetManipulator() || !update->GetDevice() ||
        QORKindCast<QORIndicator>(update->GetManipulator()))
        return;
    const QORManipulatorUpdate::Type type = update->GetType();
    if (type != QORManipulatorUpdate::Preactivate)
        m_shortHelp->HideShortHelp();
    if (type == QORManipulatorUpdate::Preactivate || type == QORManipulatorUpdate::MoveOver ||
        type == QORManipulatorUpdate::Move)
        m_shortHelp->Preactivate(this, update->GetDevice()->GetCurrentViewerEvent());
}
