#pragma once

#include "qor/contract/QORIColorChooser.h"

extern QOR_VIS_API const IID IID_QORIBasicColorChooser;

/// The colour editor's built-in chooser.
class QOR_VIS_API QORIBasicColorChooser : public QORIColorChooser {
    QOR_DECLARE_INTERFACE(QORIBasicColorChooser)
};

template <class Impl>
using QORIBasicColorChooserAdapter = QORColorChooserForwarder<QORIBasicColorChooser, Impl>;
