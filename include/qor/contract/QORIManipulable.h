#pragma once

#include "qor/system/QORAdapter.h"
#include "qor/system/QORRef.h"

class QORManipulator;
class QORPathElement;

extern QOR_VIS_API const IID IID_QORIManipulable;

/// Puts manipulators on an object's rep, in the views that show it through the visualization interface `view`.
class QOR_VIS_API QORIManipulable : public QORBaseUnknown {
    QOR_DECLARE_INTERFACE(QORIManipulable)

public:
    virtual void AddManipulator(QORManipulator* manipulator, const IID& view) = 0;
    virtual void RemoveManipulator(QORManipulator* manipulator, const IID& view) = 0;
    /// For one instance of a shared object only.
    virtual void AddManipulatorOnPath(QORManipulator* manipulator, QORPathElement& path, const IID& view) = 0;
    virtual void RemoveManipulatorOnPath(QORManipulator* manipulator, QORPathElement& path, const IID& view) = 0;
};

using QORIManipulable_var = QORHandle<QORIManipulable>;

template <class Impl>
class QORIManipulableAdapter : public QORAdapter<QORIManipulable, Impl> {
    using Interface = QORIManipulable;
    QOR_FORWARD(AddManipulator, 2)
    QOR_FORWARD(RemoveManipulator, 2)
    QOR_FORWARD(AddManipulatorOnPath, 3)
    QOR_FORWARD(RemoveManipulatorOnPath, 3)
};
