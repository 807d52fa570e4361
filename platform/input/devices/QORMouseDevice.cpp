/*
 * Runs the mouse as a small state machine: Outside or Hovering between gestures, Dragging for the
 * left button, Navigating for the others. InterpretDeviceEvent first brings the stored event up to
 * date, then lets the handler for the kind of event elect a manipulator, drive the router or drive
 * a viewpoint editor. A gesture starts in OnPress and closes in EndGesture, which also serves lost
 * releases, menus and imposed elections. Drill starts wait until no gesture is under way.
 */
#include "qor/input/QORMouseDevice.h"

#include <utility>

#include "platform/input/devices/DragThreshold.h"
#include "qor/input/QORIndicator.h"
#include "qor/input/QORNativeWindow.h"
#include "qor/input/QORViewpointEditor.h"
#include "qor/input/QORVizViewer.h"
#include "qor/system/QORKindTable.h"

QOR_IMPLEMENT_CLASS(QORMouseDevice, QORDevice)

namespace {

// One word shared by all mouse devices; each copies it into its own event in ReloadModifier.
unsigned heldModifiers = 0;

bool IsInside(const QORSupport& window, const QORMouseEvent& pointer) {
    // The far edges count as inside: in a window 100 wide, x = 100 is still in and x = 101 is out.
    return pointer.GetX() >= 0 && pointer.GetY() >= 0 && pointer.GetX() <= static_cast<float>(window.GetWidth()) &&
           pointer.GetY() <= static_cast<float>(window.GetHeight());
}

/// The button of an event that the table of reactions has found to be a button event.
int ButtonOf(const QORNotification& event) {
    return static_cast<const QORButtonEvent&>(event).GetButton();
}

}  // namespace

// The base receives the address of a member that is not constructed yet, so it may store it but
// not use it. The viewer event in turn points to m_event and m_path, which is why changes to these
// two show in it without further copying.
QORMouseDevice::QORMouseDevice(QORVizViewer* viewer)
    : QORDevice(viewer, &m_viewerEvent), m_event(-1, -1), m_viewerEvent(&m_event, &m_path) {
    m_event.SetDevice(this);
    m_viewerEvent.SetDevice(this);
    m_viewerEvent.SetVizViewer(viewer);
}

QORMouseDevice::~QORMouseDevice() = default;

unsigned QORMouseDevice::GetModifierWord() {
    return heldModifiers;
}

void QORMouseDevice::SetModifierWord(unsigned modifiers) {
    heldModifiers = modifiers;
}

void QORMouseDevice::ReloadModifier() {
    m_event.SetModifiers(heldModifiers);
}

void QORMouseDevice::SetBusy(int busy) {
    m_status = busy ? m_status | Busy : 0;
}

int QORMouseDevice::InterpretDeviceEvent(QORNotification* event, QORViewer* viewer) {
    const auto* deviceEvent = QORKindCast<QORDeviceEvent>(event);
    if (!deviceEvent)
        return 0;
    // The reactions reach manipulators and editors, and the code after them still uses the viewer,
    // so a reference is held until the return.
    const QORRef<QORVizViewer> keepAlive(GetVizViewer());
    m_event.SetHeader(deviceEvent->GetHeader());
    m_viewerEvent.SetHeader(deviceEvent->GetHeader());
    m_viewerEvent.SetViewer(viewer);
    ReloadModifier();

    // A motion brings its own position; before any other event the mouse catches up with the window's pointer.
    if (const auto* motion = QORKindCast<QORMotionEvent>(event)) {
        OnMotion(*motion);
        return 0;
    }
    FollowWindowPointer();
    using Reaction = void (*)(QORMouseDevice&, const QORNotification&);
    // Built at the first call and then shared. A kind of event that finds no entry has only
    // updated the position and the modifiers.
    static const QORKindTable<Reaction> kReactions{
        {QORPressEvent::MetaObject(), [](auto& mouse, auto& event) { mouse.OnPress(ButtonOf(event)); }},
        {QORReleaseEvent::MetaObject(), [](auto& mouse, auto& event) { mouse.OnRelease(ButtonOf(event)); }},
        {QORDoubleClick::MetaObject(), [](auto& mouse, auto& event) { mouse.OnDoubleClick(ButtonOf(event)); }},
        {QORWheelEvent::MetaObject(),
         [](auto& mouse, auto& event) { mouse.OnWheel(static_cast<const QORWheelEvent&>(event).GetSteps()); }},
    };
    if (const Reaction* reaction = kReactions.Find(*event))
        (*reaction)(*this, *event);
    return 0;
}

