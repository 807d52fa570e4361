/*
 * A window with the standard buttons OK, Apply and Cancel, described by one table that ties a
 * style bit to a title and a notification. HasButton works out from the style which buttons are
 * there, and UserPress asks it before it notifies.
 */
#include "qor/dialogs/QORDlgDialog.h"

#include "platform/dialogs/NamedNotification.h"

#include <algorithm>

QOR_IMPLEMENT_CLASS(QORDlgDialog, QORDlgWindow)
QOR_IMPLEMENT_NOTIFICATION(QORDlgDialog, DiaOK)
QOR_IMPLEMENT_NOTIFICATION(QORDlgDialog, DiaAPPLY)
QOR_IMPLEMENT_NOTIFICATION(QORDlgDialog, DiaCANCEL)

namespace {

struct StandardButton {
    QORDlgStyle bit;
    const char* title;
    QORNotification* (*notification)();
};

constexpr StandardButton kButtons[] = {
    {QORDlgWithOK, "OK", &QORDlgDialog::GetDiaOKNotification},
    {QORDlgWithApply, "Apply", &QORDlgDialog::GetDiaAPPLYNotification},
    {QORDlgWithCancel, "Cancel", &QORDlgDialog::GetDiaCANCELNotification},
};

const StandardButton* FindButton(QORDlgStyle bit) {
    const auto* found = std::ranges::find(kButtons, bit, &StandardButton::bit);
    return found == std::end(kButtons) ? nullptr : found;
}

}  // namespace

QORDlgDialog::QORDlgDialog(QORCommand* owner, const QORString& name, QORDlgStyle style)
    : QORDlgWindow(owner, name, style) {}

// A style with none of the three bits gets OK and Cancel, while one with Apply alone gets just
// Apply. The button must be a single bit, since a combination matches no entry of the table.
bool QORDlgDialog::HasButton(QORDlgStyle button) const {
    if (!FindButton(button) || HasStyle(QORDlgWithoutButtons))
        return false;
    const QORDlgStyle asked = GetStyle() & (QORDlgWithOK | QORDlgWithApply | QORDlgWithCancel);
    return (asked ? asked : QORDlgWithOK | QORDlgWithCancel) & button;
}

QORUnicodeString QORDlgDialog::GetButtonTitle(QORDlgStyle button) const {
    const StandardButton* standard = FindButton(button);
    if (!standard)
        return {};
    // A resource text, such as the one named "OKTitle", wins over a title given to SetCANCELTitle,
    // which wins over the table.
    if (auto title = FindResourceText(std::string(standard->title) + "Title"))
        return *title;
    return button == QORDlgWithCancel && m_cancelTitle ? *m_cancelTitle : standard->title;
}

void QORDlgDialog::SetCANCELTitle(const QORUnicodeString& title) {
    m_cancelTitle = title;
    Changed();
}

void QORDlgDialog::SetDefaultButton(QORDlgStyle button) {
    m_defaultButton = button;
    Changed();
}

bool QORDlgDialog::UserPress(QORDlgStyle button) {
    if (!HasButton(button) || !AcceptsInput())
        return false;
    // HasButton has found the button in the table already, so this lookup cannot be null.
    Notify(FindButton(button)->notification());
    return true;
}
