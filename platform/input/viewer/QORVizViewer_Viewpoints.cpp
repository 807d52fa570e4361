/*
 * Manages the viewer's viewpoints: which one is main, who edits each, and how cameras are
 * reframed, zoomed, animated and restored. The viewer owns one 3D and one 2D viewpoint as
 * fallbacks; others can take over as main of their dimension, and m_mainIs3D says which of the two
 * mains is the current one. Camera changes first stop any animation and save the view, then modify
 * the camera, so that the history can lead back. The last methods convert between window pixels
 * and model coordinates through a viewpoint's projection.
 */
#include <algorithm>
#include <utility>

#include "platform/input/viewer/ViewpointAnimation.h"
#include "platform/input/viewer/ViewpointHistory.h"
#include "qor/input/QOR2DViewpointEditor.h"
#include "qor/input/QOR3DViewpointEditor.h"
#include "qor/input/QORVizViewer.h"
#include "qor/scene/QOR2DBagRep.h"
#include "qor/scene/QOR2DViewpoint.h"
#include "qor/scene/QOR3DViewpoint.h"

namespace {

constexpr float kZoomStep = 1.25f;
/// Of the larger side of a 2D scene, left free on each side by a reframe.
constexpr float kReframeMargin = 0.03f;

QORRef<QOR2DViewpoint> NewLayer(QORViewpoint::Layer layer) {
    auto viewpoint = QORMake<QOR2DViewpoint>();
    viewpoint->SetPriority(QORViewpoint::ConvertPriority(layer));
    return viewpoint;
}

/// Makes one unit one pixel, from the bottom left.
void FitToPixels(QOR2DViewpoint& viewpoint, const QORSupport& window) {
    const QORSupportMetrics metrics = window.GetMetrics();
    // Placing the origin at the window's centre puts (0, 0) in a corner: an 800 by 600 window
    // gives the centre (400, 300). With 0.25 mm per support unit the zoom is 1 / 0.25 = 4, which
    // cancels the window's scale.
    const QORMathPoint2Df centre(metrics.width / 2, metrics.height / 2);
    const float zoom = 1 / metrics.mmInSupportUnit;
    const float ratio = 1 / metrics.ratioWH;
    // Skips the modification when nothing has changed, so that repeated fitting does not touch the
    // viewpoint.
    if (viewpoint.GetOrigin() == centre && viewpoint.GetZoom() == zoom && viewpoint.GetRatioWH() == ratio)
        return;
    viewpoint.BeginModification();
    viewpoint.SetOrigin(centre);
    viewpoint.SetZoom(zoom);
    viewpoint.SetRatioWH(ratio);
    viewpoint.EndModification();
}

}  // namespace

// Builds the viewer's own viewpoints and makes them the mains of their dimensions; dimension only
// decides which is current. The overlay has to exist before FitPixelViewpoints, which uses it
// without a test.
void QORVizViewer::CreateViewpoints(Dimension dimension) {
    m_own3D = QORMake<QOR3DViewpoint>();
    m_own2D = QORMake<QOR2DViewpoint>();
    m_overlay = NewLayer(QORViewpoint::OverlayLayer);
    m_main3D = m_own3D.Get();
    m_main2D = m_own2D.Get();
    m_mainIs3D = dimension == Dimension::Three;
    m_own3D->SetMain3DViewpoint(1);
    FitPixelViewpoints();
    m_window->AddViewpoint(m_own3D.Get());
    m_window->AddViewpoint(m_own2D.Get());
    m_window->AddViewpoint(m_overlay.Get());

    // In this style the viewpoints are still created and shown, but get no editor, so
    // GetViewpointEditor returns null for them.
    if (m_style & kNoViewpointEditing)
        return;
    m_ownEditors = {new QOR3DViewpointEditor("3DViewpointEditor", *m_own3D),
                    new QOR2DViewpointEditor("2DViewpointEditor", *m_own2D)};
    for (const auto& editor : m_ownEditors)
        SetViewpointEditor(editor->GetViewpoint(), editor.Get());
}

// Both pixel layers depend on the window's metrics and have to be fitted again when these change.
// The background is tested because it is created on demand.
void QORVizViewer::FitPixelViewpoints() {
    FitToPixels(*m_overlay, *m_window);
    if (m_background)
        FitToPixels(*m_background, *m_window);
}

