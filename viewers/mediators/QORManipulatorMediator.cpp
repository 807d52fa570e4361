/*
 * Answers what a manipulator asks about the event that drives it. GetEventData unwraps the event
 * and picks the answer by key: from the event itself, from a new pick in the viewer, or from the
 * background indicator. A key it does not know is forwarded to another manipulator higher up the
 * pick path. Visible elements are kept in two sets that are reused between requests, with a cache
 * that tells whether the last one filled for a path still holds. The 2D and 3D classes first
 * replace a drag by the notification behind it.
 */
#include <algorithm>
#include <cstring>
#include <vector>

#include "qor/contract/QORRequestNotification.h"
#include "qor/input/QORIndicator.h"
#include "qor/input/QORPickPathList.h"
#include "qor/input/QORTransformationNotification.h"
#include "qor/manager/QORGraphicPathElement.h"
#include "qor/manager/QORSOWithPickingData.h"
#include "qor/manager/QORVisManager.h"
#include "qor/manager/QORVisibleElement.h"
#include "qor/scene/QOR2DViewpoint.h"
#include "qor/scene/QOR3DViewpoint.h"
#include "qor/scene/QORRep.h"
#include "qor/viewers/QOR3DViewer.h"
#include "qor/viewers/QORVisuHandle.h"
#include "viewers/mediators/Mediators.h"

namespace {

bool IsPickAllUnder(const char* key) {
    // This key and the picking data key are compared by text, so an equal string at another
    // address matches too. The key must not be null.
    return std::strcmp(key, QORManipulator::PickAllUnder) == 0;
}

bool IsPickingData(const char* key) {
    return std::strcmp(key, QORSOWithPickingData::ClassName()) == 0;
}

bool IsHitKey(const char* key) {
    return key == QORGraphicElementIntersection::ClassName() || key == QORGraphicElementNormale::ClassName() ||
           key == QORGraphicElementGlobalNormale::ClassName();
}

bool LiesIn3D(const QORPickPath* path) {
    return path && path->GetViewpoint() && path->GetViewpoint()->Is3D();
}

QORNotification* Unwrapped(QORNotification* notification) {
    // A notification that is not wrapped is returned as it is, so callers can pass either form.
    const auto* wrapper = QORKindCast<QORVueNotification>(notification);
    return wrapper ? wrapper->GetDataNotification() : notification;
}

/// What drove a drag, when `notification` reports one of that kind; else `notification`.
template <class Drag>
QORNotification* BehindDrag(QORNotification* notification) {
    // Only a drag inside a wrapper is recognised. What comes back is the basic notification
    // without that wrapper, which Unwrapped accepts as well.
    const auto* wrapper = QORKindCast<QORVueNotification>(notification);
    const auto* drag = wrapper ? QORKindCast<Drag>(wrapper->GetDataNotification()) : nullptr;
    return drag ? drag->GetBasicNotification() : notification;
}

QORPickPathList PickUnderPointer(const QORViewerEvent& event) {
    QORPickPathList paths;
    QORViewer* viewer = event.GetViewer();
    if (!viewer || !event.GetDeviceEvent())
        return paths;
    // A device event that is not a mouse event carries no position here, so the pointer position
    // of the viewer's support is used instead.
    const auto* mouse = QORKindCast<QORMouseEvent>(event.GetDeviceEvent());
    const float x = mouse ? mouse->GetX() : viewer->GetSupport().GetPointerX();
    const float y = mouse ? mouse->GetY() : viewer->GetSupport().GetPointerY();
    const auto size = static_cast<float>(viewer->GetPickWindowSize());
    viewer->Pick(QORPickAll, x, y, size, size, paths);
    return paths;
}

QORRef<QORGraphicPathElement> PathAt(const QORPickPath& pick, QORViewer* viewer) {
    return QORMake<QORGraphicPathElement>(nullptr, viewer, pick.GetGlobalIntersection(), pick.GetNormal(),
                                          QORMathDirectionf());
}

// The answer is never null: with nothing under the pointer the set is empty. The result of the
// decoding is not tested, so each pick has its path offered to the set.
QORSO* AllUnder(const QORViewerEvent& event) {
    auto* set = new QORSO;
    for (const QORPickPath* pick : PickUnderPointer(event)) {
        const auto path = PathAt(*pick, event.GetViewer());
        qor::Decode(*pick, *path);
        set->AddElement(path.Get());
    }
    return set;
}

bool IsUnderHandle(const QORPathElement& path) {
    return QORKindCast<QORVisuHandle>(path[path.GetSize() - 2]) != nullptr;
}

QORSOWithPickingData* PickingData(const QORViewerEvent& event) {
    QORRef<QORSOWithPickingData> set;
    for (QORPickPath* pick : PickUnderPointer(event)) {
        const auto path = PathAt(*pick, event.GetViewer());
        const bool decoded = qor::Decode(*pick, *path);
        // The first pick decides whether there is an answer at all. Once the set exists, a later
        // pick that cannot be decoded is merely left out: if the first and third of three picks
        // decode, the set is offered those two.
        if (!set && (!decoded || IsUnderHandle(*path)))
            return nullptr;
        if (!set)
            set = QORMake<QORSOWithPickingData>();
        if (decoded)
            set->AddInitialElement(path.Get(), pick);
    }
    return set.Detach();
}

QORPickPathList PickWholeWindow(QORViewer& viewer, QORPickingStyle style, QORRepPath* within) {
    float width = 0, height = 0;
    viewer.GetGraphicSize(&width, &height);
    QORPickPathList paths;
    // The pick is centred on the window and given half its size: a window of 800 by 600 passes
    // 400, 300, 400, 300.
    viewer.Pick(style, width / 2, height / 2, width / 2, height / 2, paths, within);
    return paths;
}

// Restricts the pick to the reps that show the given model path. If no rep path can be generated
// for it, the list is empty and the whole window is not searched instead.
QORPickPathList PickBelow(QORPathElement& path, QORViewpoint& viewpoint, QORViewer& viewer, QORPickingStyle style) {
    QORRepPath within(&viewpoint);
    if (FAILED(QORVisManager::GetVisManager()->GenerateRepPathFromPathElement(path, &viewpoint, within, QORNoContext,
                                                                              QORGenerateRepPath)))
        return {};
    return PickWholeWindow(viewer, style, &within);
}

}  // namespace

