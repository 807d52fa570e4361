/*
 * Implements the frame that joins a dialog panel, its drawing window and a scene-graph viewer. The
 * constructor builds the window, the bridges and the position device; the widget and the update,
 * device and keyboard callbacks follow when the window's create notification arrives. The
 * destructor undoes this in a fixed order that ends with the scene-graph viewer. Static members
 * keep the list of viewers and the current and selected one, and operator new leaves a record from
 * which the constructor learns how the viewer was allocated.
 */
#include "qor/viewers/QORViewer.h"

#include <iterator>
#include <map>
#include <utility>

#include "qor/devices/QORPositionEvent.h"
#include "qor/dialogs/QORDlgDialog.h"
#include "qor/dialogs/QORDlgDisplay.h"
#include "qor/dialogs/QORDlgMenu.h"
#include "qor/dialogs/QORDlgWindows.h"
#include "qor/input/QORMouseDevice.h"
#include "qor/input/QORViewerEvent.h"
#include "qor/scene/QORViewpoint.h"
#include "qor/viewers/QORRepShortHelp.h"
#include "viewers/drill/DrillInput.h"
#include "viewers/frame/Bridges.h"
#include "viewers/frame/TrackedPointer.h"
#include "viewers/pictures/ViewerPictures.h"

QOR_IMPLEMENT_CLASS(QORViewer, QORDlgFrame)

namespace {

constexpr QORDlgStyle kContextualMenuStyle = 0x20004;

/// The blocks that `new` has given for viewers that are not yet constructed: start and size.
std::map<const char*, std::size_t>& NewBlocks() {
    // Allocated once and never deleted, so it stays usable for viewers that go away during program
    // exit.
    static auto* blocks = new std::map<const char*, std::size_t>;
    return *blocks;
}

/// Whether `viewer` lies in a block that `new` gave for a viewer, which it then claims.
bool ClaimNewBlock(const void* viewer) {
    auto& blocks = NewBlocks();
    const auto* place = static_cast<const char*>(viewer);
    // The viewer part need not start where the block starts, so a range is searched, not an exact
    // address. The block before the first one starting above `place` is the only candidate. With a
    // block at 1000 of size 200, address 1040 finds it and is below 1200, so it matches; 1200 does
    // not.
    auto after = blocks.upper_bound(place);
    if (after == blocks.begin())
        return false;
    const auto block = std::prev(after);
    if (place >= block->first + block->second)
        return false;
    // A block can be claimed once. A second viewer built inside the same block, such as a member
    // of a derived class, then counts as not made by new.
    blocks.erase(block);
    return true;
}

}  // namespace

void* QORViewer::operator new(std::size_t size) {
    void* block = QORSysAllocator::operator new(size);
    // Recorded before the constructor runs, because the constructor looks the block up to set
    // m_madeByNew.
    NewBlocks().emplace(static_cast<const char*>(block), size);
    return block;
}

void QORViewer::operator delete(void* block, std::size_t size) noexcept {
    NewBlocks().erase(static_cast<const char*>(block));  // when the constructor threw
    QORSysAllocator::operator delete(block, size);
}

QORDevice& QORViewer::GetPositionDevice() const {
    return *m_positionDevice;
}

unsigned QORViewer::Release() {
    // A viewer that did not come from operator new, such as a local or a member, keeps its last
    // reference: the count stays at 1 and the base Release, which could bring it to zero, is not
    // reached.
    if (!m_madeByNew && GetRefCount() == 1)
        return 1;
    return QORDlgFrame::Release();
}

// Never destroyed: a host may leave viewers open when it exits.
list<QORViewer>& QORViewer::_viewerClass = *new list<QORViewer>;
// Both pointers own nothing; the destructor resets them when they name the viewer being destroyed.
QORViewer* QORViewer::_currentViewer = nullptr;
QORViewer* QORViewer::_SelectedViewer = nullptr;

QORViewer::QORViewer(QORDialog* parent, const QORString& name, unsigned long frameStyle, int width, int height,
                     unsigned long viewerStyle, QORVizViewer* vizViewer)
    : QORDlgFrame(parent, name, frameStyle),
      m_viz(vizViewer ? vizViewer : CreateLetterObject(name, width, height, viewerStyle)),
      m_pictures(std::make_unique<qor::ViewerPictures>(*this)),
      m_drill(std::make_unique<qor::DrillInput>(*this)),
      m_madeByNew(ClaimNewBlock(this)) {
    _viewerClass.Append(this);
    EnableRecording();
    m_viz->SetQORViewer(this, this);
    m_viz->SetFather(this);

    BuildDrawingWindow(width, height);
    // Needs the drawing window built just above; without one it would return before attaching
    // anything to the frame's edges.
    QORViewer::UpdateLayout();
    BuildPositionDevice();
    FollowVizViewer();
    AddCallback(&GetSupport(), QORGraphicWindow::DEVICE_ACTION(), &QORViewer::OnDeviceAction);
    ApplicateDefaultLights(1);
}

