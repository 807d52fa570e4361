/*
 * Answers requests about indications and trap selections. Each class tests the keys it handles
 * itself and passes the others to its base class; QORIndicatorMediator lets a short list of keys
 * through to QORManipulatorMediator and refuses the rest. A trap's pick paths are turned into a
 * set of model paths, and the picks that belong to them go to the multi-selection cache.
 */
#include "qor/contract/QORModelForRep3D.h"
#include "qor/input/QORManipulatorNotification.h"
#include "qor/input/QORPickPathList.h"
#include "qor/input/QORViewerEvent.h"
#include "qor/manager/QORMultiSelRepPathCache.h"
#include "qor/manager/QORVisSwitches.h"
#include "qor/manager/QORVisibleElement.h"
#include "qor/scene/QORRep.h"
#include "qor/viewers/QORViewer.h"
#include "viewers/mediators/Mediators.h"

namespace {

template <class Event>
const Event* WrappedIn(QORNotification* notification) {
    // The event must be inside a QORVueNotification; one that is passed bare gives null.
    const auto* wrapper = QORKindCast<QORVueNotification>(notification);
    return wrapper ? QORKindCast<Event>(wrapper->GetDataNotification()) : nullptr;
}

/// The quick way to a model path: the objects that the reps name, with no say for the model's own decoding.
void ReadOffReps(const QORPickPath& pick, QORPathElement& path) {
    // The pick path keeps its own reading position, so it has to be rewound before the loop.
    pick.InitToTopRep();
    while (QORRep* rep = pick.NextChildRep()) {
        QORRef<QORBaseUnknown> object(rep->GetIdentificator()->GetId());
        // A rep that is identified by itself names no model object, so a QORModelForRep3D stands
        // for it in the path.
        if (object == rep) {
            const auto model = QORMake<QORModelForRep3D>();
            model->SetRep(rep);
            object = model;
        }
        path.AddChildElement(object.Get());
    }
    path.SetInteractiveContext(QORIndicationContext);
}

}  // namespace

QORBaseUnknown* QORIndicatorMediator::GetEventData(const char* key, QORNotification* notification) {
    if (key == QORPathElement::ClassName() && QORKindCast<QORMultiSel>(notification))
        if (const auto* trap = WrappedIn<QORMultiSelEvent>(notification))
            return Caught(*trap);

    // A path request that no trap answers goes on to the base, which has no answer of its own for
    // that key and forwards it along the pick path. Keys not listed here, such as those for the
    // hit point and the normals, give null.
    const bool forBase = key == QORPathElement::ClassName() || key == QORMouseEvent::ClassName() ||
                         key == QORViewer::ClassName() || key == QORVizViewer::ClassName() ||
                         key == QORVisibleElement::ClassName() || key == QORInsideVisibleElement::ClassName();
    return forBase ? QORManipulatorMediator::GetEventData(key, notification) : nullptr;
}

QORSO* QORIndicatorMediator::Caught(const QORMultiSelEvent& trap) const {
    const QORPickPathList* picks = trap.GetContainedObject();
    if (!picks || picks->IsEmpty())
        return nullptr;
    auto* set = new QORSO;
    list<QORRepPath> kept;
    for (QORPickPath* pick : *picks) {
        pick->SetInteractiveContext(QORIndicationContext);
        const auto path = QORMake<QORPathElement>();
        if (QORVisTrapSelectionOptim)
            ReadOffReps(*pick, *path);
        else
            qor::Decode(*pick, *path);
        // With full decoding, a pick that yields an empty path or is refused by the set is dropped
        // from both the set and the kept list: three picks with one empty path leave two of each.
        // With the optimisation every pick is kept, even if the set refuses its path.
        const bool added = (QORVisTrapSelectionOptim || path->GetSize() > 0) && SUCCEEDED(set->AddElement(path.Get()));
        if (added || QORVisTrapSelectionOptim)
            kept.Append(pick);
    }
    if (auto* cache = QORMultiSelRepPathCache::Get())
        cache->Add(kept, GetMultiSelKey());
    return set;
}

QORBaseUnknown* QOR2DIndicatorMediator::GetEventData(const char* key, QORNotification* notification) {
    if (key != QOR2DIndication::ClassName())
        return QORIndicatorMediator::GetEventData(key, notification);
    const auto* event = WrappedIn<QORIndicateEvent>(notification);
    return event ? Lend(m_indication, QOR2DIndication(event->GetNearPoint().x, event->GetNearPoint().y)) : nullptr;
}

QORBaseUnknown* QOR3DIndicatorMediator::GetEventData(const char* key, QORNotification* notification) {
    if (key != QORIndicationSegment::ClassName())
        return QORIndicatorMediator::GetEventData(key, notification);
    const auto* event = WrappedIn<QORIndicateEvent>(notification);
    // Coinciding points span no segment and have no direction, so there is no answer.
    if (!event || event->GetNearPoint() == event->GetFarPoint())
        return nullptr;
    return Lend(m_segment, QORIndicationSegment(event->GetNearPoint(), event->GetFarPoint()));
}