bool qor::Decode(const QORPickPath& pick, QORPathElement& path) {
    // A pick path that has been read before would otherwise continue from where that reading
    // stopped, and the start of the path would be missing.
    pick.InitToTopRep();
    return SUCCEEDED(QORVisManager::GetVisManager()->DecodeGraphic(pick, path));
}

QORManipulatorMediator::QORManipulatorMediator() = default;
QORManipulatorMediator::~QORManipulatorMediator() = default;

QORViewer* QORManipulatorMediator::GetViewer() const {
    // This is the viewer the mediator belongs to, and it may be null. GetEventData answers the
    // QORViewer key from the event's viewer instead.
    return GetVizViewer() ? GetVizViewer()->GetQORViewer() : nullptr;
}

// The list mirrors the branches of GetEventData that come before forwarding, so a key added there
// belongs here too. The key must not be null, because the last two tests read its text.
bool QORManipulatorMediator::IsOwnKey(const char* key) {
    return key == QORViewer::ClassName() || key == QORVisibleElement::ClassName() ||
           key == QORInsideVisibleElement::ClassName() || key == QORMouseEvent::ClassName() ||
           key == QOR2DIndication::ClassName() || key == QORIndicationSegment::ClassName() || IsHitKey(key) ||
           IsPickAllUnder(key) || IsPickingData(key);
}

QORBaseUnknown* QORManipulatorMediator::GetEventData(const char* key, QORNotification* notification) {
    auto* event = QORKindCast<QORViewerEvent>(Unwrapped(notification));
    // This test must stay ahead of the key comparisons, some of which read the key as text.
    if (!key || !event)
        return nullptr;
    if (key == QORViewer::ClassName())
        return QORRef(event->GetVizViewer() ? event->GetVizViewer()->GetQORViewer() : nullptr).Detach();
    // Both visible element requests pass on the original notification, not the unwrapped event,
    // since the path to search below is read from the request itself.
    if (key == QORVisibleElement::ClassName())
        return VisibleElements(QORPickVisible, *notification);
    if (key == QORInsideVisibleElement::ClassName())
        return VisibleElements(QORPickInside, *notification);
    if (key == QORMouseEvent::ClassName())
        return QORRef(QORKindCast<QORMouseEvent>(event->GetDeviceEvent())).Detach();
    if (key == QOR2DIndication::ClassName())
        return Indication(key, *event);
    if (key == QORIndicationSegment::ClassName())
        return Segment(*event);
    if (IsHitKey(key))
        return Hit(key, *event);
    if (IsPickAllUnder(key))
        return AllUnder(*event);
    if (IsPickingData(key))
        return PickingData(*event);
    // Whatever is left has no answer here, model paths among them.
    return ForwardRequestAlongPath(key, *event);
}