QORViewer::~QORViewer() {
    ActivateGauge(0);
    m_drill->Close();
    AbandonContextualMenu();
    // Full screen is left while the drawing window is still known, and the main window is raised
    // again.
    if (m_viz->IsFullScreen()) {
        m_viz->SetFullScreen(0);
        if (m_fullScreenDialog)
            m_fullScreenDialog->SetFullScreen(false);
        QORCommandDeletion(m_fullScreenDialog.Get());
        QORDlgDisplay::Current().RaiseMainWindow();
    }
    // Cleared before the event below, so a listener asking for GetMotif gets null and not a window
    // on its way out.
    m_drawingWindow = nullptr;
    // Sent before StopListening and before the viewer leaves the class list, so listeners can
    // still find it there.
    Publish(VIEWER_DESTROYED());

    StopListening();
    m_viz->SetBackgroundIndicator(nullptr);
    QORCommandDeletion(m_shortHelp.Get());
    _viewerClass.Remove(this);
    if (_currentViewer == this)
        _currentViewer = nullptr;
    if (_SelectedViewer == this)
        _SelectedViewer = nullptr;

    // The device was made with references to both the scene-graph viewer and this one, so it is
    // let go before either of them.
    m_positionDevice.Reset();
    // Somebody may hold the scene-graph viewer a little longer; it must not reach this one any more.
    m_viz->SetQORViewer(nullptr, nullptr);
    // The scene-graph viewer holds plain pointers to bridges that this viewer owns, so they are
    // taken back before the bridges die with the members.
    m_viz->SetCursorHandler(nullptr);
    m_viz->SetContextualMenuHandler(nullptr);
    m_viz->SetStatusBarHandler(nullptr);
    // Its viewpoints die with it, and whoever hears of that must find this viewer gone.
    BeginDestruction();
    m_viz->DestroyNow();
}

QORVizViewer* QORViewer::CreateLetterObject(const QORString& name, int width, int height, unsigned long style) {
    return new QORVizViewer(name, width, height, style);
}

void QORViewer::BuildDrawingWindow(int width, int height) {
    auto* window = Add<QORDlgWindows>("MotifObject");
    // Height comes before width here, the reverse of this method's own parameters.
    window->SetRectDimensions(1, 1, height, width);
    m_drawingWindow = window;
    m_contextualMenu = window->Add<QORDlgContextualMenu>("context", kContextualMenuStyle);

    m_cursorBridge = std::make_unique<QORVisuCursor>(window);
    m_menuBridge = std::make_unique<QORVisuContextualMenuHandler>(*this);
    m_statusBarBridge = std::make_unique<QORVisuStatusBarHandler>(*this);
    m_viz->SetCursorHandler(m_cursorBridge.get());
    m_viz->SetContextualMenuHandler(m_menuBridge.get());
    m_viz->SetStatusBarHandler(m_statusBarBridge.get());

    // Must come after the contextual menu has been added, since it does nothing without one.
    EnableContext();
    // The four drag notifications share one handler; the step passed as data tells it which of
    // them arrived.
    const auto onDrag = [this](QORNotification* kind, QORMouseDevice::DragStep step) {
        AddAnalyseNotificationCB(nullptr, kind, &QORViewer::DragAndDropInformation, step);
    };
    onDrag(GetDragEnterNotification(), QORMouseDevice::DragEnter);
    onDrag(GetDragOverNotification(), QORMouseDevice::DragOver);
    onDrag(GetDragLeaveNotification(), QORMouseDevice::DragLeave);
    onDrag(GetDropNotification(), QORMouseDevice::Drop);
    AddAnalyseNotificationCB(window, GetCreateNotification(), &QORViewer::Create);
    AddCallback(window, QORCommand::Delete(), &QORViewer::OnDlgWindowDeleteCB);
}

void QORViewer::BuildPositionDevice() {
    // The device is made with the event and the event must name the device, so the link back is
    // set once both exist.
    m_positionEvent = QORMake<QORPositionEvent>();
    m_positionViewerEvent = QORMake<QORViewerEvent>(m_positionEvent.Get());
    m_positionDevice = qor::MakePositionDevice(*m_viz, *this, m_positionViewerEvent.Get());
    m_positionEvent->SetDevice(m_positionDevice.Get());
    GetSupport().AddDevice(m_positionDevice.Get());
}

void QORViewer::Create(QORCommand*, QORNotification* notification, void*) {
    QORGraphicWindow* support = &GetSupport();
    // The window may already be gone; the scene-graph viewer then gets no widget, but the
    // callbacks below are still connected.
    if (QORDlgWindows* window = GetMotif()) {
        m_viz->Create(window->GetFatherWidget());
        AddAnalyseNotificationCB(window, GetResizeNotification(), &QORViewer::ResizeWindow);
    }
    m_updateSubscription = AddCallback(support, QORGraphicWindow::GRAPHICWINDOW_UPDATE(), &QORViewer::InterpretUpdate);
    AddCallback(support, QORGraphicWindow::DEVICE_ACTION(), &QORViewer::InterpretDeviceEvent);
    AddCallback(support, QORGraphicWindow::KEYBD_EVENT(), &QORViewer::InterpretKeybdEvent);
    // Passed on last, so the father hears of the creation when the widget and callbacks are in
    // place.
    SendNotification(GetFather(), notification);
}

