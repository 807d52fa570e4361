/*
 * The base of the top-level windows, with a register of those alive. Both constructors enter the
 * window and the destructor takes it out, so that FindWindow and GetAllWindows meet no dangling
 * pointer.
 */
#include "qor/dialogs/QORDlgWindow.h"

#include "platform/dialogs/NamedNotification.h"

#include <algorithm>

QOR_IMPLEMENT_CLASS(QORDlgWindow, QORDialog)
QOR_IMPLEMENT_CLASS(QORDlgDocument, QORDlgWindow)
QOR_IMPLEMENT_NOTIFICATION(QORDlgWindow, WindClose)

namespace {

std::vector<QORDlgWindow*>& Windows() {
    // Never freed, so that a window destroyed while the process exits still finds the register.
    static auto* windows = new std::vector<QORDlgWindow*>;
    return *windows;
}

}  // namespace

// The owner becomes the father in any case, but the parent only if it is itself a dialog;
// otherwise the parent is null.
QORDlgWindow::QORDlgWindow(QORCommand* owner, const QORString& name, QORDlgStyle style)
    : QORDialog(dynamic_cast<QORDialog*>(owner), name, style) {
    SetFather(owner);
    StartHidden();
    SetDefaultOrientation(QORDlgTopToBottom);
    Windows().push_back(this);
}

QORDlgWindow::QORDlgWindow(const QORDlgWindow& other)
    : QORDialog(other), m_fullScreen(other.m_fullScreen), m_statusText(other.m_statusText) {
    Windows().push_back(this);
}

QORDlgWindow::~QORDlgWindow() {
    std::erase(Windows(), this);
}

const std::vector<QORDlgWindow*>& QORDlgWindow::GetAllWindows() {
    return Windows();
}

QORDlgWindow* QORDlgWindow::FindWindow(std::string_view name) {
    // Searched from the newest, so of two windows with one name the later entry is found.
    const auto found = std::find_if(Windows().rbegin(), Windows().rend(), [name](const QORDlgWindow* window) {
        return !window->IsDoomed() && window->GetName().Str() == name;
    });
    return found == Windows().rend() ? nullptr : *found;
}

void QORDlgWindow::SetVisibility(unsigned long visibility) {
    if (visibility == QORDlgShown)
        Realize();
    // Showing a window that is already up counts as a raise. The test must precede the base call,
    // after which a window just shown would pass it too.
    if (visibility == QORDlgShown && IsShown()) {
        ++m_raiseCount;
        Changed();
    }
    QORDialog::SetVisibility(visibility);
}

void QORDlgWindow::SetFullScreen(bool on) {
    m_fullScreen = on;
    Changed();
}

void QORDlgWindow::SetStatusText(const QORUnicodeString& text) {
    m_statusText = text;
    Changed();
}

const QORUnicodeString& QORDlgWindow::GetStatusText() const {
    return m_temporaryStatusText.IsEmpty() ? m_statusText : m_temporaryStatusText;
}

bool QORDlgWindow::UserClose() {
    if (!AcceptsInput())
        return false;
    // The window is hidden here only when Notify answers false.
    if (!Notify(GetWindCloseNotification()))
        SetVisibility(QORDlgHidden);
    return true;
}

QORDlgDocument::QORDlgDocument(QORCommand* owner, const QORString& name, QORDlgStyle style)
    : QORDlgWindow(owner, name, style) {}