QORBaseUnknown* QORManipulatorMediator::Indication(const char* key, QORViewerEvent& event) const {
    const QORViewer* viewer = GetViewer();
    // There is no 2D indication when the main viewpoint has the priority of the 3D model layer.
    if (!viewer ||
        viewer->GetMainViewpoint().GetPriority() == QORViewpoint::ConvertPriority(QORViewpoint::Model3DLayer))
        return nullptr;
    QORIndicator* indicator = viewer->GetVizViewer()->GetBackgroundIndicator();
    if (!indicator)
        return nullptr;
    // The indicate event is wrapped because the indicator mediators look for it only inside a
    // QORVueNotification.
    QORVueNotification indicated(indicator->GetIndicateEvent(&event));
    return static_cast<QORBaseUnknown*>(indicator->SendCommandSpecificObject(key, &indicated));
}

QORBaseUnknown* QORManipulatorMediator::Segment(const QORViewerEvent& event) {
    // The viewpoint of the pick path is needed to turn the device position into model points, so
    // an event without a pick in 3D gives null.
    if (!LiesIn3D(event.GetPickPath()) || !event.GetDeviceEvent() || !GetViewer())
        return nullptr;
    QORMathPointf first, second;
    GetViewer()->ComputeModelFromDeviceEvent(first, second, *event.GetPickPath()->GetViewpoint(),
                                             *event.GetDeviceEvent());
    return Lend(m_segment, QORIndicationSegment(first, second));
}

QORBaseUnknown* QORManipulatorMediator::Hit(const char* key, const QORViewerEvent& event) {
    // This reads the pick path under the pointer, whereas Segment uses the event's own pick path.
    const QORPickPath* pick = event.GetPickPathUnder();
    if (!LiesIn3D(pick))
        return nullptr;
    if (key == QORGraphicElementIntersection::ClassName())
        return Lend(m_intersection, QORGraphicElementIntersection(pick->GetGlobalIntersection()));
    // Both normal keys answer the normal in the scene's coordinates.
    const QORMathDirection normal(pick->GetGlobalNormal());
    if (key == QORGraphicElementNormale::ClassName())
        return Lend(m_normal, QORGraphicElementNormale(normal));
    return Lend(m_globalNormal, QORGraphicElementGlobalNormale(normal));
}

QORSO* QORManipulatorMediator::VisibleElements(QORPickingStyle style, QORNotification& notification) {
    QORViewer* viewer = GetViewer();
    if (!viewer)
        return nullptr;
    // Each style has its own set, created at the first request and then reused. A caller that
    // holds on to an earlier answer will see its contents change when the set is refilled.
    QORRef<QORSO>& set = style == QORPickVisible ? m_visible : m_insideVisible;
    if (!set)
        set =
            style == QORPickVisible ? QORRef<QORSO>(QORMake<QORVisibleElement>()) : QORMake<QORInsideVisibleElement>();

    QORPickPathList picks;
    const auto* request = QORKindCast<QORRequestNotification>(&notification);
    if (QORPathElement* path = request ? request->GetPathElement() : nullptr) {
        QORViewpoint& viewpoint = QORKindCast<QOR3DViewer>(viewer)
                                      ? static_cast<QORViewpoint&>(viewer->GetMain3DViewpoint())
                                      : viewer->GetMain2DViewpoint();
        // The pick is made even when the cache holds, because its count is part of the test below.
        // What a hit saves is the decoding.
        picks = PickBelow(*path, viewpoint, *viewer, style);
        // The cache call must come first, since it also renews the cache and a failed size test
        // before it would skip that. If the request is the same and 12 picks meet a set of 12, the
        // set is returned as it stands; 13 picks cause a refill.
        if (ReuseOrRenewCache(viewpoint, *path, style) && picks.Size() == set->GetSize())
            return QORRef(set).Detach();
    } else {
        picks = PickWholeWindow(*viewer, style, nullptr);
        // The set is about to hold the elements of the whole window. If the cache stayed, a
        // repeated request for the earlier path could match it and get these elements when the
        // counts happen to agree.
        OnViewpointModified();
    }

    set->Empty();
    for (const QORPickPath* pick : picks) {
        const auto path = QORMake<QORPathElement>();
        qor::Decode(*pick, *path);
        set->AddElement(path.Get(), 1);
    }
    return QORRef(set).Detach();
}

