/*
 * Collects requests for frames and turns them into drawn, announced frames. Request notes the
 * strongest demand in m_pending and queues the window with the scheduler, whose draw job calls
 * FlushFrame, which leads to Make. Draw goes to Make directly, without waiting for a job. GetFrame
 * and PrepareToRead flush first, so that a reader gets the pending picture unless frames are
 * locked. Bind ties the window to a native one, and each side holds a plain pointer to the other
 * that must be cleared when either goes.
 */
#include "qor/input/QORGraphicWindow.h"

#include <algorithm>
#include <utility>

#include "qor/input/QORDevice.h"
#include "qor/input/QORISpaceDriver.h"
#include "qor/input/QORNativeWindow.h"
#include "qor/input/QORUpdateEvent.h"
#include "qor/input/QORVisualizationScheduler.h"
#include "qor/input/QORVizViewer.h"
#include "qor/scene/QORPixelImage.h"
#include "qor/system/QORICreateInstance.h"

QOR_IMPLEMENT_CLASS(QORGraphicWindow, QORSupport)
QOR_IMPLEMENT_EVENT(QORGraphicWindow, DEVICE_ACTION)
QOR_IMPLEMENT_EVENT(QORGraphicWindow, KEYBD_EVENT)
QOR_IMPLEMENT_EVENT(QORGraphicWindow, GRAPHICWINDOW_SWAP)
QOR_IMPLEMENT_EVENT(QORGraphicWindow, GRAPHICWINDOW_UPDATE)
QOR_IMPLEMENT_EVENT(QORGraphicWindow, GRAPHICWINDOW_RESIZE)

namespace {

QORVisualizationScheduler& Scheduler() {
    return *QORVisualizationScheduler::GetInstance();
}

}  // namespace

QORNativeWindow::~QORNativeWindow() {
    // Bind clears the pointers on both sides, so the graphic window does not go on calling a
    // native window that is gone.
    if (m_graphicWindow)
        m_graphicWindow->Bind(nullptr);
}

QORGraphicWindow::QORGraphicWindow(QORVizViewer& viewer, int width, int height)
    : QORSupport(width, height), m_viewer(&viewer) {}

QORGraphicWindow::~QORGraphicWindow() {
    Bind(nullptr);
    // The scheduler's queue holds plain pointers, so a window must leave it before it dies.
    Scheduler().Unschedule(*this);
}

QORViewer* QORGraphicWindow::GetViewer() const {
    return m_viewer ? m_viewer->GetQORViewer() : nullptr;
}

QORVizViewer* QORGraphicWindow::GetVizViewer() const {
    return m_viewer.Get();
}

// Links one native window to one graphic window. A native window that already serves another is
// first taken from it, and the former native window of this one is let go. Null only unbinds. The
// space driver is registered anew with each binding.
void QORGraphicWindow::Bind(QORNativeWindow* native) {
    if (native && native->m_graphicWindow)
        native->m_graphicWindow->Bind(nullptr);
    if (m_native)
        m_native->m_graphicWindow = nullptr;
    if (const auto spaceDriver = std::exchange(m_spaceDriver, nullptr))
        spaceDriver->UnregisterWindow(this);
    m_native = native;
    if (!native)
        return;
    native->m_graphicWindow = this;
    if (QORSpaceIsDriverInstalled())
        m_spaceDriver = QORInstantiate<QORISpaceDriver>("QORSpaceDriverVR");
    if (m_spaceDriver)
        m_spaceDriver->RegisterWindow(this);
    RequestFrame();
}

void QORGraphicWindow::Resize(int width, int height) {
    // Sizes below 1, such as 0 by 0, are ignored and the former size stays.
    if (width >= 1 && height >= 1)
        SetWidthAndHeight(static_cast<float>(width), static_cast<float>(height));
}

void QORGraphicWindow::SetWidthAndHeight(float width, float height) {
    const std::pair former(GetWidth(), GetHeight());
    QORSupport::SetWidthAndHeight(width, height);
    // Compared after the base class has stored the size, so only a real change refits the
    // viewpoints, asks for a frame and sends the event.
    if (former == std::pair(GetWidth(), GetHeight()))
        return;
    if (m_viewer)
        m_viewer->FitPixelViewpoints();
    RequestFrame();
    GetCallbackManager()->DispatchCallbacks(GRAPHICWINDOW_RESIZE());
}

void QORGraphicWindow::AddDevice(QORDevice* device) {
    // Null and duplicates are ignored. Entries whose device has died stay in the list, and
    // GetDevices skips them.
    if (device && std::ranges::find(m_devices, device, &QORWeak<QORDevice>::Get) == m_devices.end())
        m_devices.emplace_back(device);
}

std::vector<QORDevice*> QORGraphicWindow::GetDevices() const {
    std::vector<QORDevice*> devices;
    for (const auto& device : m_devices) {
        if (device)
            devices.push_back(device.Get());
    }
    return devices;
}

void QORGraphicWindow::Publish(const char* event, QORTimeStampedEvent& notification) {
    notification.SetHeader(static_cast<unsigned>(QORClock::Now().count()));
    GetCallbackManager()->DispatchCallbacks(event, &notification);
}

