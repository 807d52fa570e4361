/*
 * A notice with a text, titled by its style, that hides itself when the user presses OK.
 */
#include "qor/dialogs/QORDlgNotify.h"

#include "platform/dialogs/NamedNotification.h"
#include "qor/commands/QORApplication.h"

QOR_IMPLEMENT_CLASS(QORDlgNotify, QORDlgWindow)
QOR_IMPLEMENT_NOTIFICATION(QORDlgNotify, NfyOK)

QORDlgNotify::QORDlgNotify(QORCommand* owner, const QORString& name, QORDlgStyle style)
    : QORDlgWindow(owner, name, style) {
    SetTitle(HasStyle(QORDlgNotifyWarning) ? "Warning" : "Information");
}

void QORDlgNotify::SetText(const QORUnicodeString& text) {
    m_text = text;
    Changed();
}

void QORDlgNotify::SetVisibility(unsigned long visibility) {
    // Judged before the base call changes the visibility. Showing a notice that is already up
    // publishes nothing.
    const bool comesUp = visibility == QORDlgShown && GetVisibility() == QORDlgHidden;
    QORDlgWindow::SetVisibility(visibility);
    if (comesUp)
        QORApplication::MainApplication()->Publish(QORApplication::DLGNOTIFYENTER());
}

bool QORDlgNotify::UserOK() {
    if (!AcceptsInput())
        return false;
    // Hidden before the notification goes out, so that a receiver that shows the notice again is
    // not undone.
    SetVisibility(QORDlgHidden);
    Notify(GetNfyOKNotification());
    return true;
}
