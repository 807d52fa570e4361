/*
 * Covers the drawing side of the viewer: reps are forwarded to the main viewpoints or the overlay,
 * redraws are requested from the window, and timings and pixels are read back. Adding or removing
 * a rep requests no frame here; the caller follows with Draw or one of the element calls. Those
 * only leave a request with the window, whereas grabbing an image draws at once.
 */
#include <algorithm>

#include "qor/input/QORMouseDevice.h"
#include "qor/input/QORVizViewer.h"
#include "qor/scene/QOR2DRep.h"
#include "qor/scene/QOR2DViewpoint.h"
#include "qor/scene/QOR3DRep.h"
#include "qor/scene/QOR3DViewpoint.h"
#include "qor/scene/QORPixelImage.h"

void QORVizViewer::AddRep(QOR3DRep* rep) {
    GetMain3DViewpoint().AddRep(rep);
}

void QORVizViewer::AddRep(QOR2DRep* rep) {
    GetMain2DViewpoint().AddRep(rep);
}

void QORVizViewer::RemoveRep(QOR3DRep* rep) {
    GetMain3DViewpoint().RemoveRep(rep);
}

void QORVizViewer::RemoveRep(QOR2DRep* rep) {
    GetMain2DViewpoint().RemoveRep(rep);
}

void QORVizViewer::RemoveReps(QOR3DRep* rep) {
    GetMain3DViewpoint().RemoveReps(rep);
}

void QORVizViewer::RemoveReps(QOR2DRep* rep) {
    GetMain2DViewpoint().RemoveReps(rep);
}

void QORVizViewer::AddRepFurtive(QOR3DRep* rep) {
    GetMain3DViewpoint().AddFurtiveRep(rep);
}

void QORVizViewer::AddRepFurtive(QOR2DRep* rep) {
    GetMain2DViewpoint().AddFurtiveRep(rep);
}

void QORVizViewer::RemoveRepFurtive(QOR3DRep* rep) {
    GetMain3DViewpoint().RemoveFurtiveRep(rep);
}

void QORVizViewer::RemoveRepFurtive(QOR2DRep* rep) {
    GetMain2DViewpoint().RemoveFurtiveRep(rep);
}

void QORVizViewer::RemoveRepsFurtive(QOR3DRep* rep) {
    GetMain3DViewpoint().RemoveFurtiveReps(rep);
}

void QORVizViewer::RemoveRepsFurtive(QOR2DRep* rep) {
    GetMain2DViewpoint().RemoveFurtiveReps(rep);
}

void QORVizViewer::EndRemoveReps() {
    GetMain3DViewpoint().EndRemoveReps();
}

void QORVizViewer::End2DRemoveReps() {
    GetMain2DViewpoint().EndRemoveReps();
}

void QORVizViewer::EndRemoveRepsFurtive() {
    GetMain3DViewpoint().EndRemoveFurtiveReps();
}

void QORVizViewer::End2DRemoveRepsFurtive() {
    GetMain2DViewpoint().EndRemoveFurtiveReps();
}

void QORVizViewer::AddRepOverlay(QOR2DRep* rep) {
    m_overlay->AddRep(rep);
}

void QORVizViewer::RemoveRepOverlay(QOR2DRep* rep) {
    m_overlay->RemoveRep(rep);
}

void QORVizViewer::AddRepFurtiveOverlay(QOR2DRep* rep) {
    m_overlay->AddFurtiveRep(rep);
}

void QORVizViewer::RemoveRepFurtiveOverlay(QOR2DRep* rep) {
    m_overlay->RemoveFurtiveRep(rep);
}

// Only asks for a frame, so the picture has not changed yet when this returns.
void QORVizViewer::Draw() {
    m_window->RequestFrame();
}

void QORVizViewer::DrawElement(const QORRepPath& path) {
    const QORViewpoint* viewpoint = path.GetViewpoint();
    // The flag is true when the path touches only furtive or flat overlay content; a path without
    // a viewpoint counts as scene content unless it is furtive.
    m_window->RequestRefresh(path.GetFurtive() || (viewpoint && viewpoint->IsFlatOverlay()));
}

