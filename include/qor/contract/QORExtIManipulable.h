#pragma once

#include "qor/contract/QORIManipulable.h"

/// The base of an application's QORIManipulable extension. Each operation sends the notification of the same name
/// through the object's QORIModelEvents, and does nothing for an object without one.
class QOR_VIS_API QORExtIManipulable : public QORBaseUnknown {
    QOR_DECLARE_CLASS(QORExtIManipulable)

public:
    virtual void AddManipulator(QORManipulator* manipulator, const IID& view);
    virtual void RemoveManipulator(QORManipulator* manipulator, const IID& view);
    virtual void AddManipulatorOnPath(QORManipulator* manipulator, QORPathElement& path, const IID& view);
    virtual void RemoveManipulatorOnPath(QORManipulator* manipulator, QORPathElement& path, const IID& view);
};
