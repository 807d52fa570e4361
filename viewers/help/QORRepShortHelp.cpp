/*
 * Decides when a viewer may show short help, and hands the text to one help window. Preactivate
 * makes that window the first time a drawing window has a father widget, then notifies the
 * subscribers; until then, or while the state is Off, ShowShortHelp does nothing.
 */
#include "qor/viewers/QORRepShortHelp.h"

#include "qor/dialogs/QORDlgWindows.h"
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
    // Capture rules help out whatever the switch says; replay alone can be allowed by
    // shortHelpInReplay.
    if (!viewer || m_state == Off || IsCapture() || (IsReplay() && !QORViewerSwitches::Current().shortHelpInReplay))
        return;
    QORDlgWindows* drawingWindow = viewer->GetMotif();
    if (!m_window && drawingWindow && drawingWindow->GetFatherWidget())
        m_window = QORRef(new QORShortHelpWindow(*drawingWindow));
    viewer->GetCallbackManager()->DispatchCallbacks(SHORTHELP_PREACTIVATED(), notification, this);
}
