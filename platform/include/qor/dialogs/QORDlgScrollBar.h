#pragma once

#include "qor/dialogs/QORDialog.h"

/// Horizontal unless its style is QORDlgVertical. The box covers the positions from the current one on, so the user
/// can move it up to the maximum less the box size plus one.
class QOR_PLATFORM_API QORDlgScrollBar : public QORDialog {
    QOR_DECLARE_CLASS(QORDlgScrollBar)

public:
    QORDlgScrollBar(QORDialog* parent, const QORString& name, QORDlgStyle style = 0);

    /// It starts as 0 to 100.
    void SetScrollRange(int minimum, int maximum);
    int GetScrollMinimum() const { return m_minimum; }
    int GetLastReachablePos() const;

    /// The position is brought into the range.
    void SetScrollPos(int position, bool notify = false);
    int GetScrollPos() const { return m_position; }

    void SetScrollBoxSize(int size);
    int GetScrollBoxSize() const { return m_boxSize; }

    static QORNotification* GetModifyNotification();
    static QORNotification* GetDragNotification();
    QORNotification* GetActionNotification() const override { return GetModifyNotification(); }
    bool IsElastic(QORDlgAxis axis) const override;

    /// The box is held, or let go, at `position`.
    bool UserDrag(int position);
    bool UserSetPos(int position);

private:
    bool TakeInput(int position, QORNotification* notification);

    int m_minimum = 0;
    int m_maximum = 100;
    int m_position = 0;
    int m_boxSize = 1;
};