void QORVizViewer::DrawElements(const list<QORRepPath>& paths) {
    // One path that is not furtive is enough to make the flag false. Null entries do not count,
    // and an empty list gives true.
    m_window->RequestRefresh(std::ranges::all_of(paths, [](auto* path) { return !path || path->GetFurtive(); }));
}

void QORVizViewer::UndrawElement(const QORRepPath& path) {
    // Showing and hiding need the same refresh, since the window redraws the state it finds.
    DrawElement(path);
}

void QORVizViewer::UndrawElements(const list<QORRepPath>& paths) {
    DrawElements(paths);
}

void QORVizViewer::LockDrawRequest(int on) {
    m_window->LockFrames(on != 0);
}

void QORVizViewer::GenerateUpdateEvent() {
    m_window->GenerateUpdateEvent();
}

void QORVizViewer::PrepareFrame() {
    FitPixelViewpoints();
    // An imposed duration holds only until the next frame is prepared; after that the measured one
    // counts again.
    m_imposedDuration.reset();
}

void QORVizViewer::FrameWasMade() {
    // The picture may have changed under a mouse that did not move, so the automatic behaviour is
    // checked again, unless the election is imposed.
    if (m_pickNextTime && !m_mouse->IsElectionImposed())
        CheckAutomaticBehavior();
}

float QORVizViewer::GetLastUpdateDuration() const {
    const QORVizDuration* duration = m_window->GetLastFrameDuration();
    // The imposed value wins, then the measured one, and 0 stands for a window that has made no
    // frame yet.
    return m_imposedDuration.value_or(duration ? duration->GetElapsedTime() : 0);
}

void QORVizViewer::GetLastUpdateDuration(float& total, float& processor, float& first, float& middle,
                                         float& last) const {
    total = GetLastUpdateDuration();
    // Cleared first, so that all outputs are defined even without a measured frame. The total may
    // still be an imposed one.
    processor = first = middle = last = 0;
    const QORVizDuration* duration = m_window->GetLastFrameDuration();
    if (!duration)
        return;
    processor = duration->GetCPUTime();
    const auto& passes = duration->GetChildList();
    // Passes of 2, 3, 4 and 1 ms give first 2, middle 7 and last 1. A single pass counts as the
    // first, and leaves middle and last at 0.
    for (const QORVizDuration& pass : passes)
        (&pass == &passes.front() ? first : &pass == &passes.back() ? last : middle) += pass.GetElapsedTime();
}

void QORVizViewer::GetLastUpdateDuration(QORVizDuration** duration) const {
    // Hands out the window's own pointer, which is null before the first frame.
    if (duration)
        *duration = m_window->GetLastFrameDuration();
}

void QORVizViewer::SetLastUpdateDuration(float milliseconds) {
    m_imposedDuration = milliseconds;
}

QORPixelImage* QORVizViewer::GrabPixelImage() {
    return GrabPixelImage(0, 0, m_window->GetWidth(), m_window->GetHeight());
}

QORPixelImage* QORVizViewer::GrabPixelImage(int x, int y, int width, int height) {
    // Draws at once, so that the image shows the present scene and not the last frame.
    m_window->Draw();
    // The caller counts y from the top, the window from the bottom: in a window 600 high, y 10 and
    // height 100 become 490.
    return m_window->GrabPixelImage(x, m_window->GetHeight() - y - height, width, height);
}

const unsigned char* QORVizViewer::ReadFrameBuffer(int redraw) {
    // Without a redraw, the buffer is read as the last drawing left it.
    if (redraw)
        m_window->Draw();
    // The pixels are kept in a member because the caller gets a bare pointer, which holds only
    // until the next call or the end of the viewer.
    m_frameBuffer = m_window->ReadFrameBuffer();
    return m_frameBuffer.empty() ? nullptr : reinterpret_cast<const unsigned char*>(m_frameBuffer.data());
}

const float* QORVizViewer::ReadZBuffer(int redraw) {
    if (redraw)
        m_window->Draw();
    // Kept like the frame buffer, but in a member of its own, so reading one does not spoil the
    // pointer to the other.
    m_zBuffer = m_window->ReadZBuffer();
    return m_zBuffer.empty() ? nullptr : m_zBuffer.data();
}
