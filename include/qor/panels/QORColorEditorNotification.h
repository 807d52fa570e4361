#pragma once

#include "qor/system/QORNotification.h"

/// The colour of a QORColorEditor has changed.
class QOR_VIS_API QORColorEditorNotification : public QORNotification {
    QOR_DECLARE_CLASS(QORColorEditorNotification)
};