// Creates the background layer on first use and fits it before the window receives it; later calls
// return the bag of the same layer.
QOR2DBagRep* QORVizViewer::GetbackgroundBag() {
    if (!m_background) {
        m_background = NewLayer(QORViewpoint::BackgroundLayer);
        FitPixelViewpoints();
        m_window->AddViewpoint(m_background.Get());
    }
    return m_background->GetBag();
}

// Falls back to the viewer's own viewpoint when the main reference is empty, so callers get a
// valid one once CreateViewpoints has run.
QOR3DViewpoint& QORVizViewer::GetMain3DViewpoint() const {
    return m_main3D ? *m_main3D.Get() : *m_own3D;
}

QOR2DViewpoint& QORVizViewer::GetMain2DViewpoint() const {
    return m_main2D ? *m_main2D.Get() : *m_own2D;
}

QOR2DViewpoint& QORVizViewer::GetOverlayViewpoint() const {
    return *m_overlay;
}

QORViewpoint& QORVizViewer::GetMainViewpoint() const {
    if (m_mainIs3D)
        return GetMain3DViewpoint();
    return GetMain2DViewpoint();
}

void QORVizViewer::SetMainViewpoint(QORViewpoint& viewpoint) {
    // Recorded before m_mainIs3D changes, because GetMainViewpoint depends on that flag. Setting
    // the current main again keeps the earlier entry, so a restore still leads to a different
    // viewpoint.
    if (&viewpoint != &GetMainViewpoint())
        m_lastMain = &GetMainViewpoint();
    m_mainIs3D = viewpoint.Is3D();
    TakeAsMainOfItsDimension(viewpoint);
    Publish(VIEWER_MAINVIEWPOINT_CHANGED());
}

// Changes the main of one dimension without touching m_mainIs3D or publishing, which is left to
// the callers.
void QORVizViewer::TakeAsMainOfItsDimension(QORViewpoint& viewpoint) {
    if (!viewpoint.Is3D()) {
        m_main2D = static_cast<QOR2DViewpoint*>(&viewpoint);
        return;
    }
    // The mark is taken from the old main while m_main3D still refers to it, then given to the new
    // one. If both are the same viewpoint, this order leaves it marked.
    GetMain3DViewpoint().SetMain3DViewpoint(0);
    m_main3D = static_cast<QOR3DViewpoint*>(&viewpoint);
    m_main3D->SetMain3DViewpoint(1);
    AddLightsToMainViewpoint();
}

// Two restores in a row switch back and forth: after A then B, the first returns to A and records
// B, the second returns to B.
void QORVizViewer::RestoreLastMainViewpoint() {
    if (m_lastMain)
        SetMainViewpoint(*m_lastMain.Get());
}

void QORVizViewer::AddViewpoint(QORViewpoint* viewpoint, int placement) {
    m_window->AddViewpoint(viewpoint, placement);
    Draw();
}

void QORVizViewer::AddForeGroundViewpoint(QORViewpoint* viewpoint) {
    if (viewpoint)
        viewpoint->SetPriority(QORViewpoint::ConvertPriority(QORViewpoint::ViewerLayer));
    AddViewpoint(viewpoint, QORSupport::InFront);
}

void QORVizViewer::RemoveViewpoint(QORViewpoint* viewpoint) {
    m_window->RemoveViewpoint(viewpoint);
}

// Replaces a main viewpoint that has left by the viewer's own of the same dimension. Animation
// state comes first, since the one that left may have been the last animated. If the viewer's own
// viewpoint left, it stays main, as there is nothing else to fall back on.
void QORVizViewer::ViewpointHasLeft(QORViewpoint& viewpoint) {
    UpdateAnimationState();
    const bool is3D = m_main3D.Address() == &viewpoint;
    if (!is3D && m_main2D.Address() != &viewpoint)
        return;
    QORViewpoint& own = is3D ? static_cast<QORViewpoint&>(*m_own3D) : *m_own2D;
    if (&own == &viewpoint)
        return;
    TakeAsMainOfItsDimension(own);
    // Losing the main of the dimension not in use does not change the current main viewpoint, so
    // nothing is announced.
    if (is3D == m_mainIs3D)
        Publish(VIEWER_MAINVIEWPOINT_CHANGED());
}