void QORMouseDevice::TakePosition(float x, float y) {
    // An imposed election lasts until the pointer really moves; an event at the same coordinates
    // leaves it in force.
    if (x != m_event.GetX() || y != m_event.GetY())
        m_electionImposed = false;
    m_event.SetPosition(x, y);
    // A gesture keeps its state even when the pointer leaves the window. EndGesture decides
    // afterwards between Hovering and Outside.
    if (m_state == Outside || m_state == Hovering)
        m_state = IsInside(GetVizViewer()->GetSupport(), m_event) ? Hovering : Outside;
}

/// The motions that a drill has taken never came here. In a replay the window's pointer is the live one.
void QORMouseDevice::FollowWindowPointer() {
    const QORGraphicWindow& window = GetVizViewer()->GetSupport();
    if (!QORCommand::IsReplay())
        TakePosition(window.GetPointerX(), window.GetPointerY());
}

void QORMouseDevice::OnMotion(const QORMotionEvent& event) {
    // The release went to somebody else. Old recordings do not tell which button is held.
    if (event.GetButtonState() == QORNoButton && !QORCommand::IsReplay())
        EndGesture();

    TakePosition(event.GetX(), event.GetY());
    if (m_state == Dragging)
        GetVizViewer()->GetRouter().Manipulate(GetPlugedManip(), this);
    else if (m_state == Navigating)
        Navigate();
    else if (CanElect())
        ElectUnderPointer(Cause::PointerMoved);
    else if (m_status == 0)
        Unelect();
}

void QORMouseDevice::OnPress(int button) {
    // A second press of the button that is held means that its release never arrived, so the old
    // gesture is closed before a new one may begin.
    if (button == m_gestureButton)
        EndGesture();
    if (!CanElect())
        return;
    QORVizViewer::SetSelectedViewer(GetVizViewer());
    if (!IsElectionImposed())
        ElectUnderPointer(Cause::SceneChanged);

    m_gestureButton = button;
    // The origin against which Navigate measures whether the pointer has gone far enough.
    m_pressEvent = m_event;
    if (button == QORLeftButton)
        BeginDrag();
    else
        BeginNavigation();
}

void QORMouseDevice::OnRelease(int button) {
    if (button != m_gestureButton)
        return;
    // True for a right click that never turned into a drag. A replay opens no menu.
    const bool asksForMenu = button == QORRightButton && !m_navigated && !QORCommand::IsReplay();
    EndGesture();
    if (m_state == Outside)
        Unelect();
    else if (CanElect() && !IsElectionImposed())
        ElectUnderPointer(Cause::SceneChanged);
    if (asksForMenu)
        OpenContextualMenu();
}

void QORMouseDevice::OpenContextualMenu() {
    const QORGraphicWindow& window = GetVizViewer()->GetSupport();
    if (QORNativeWindow* native = window.GetNativeWindow())
        native->OpenContextualMenu(static_cast<int>(window.GetPointerX()), static_cast<int>(window.GetPointerY()));
}

// Another button's double click counts as a press, so quick repeated clicks still start gestures.
// With the left one no gesture button is set: the manipulator is asked to edit, and no drag
// begins.
void QORMouseDevice::OnDoubleClick(int button) {
    if (button != QORLeftButton)
        return OnPress(button);
    if (!CanElect())
        return;
    ElectUnderPointer(Cause::SceneChanged);
    GetVizViewer()->GetRouter().Edit(m_pointedManip, this);
}

void QORMouseDevice::OnWheel(float steps) {
    QORViewpointEditor* editor = EditorUnderPointer();
    if (!editor || !CanElect())
        return;
    editor->HandleWheel(steps, m_event, *GetVizViewer());
    // The view may have changed under a pointer that stands still, so the last pick no longer
    // tells what lies there.
    GetVizViewer()->DoPickNextTime();
}

void QORMouseDevice::BeginDrag() {
    QORVizViewer& viewer = *GetVizViewer();
    // The state is set before the router is called, so that an EndGesture from within these calls
    // finds Dragging and ends the manipulation. The plugged manipulator is read only after
    // Activate has returned.
    m_state = Dragging;
    QORVue::SetInteractiveState(QORVue::Manipulating);
    viewer.GetRouter().Activate(m_pointedManip, this);
    viewer.GetRouter().BeginManipulate(GetPlugedManip(), this);
}

QORViewpointEditor* QORMouseDevice::EditorUnderPointer() const {
    const QORVizViewer& viewer = *GetVizViewer();
    if (!viewer.GetLocalTransformation())
        return nullptr;
    return viewer.GetViewpointEditor(viewer.GetViewpointAt(m_event.GetX(), m_event.GetY()));
}

void QORMouseDevice::BeginNavigation() {
    m_state = Navigating;
    m_navigated = false;
    // May be null. The gesture runs all the same, because a right click must still be able to open
    // the menu.
    m_editor = EditorUnderPointer();
    if (m_editor)
        m_editor->BeginDrag(m_gestureButton, m_event, *GetVizViewer());
}