// True means that viewpoint, style and path are those of the last request and the camera has not
// moved since. Otherwise the cache now describes the new request, and the caller must fill the
// set.
bool QORManipulatorMediator::ReuseOrRenewCache(QORViewpoint& viewpoint, const QORPathElement& path,
                                               QORPickingStyle style) {
    if (m_cache.viewpoint.Get() == &viewpoint && m_cache.style == style && m_cache.requestedPath == path)
        return true;
    // The old subscription has to go first, because the assignment below overwrites the viewpoint
    // and the number needed to remove it.
    OnViewpointModified();
    m_cache = {&viewpoint, path, style,
               AddCallback(this, &viewpoint, QORViewpoint::VIEWPOINT_MODIFIED(),
                           &QORManipulatorMediator::OnViewpointModified)};
    return false;
}

void QORManipulatorMediator::OnViewpointModified() {
    RemoveCallback(this, m_cache.viewpoint.Get(), m_cache.subscription);
    // An empty viewpoint matches no real one, so the next request for a path renews the cache. The
    // sets themselves keep their contents until they are refilled.
    m_cache = {};
}

QORBaseUnknown* QORManipulatorMediator::ForwardRequestAlongPath(const char* key, QORViewerEvent& event) {
    // A manipulator may sit on the path both below and above another one; the request must not go round in circles.
    if (m_forwarding)
        return nullptr;
    event.InitPickPathList();
    // After the restart this step moves onto the first pick path, the one that is searched for
    // manipulators.
    event.MoveToNextPickPath();
    const QORPickPath* pick = event.GetPickPathUnder();
    if (!pick)
        return nullptr;

    // Manipulators are collected from the end of the path towards its root, so the nearest ones
    // come first.
    std::vector<QORManipulator*> upwards;
    for (int level = pick->Size() - 1; level >= 0; --level)
        if (const QORRep* rep = (*pick)[level]; rep && rep->GetManipulator())
            upwards.push_back(rep->GetManipulator());
    const auto isOwn = [this](const QORManipulator* manipulator) { return manipulator->GetMediator() == this; };
    const auto own = std::ranges::find_if(upwards, isOwn);
    // The search starts at this mediator's own manipulator and skips it, also where several reps
    // in a row carry it. From the end upwards, C, own, A gives A, and C is passed over. If its own
    // manipulator is not on the path, the search starts at the end, so C, A gives C. Nothing above
    // its own means no answer.
    const auto target = std::find_if_not(own == upwards.end() ? upwards.begin() : own, upwards.end(), isOwn);
    if (target == upwards.end())
        return nullptr;

    QORVueNotification wrapper(&event);
    // The flag has to be set before the command is sent, since the target may forward the request
    // back to this mediator during the call.
    m_forwarding = true;
    void* answer = (*target)->SendCommandSpecificObject(key, &wrapper);
    m_forwarding = false;
    // The pointer travels as void*, so the command must have returned it as a QORBaseUnknown* for
    // this cast to be valid.
    return static_cast<QORBaseUnknown*>(answer);
}

QORBaseUnknown* QOR2DManipulatorMediator::GetEventData(const char* key, QORNotification* notification) {
    // A 2D drag is answered from the notification behind it; other notifications reach the base
    // unchanged.
    return QORManipulatorMediator::GetEventData(key, BehindDrag<QORTransformation2DNotification>(notification));
}

QORBaseUnknown* QOR3DManipulatorMediator::GetEventData(const char* key, QORNotification* notification) {
    // The same replacement for QORTransformationNotification, so a 2D drag is not looked into
    // here.
    return QORManipulatorMediator::GetEventData(key, BehindDrag<QORTransformationNotification>(notification));
}