// Keeps one entry per viewpoint and returns the editor it replaces, which is read before the old
// entry is erased. Entries whose viewpoint no longer exists are removed on the way. A null editor
// is stored as such and makes the viewpoint count as having none.
QORViewpointEditor* QORVizViewer::SetViewpointEditor(QORViewpoint* viewpoint, QORViewpointEditor* editor) {
    if (!viewpoint)
        return nullptr;
    QORViewpointEditor* former = GetViewpointEditor(*viewpoint);
    std::erase_if(m_editions,
                  [&](const Edition& edition) { return !edition.viewpoint || edition.viewpoint.Get() == viewpoint; });
    m_editions.push_back({viewpoint, editor});
    return former;
}

QORViewpointEditor* QORVizViewer::SetViewpointEditor(QORViewpointEditor* editor) {
    return SetViewpointEditor(&GetMainViewpoint(), editor);
}

QORViewpointEditor* QORVizViewer::GetViewpointEditor(const QORViewpoint& viewpoint) const {
    for (const Edition& edition : m_editions) {
        if (edition.viewpoint.Get() == &viewpoint)
            return edition.editor.Get();
    }
    return nullptr;
}

QOR2DViewpointEditor* QORVizViewer::Get2DViewpointEditor() const {
    return QORKindCast<QOR2DViewpointEditor>(GetViewpointEditor(GetMain2DViewpoint()));
}

QORBasic3DViewpointEditor* QORVizViewer::Get3DViewpointEditor() const {
    return QORKindCast<QORBasic3DViewpointEditor>(GetViewpointEditor(GetMain3DViewpoint()));
}

// Follows the window's viewpoints, not m_editions, so viewpoints without an editor appear too,
// with null.
std::vector<QORViewpointEdition> QORVizViewer::GetViewpointEditionList() const {
    std::vector<QORViewpointEdition> editions;
    for (QORViewpoint* viewpoint : m_window->GetViewpoints())
        editions.push_back({viewpoint, GetViewpointEditor(*viewpoint)});
    return editions;
}

// The main viewpoint wins wherever it covers the point. Otherwise a candidate needs an editor and
// the main's dimension, and the last match in the window's order is taken. Outside them all the
// main is returned, so the result always exists.
QORViewpoint& QORVizViewer::GetViewpointAt(float x, float y) const {
    const auto covers = [&](const QORViewpoint& viewpoint) {
        return viewpoint.GetProjection(*m_window).Contains(x, y);
    };
    QORViewpoint* found = &GetMainViewpoint();
    if (covers(*found))
        return *found;
    for (const auto& [viewpoint, editor] : GetViewpointEditionList()) {
        if (editor && viewpoint->Is3D() == m_mainIs3D && covers(*viewpoint))
            found = viewpoint;
    }
    return *found;
}

void QORVizViewer::BeginViewpointManipulation(QORViewpoint& viewpoint) {
    // Stopped before saving, so the animation cannot go on moving the camera under the
    // manipulation that follows.
    StopViewpointAnimation();
    if (&viewpoint == &GetMainViewpoint())
        GetRouter().SaveViewpoint();
    else
        m_history->Save(viewpoint);
}

void QORVizViewer::EndViewpointManipulation() {
    Publish(VIEWER_END_VIEWPOINT_MANIPULATION());
}

// Acts only when the overall state changes: if two viewpoints are animated and one stops, nothing
// happens until the second stops too. m_animating is updated first because ApplyQuality reads it.
void QORVizViewer::UpdateAnimationState() {
    const bool animating = std::ranges::any_of(m_window->GetViewpoints(), &QORViewpoint::IsAnimated);
    if (std::exchange(m_animating, animating) == animating)
        return;
    ApplyQuality();
    // At the end the scene is drawn again with the static quality, and a pick is requested because
    // the view has moved under the pointer.
    if (!animating) {
        Draw();
        DoPickNextTime();
    }
    Publish(animating ? VIEWER_BEGIN_VIEWPOINT_ANIMATION() : VIEWER_END_VIEWPOINT_ANIMATION());
}

