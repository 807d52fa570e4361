#pragma once

#include "qor/input/QORTimeStampedEvent.h"
#include "qor/maths/QORMathPointf.h"

class QORDevice;
class QORDeviceEvent;
class QORPickPath;
class QORPickPathList;
class QORViewer;
class QORVizViewer;

/// A device event together with what it hit and where: what a device hands to the manipulators that it drives.
/// It references nothing that it points to, and is only good while the device's event is being handled.
class QOR_PLATFORM_API QORViewerEvent : public QORTimeStampedEvent {
    QOR_DECLARE_CLASS(QORViewerEvent)

public:
    explicit QORViewerEvent(QORDeviceEvent* deviceEvent = nullptr, QORPickPath* pickPath = nullptr)
        : m_deviceEvent(deviceEvent), m_pickPath(pickPath) {}

    QORDeviceEvent* GetDeviceEvent() const { return m_deviceEvent; }

    /// The path that elected the manipulator. Over empty space the mouse's holds no rep, but still a viewpoint.
    QORPickPath* GetPickPath() const { return m_pickPath; }
    void SetPickPath(QORPickPath* path) { m_pickPath = path; }

    /// The path under the pointer (during a drag: where it began); null over empty space.
    QORPickPath* GetPickPathUnder() const { return m_pickPathUnder; }
    void SetPickPathUnder(QORPickPath* path) { m_pickPathUnder = path; }

    /// Rewinds the device's walk over everything stacked under the pointer.
    void InitPickPathList();
    /// Makes the next of those paths the path under the pointer. Answers 0 at the end, or without a device.
    int MoveToNextPickPath();

    QORDevice* GetDevice() const { return m_device; }
    void SetDevice(QORDevice* device) { m_device = device; }

    QORViewer* GetViewer() const { return m_viewer; }
    void SetViewer(QORViewer* viewer) { m_viewer = viewer; }

    QORVizViewer* GetVizViewer() const { return m_vizViewer; }
    void SetVizViewer(QORVizViewer* viewer) { m_vizViewer = viewer; }

private:
    QORDeviceEvent* m_deviceEvent;
    QORPickPath* m_pickPath;
    QORPickPath* m_pickPathUnder = nullptr;
    QORDevice* m_device = nullptr;
    QORViewer* m_viewer = nullptr;
    QORVizViewer* m_vizViewer = nullptr;
};

/// A viewer event as an indicator passes it on: with the pointer's ray in the indicator's viewpoint.
/// In a 2D viewpoint both points are the indicated point, with z = 0.
class QOR_PLATFORM_API QORIndicateEvent : public QORViewerEvent {
    QOR_DECLARE_CLASS(QORIndicateEvent)

public:
    QORIndicateEvent() = default;
    QORIndicateEvent(const QORViewerEvent& event, const QORMathPointf& nearPoint, const QORMathPointf& farPoint)
        : QORViewerEvent(event), m_nearPoint(nearPoint), m_farPoint(farPoint) {}

    const QORMathPointf& GetNearPoint() const { return m_nearPoint; }
    const QORMathPointf& GetFarPoint() const { return m_farPoint; }

private:
    QORMathPointf m_nearPoint;
    QORMathPointf m_farPoint;
};

/// The viewer event that ended a trap, with what the trap caught.
class QOR_PLATFORM_API QORMultiSelEvent : public QORViewerEvent {
    QOR_DECLARE_CLASS(QORMultiSelEvent)

public:
    QORMultiSelEvent(const QORViewerEvent& event, QORPickPathList* caught) : QORViewerEvent(event), m_caught(caught) {}

    QORPickPathList* GetContainedObject() const { return m_caught; }

private:
    QORPickPathList* m_caught;
};
