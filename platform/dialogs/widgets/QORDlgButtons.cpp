/*
 * Turns user clicks on buttons into state changes and notifications. A push button only notifies,
 * while a toggle flips its state through the virtual-style path of SetChecked, which radio buttons
 * extend to clear their checked sibling. Clicks are refused with false when the widget does not
 * accept input.
 */
#include "qor/dialogs/QORDlgButtons.h"

#include "platform/dialogs/NamedNotification.h"

QOR_IMPLEMENT_CLASS(QORDlgPushButton, QORDialog)
QOR_IMPLEMENT_CLASS(QORDlgToggle, QORDialog)
QOR_IMPLEMENT_CLASS(QORDlgCheckButton, QORDlgToggle)
QOR_IMPLEMENT_CLASS(QORDlgRadioButton, QORDlgToggle)
QOR_IMPLEMENT_NOTIFICATION(QORDlgPushButton, PushBActivate)
QOR_IMPLEMENT_NOTIFICATION(QORDlgToggle, Modify)

QORDlgPushButton::QORDlgPushButton(QORDialog* parent, const QORString& name, QORDlgStyle style)
    : QORDialog(parent, name, style) {}

bool QORDlgPushButton::UserClick() {
    if (!AcceptsInput())
        return false;
    Notify(GetPushBActivateNotification());
    return true;
}

QORDlgToggle::QORDlgToggle(QORDialog* parent, const QORString& name, QORDlgStyle style)
    : QORDialog(parent, name, style) {}

// Any other state is ignored and nobody is notified.
void QORDlgToggle::SetState(unsigned long state, bool notify) {
    if (state == QORDlgChecked || state == QORDlgUnchecked)
        SetChecked(state == QORDlgChecked, notify);
}

void QORDlgToggle::SetChecked(bool checked, bool notify) {
    m_checked = checked;
    Changed(notify, GetModifyNotification());
}

bool QORDlgToggle::UserClick() {
    if (!AcceptsInput())
        return false;
    SetChecked(!m_checked, true);
    return true;
}

QORDlgCheckButton::QORDlgCheckButton(QORDialog* parent, const QORString& name, QORDlgStyle style)
    : QORDlgToggle(parent, name, style) {}

QORDlgRadioButton::QORDlgRadioButton(QORDialog* parent, const QORString& name, QORDlgStyle style)
    : QORDlgToggle(parent, name, style) {}

// Siblings are the direct children of the same parent, so a parent holds one radio group.
QORDlgRadioButton* QORDlgRadioButton::FindCheckedSibling() const {
    if (!GetParent())
        return nullptr;
    for (QORDialog* sibling : GetParent()->GetChildren())
        if (auto* radio = QORKindCast<QORDlgRadioButton>(sibling); radio && radio != this && radio->IsChecked())
            return radio;
    return nullptr;
}

void QORDlgRadioButton::SetChecked(bool checked, bool notify) {
    QORDlgRadioButton* former = checked ? FindCheckedSibling() : nullptr;
    // Notifying the former button may run a handler that destroys this one, hence the check before
    // the last step.
    const QORWeak<QORDlgRadioButton> self(this);
    // The state changes silently first, so handlers of the former button already find this one
    // checked.
    QORDlgToggle::SetChecked(checked, false);
    if (former)
        former->SetChecked(false, notify);
    if (notify && self)
        Notify(GetModifyNotification());
}

bool QORDlgRadioButton::UserClick() {
    // Clicking a checked radio button neither clears it nor notifies; it only answers whether
    // input is accepted.
    return IsChecked() ? AcceptsInput() : QORDlgToggle::UserClick();
}
