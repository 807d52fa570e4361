#pragma once

#include "qor/dialogs/QORDlgConstants.h"
#include "qor/system/QORNotification.h"
#include "qor/system/QORString.h"

/// Something from another window is being dragged over a widget.
class QOR_PLATFORM_API QORDlgDragNotification : public QORNotification {
    QOR_DECLARE_CLASS(QORDlgDragNotification)

public:
    explicit QORDlgDragNotification(QORDlgPoint position = {}, const QORUnicodeString& text = QORUnicodeString());

    /// In the widget's own pixels.
    QORDlgPoint GetPosition() const { return m_position; }
    /// What is dragged, as text; files are given by their addresses, one a line.
    const QORUnicodeString& GetText() const { return m_text; }

private:
    QORDlgPoint m_position;
    QORUnicodeString m_text;
};

class QOR_PLATFORM_API QORDlgDragEnterNotification : public QORDlgDragNotification {
    QOR_DECLARE_CLASS(QORDlgDragEnterNotification)

public:
    using QORDlgDragNotification::QORDlgDragNotification;
};

class QOR_PLATFORM_API QORDlgDragOverNotification : public QORDlgDragNotification {
    QOR_DECLARE_CLASS(QORDlgDragOverNotification)

public:
    using QORDlgDragNotification::QORDlgDragNotification;
};

class QOR_PLATFORM_API QORDlgDragLeaveNotification : public QORDlgDragNotification {
    QOR_DECLARE_CLASS(QORDlgDragLeaveNotification)

public:
    using QORDlgDragNotification::QORDlgDragNotification;
};

class QOR_PLATFORM_API QORDlgDropNotification : public QORDlgDragNotification {
    QOR_DECLARE_CLASS(QORDlgDropNotification)

public:
    using QORDlgDragNotification::QORDlgDragNotification;
};
