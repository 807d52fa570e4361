#pragma once

#include "qor/QORExport.h"

class QORDevice;
class QORManipulator;
class QORPickPath;
class QORPickPathList;
class QORRep;

/// The operations of a viewer that devices and editors call. A `QORViewer` implements them, so that its subclasses
/// see every call, and forwards them to its scene-graph viewer, which implements them too and does the work.
class QOR_PLATFORM_API QORViewerRouter {
public:
    /// The manipulator nearest to the leaf of the first of `paths`, or null. That path is copied into `chosen`
    /// (emptied when there is none), with the rep that carries the manipulator as its manipulated rep.
    virtual QORManipulator* ChooseManipulator(QORPickPathList& paths, QORPickPath& chosen) = 0;

    /// Each hands the device's viewer event to the manipulator's operation of the same name.
    virtual void Preactivate(QORManipulator* manipulator, QORDevice* device) = 0;
    virtual void MoveOver(QORManipulator* manipulator, QORDevice* device) = 0;
    virtual void Move(QORManipulator* manipulator, QORDevice* device) = 0;
    virtual void EndPreactivate(QORManipulator* manipulator, QORDevice* device) = 0;
    /// Also plugs the manipulator into the device.
    virtual void Activate(QORManipulator* manipulator, QORDevice* device) = 0;
    virtual void BeginManipulate(QORManipulator* manipulator, QORDevice* device) = 0;
    virtual void Manipulate(QORManipulator* manipulator, QORDevice* device) = 0;
    /// Also unplugs it.
    virtual void EndManipulate(QORManipulator* manipulator, QORDevice* device) = 0;
    virtual void Edit(QORManipulator* manipulator, QORDevice* device) = 0;

    /// Puts the main viewpoint's camera into the history; called before the user moves it.
    virtual void SaveViewpoint() = 0;

    /// `manipulator` is going away; every viewer is told.
    virtual void UnreferenceManipulator(QORManipulator* manipulator) = 0;
    /// `rep` is going away; every viewer is told.
    virtual void UpdateDrillSelector(QORRep* /*rep*/) {}

protected:
    ~QORViewerRouter() = default;
};