void QORViewer::OnDlgWindowDeleteCB() {
    // Runs when the window dies before the viewer. The pointers are cleared first, and the cursor
    // handler is detached because its bridge was built on that window.
    m_drawingWindow = nullptr;
    m_contextualMenu = nullptr;
    AbandonContextualMenu();
    m_viz->SetCursorHandler(nullptr);
    QORCommandDeletion(std::exchange(m_shortHelp, nullptr).Get());
    // Exchanging each id for zero marks the subscription as gone, so a later SetFeedbackMode
    // subscribes afresh.
    RemoveCallback(m_viz.Get(), std::exchange(m_shortHelpSubscription, 0));
    RemoveCallback(m_viz.Get(), std::exchange(m_feedbackSubscription, 0));
    m_feedbackRequests = 0;
}

const char* QORViewer::GetResourceFilename(int level) const {
    // Each class in the chain takes one level: 0 gives this name, while 2 asks the base for its
    // level 1.
    return level <= 0 ? "QORViewer" : QORDlgFrame::GetResourceFilename(level - 1);
}

QORDlgWindows* QORViewer::GetMotif() const {
    return m_drawingWindow.Get();
}

QORDlgContextualMenu* QORViewer::GetContextualMenu() const {
    return m_contextualMenu.Get();
}

QORDialog::QORDlgCursor QORViewer::SetCursor(QORDlgCursor cursor) {
    return m_drawingWindow ? m_drawingWindow->SetCursor(cursor) : cursor;
}

void QORViewer::AddIconFrame(const QORDlgFrame* frame) {
    // Frames beyond kMaxIconFrames are dropped without notice, as is null.
    if (!frame || std::ssize(m_iconFrames) == kMaxIconFrames)
        return;
    m_iconFrames.emplace_back(const_cast<QORDlgFrame*>(frame));
    UpdateLayout();
}

QORViewer::Line QORViewer::GetTopLine() const {
    return m_iconFrames.empty() ? kFirstLine : kBelowIconsLine;
}

void QORViewer::UpdateLayout() {
    // Dead frames must go first: the loop below dereferences each entry, and GetTopLine puts the
    // window below the icons as long as the list is not empty.
    std::erase_if(m_iconFrames, [](const QORWeak<QORDlgFrame>& frame) { return !frame; });
    for (const QORWeak<QORDlgFrame>& frame : m_iconFrames) {
        ResetAttachment(frame.Get());
        frame->SetVisibility(QORDlgShown);
        SetHorizontalAttachment(kFirstLine, QORDlgLeading, {frame.Get()});
    }
    if (!m_iconFrames.empty())
        SetVerticalAttachment(kFirstLine, QORDlgLeading, {m_iconFrames.front().Get()});

    QORDlgWindows* window = GetMotif();
    // A window that now has another parent is left alone, as its attachments are no longer this
    // frame's business.
    if (!window || window->GetParent() != this)
        return;
    ResetAttachment(window);
    SetHorizontalAttachment(GetTopLine(), QORDlgLeading, {window});
    SetHorizontalAttachment(kLastLine, QORDlgTrailing, {window});
    SetVerticalAttachment(kFirstLine, QORDlgLeading, {window});
    SetVerticalAttachment(kLastLine, QORDlgTrailing, {window});
}

QORViewer* QORViewer::GetCurrentViewer() {
    // The answer comes from the scene-graph class, not from _currentViewer, which is why
    // SetCurrentViewer writes both.
    const QORVizViewer* current = QORVizViewer::GetCurrentViewer();
    return current ? current->GetQORViewer() : nullptr;
}

QORViewer* QORViewer::GetSelectedViewer() {
    const QORVizViewer* selected = QORVizViewer::GetSelectedViewer();
    return selected ? selected->GetQORViewer() : nullptr;
}

void QORViewer::SetCurrentViewer(QORViewer* viewer) {
    _currentViewer = viewer;
    QORVizViewer::SetCurrentViewer(viewer ? viewer->GetVizViewer() : nullptr);
}

void QORViewer::SetSelectedViewer(QORViewer* viewer) {
    _SelectedViewer = viewer;
    QORVizViewer::SetSelectedViewer(viewer ? viewer->GetVizViewer() : nullptr);
}

void QORViewer::InitViewerClassList() {
    _viewerClass.Rewind();
}

QORViewer* QORViewer::GetNextClassElement() {
    return _viewerClass.Next();
}

QORViewer* QORViewer::FindClassElement(QORVizViewer* vizViewer) {
    if (!vizViewer)
        return nullptr;
    // Searching moves the same list position that GetNextClassElement uses, so a call in the
    // middle of such a walk disturbs it.
    InitViewerClassList();
    QORViewer* viewer = GetNextClassElement();
    while (viewer && viewer->GetVizViewer() != vizViewer)
        viewer = GetNextClassElement();
    return viewer;
}

QORViewer* QORViewer::FindClassElement(QORViewpoint* viewpoint) {
    return viewpoint ? FindClassElement(viewpoint->GetVizViewer()) : nullptr;
}
