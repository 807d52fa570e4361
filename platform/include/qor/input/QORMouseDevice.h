#pragma once

#include "qor/commands/QORClock.h"
#include "qor/input/QORDevice.h"
#include "qor/input/QORKeybdEvent.h"
#include "qor/input/QORPickPath.h"
#include "qor/input/QORPickPathList.h"
#include "qor/input/QORViewerEvent.h"

class QORCommand;
class QORViewpointEditor;

/// The mouse. Each move picks and elects a manipulator, which the left button then presses and drags; the other
/// buttons and the wheel go to the viewpoint's editor, and a right click asks for the contextual menu.
///
/// Its current manipulator is the pointed one (`GetPointedManip`, `SetPointedManip`).
class QOR_PLATFORM_API QORMouseDevice : public QORDevice {
    QOR_DECLARE_CLASS(QORMouseDevice)

public:
    enum State : int { Outside = 0, Dragging = 1, Hovering = 2, Navigating = 3 };

    /// Bits of the status word. While one is set the mouse elects nothing.
    enum Status : unsigned { Busy = 1, Contextual = 8 };

    /// The client data of `DragAndDropInformation`.
    enum DragStep { DragEnter = 1, DragOver = 2, DragLeave = 3, Drop = 4 };

    explicit QORMouseDevice(QORVizViewer* viewer);
    ~QORMouseDevice() override;

    int InterpretDeviceEvent(QORNotification* event, QORViewer* viewer) override;

    int GetState() const { return m_state; }

    unsigned GetStatus() const { return m_status; }
    void SetStatus(unsigned status) { m_status = status; }
    /// `SetBusy(0)` clears the whole status word: it also revives a mouse whose menu vanished without closing.
    void SetBusy(int busy);

    /// The device event of its viewer event.
    QORMouseEvent& GetCurrentEvent() { return m_event; }
    /// The path that elected the current manipulator; it holds no rep over empty space.
    QORPickPath& GetCurrentPath() { return m_path; }

    /// The modifier keys held (`QORModifier` bits), for all viewers. Events take it up at `ReloadModifier`.
    static unsigned GetModifierWord();
    static void SetModifierWord(unsigned modifiers);
    void ReloadModifier();

    /// Picks under the pointer again, goes `step` paths deeper (with wrap-around) and elects.
    void ElectionManipulator(int step);
    /// Elects as if `paths` had been picked, and preactivates even when the manipulator stays the same. An empty
    /// list, or an empty first path, leaves no current manipulator. `step` is what the caller has already turned
    /// the list by. The paths are copied.
    void ElectionManipulator(QORPickPathList& paths, int step);
    /// Whether the current manipulator comes from such a list whose path still leads somewhere, and the mouse has not
    /// been used since.
    bool IsElectionImposed() const { return m_electionImposed && !m_path.HasDeadRep(); }

    void InitPickPathList() override;
    int MoveToNextPickPath() override;

    /// Sends a `QORDrillStartNotif` from the scene-graph viewer once no button is held, and never from this call.
    void StartDrill();

    /// Takes the modifiers of `event`; Escape cancels a trap.
    void ReceiveKeyEvent(QORKeyboardEvent& event);

    /// Asks the desktop for the viewer's contextual menu, at the pointer.
    void OpenContextualMenu();
    /// The viewer's contextual menu has been shown or hidden: tells the current manipulator.
    void InterpretContextEvent(QORCommand* menu, QORNotification* notification, void* data, int shown);

    /// Something is dragged over the window, `data` being a `DragStep`. The manipulator at the window's pointer
    /// position is preactivated; at the drop it sends a `QORDrop`.
    void DragAndDropInformation(QORCommand* sender, QORNotification* notification, void* data);

    /// Gives up the trap being drawn, if any.
    void CancelTrap();

private:
    void OnMotion(const QORMotionEvent& event);
    void OnPress(int button);
    void OnRelease(int button);
    void OnDoubleClick(int button);
    void OnWheel(float steps);

    void BeginDrag();
    void BeginNavigation();
    void Navigate();
    void EndNavigation();
    void EndGesture();

    enum class Cause { SceneChanged, PointerMoved, Imposed };

    bool CanElect() const { return m_state == Hovering && m_status == 0; }
    void TakePosition(float x, float y);
    void FollowWindowPointer();
    void ElectUnderPointer(Cause cause, int step = 0);
    void Elect(QORPickPathList& paths, Cause cause);
    QORManipulator* Choose(QORPickPathList& paths, QORPickPath& chosen);
    void Adopt(QORPickPathList& paths, const QORPickPath& chosen);
    QORViewpointEditor* EditorUnderPointer() const;
    void Unelect();
    void SendPendingDrillStart();

    QORMouseEvent m_event;
    QORViewerEvent m_viewerEvent;
    QORPickPath m_path;
    QORPickPathList m_paths;
    int m_nextPath = 0;
    int m_depth = 0;  ///< How far `ElectionManipulator` has stepped since the last plain election.

    State m_state = Outside;
    unsigned m_status = 0;
    bool m_electionImposed = false;
    bool m_drillPending = false;
    QORIdleTask m_drillStart{[this] { SendPendingDrillStart(); }};

    int m_gestureButton = QORNoButton;  ///< Other buttons are ignored until this one is released.
    bool m_navigated = false;
    QORMouseEvent m_pressEvent;
    QORWeak<QORViewpointEditor> m_editor;
    QORWeak<QORManipulator> m_menuOwner;
};
