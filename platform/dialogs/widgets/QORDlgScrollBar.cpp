/*
 * Keeps a scroll position within a range. Dragging and setting by the user share TakeInput and
 * differ only in the notification they send.
 */
#include "qor/dialogs/QORDlgScrollBar.h"

#include "platform/dialogs/NamedNotification.h"

#include <algorithm>

QOR_IMPLEMENT_CLASS(QORDlgScrollBar, QORDialog)
QOR_IMPLEMENT_NOTIFICATION(QORDlgScrollBar, Modify)
QOR_IMPLEMENT_NOTIFICATION(QORDlgScrollBar, Drag)

QORDlgScrollBar::QORDlgScrollBar(QORDialog* parent, const QORString& name, QORDlgStyle style)
    : QORDialog(parent, name, style) {}

void QORDlgScrollBar::SetScrollRange(int minimum, int maximum) {
    m_minimum = minimum;
    m_maximum = std::max(maximum, minimum);
    // Setting the position again pulls it into the new range.
    SetScrollPos(m_position);
}

int QORDlgScrollBar::GetLastReachablePos() const {
    // The box covers positions too: a range of 0 to 100 with a box of 10 ends at 91. A box larger
    // than the range leaves only the minimum.
    return std::max(m_maximum - (m_boxSize - 1), m_minimum);
}

void QORDlgScrollBar::SetScrollPos(int position, bool notify) {
    // The program may go up to the maximum, whereas TakeInput stops the user at the last reachable
    // position.
    m_position = std::clamp(position, m_minimum, m_maximum);
    Changed(notify, GetModifyNotification());
}

void QORDlgScrollBar::SetScrollBoxSize(int size) {
    m_boxSize = std::max(size, 1);
    Changed();
}

bool QORDlgScrollBar::IsElastic(QORDlgAxis axis) const {
    return HasStyle(QORDlgVertical) == (axis == QORDlgAxisY);
}

bool QORDlgScrollBar::UserDrag(int position) {
    return TakeInput(position, GetDragNotification());
}

bool QORDlgScrollBar::UserSetPos(int position) {
    return TakeInput(position, GetModifyNotification());
}

bool QORDlgScrollBar::TakeInput(int position, QORNotification* notification) {
    if (!AcceptsInput())
        return false;
    SetScrollPos(std::min(position, GetLastReachablePos()));
    // Sent after the position is stored, so handlers read the new one.
    Notify(notification);
    return true;
}
