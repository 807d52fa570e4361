#pragma once

#include "qor/system/QORCallbackManager.h"

class QORManipulator;
class QORNotification;
class QORViewer;
class QORViewerEvent;
class QORVizViewer;

/// Something in the user's hands. It interprets its own events and drives the manipulators of one viewer.
class QOR_PLATFORM_API QORDevice : public QOREventSubscriber {
    QOR_DECLARE_CLASS(QORDevice)

public:
    /// Neither is referenced. `event`, which may be null, is what manipulators get from this device.
    QORDevice(QORVizViewer* viewer, QORViewerEvent* event);
    ~QORDevice() override;

    /// `viewer` is null for a scene-graph viewer that stands alone. Answers 0.
    virtual int InterpretDeviceEvent(QORNotification* event, QORViewer* viewer);

    /// The manipulator under the pointer.
    QORManipulator* GetPointedManip() const { return m_pointedManip; }
    virtual void SetPointedManip(QORManipulator* manipulator);

    /// The manipulator being pressed or dragged.
    QORManipulator* GetPlugedManip() const { return m_plugedManip; }
    virtual void SetPlugedManip(QORManipulator* manipulator);

    /// 1 between the beginning and the end of a manipulation.
    int GetLockState() const { return m_lockState; }
    void SetLockState(int state) { m_lockState = state; }

    /// The walk behind `QORViewerEvent::InitPickPathList` and `MoveToNextPickPath`; empty here.
    virtual void InitPickPathList();
    virtual int MoveToNextPickPath();

    QORViewerEvent* GetCurrentViewerEvent() const { return m_viewerEvent; }
    QORVizViewer* GetVizViewer() const { return m_vizViewer; }

protected:
    QORManipulator* m_pointedManip = nullptr;

private:
    QORManipulator* m_plugedManip = nullptr;
    QORVizViewer* m_vizViewer;
    QORViewerEvent* m_viewerEvent;
    int m_lockState = 0;
};

/// The few keys that steer a selection. They arrive as presses and releases of this device, just before their
/// `QORKeybdEvent`.
class QOR_PLATFORM_API QORKeyboardDevice : public QORDevice {
    QOR_DECLARE_CLASS(QORKeyboardDevice)

public:
    enum Key : int {
        NoKey = 0,
        Left = 1,
        Right = 2,
        Down = 3,
        Up = 4,
        Escape = 11,
        Shift = 12,
        Control = 13,
        Enter = 14,
        Alt = 15,
    };

    explicit QORKeyboardDevice(QORVizViewer* viewer);

    /// Keeps the modifier word; Escape cancels a trap and a one-shot viewpoint manipulation.
    int InterpretDeviceEvent(QORNotification* event, QORViewer* viewer) override;

    /// The key for a `QORKeyCode`, or `NoKey`.
    static Key KeyOf(unsigned keyCode);
};

/// A six-axis controller: its `QORIncrementEvent`s go to the editor of the main viewpoint.
class QOR_PLATFORM_API QORSpaceDevice : public QORDevice {
    QOR_DECLARE_CLASS(QORSpaceDevice)

public:
    explicit QORSpaceDevice(QORVizViewer* viewer);

    int InterpretDeviceEvent(QORNotification* event, QORViewer* viewer) override;
};
