#pragma once

#include "qor/input/QORPickPathList.h"
#include "qor/system/QORRef.h"

class QORDeviceEvent;
class QORDrillSelector;
class QORNotification;
class QORRep;
class QORSOWithPickingData;
class QORUnicodeString;
class QORViewer;

namespace qor {

/// The drill of one viewer: whether it may open, the selector while it is open, and the stacked paths that it offers
/// with the one that is current. It opens from the viewer's input and closes when a rep on one of its paths goes away.
class DrillInput {
public:
    /// `viewer` owns the drill and outlives it.
    explicit DrillInput(QORViewer& viewer);
    DrillInput(const DrillInput&) = delete;
    DrillInput& operator=(const DrillInput&) = delete;
    ~DrillInput();

    // ---- Permission ----

    /// Takes a QORViewer::DrillPermission.
    void SetPermission(int permission);
    /// Neither disabled nor forbidden, and no contextual menu of the viewer's own is open.
    bool IsAllowed() const;
    bool IsOpen() const { return m_selector != nullptr; }
    /// A contextual menu that the viewer opens while the drill is closed keeps the drill from opening.
    void SetMenuOpen(bool open) { m_menuOpen = open; }
    /// Answers whether such a menu was open, and forgets it.
    bool TakeMenuOpen();

    // ---- The selector ----

    /// Null while the drill is closed.
    QORDrillSelector* GetSelector() const { return m_selector.Get(); }
    /// Ignored while there is one.
    void Adopt(QORDrillSelector* selector);
    void Forget(QORDrillSelector* selector);
    /// Forgets the selector and the set that the drill was opened on.
    void Reset();
    /// Destroys the selector.
    void Close();
    /// Closes the drill if one of its paths leads through `rep`.
    void CloseThrough(QORRep* rep);

    // ---- Opening ----

    /// On the paths that `set` offers, or with null on all that lies under the pointer. `whenButtonsFree`: not at once,
    /// but when the mouse device says that no button is held.
    void ShowDrill(QORSOWithPickingData* set, bool whenButtonsFree);
    /// The resting pointer's call: `show` opens the drill, otherwise it forgets the selector.
    void OnRest(bool show);
    /// Has the pointer open the drill once it has rested for the time that the settings say.
    void ScheduleRest(QORNotification* event);

    // ---- Input ----

    /// Answers whether the drill has taken `event`; an event that opens the drill counts.
    bool Interpret(QORDeviceEvent& event);
    /// Alt+F11 opens the drill on its last entry.
    void InterpretKey(QORNotification* event);

    // ---- The paths ----

    /// Nearest first, ended by an empty one.
    const QORPickPathList& GetPaths() const { return m_paths; }
    int GetIndex() const { return m_index; }
    /// Takes `step` off the index, around the ends of the list; with `elect`, the mouse elects the path there.
    void Step(int step, bool elect);
    int IsNextPickPath(int direction, int index) const;

private:
    void CreateDrill();
    /// The mouse device's answer to the drill being asked for while a button was held.
    void CreateDrillCB();
    /// Answers the number of paths, the closing empty one included.
    int FillPickPathList();
    void PickStackedPaths(int x, int y);

    QORViewer& m_viewer;
    QORRef<QORDrillSelector> m_selector;
    int m_startSubscription = 0;

    // What keeps the drill from opening.
    int m_disablings = 0;
    bool m_forbidden = false;
    bool m_menuOpen = false;

    // The paths, and where the pointer was when the drill was asked for: a stack is picked there.
    QORRef<QORSOWithPickingData> m_set;
    QORPickPathList m_paths;
    int m_index = 0;
    int m_x = 0, m_y = 0;
};

}  // namespace qor