void QORMouseDevice::Navigate() {
    // The threshold of 3 pixels counts only until it is first passed. From a press at (100, 100),
    // a motion to (102, 102) is 2.8 away and ignored; (103, 103) is 4.2 away and starts the
    // navigation, after which motions back near the press count too.
    if (!m_navigated && !qor::IsDrag(m_pressEvent, m_event))
        return;
    // Until now this could have been a click, whose menu belongs to the current manipulator.
    if (!std::exchange(m_navigated, true) && m_editor) {
        Unelect();
        GetVizViewer()->ShowCursor(QORVizCursor::Move);
    }
    if (m_editor)
        m_editor->Drag(m_event);
}

void QORMouseDevice::EndNavigation() {
    // The member is emptied before EndDrag, so a nested call cannot end the same drag twice.
    QORViewpointEditor* editor = std::exchange(m_editor, nullptr).Get();
    if (m_navigated)
        GetVizViewer()->RestoreCursor();
    if (editor && editor->EndDrag())
        GetVizViewer()->EndViewpointManipulation();
}

void QORMouseDevice::EndGesture() {
    // Clearing the button first makes the call repeatable: without a gesture, or when called again
    // from one of the notifications below, it returns here.
    if (std::exchange(m_gestureButton, QORNoButton) == QORNoButton)
        return;
    const State ended = std::exchange(m_state, IsInside(GetVizViewer()->GetSupport(), m_event) ? Hovering : Outside);
    if (ended == Dragging)
        GetVizViewer()->GetRouter().EndManipulate(GetPlugedManip(), this);
    else
        EndNavigation();
    QORVue::SetInteractiveState(QORVue::Pointing);
    // SendPendingDrillStart refuses while a button is held, so a drill that was asked for during
    // the gesture is requested again now.
    if (m_drillPending)
        m_drillStart.Request();
}

void QORMouseDevice::CancelTrap() {
    if (auto* indicator = QORKindCast<QORIndicator>(GetPlugedManip()))
        indicator->CancelTrap();
}

void QORMouseDevice::ReceiveKeyEvent(QORKeyboardEvent& event) {
    // Replaces the whole word, whereas the keyboard device changes it key by key.
    SetModifierWord(event.GetModifiers());
    ReloadModifier();
    if (event.GetKeyCode() == QORKeyEscape && event.GetKind() == QORKeybdEvent::Press)
        CancelTrap();
}

void QORMouseDevice::StartDrill() {
    m_drillPending = true;
    m_drillStart.Request();
}

void QORMouseDevice::SendPendingDrillStart() {
    // The order of the tests matters: during a gesture the exchange is not reached, and the drill
    // stays pending.
    if (m_gestureButton != QORNoButton || !std::exchange(m_drillPending, false))
        return;
    const QORRef<QORVizViewer> viewer(GetVizViewer());
    QORDrillStartNotif notification;
    viewer->SendNotification(viewer->GetFather(), &notification);
}

void QORMouseDevice::InterpretContextEvent(QORCommand*, QORNotification*, void*, int shown) {
    const QORRef<QORVizViewer> viewer(GetVizViewer());
    // A repeated announcement of the same state is ignored, which keeps Context and EndContext in
    // pairs.
    if ((shown != 0) == ((m_status & Contextual) != 0))
        return;
    if (shown) {
        EndGesture();
        m_status |= Contextual;
        // Remembered, because the pointed manipulator can change while the menu is open, and the
        // end must go to the one that got the beginning.
        m_menuOwner = m_pointedManip ? m_pointedManip : viewer->GetBackgroundIndicator();
        viewer->Context(m_menuOwner.Get(), this);
        return;
    }
    m_status &= ~Contextual;
    // A menu that a drill has opened has no owner here, and may outlast the drill.
    const QORWeak<QORManipulator> owner = std::exchange(m_menuOwner, nullptr);
    // Three cases: an owner that still lives is told; one that has been destroyed gives null, and
    // not some other manipulator; without any owner the pointed manipulator is told.
    viewer->EndContext(owner || owner.Expired() ? owner.Get() : m_pointedManip, this);
    ElectionManipulator(0);
}

void QORMouseDevice::DragAndDropInformation(QORCommand*, QORNotification* notification, void* data) {
    const QORRef<QORVizViewer> keepAlive(GetVizViewer());
    const int step = QORCommandData::ToInt(data);
    if (step == DragLeave)
        return Unelect();
    FollowWindowPointer();
    if (!CanElect())
        return;
    ElectUnderPointer(Cause::PointerMoved);
    // The election just made has settled who receives the drop, and the viewer event carries its
    // path.
    if (step == Drop && m_pointedManip) {
        QORDrop drop(&m_viewerEvent, notification);
        m_pointedManip->Send(&drop);
    }
}
