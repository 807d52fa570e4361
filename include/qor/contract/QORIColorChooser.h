#pragma once

#include "qor/system/QORAdapter.h"
#include "qor/system/QORRef.h"
#include "qor/system/QORString.h"

class QORDlgFrame;

extern QOR_VIS_API const IID IID_QORIColorChooser;

/// A way of choosing a colour, plugged into the catalog page of the colour editor.
class QOR_VIS_API QORIColorChooser : public QORBaseUnknown {
    QOR_DECLARE_INTERFACE(QORIColorChooser)

public:
    virtual const QORUnicodeString& GetColorChooserName() = 0;
    /// A frame that the caller reparents into its own page.
    virtual QORDlgFrame* GetColorChooserFrame() = 0;
};

/// Serves QORIColorChooser and the interfaces that derive from it.
template <class Interface, class Impl>
class QORColorChooserForwarder : public QORAdapter<Interface, Impl> {
    QOR_FORWARD(GetColorChooserName, 0)
    QOR_FORWARD(GetColorChooserFrame, 0)
};

template <class Impl>
using QORIColorChooserAdapter = QORColorChooserForwarder<QORIColorChooser, Impl>;