// Returns whether there was something to frame. A 3D camera is reframed even on an improper
// sphere, while a 2D one is left alone when its box is improper.
bool QORVizViewer::Fit(QORViewpoint& viewpoint) {
    const QORSupportMetrics metrics = m_window->GetMetrics();
    if (auto* camera = QORKindCast<QOR3DViewpoint>(&viewpoint)) {
        const QOR3DBoundingSphere sphere = camera->GetBoundingSphere();
        camera->Reframe(metrics.width, metrics.height, metrics.mmInSupportUnit, metrics.ratioWH, sphere);
        return sphere.IsProper();
    }
    auto& camera = static_cast<QOR2DViewpoint&>(viewpoint);
    const QOR2DBoundingBox box = camera.GetBoundingBox();
    if (!box.IsProper())
        return false;
    // Taken from the larger side so the border is equal all around: a box of 200 by 100 gives 6,
    // hence a framed area of 212 by 112.
    const float margin = kReframeMargin * std::max(box.GetWidth(), box.GetHeight());
    camera.ReframeOn(box.GetMin().x - margin, box.GetMax().x + margin, box.GetMin().y - margin, box.GetMax().y + margin,
                     metrics.width, metrics.height, metrics.mmInSupportUnit, metrics.ratioWH);
    return true;
}

// Has to run before the camera is modified; afterwards the save would record the new view and the
// former one would be lost.
void QORVizViewer::BeginCameraChange() {
    BeginViewpointManipulation(GetMainViewpoint());
    DoPickNextTime();
    Draw();
}

void QORVizViewer::Reframe() {
    BeginCameraChange();
    // If the current main has nothing to show, the main of the other dimension is framed instead.
    if (!Fit(GetMainViewpoint()))
        Fit(m_mainIs3D ? static_cast<QORViewpoint&>(GetMain2DViewpoint()) : GetMain3DViewpoint());
}

// Includes viewpoints with an editor and the two mains, even without one. Others, such as the
// overlay, keep their fitting unless they have been given an editor.
void QORVizViewer::ReframeAllViewpoints() {
    BeginCameraChange();
    for (const auto& [viewpoint, editor] : GetViewpointEditionList()) {
        if (editor || viewpoint == &GetMain3DViewpoint() || viewpoint == &GetMain2DViewpoint())
            Fit(*viewpoint);
    }
}

void QORVizViewer::ZoomIn() {
    ChangeFocusMagnifier(kZoomStep);
}

// Uses the inverse step, so it undoes ZoomIn: a zoom of 2 goes to 2.5 and then back to 2.
void QORVizViewer::ZoomOut() {
    ChangeFocusMagnifier(1 / kZoomStep);
}

void QORVizViewer::ChangeFocusMagnifier(float factor) {
    // Written as a negated test so that NaN is rejected along with zero and negative factors,
    // before anything is saved.
    if (!(factor > 0))
        return;
    BeginCameraChange();
    GetMainViewpoint().SetZoom(GetMainViewpoint().GetZoom() * factor);
}

void QORVizViewer::SaveViewpoint() {
    m_history->Save(GetMainViewpoint());
}

int QORVizViewer::IsPreviousViewpoint() const {
    return m_history->CanGo(GetMainViewpoint(), qor::ViewpointHistory::Back);
}

int QORVizViewer::IsNextViewpoint() const {
    return m_history->CanGo(GetMainViewpoint(), qor::ViewpointHistory::Forward);
}

// The animation is stopped first, or it would overwrite the view that the history brings back.
void QORVizViewer::DisplayPreviousViewpoint() {
    StopViewpointAnimation();
    m_history->Go(GetMainViewpoint(), qor::ViewpointHistory::Back);
}

void QORVizViewer::DisplayNextViewpoint() {
    StopViewpointAnimation();
    m_history->Go(GetMainViewpoint(), qor::ViewpointHistory::Forward);
}

void QORVizViewer::AnimateViewpoint(const QOR3DViewpoint& goal, int milliseconds) {
    // Must come before Start: it stops the running animation, and in the other order it would stop
    // the new one.
    BeginCameraChange();
    m_animation->Start(GetMain3DViewpoint(), goal, milliseconds);
}

