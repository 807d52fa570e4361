/*
 * Holds together the window, input devices, viewpoints, indicators and helpers of a viewer, and
 * keeps the registry of living viewers. Device and key events from the window are handled here
 * only while no router is attached; with one, both routes return at once. The registry passes the
 * death of reps and manipulators on to the router of each viewer, and holds the current and the
 * selected viewer. Construction therefore registers the viewer last, and destruction takes it out
 * early.
 */
#include "qor/input/QORVizViewer.h"

#include <algorithm>
#include <utility>

#include "platform/input/viewer/ManipulatorsOnPaths.h"
#include "platform/input/viewer/ViewpointAnimation.h"
#include "platform/input/viewer/ViewpointHistory.h"
#include "qor/input/QORIndicator.h"
#include "qor/input/QORMouseDevice.h"
#include "qor/input/QORViewpointEditor.h"
#include "qor/scene/QOR2DViewpoint.h"
#include "qor/scene/QOR3DLightSourceRep.h"
#include "qor/scene/QOR3DViewpoint.h"

QOR_IMPLEMENT_CLASS(QORVizViewer, QORCommand)
QOR_IMPLEMENT_EVENT(QORVizViewer, VIEWER_BEGIN_VIEWPOINT_ANIMATION)
QOR_IMPLEMENT_EVENT(QORVizViewer, VIEWER_END_VIEWPOINT_ANIMATION)
QOR_IMPLEMENT_EVENT(QORVizViewer, VIEWER_END_VIEWPOINT_MANIPULATION)
QOR_IMPLEMENT_EVENT(QORVizViewer, VIEWER_MAINVIEWPOINT_CHANGED)
QOR_IMPLEMENT_EVENT(QORVizViewer, VIEWER_UPDATE_MANIPULATOR)

namespace {

/// The living viewers, which all hear of the reps and manipulators that die.
class ViewerRegistry final : private QORRepObserver {
public:
    /// Never destroyed: viewers and manipulators may outlive every static.
    static ViewerRegistry& Get() {
        // Allocated once and left alive on purpose; a plain static object could be destroyed while
        // viewers still have to call Remove.
        static auto* const registry = new ViewerRegistry;
        return *registry;
    }

    void Add(QORVizViewer& viewer) { m_viewers.push_back(&viewer); }

    void Remove(QORVizViewer& viewer) {
        std::erase(m_viewers, &viewer);
        // Forgotten here, so that neither pointer outlives its viewer.
        if (current == &viewer)
            current = nullptr;
        if (selected == &viewer)
            selected = nullptr;
    }

    /// From the last, so that a viewer which `action` destroys makes the walk repeat one at worst, and miss none.
    template <class Action>
    void ForEach(Action action) {
        // With A, B and C, suppose the action on C destroys A: B and C remain, the count becomes
        // min(2, 2), C is visited again and then B. If C destroys itself, the walk goes on with B.
        for (size_t count = m_viewers.size(); count > 0; count = std::min(count - 1, m_viewers.size()))
            action(*m_viewers[count - 1]);
    }

    QORVizViewer* current = nullptr;
    QORVizViewer* selected = nullptr;

private:
    // The registry observes reps once for all viewers, from the first use of Get on.
    ViewerRegistry() { QORRep::AddGlobalObserver(*this); }

    void OnRepDying(QORRep& rep) override {
        ForEach([&](QORVizViewer& viewer) { viewer.GetRouter().UpdateDrillSelector(&rep); });
    }

    std::vector<QORVizViewer*> m_viewers;
};

}  // namespace

// A viewer built without a dimension is a 2D one.
QORVizViewer::QORVizViewer(const QORString& name, int width, int height, unsigned long style)
    : QORVizViewer(name, width, height, style, Dimension::Two) {}

QORVizViewer::QORVizViewer(const QORString& name, int width, int height, unsigned long style, Dimension dimension)
    : QORCommand(nullptr, name),
      m_style(style),
      m_window(QORMake<QORGraphicWindow>(*this, width, height)),
      m_mouse(QORMake<QORMouseDevice>(this)),
      m_keyboard(QORMake<QORKeyboardDevice>(this)),
      m_space(QORMake<QORSpaceDevice>(this)),
      m_history(std::make_unique<qor::ViewpointHistory>()),
      m_animation(std::make_unique<qor::ViewpointAnimation>(*this)),
      m_manipulatorsOnPaths(std::make_unique<qor::ManipulatorsOnPaths>()) {
    m_window->AddDevice(m_mouse.Get());
    // Keeps the colour the window starts with, before anything can change it.
    m_window->GetBackgroundColor(m_savedBackground[0], m_savedBackground[1], m_savedBackground[2]);
    CreateViewpoints(dimension);
    ApplyQuality();

    if (dimension == Dimension::Three)
        m_defaultIndicator = new QOR3DIndicator(this, "BackgroundIndicator");
    else
        m_defaultIndicator = new QOR2DIndicator(this, "BackgroundIndicator");
    m_defaultIndicator->SetMultiSelBehavior(1);
    m_backgroundIndicator = m_defaultIndicator;

    AddCallback(m_window.Get(), QORGraphicWindow::DEVICE_ACTION(), &QORVizViewer::RouteDeviceEvent);
    AddCallback(m_window.Get(), QORGraphicWindow::KEYBD_EVENT(), &QORVizViewer::RouteKeyEvent);
    // Comes last, so that the death of a rep never reaches a viewer whose members are not all
    // there.
    ViewerRegistry::Get().Add(*this);
}

