#pragma once

#include "devices/picking/QORHighDevice.h"
#include "qor/devices/QOR3DPointerPosition.h"
#include "qor/input/QORPickPath.h"
#include "qor/input/QORPickPathList.h"

class QOR3DBagRep;
class QOR3DCursorRep;
class QOR3DManipulator;
class QORCalibration;
class QORNavigation3DViewer;
class QORVREventIterator;

namespace qor {

/// The buttons of a tracked pointer.
enum PointerButton : int { kSelectButton = 1, kViewButton = 2, kPrototypeButton = 3 };

/// Whether the user has asked for the trial layout, in which the third button drags and the first always selects.
bool UsesManipulationPrototype();

}  // namespace qor

/// A viewer's tracked pointer. While picking is on it shows the cursor, picks along its ray, marks the picked point and
/// drives the manipulators. Only in a navigation 3D viewer is anything shown or picked.
class QORPositionDevice : public QORHighDevice {
    QOR_DECLARE_CLASS(QORPositionDevice)

public:
    /// `viewer` owns the device. `event`, which may be null, is tied to it and to its pick path.
    QORPositionDevice(QORVizViewer* vizViewer, QORViewer* viewer, QORViewerEvent* event);
    ~QORPositionDevice() override;

    void Start3DPicking();
    void Stop3DPicking();
    /// Makes the cursor follow those samples. Both must live until picking stops.
    void ApplyCalibration(QORVREventIterator* samples, QORCalibration* calibration);

    QOR3DCursorRep* Get3DCursorRep() const;
    /// Answers whether the cursor was shown.
    int Set3DCursorVisibility(int on);
    void Set3DManipulator(QOR3DManipulator* manipulator);
    void SetLocalTransformation3DManipulator(QOR3DManipulator* manipulator);

    int InterpretDeviceEvent(QORNotification* event, QORViewer* viewer) override;
    int MoveToNextPickPath() override;
    void InitPickPathList() override;

    /// These answer the manipulator that the pick elects, or null.
    QORManipulator* Pick2D(int x, int y, const list<QORViewpoint>& viewpoints);
    QORManipulator* Pick3D(const QORMathPointf& origin, const QORMathDirectionf& direction, float length);

private:
    enum class LocalTransformation { Idle, ByButton, ByHat };

    /// What a device event means here.
    struct Input {
        enum Kind { Other, Move, Hat, Press, Release };

        Kind kind = Other;
        int button = 0;

        bool IsPosition() const { return kind == Move || kind == Hat; }
    };

    Input Record(const QORNotification& event);
    bool ManipulateLocalTransformation(Input input);
    bool Uses3DManipulator(Input input) const;
    void Drive3DManipulator(Input input);
    /// Answers the manipulator that was pointed before, unless it has died.
    QORManipulator* Step3DPicking();
    QORManipulator* ElectManipulator();
    void DriveViewerManipulators(Input input, QORManipulator* previous);
    void Hover(QORManipulator* previous);
    void LetGo(QORManipulator* previous);

    void UpdateTargetMark();
    void RemoveTargetMark();
    void SetHandTrackingMode(bool on);
    void OnGraphicWindowUpdate();

    QORViewer* m_viewer;
    QORNavigation3DViewer* m_navigationViewer = nullptr;
    const bool m_prototype = qor::UsesManipulationPrototype();
    bool m_started = false;
    QORCallback m_updateSubscription = 0;

    QORWeak<QOR3DCursorRep> m_cursor;
    bool m_cursorShown = false;
    bool m_cursorPlaced = false;  ///< Otherwise the next position event places it.
    QORWeak<QOR3DBagRep> m_targetMark;

    QORWeak<QOR3DManipulator> m_manipulator;
    bool m_manipulating = false;
    QORWeak<QOR3DManipulator> m_localManipulator;
    LocalTransformation m_localTransformation = LocalTransformation::Idle;
    bool m_pressed = false;  ///< The select button is held on one of the viewer's manipulators, or on nothing.

    void* m_lockOwner = nullptr;
    QOR3DPointerPosition m_pointer;
    QORPickPathList m_paths;
    QORPickPath m_path;
};
