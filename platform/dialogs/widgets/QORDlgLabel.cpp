/*
 * Defines a label and a separator, both built directly on QORDialog.
 */
#include "qor/dialogs/QORDlgLabel.h"

QOR_IMPLEMENT_CLASS(QORDlgLabel, QORDialog)
QOR_IMPLEMENT_CLASS(QORDlgSeparator, QORDialog)

QORDlgLabel::QORDlgLabel(QORDialog* parent, const QORString& name, QORDlgStyle style)
    : QORDialog(parent, name, style) {}

QORDlgSeparator::QORDlgSeparator(QORDialog* parent, const QORString& name, QORDlgStyle style)
    : QORDialog(parent, name, style) {}

bool QORDlgSeparator::IsElastic(QORDlgAxis axis) const {
    // A vertical separator stretches along Y only, any other along X only.
    return HasStyle(QORDlgVertical) == (axis == QORDlgAxisY);
}
