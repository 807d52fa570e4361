#pragma once

#include "qor/maths/QOR4x4Matrix.h"
#include "qor/system/QORList.h"
#include "qor/system/QORNotification.h"

class QOR3DRep;
class QORManipulator;
class QORPositionDevice;
class QORViewpoint;

/// What a navigation 3D viewer publishes as `NAVIGATION_3D_PICKING`, before each pick along the tracked pointer's ray.
///
/// One subscriber may open it with `StartModify`, then move the pointer or pick in the device's place, and close it.
/// An operation answers 1 when it is done, and 0 when the event is not open or a lock forbids it.
class QOR_VIS_API QOR3DPickingEvent : public QORNotification {
    QOR_DECLARE_CLASS(QOR3DPickingEvent)

public:
    enum State : int { Untouched = -1, Open = 0, Finished = 1 };

    QOR4x4Matrix GetPosition() const { return *m_position; }
    QOR4x4Matrix GetRawPosition() const { return *m_rawPosition; }
    /// The `State`.
    int IsModified() const { return m_state; }
    int IsPickingDone() const { return m_pickingDone; }

    int StartModify();
    int StopModify();

    /// Forbids the operations below to everybody, `owner` included, on this event and on later ones, until `owner`
    /// unlocks or picking stops.
    int Lock(void* owner);
    int UnLock(void* owner);

    /// The device's own pick then starts from there.
    int SetPosition(const QOR4x4Matrix& position);
    /// These choose the pointed manipulator, and the device makes no pick of its own.
    int Pick2D(int x, int y, const list<QORViewpoint>& viewpoints);
    int Pick3D(const QORMathPointf& origin, const QORMathDirectionf& direction, float length);
    /// Changes nothing: the cursor's shapes are set on the QOR3DCursorRep.
    int SetRep(QOR3DRep* rep);
    /// Of the cursor.
    int SetVisibility(int on);

private:
    friend class QORPositionDevice;

    /// All five are the device's, and must outlive the event.
    QOR3DPickingEvent(QOR4x4Matrix& position, QOR4x4Matrix& rawPosition, QORPositionDevice& device,
                      QORManipulator*& pointedManipulator, void*& lockOwner);

    bool Advance(State from, State to);
    bool SetLockOwner(const void* caller, void* owner);
    bool MayModify() const { return m_state == Open && !*m_lockOwner; }
    bool PointAt(QORManipulator* manipulator);

    QORPositionDevice* m_device;
    QOR4x4Matrix* m_position;
    QOR4x4Matrix* m_rawPosition;
    void** m_lockOwner;
    State m_state = Untouched;
    bool m_pickingDone = false;
};
