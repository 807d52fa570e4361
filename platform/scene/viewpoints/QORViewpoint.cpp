/*
 * Holds the contents, priority, viewport and zoom bounds that 2D and 3D viewpoints share, and
 * passes changes on to the supports that show them. Contents are kept in separate bags; changing
 * any but the furtive one marks the scene of each support as changed. Camera changes go through
 * CameraChanged, which also calls the supports' handlers and then the VIEWPOINT_MODIFIED
 * subscribers, unless a modification is still open. Retire has to detach the viewpoint from its
 * supports before destruction begins.
 */
#include "qor/scene/QORViewpoint.h"

#include <algorithm>
#include <iterator>

#include "qor/scene/QOR2DBagRep.h"
#include "qor/scene/QOR3DBagRep.h"
#include "qor/scene/QOR3DLightSourceRep.h"
#include "qor/scene/QORSupport.h"
#include "qor/scene/QORVizBaseAbstractManager.h"

QOR_IMPLEMENT_CLASS(QORViewpoint, QOREventSubscriber)
QOR_IMPLEMENT_EVENT(QORViewpoint, VIEWPOINT_MODIFIED)
QOR_IMPLEMENT_EVENT(QORViewpoint, VIEWPOINT_ANIMATION_STARTED)
QOR_IMPLEMENT_EVENT(QORViewpoint, VIEWPOINT_ANIMATION_STOPED)

namespace {

/// Lives as long as its viewpoint, even when it was lent to a bag that is destroyed.
template <class Base>
class ViewpointBag final : public Base {
public:
    // Leaves the parents without going on to the base's Destroy, so the pointer in m_bags stays
    // valid until the viewpoint releases it.
    void Destroy() override {
        for (QORRep* parent : this->GetParents())
            parent->RemoveChild(this);
    }
};

QORRep* MakeBag(bool is3D) {
    if (is3D)
        return new ViewpointBag<QOR3DBagRep>;
    return new ViewpointBag<QOR2DBagRep>;
}

}  // namespace

QORViewpoint::QORViewpoint(bool is3D) : m_priority(ConvertPriority(is3D ? Model3DLayer : Model2DLayer)) {
    for (QORRep*& bag : m_bags)
        bag = MakeBag(is3D);
}

// The copy gets new, empty bags of the same dimension; the other's reps, supports and GL viewport
// are not taken over. Assignment copies the zoom bounds alone, so the priority and the space
// setting are added here.
QORViewpoint::QORViewpoint(const QORViewpoint& other) : QORViewpoint(other.Is3D()) {
    *this = other;
    m_priority = other.m_priority;
    m_showSpace = other.m_showSpace;
}

QORViewpoint& QORViewpoint::operator=(const QORViewpoint& other) {
    m_minimumZoom = other.m_minimumZoom;
    m_maximumZoom = other.m_maximumZoom;
    return *this;
}

QORViewpoint::~QORViewpoint() {
    for (QORRep* bag : m_bags)
        bag->Release();
}

void QORViewpoint::Retire() {
    // The manager is told first, while the viewpoint is still attached to its supports.
    if (QORVizBaseAbstractManager* manager = QORVizBaseAbstractManager::sGetVizBaseManager())
        manager->ViewpointIsDying(this);
    // Forget must take this viewpoint out of m_supports, or the loop would not end.
    while (!m_supports.empty())
        m_supports.back()->Forget(*this);
    BeginDestruction();
}

void QORViewpoint::Add(Bag bag, QORRep* rep) {
    m_bags[bag]->AddChild(rep);
    NoteChangeOf(bag);
}

void QORViewpoint::Remove(Bag bag, QORRep* rep) {
    // A rep that isn't in the bag must not mark the supports as changed; RemoveRep relies on this
    // when it tries the bags in turn.
    if (!rep || !m_bags[bag]->HasChild(*rep))
        return;
    m_bags[bag]->RemoveChild(rep);
    NoteChangeOf(bag);
}