void QORGraphicWindow::RequestFrame() {
    Request(Pending::Frame);
}

void QORGraphicWindow::RequestRefresh(bool furtiveOnly) {
    Request(furtiveOnly ? Pending::FurtiveRefresh : Pending::Refresh);
}

void QORGraphicWindow::Request(Pending what) {
    const bool wasPending = IsFramePending();
    // The order of the enumerators ranks the requests, so a weaker one never replaces a stronger
    // one still waiting.
    m_pending = std::max(m_pending, what);
    if (!wasPending)
        Scheduler().Schedule(*this);
}

void QORGraphicWindow::LockFrames(bool locked) {
    m_framesLocked = locked;
    // A draw job that met the lock took the window off the queue but left m_pending set, and
    // Request does not queue a window that is already pending. Without this call the frame would
    // wait for good.
    if (!locked && IsFramePending())
        Scheduler().Schedule(*this);
}

void QORGraphicWindow::FlushFrame() {
    if (IsFramePending() && !m_framesLocked)
        Make(m_pending);
}

void QORGraphicWindow::Draw() {
    Make(Pending::Frame);
}

// Draws once and tells the viewer, the native window and, for a full frame, the subscribers. A
// call made while a frame is under way returns at once, so a subscriber to the swap or update
// event cannot start a nested one.
void QORGraphicWindow::Make(Pending what) {
    if (m_makingFrame || !m_viewer)
        return;
    const QORRef<QORGraphicWindow> keepAlive(this);
    m_makingFrame = true;
    m_viewer->PrepareFrame();
    // Cleared before drawing, so a request made during the drawing or by a subscriber survives and
    // is queued at the end.
    m_pending = Pending::Nothing;
    Scheduler().Unschedule(*this);

    if (what == Pending::FurtiveRefresh)
        DrawFurtive();
    else
        QORSupport::Draw();
    // The grabbed image shows the former picture, so GetFrame has to grab again.
    m_frame.Reset();

    // Refreshes redraw without counting as frames: they leave m_frameCount alone and send neither
    // event.
    const bool announced = what == Pending::Frame;
    if (announced) {
        ++m_frameCount;
        m_frameDuration = GetLastDuration();
        QORSwapEvent swap(&m_frameDuration);
        Publish(GRAPHICWINDOW_SWAP(), swap);
    }
    if (m_native)
        m_native->FrameIsReady();
    if (announced)
        PublishUpdate(Scheduler().GetDrawJobCount(), m_frameCount);
    m_makingFrame = false;

    // A subscriber may have asked for the next frame and run a draw job, which found this one unfinished.
    if (IsFramePending())
        Scheduler().Schedule(*this);
    // Asked again because a subscriber may have destroyed the viewer. The flag is already down, so
    // a frame drawn from this call is not refused.
    if (m_viewer)
        m_viewer->FrameWasMade();
}

void QORGraphicWindow::PublishUpdate(int drawJob, int frameNumber) {
    QORUpdateEvent update(drawJob, frameNumber);
    Publish(GRAPHICWINDOW_UPDATE(), update);
}

void QORGraphicWindow::GenerateUpdateEvent() {
    PublishUpdate(QORUpdateEvent::kNoDrawJob, QORUpdateEvent::kNoDrawJob);
}

const QORPixelImage* QORGraphicWindow::GetFrame() {
    FlushFrame();
    // Grabs once per drawn picture. The window owns the image, and the next Make lets go of it, so
    // callers should not keep the pointer.
    if (!m_frame)
        m_frame = QORAdopt(GrabPixelImage());
    return m_frame.Get();
}

void QORGraphicWindow::PrepareToRead() {
    FlushFrame();
    QORSupport::PrepareToRead();
}

void QORGraphicWindow::OnViewpointChanged(QORViewpoint&) {
    RequestFrame();
}

void QORGraphicWindow::OnViewpointAnimation(QORViewpoint&) {
    if (m_viewer)
        m_viewer->UpdateAnimationState();
}

void QORGraphicWindow::OnViewpointRemoved(QORViewpoint& viewpoint) {
    RequestFrame();
    if (m_viewer)
        m_viewer->ViewpointHasLeft(viewpoint);
}

void QORGraphicWindow::Pick(QORPickingStyle style, float x, float y, float halfWidth, float halfHeight,
                            QORPickPathList& paths, QORRepPath* within) {
    QORPickInWindow(*this, style, x, y, halfWidth, halfHeight, paths, within);
}

int QORGraphicWindow::SetDelayedCall(int milliseconds, std::function<void()> call) {
    const int identifier = ++m_lastDelayedCall;
    m_delayedCalls[identifier].Start(QORClock::Duration(milliseconds), [this, identifier, call = std::move(call)] {
        CancelDelayedCall(identifier);
        call();
    });
    return identifier;
}

void QORGraphicWindow::CancelDelayedCall(int identifier) {
    // Identifiers rise with each call, so cancelling one that has already fired erases nothing.
    m_delayedCalls.erase(identifier);
}
