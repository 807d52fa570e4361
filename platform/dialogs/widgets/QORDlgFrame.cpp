/*
 * Defines two plain widget classes whose constructors hand parent, name and style to QORDialog and
 * add nothing.
 */
#include "qor/dialogs/QORDlgFrame.h"

QOR_IMPLEMENT_CLASS(QORDlgFrame, QORDialog)
QOR_IMPLEMENT_CLASS(QORDlgContainer, QORDialog)

QORDlgFrame::QORDlgFrame(QORDialog* parent, const QORString& name, QORDlgStyle style)
    : QORDialog(parent, name, style) {}

QORDlgContainer::QORDlgContainer(QORDialog* parent, const QORString& name, QORDlgStyle style)
    : QORDialog(parent, name, style) {}