void QORViewpoint::NoteChangeOf(Bag bag) {
    if (bag == Furtive)
        return;
    for (QORSupport* support : m_supports)
        support->m_sceneChanged = true;
}

void QORViewpoint::AddRep(QORRep* rep) {
    Add(QORKindCast<QOR3DLightSourceRep>(rep) ? Lights : Ordinary, rep);
}

void QORViewpoint::RemoveRep(QORRep* rep) {
    // A rep may be in several bags, for instance both ordinary and highlighted, so the search
    // doesn't stop at the first.
    for (Bag bag : {Ordinary, Furtive, Highlights, Lights})
        Remove(bag, rep);
}

void QORViewpoint::AddFurtiveRep(QORRep* rep) {
    Add(Furtive, rep);
}

void QORViewpoint::RemoveFurtiveRep(QORRep* rep) {
    Remove(Furtive, rep);
}

void QORViewpoint::AddRepForHighlight(QORRep* rep) {
    Add(Highlights, rep);
}

void QORViewpoint::RemoveRepFromHighlight(QORRep* rep) {
    Remove(Highlights, rep);
}

void QORViewpoint::EmptyHighlightBag() {
    m_bags[Highlights]->RemoveAllChildren();
    NoteChangeOf(Highlights);
}

list<QORRep> QORViewpoint::GetRepList() const {
    list<QORRep> reps(m_bags[Ordinary]->GetChildren()->Items());
    // Highlighted reps follow the ordinary ones, and a rep in both bags is listed twice. Furtive
    // reps and lights are left out.
    std::ranges::copy(*m_bags[Highlights]->GetChildren(), std::back_inserter(reps.Items()));
    return reps;
}

list<QORRep> QORViewpoint::GetFurtiveRepList() const {
    return list<QORRep>(m_bags[Furtive]->GetChildren()->Items());
}

void QORViewpoint::DrawReps(Bag bag, QORRender& render) const {
    m_bags[bag]->GetMembers()->Draw(render, 0);
}

QORViewer* QORViewpoint::GetViewer() const {
    // Supports without a viewer are passed over, so the first one that has a viewer decides.
    for (const QORSupport* support : m_supports)
        if (QORViewer* viewer = support->GetViewer())
            return viewer;
    return nullptr;
}

QORVizViewer* QORViewpoint::GetVizViewer() const {
    for (const QORSupport* support : m_supports)
        if (QORVizViewer* viewer = support->GetVizViewer())
            return viewer;
    return nullptr;
}

int QORViewpoint::ConvertPriority(int layer) {
    constexpr int kPriorities[] = {2000, 1000, 500, 0, -1000};
    // The layer is an index into the table, so the two must be kept in step. Layers outside the
    // range take the priority of the nearest end.
    return kPriorities[std::clamp<int>(layer, BackgroundLayer, ViewerLayer)];
}

void QORViewpoint::SetPriority(int priority) {
    m_priority = priority;
    TellSupports();
}

void QORViewpoint::SetGLViewport(int x, int y, int width, int height) {
    m_glViewport = {x, y, width, height};
    TellSupports();
}

void QORViewpoint::GetGLViewport(int& x, int& y, int& width, int& height) const {
    m_glViewport.Get(x, y, width, height);
}

void QORViewpoint::SetShowSpace(int showSpace) {
    m_showSpace = showSpace != 0;
    TellSupports();
}

QORProjection QORViewpoint::GetProjection(const QORSupport& support) const {
    return GetProjection(support.GetMetrics());
}

QORProjection QORViewpoint::StartProjection(const QORSupportMetrics& metrics) const {
    // A side is at least one pixel, since projections divide by it: a width of 0.5 is cut to 0 and
    // then raised to 1.
    const QORPixelRect whole{0, 0, std::max(int(metrics.width), 1), std::max(int(metrics.height), 1)};
    QORProjection projection;
    // An empty GL viewport stands for the whole support. The height below is the support's in
    // either case, because pixel y is turned over with it.
    projection.viewport = m_glViewport.IsEmpty() ? whole : m_glViewport;
    projection.supportHeight = whole.height;
    projection.pixelsPerMM = metrics.mmInSupportUnit > 0 ? metrics.mmInSupportUnit : 1;
    projection.pixelRatio = metrics.ratioWH > 0 ? metrics.ratioWH : 1;
    return projection;
}

