#pragma once

#include "qor/dialogs/QORDialog.h"

/// Shows its title, or its icon.
class QOR_PLATFORM_API QORDlgLabel : public QORDialog {
    QOR_DECLARE_CLASS(QORDlgLabel)

public:
    QORDlgLabel(QORDialog* parent, const QORString& name, QORDlgStyle style = 0);
};

/// A rule, horizontal unless its style is QORDlgVertical. In a menu it parts the items.
class QOR_PLATFORM_API QORDlgSeparator : public QORDialog {
    QOR_DECLARE_CLASS(QORDlgSeparator)

public:
    QORDlgSeparator(QORDialog* parent, const QORString& name, QORDlgStyle style = 0);

    bool IsElastic(QORDlgAxis axis) const override;
};
