/*
 * A window with a text at a given origin, which reports its dismissal without changing its own
 * visibility here.
 */
#include "qor/dialogs/QORDlgPopup.h"

#include "platform/dialogs/NamedNotification.h"

QOR_IMPLEMENT_CLASS(QORDlgPopup, QORDlgWindow)
QOR_IMPLEMENT_NOTIFICATION(QORDlgPopup, Dismiss)

QORDlgPopup::QORDlgPopup(QORCommand* owner, const QORString& name) : QORDlgWindow(owner, name, 0) {}

void QORDlgPopup::SetText(const QORUnicodeString& text, QORDlgPoint origin) {
    m_text = text;
    m_textOrigin = origin;
    Changed();
}

bool QORDlgPopup::UserDismiss() {
    // A popup that is not shown sends no notification.
    if (!IsShown())
        return false;
    Notify(GetDismissNotification());
    return true;
}