QORViewport QORViewpoint::CreateViewportFrom(float x, float y, float halfWidth, float halfHeight, float width,
                                             float height, float mmInSupportUnit, float ratioWH) const {
    const QORSupportMetrics metrics{width, height, mmInSupportUnit, ratioWH};
    const QORProjection projection = GetProjection(metrics);
    // A side of -1 is the lower left corner and 1 the upper right. Pixel y grows downwards, so its
    // offset has the opposite sign: around (100, 100) with halves of 20, the low corner is pixel
    // (80, 120).
    auto corner = [&](float side) {
        const QORMathPoint point =
            projection.RayThrough(x + side * halfWidth, y - side * halfHeight).At(GetFocalDepth());
        // A 3D viewpoint gives the corners in eye coordinates, a 2D one in model coordinates.
        return QORMathPointf(Is3D() ? projection.ToEye(point) : point);
    };
    const QORMathPointf low = corner(-1);
    const QORMathPointf high = corner(1);
    return {low.x, high.x, low.y, high.y};
}

void QORViewpoint::SetZoomBounds(float minimum, float maximum) {
    m_minimumZoom = minimum;
    m_maximumZoom = maximum;
}

float QORViewpoint::BoundedZoom(float zoom) const {
    // A maximum of zero or less means no upper bound. The minimum is applied last and wins a
    // conflict: bounds of 2 and 1 turn a zoom of 5 into 2.
    return std::max(m_maximumZoom > 0 ? std::min(zoom, m_maximumZoom) : zoom, m_minimumZoom);
}

void QORViewpoint::BeginModification() {
    ++m_openModifications;
}

void QORViewpoint::EndModification(int notify) {
    // Modifications nest, and an end without a beginning leaves the count at zero. A notifying
    // inner end still sends nothing, because CameraChanged sees the outer one open; the outermost
    // end decides.
    m_openModifications = std::max(m_openModifications - 1, 0);
    if (notify)
        CameraChanged();
}

void QORViewpoint::CameraChanged() {
    // Marked even while a modification is open, so a support can tell that its scene is out of
    // date before the handlers are called.
    NoteChangeOf(Ordinary);
    if (m_openModifications > 0)
        return;
    TellSupports();
    GetCallbackManager()->DispatchCallbacks(VIEWPOINT_MODIFIED());
}

void QORViewpoint::StartAnimation(int redraw) {
    SetAnimated(true, redraw);
}

void QORViewpoint::StopAnimation(int redraw) {
    SetAnimated(false, redraw);
}

void QORViewpoint::SetAnimated(bool animated, bool redraw) {
    // Starting twice or stopping twice sends no second event and, even with redraw set, no camera
    // change.
    if (animated == m_animated)
        return;
    // A subscriber may let go of the viewpoint.
    const QORRef<QORViewpoint> alive(this);
    // Set before the handlers and subscribers run, so that they find the new state.
    m_animated = animated;
    ForEachSupport(&QORSupport::OnViewpointAnimation);
    GetCallbackManager()->DispatchCallbacks(animated ? VIEWPOINT_ANIMATION_STARTED() : VIEWPOINT_ANIMATION_STOPED());
    if (redraw)
        CameraChanged();
}

void QORViewpoint::TellSupports() {
    NoteChangeOf(Ordinary);
    ForEachSupport(&QORSupport::OnViewpointChanged);
}

void QORViewpoint::ForEachSupport(void (QORSupport::*handler)(QORViewpoint&)) {
    // By index: a handler may take the viewpoint off a support.
    for (std::size_t i = 0; i < m_supports.size(); ++i)
        (m_supports[i]->*handler)(*this);
}
