#pragma once

#include "qor/system/QORRef.h"
#include "qor/system/QORString.h"

class QOR3DCursorRep;
class QOR3DManipulator;
class QOR3DRep;
class QORPositionDevice;
class QORPositionDriver;

/// Lets the user point into a navigation 3D viewer with a tracked hand; `QORNavigation3DViewer::Get3DPicking` has it.
///
/// The manipulator on the cursor's ray is preactivated, and button 1 activates it. Button 2 and the hat switch drive
/// the local-transformation manipulator, which moves the view.
class QOR_VIS_API QOR3DPicking {
public:
    QOR3DPicking(const QOR3DPicking&) = delete;
    QOR3DPicking& operator=(const QOR3DPicking&) = delete;
    virtual ~QOR3DPicking();

    /// When no running driver has the hand-tracking event, a message tells the user so and picking does not run.
    void Start3DPicking();
    void Stop3DPicking();
    int IsRunning() const { return m_running; }

    /// Null unless picking runs.
    QOR3DCursorRep* Get3DCursorRep() const;
    /// Answers whether the cursor was shown.
    int Set3DPickingRepVisibility(int on);
    /// Changes nothing: the cursor's shapes are set on the QOR3DCursorRep.
    void SetRep(QOR3DRep* /*rep*/) {}

    /// Until null is given or picking stops, nothing is picked and button 1 drags `manipulator`, which is not
    /// referenced.
    void Set3DManipulator(QOR3DManipulator* manipulator);
    /// Takes over the caller's reference. Each start puts a "QORVRExamine" in its place.
    void SetLocalTransformation3DManipulator(QOR3DManipulator* manipulator);
    /// "NULL" when there is none.
    void GetLocalTransformationClassName(QORString& name) const;

private:
    friend class QORNavigation3DViewer;

    /// Both must outlive it. With a null one it does nothing.
    QOR3DPicking(QORPositionDriver* driver, QORPositionDevice* device);

    QORPositionDevice* m_device;
    QORPositionDriver* m_driver;
    QORRef<QOR3DManipulator> m_localTransformation;
    bool m_running = false;
};
