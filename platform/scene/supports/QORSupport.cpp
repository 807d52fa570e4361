/*
 * Holds the size and the viewpoints of a drawing surface and gets pictures and depths of them
 * through a canvas made on first use. Draw paints a whole frame and clears m_sceneChanged and
 * m_drawnDirectly; DrawFurtive consults the first to see whether the frame can be kept, and the
 * grabbing methods consult the second. Support and viewpoint list each other, so adding and
 * removing must update both sides.
 */
#include "qor/scene/QORSupport.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "platform/scene/supports/Canvas.h"
#include "qor/scene/QOR2DViewpoint.h"
#include "qor/scene/QORFont.h"
#include "qor/scene/QORPixelImage.h"
#include "qor/scene/QORRender.h"
#include "qor/scene/QORVisInfiniteEnvironment.h"

QOR_IMPLEMENT_CLASS(QORSupport, QOREventSubscriber)
QOR_IMPLEMENT_CLASS(QORVisInfiniteEnvironment, QORBaseUnknown)

namespace {

using Repaint = qor::Canvas::Repaint;

int ToSide(float length) {
    // NaN and lengths below 1 fail the comparison and become 1. The cap comes before the cast,
    // since converting a float too large for int is undefined.
    return length >= 1 ? int(std::min(length, float(QORPixelImage::kMaxSide))) : 1;
}

/// The greater, the further back.
std::pair<int, float> Remoteness(const QORViewpoint* viewpoint) {
    // Priority decides first; depth only separates viewpoints of equal priority, and one that is
    // not 2D counts as depth 0.
    const auto* flat = QORKindCast<QOR2DViewpoint>(viewpoint);
    return {viewpoint->GetPriority(), flat ? flat->GetDepth() : 0.f};
}

}  // namespace

QORSupport::QORSupport(int width, int height, void* /*nativeParent*/) {
    QORSupport::SetWidthAndHeight(float(width), float(height));
}

QORSupport::~QORSupport() {
    // Each pass shortens the list and takes this support out of the viewpoint's own list, so no
    // viewpoint that lives on points to a dead support.
    while (!m_viewpoints.empty())
        RemoveViewpoint(m_viewpoints.back());
    SetGraphicMaterial(nullptr);
}

void QORSupport::AddViewpoint(QORViewpoint* viewpoint, int placement) {
    if (!viewpoint)
        return;
    // Adding a viewpoint again only moves it to the other end or back to the same one. The erase
    // finds it, so no second reference or back link is taken, and the one Release on removal still
    // balances.
    if (std::erase(m_viewpoints, viewpoint) == 0) {
        viewpoint->AddRef();
        viewpoint->m_supports.push_back(this);
    }
    m_viewpoints.insert(placement == Behind ? m_viewpoints.begin() : m_viewpoints.end(), viewpoint);
    m_sceneChanged = true;
}

void QORSupport::RemoveViewpoint(QORViewpoint* viewpoint) {
    if (viewpoint && Forget(*viewpoint))
        viewpoint->Release();
}

// Unlinks both sides but leaves the support's reference to the caller. RemoveViewpoint releases it
// only on true, so a viewpoint that was not attached is not released.
bool QORSupport::Forget(QORViewpoint& viewpoint) {
    if (std::erase(m_viewpoints, &viewpoint) == 0)
        return false;
    std::erase(viewpoint.m_supports, this);
    m_sceneChanged = true;
    OnViewpointRemoved(viewpoint);
    return true;
}

std::vector<QORViewpoint*> QORSupport::GetViewpoints() const {
    std::vector<QORViewpoint*> viewpoints = m_viewpoints;
    // The furthest back comes first and is painted over by the rest. Equals stay in the order of
    // m_viewpoints: A, B and C with priorities 0, 2 and 2 come out as B, C, A.
    std::ranges::stable_sort(viewpoints, std::greater(), Remoteness);
    return viewpoints;
}

list<QORViewpoint> QORSupport::GetListOfViewpoint() const {
    return list<QORViewpoint>(GetViewpoints());
}

qor::Canvas* QORSupport::GetCanvas() {
    if (!m_canvas)
        m_canvas = qor::Canvas::Create();
    return m_canvas.get();
}

bool QORSupport::HasFrame() const {
    return m_canvas && m_canvas->HasFrame(m_width, m_height);
}

void QORSupport::Draw() {
    // Cleared before the canvas draws, so that a viewpoint added or removed meanwhile marks the
    // scene as changed again.
    m_sceneChanged = m_drawnDirectly = false;
    if (qor::Canvas* canvas = GetCanvas())
        m_lastDuration = canvas->Draw(*this, GetViewpoints(), Repaint::Whole);
}

void QORSupport::DrawFurtive() {
    // The qualified call paints the frame without running an override, such as the one that copies
    // each picture into an image.
    if (m_sceneChanged || !HasFrame())
        QORSupport::Draw();
    else
        m_lastDuration = m_canvas->Draw(*this, GetViewpoints(), Repaint::FurtiveOnly);
}