void QORVizViewer::AnimateViewpoint(const QOR2DViewpoint& goal, int milliseconds) {
    BeginCameraChange();
    m_animation->Start(GetMain2DViewpoint(), goal, milliseconds);
}

void QORVizViewer::AnimateViewpoint(const QORMathPointf& eye, const QORMathPointf& target, const QORMathVectorf& up,
                                    int milliseconds) {
    // Starts as a copy of the current camera so that settings not given here are kept. With the
    // eye at (0, 0, 10) and the target at the origin, the sight direction is (0, 0, -10) and the
    // focus distance 10.
    QOR3DViewpoint goal(GetMain3DViewpoint());
    goal.Set(eye, target - eye, up);
    goal.SetFocus(eye.DistanceTo(target));
    AnimateViewpoint(goal, milliseconds);
}

void QORVizViewer::StopViewpointAnimation() {
    m_animation->Stop();
}

void QORVizViewer::Resize(int width, int height) {
    m_window->Resize(width, height);
}

void QORVizViewer::GetGraphicSize(float* width, float* height) const {
    if (width)
        *width = static_cast<float>(m_window->GetWidth());
    if (height)
        *height = static_cast<float>(m_window->GetHeight());
}

float QORVizViewer::GetMMInSupportUnit() const {
    return m_window->GetMMInSupportUnit();
}

void QORVizViewer::GetMousePosition(int* x, int* y) const {
    if (x)
        *x = static_cast<int>(m_window->GetPointerX());
    if (y)
        *y = static_cast<int>(m_window->GetPointerY());
}

void QORVizViewer::GetViewpointCoordinatesFromPixel(const QORViewpoint& viewpoint, float x, float y, float& viewportX,
                                                    float& viewportY) const {
    const QORPixelRect viewport = viewpoint.GetProjection(*m_window).viewport;
    viewportX = x - static_cast<float>(viewport.x);
    // The viewport's y counts from the bottom of the window and the pixel's y from the top. In a
    // window 600 high, a viewport at y 100 with height 200 has its top at 600 - 100 - 200 = 300,
    // so pixel 350 becomes 50.
    viewportY = y - static_cast<float>(m_window->GetHeight() - viewport.y - viewport.height);
}

// In 3D the two points are where the ray through the pixel is at the near and far plane distances.
// In 2D both are taken at distance 0 and coincide.
void QORVizViewer::ComputeModelFromPixel(const QORViewpoint& viewpoint, float x, float y, QORMathPointf& first,
                                         QORMathPointf& second) const {
    const QORProjection projection = viewpoint.GetProjection(*m_window);
    const QORProjection::Ray ray = projection.RayThrough(x, y);
    first = QORMathPointf(ray.At(viewpoint.Is3D() ? projection.nearPlane : 0));
    second = QORMathPointf(ray.At(viewpoint.Is3D() ? projection.farPlane : 0));
}

QORMathPoint2Df QORVizViewer::ComputePixelFromModel(const QORViewpoint& viewpoint, const QORMathPointf& point) const {
    const QORProjection::Pixel pixel = viewpoint.GetProjection(*m_window).ToPixel(point);
    return QORMathPoint2Df(static_cast<float>(pixel.x), static_cast<float>(pixel.y));
}

// Events other than mouse events carry no position used here, so the window's pointer position
// stands in.
void QORVizViewer::ComputeModelFromDeviceEvent(QORMathPointf& first, QORMathPointf& second,
                                               const QORViewpoint& viewpoint, const QORDeviceEvent& event) const {
    if (const auto* mouse = QORKindCast<QORMouseEvent>(&event))
        ComputeModelFromPixel(viewpoint, mouse->GetX(), mouse->GetY(), first, second);
    else
        ComputeModelFromPixel(viewpoint, m_window->GetPointerX(), m_window->GetPointerY(), first, second);
}

void QORVizViewer::ComputeModelFromDeviceEvent(QORMathPoint2Df& point, const QORViewpoint& viewpoint,
                                               const QORDeviceEvent& event) const {
    QORMathPointf first;
    QORMathPointf second;
    ComputeModelFromDeviceEvent(first, second, viewpoint, event);
    // Keeps x and y of the first point only, which is enough in 2D because both points are the
    // same; for a 3D viewpoint it is the near-plane point.
    point.SetCoord(first.x, first.y);
}
