#pragma once

#include "qor/dialogs/QORDialog.h"

/// A group of widgets, with a border and a title unless its style says otherwise (QORDlgFramePlain).
class QOR_PLATFORM_API QORDlgFrame : public QORDialog {
    QOR_DECLARE_CLASS(QORDlgFrame)

public:
    QORDlgFrame(QORDialog* parent, const QORString& name, QORDlgStyle style = 0);
};

/// A plain area that asks for the size given to SetRectDimensions(), and scrolls when what it holds is larger.
class QOR_PLATFORM_API QORDlgContainer : public QORDialog {
    QOR_DECLARE_CLASS(QORDlgContainer)

public:
    QORDlgContainer(QORDialog* parent, const QORString& name, QORDlgStyle style = 0);
};