void QORSupport::DrawSceneDirectly(QORViewpoint& viewpoint, int clear) {
    // The frame shows a single viewpoint, so the scene counts as changed and the next DrawFurtive
    // paints everything, while the other flag lets this frame be grabbed first.
    m_sceneChanged = m_drawnDirectly = true;
    QORViewpoint* const viewpoints[] = {&viewpoint};
    if (qor::Canvas* canvas = GetCanvas())
        m_lastDuration = canvas->Draw(*this, viewpoints, clear || !HasFrame() ? Repaint::Whole : Repaint::OverLast);
}

void QORSupport::DrawWithRender(QORRender& render, const list<QORViewpoint>& viewpoints) {
    for (QORViewpoint* viewpoint : viewpoints) {
        if (!viewpoint)
            continue;
        render.BeginDraw(*viewpoint);
        viewpoint->DrawReps(QORViewpoint::Ordinary, render);
        render.EndDraw(*viewpoint);
    }
}

void QORSupport::ResetDL(const list<QORViewpoint>& /*viewpoints*/) {
    // HasFrame is false from here on, until the next draw has made a new canvas.
    m_canvas.reset();
}

void QORSupport::PrepareToRead() {
    if (!HasFrame())
        Draw();
}

bool QORSupport::MakeFrameReadable() {
    // A frame that was drawn directly is read as it is, once, even though a window may be waiting for another.
    if (!std::exchange(m_drawnDirectly, false) || !HasFrame())
        PrepareToRead();
    return HasFrame();
}

QORPixelImage* QORSupport::GrabPixelImage() {
    return GrabPixelImage(0, 0, m_width, m_height);
}

QORPixelImage* QORSupport::GrabPixelImage(int x, int y, int width, int height) {
    if (!MakeFrameReadable())
        return nullptr;
    // The area is cut to the frame, so the image can be smaller than asked for: x 90 and width 30
    // in a support 100 wide leave 10 columns.
    const QORPixelRect area = QORPixelRect{x, y, width, height}.Within({0, 0, m_width, m_height});
    if (area.IsEmpty())
        return nullptr;
    auto* image = new QORPixelImage(area.width, area.height, QORPixelFormat::Rgba);
    m_canvas->Read(area, image->GetPixelsToModify());
    return image;
}

std::vector<QORRgba> QORSupport::ReadFrameBuffer() {
    if (!MakeFrameReadable())
        return {};
    std::vector<QORRgba> pixels(std::size_t(m_width) * m_height);
    m_canvas->Read({0, 0, m_width, m_height}, pixels.data());
    return pixels;
}

std::vector<float> QORSupport::ReadZBuffer() {
    qor::Canvas* canvas = GetCanvas();
    // Drawing depths leaves the picture alone, so neither flag changes here.
    return canvas ? canvas->DrawDepths(*this, GetViewpoints()) : std::vector<float>();
}

int QORSupport::GivePBuffer(int width, int height) const {
    const bool fits = std::min(width, height) > 0 && std::max(width, height) <= qor::Canvas::GetMaxSide();
    return m_state.pBuffer && fits ? 0 : -1;
}

std::span<const QORPass> QORSupport::GetPassContainer() {
    static constexpr QORPass kPasses[qor::Canvas::PassCount] = {QORPass("Background"), QORPass("Traversal"),
                                                                QORPass("Drawing"), QORPass("Furtive")};
    return kPasses;
}

void QORSupport::SetWidthAndHeight(float width, float height) {
    m_width = ToSide(width);
    m_height = ToSide(height);
    m_viewport = {0, 0, m_width, m_height};
}

void QORSupport::GetWidthAndHeight(float& width, float& height) const {
    width = float(m_width);
    height = float(m_height);
}

void QORSupport::GetViewport(int& x, int& y, int& width, int& height) const {
    m_viewport.Get(x, y, width, height);
}

void QORSupport::SetMMInSupportUnit(float pixels) {
    if (pixels > 0)
        m_state.mmInSupportUnit = pixels;
}

void QORSupport::SetRatioWH(float ratio) {
    if (ratio > 0)
        m_state.ratioWH = ratio;
}

QORSupportMetrics QORSupport::GetMetrics() const {
    return {float(m_width), float(m_height), m_state.mmInSupportUnit, m_state.ratioWH, m_state.mirror};
}

int QORSupport::GetFullScreenParameter(int& x, int& y, int& width, int& height) const {
    if (m_state.fullScreen)
        m_state.fullScreen->Get(x, y, width, height);
    return m_state.fullScreen.has_value();
}

const QORFont* QORSupport::GetCharacterFont() const {
    return QORFont::GetDefault();
}

int QORSupport::GetFontIndex(float pixelHeight) const {
    return GetCharacterFont() ? QORFont::GetFontIndex(pixelHeight) : 0;
}
