/*
 * Keeps a list of lines and the index of the selected one. User choices pass an input check and
 * then take the same path as SetSelect, with notification.
 */
#include "qor/dialogs/QORDlgCombo.h"

#include "platform/dialogs/NamedNotification.h"

#include <algorithm>

QOR_IMPLEMENT_CLASS(QORDlgCombo, QORDialog)
QOR_IMPLEMENT_NOTIFICATION(QORDlgCombo, ComboSelect)

QORDlgCombo::QORDlgCombo(QORDialog* parent, const QORString& name, QORDlgStyle style)
    : QORDialog(parent, name, style) {}

int QORDlgCombo::AppendLine(const QORUnicodeString& line) {
    m_lines.push_back(line);
    Changed();
    // Answers the index of the new line, 0 for the first.
    return static_cast<int>(m_lines.size()) - 1;
}

void QORDlgCombo::SetSelect(int index, bool notify) {
    // An unknown index leaves the selection alone and notifies nobody.
    if (!HasLine(index))
        return;
    m_selected = index;
    Changed(notify, GetComboSelectNotification());
}

void QORDlgCombo::SetVisibleTextWidth(int characters) {
    m_visibleWidth = std::max(characters, 0);
    Changed();
}

bool QORDlgCombo::UserSelect(int index) {
    if (!AcceptsInput() || !HasLine(index))
        return false;
    SetSelect(index, true);
    return true;
}