QORVizViewer::~QORVizViewer() {
    BeginDestruction();
    SetQORViewer(nullptr, nullptr);
    // From here on, reps that die during the destruction no longer reach this viewer.
    ViewerRegistry::Get().Remove(*this);
    // The animation works on this viewer, so it is stopped while the window and viewpoints are
    // still in place.
    m_animation->Stop();
    m_window->Bind(nullptr);

    if (m_defaultIndicator)
        m_defaultIndicator->DestroyNow();
    // An editor may already have been destroyed elsewhere, which leaves a null entry.
    for (const auto& editor : m_ownEditors) {
        if (editor)
            editor->DestroyNow();
    }
    SetLightSourceReps(nullptr, nullptr);
    for (QORViewpoint* viewpoint : m_window->GetViewpoints())
        m_window->RemoveViewpoint(viewpoint);
}

QORVizViewer* QORVizViewer::GetCurrentViewer() {
    return ViewerRegistry::Get().current;
}

void QORVizViewer::SetCurrentViewer(QORVizViewer* viewer) {
    ViewerRegistry::Get().current = viewer;
}

QORVizViewer* QORVizViewer::GetSelectedViewer() {
    return ViewerRegistry::Get().selected;
}

void QORVizViewer::SetSelectedViewer(QORVizViewer* viewer) {
    ViewerRegistry::Get().selected = viewer;
}

// Called for a manipulator that goes away, so that no router of any living viewer keeps pointing
// at it.
void QORVizViewer::UnreferenceEverywhere(QORManipulator* manipulator) {
    ViewerRegistry::Get().ForEach(
        [&](QORVizViewer& viewer) { viewer.GetRouter().UnreferenceManipulator(manipulator); });
}

void QORVizViewer::SetQORViewer(QORViewer* viewer, QORViewerRouter* router) {
    m_owner = viewer;
    m_router = router;
    // Events from the mouse name the owner as their viewer, so they have to follow each change of
    // owner.
    m_mouse->GetCurrentViewerEvent()->SetViewer(viewer);
    // Without a router the viewer is detached, and the handlers for cursor, status bar and menu
    // are dropped with it.
    if (router)
        return;
    m_cursorHandler = nullptr;
    m_statusBarHandler = nullptr;
    m_menuHandler = nullptr;
}

void QORVizViewer::Create(QORNativeWindow* native) {
    m_window->Bind(native);
}

void QORVizViewer::Publish(const char* event, QORNotification* notification) {
    GetCallbackManager()->DispatchCallbacks(event, notification);
}

void QORVizViewer::RouteDeviceEvent(QORNotification* notification) {
    const auto* event = QORKindCast<QORDeviceEvent>(notification);
    // An attached router takes charge of the events; interpreting them here too would handle them
    // twice.
    if (m_router || !event || !event->GetDevice())
        return;
    // Set before the event is interpreted, because code called from there may ask for the current
    // viewer, as QORGetPixelThickness does.
    SetCurrentViewer(this);
    event->GetDevice()->InterpretDeviceEvent(notification, nullptr);
}

void QORVizViewer::RouteKeyEvent(QORNotification* notification) {
    if (m_router)
        return;
    // Keys go to the editor of the main viewpoint, if it has one.
    if (QORViewpointEditor* editor = GetViewpointEditor(GetMainViewpoint()))
        editor->HandleKeyboardEvent(QORKindCast<QORKeybdEvent>(notification), this);
}

void QORVizViewer::ShowCursor(QORVizCursor::QORVizStyle style) {
    if (!m_cursorHandler)
        return;
    const QORVizCursor::QORVizStyle former = m_cursorHandler->SetStyle(style);
    // Only the first call saves the former style. After two calls in a row, RestoreCursor still
    // returns to the cursor from before the first.
    if (!std::exchange(m_cursorShown, true))
        m_savedCursor = former;
}

void QORVizViewer::RestoreCursor() {
    // The flag is cleared even when the handler is gone, and a second call changes nothing.
    if (std::exchange(m_cursorShown, false) && m_cursorHandler)
        m_cursorHandler->SetStyle(static_cast<QORVizCursor::QORVizStyle>(m_savedCursor));
}
