/*
 * Answers a request for the selected path by turning the pick path under the pointer into a path
 * element and cutting leaves off it, so that a selection can land on a parent. The cutting level
 * lives in the mediator; the selector's semantic calls pass through to it, and do nothing when
 * another kind of mediator is installed.
 */
#include "qor/viewers/QORSelector.h"

#include <algorithm>

#include "qor/input/QORPickPath.h"
#include "qor/input/QORViewerEvent.h"
#include "qor/manager/QORGraphicPathElement.h"
#include "qor/system/QORTrace.h"
#include "viewers/mediators/Mediators.h"

QOR_IMPLEMENT_CLASS(QORSelector, QORManipulator)

namespace {

void Dump(const QORPathElement& path) {
    // The trace is opened on the first call and kept for the life of the program.
    static const QORTrace* const trace =
        traopen("QORSelector", 0, nullptr, "STDERR", 1024, " QORPathElement Decoding ");
    if (!trace->IsActive())
        return;
    traprint(trace, 1, "--------- dump of QORPathElement --------\n");
    for (int level = 0; level < path.GetSize(); ++level)
        traprint(trace, 1, "level %d : (%s)\n", level, path[level]->IsA());
}

}  // namespace

QORSelector::QORSelector(QORCommand* father, const QORString& name, QORRep* rep)
    : QORManipulator(father, name, rep, CreateMediator("QORSelectorMediator")) {
    SetBehavior(PreactivateEachElement);
}

QORSelectorMediator* QORSelector::GetSelectorMediator() const {
    // An application may have installed another factory.
    return dynamic_cast<QORSelectorMediator*>(GetMediator());
}

void QORSelector::SemanticMove(int step) {
    if (QORSelectorMediator* mediator = GetSelectorMediator())
        mediator->MoveLevel(step);
}

void QORSelector::GotoSemanticPosition(QORPathElement& path) {
    if (QORSelectorMediator* mediator = GetSelectorMediator())
        mediator->CutPathToLevel(&path);
}

void QORSelector::GetSemanticData(int* level, int* size) const {
    if (const QORSelectorMediator* mediator = GetSelectorMediator())
        mediator->GetLevels(level, size);
}

QORBaseUnknown* QORSelectorMediator::GetEventData(const char* key, QORNotification* notification) {
    // Keys that the mediator owns go to the base; the rest of this method serves just the path
    // element class.
    if (key && IsOwnKey(key))
        return QORManipulatorMediator::GetEventData(key, notification);

    // A null from one step is carried through the next, so a notification of another kind, or one
    // without a pick path, ends in the single test below.
    const auto* wrapper = QORKindCast<QORVueNotification>(notification);
    const auto* event = wrapper ? QORKindCast<QORViewerEvent>(wrapper->GetDataNotification()) : nullptr;
    const QORPickPath* pick = event ? event->GetPickPathUnder() : nullptr;
    if (!pick || key != QORPathElement::ClassName())
        return nullptr;

    auto path = QORMake<QORGraphicPathElement>(nullptr, GetViewer(), pick->GetGlobalIntersection(), pick->GetNormal(),
                                               pick->GetGlobalNormal());
    // On failure the smart pointer drops the path; on success `Detach` hands it to the caller.
    if (!qor::Decode(*pick, *path))
        return nullptr;
    Dump(*path);
    CutPathToLevel(path.Get());
    return path.Detach();
}

void QORSelectorMediator::GetLevels(int* level, int* pathSize) const {
    if (level)
        *level = m_level;
    if (pathSize)
        *pathSize = m_pathSize;
}

void QORSelectorMediator::CutPathToLevel(QORPathElement* path) {
    if (m_level == 0 || !path)
        return;
    m_pathSize = path->GetSize();
    // The root stays: with a level of 5 and a path of 3, the level becomes 2 and two leaves go.
    // The clamped level is stored, so the next path starts from it.
    m_level = std::clamp(m_level, 0, std::max(m_pathSize - 1, 0));
    for (int cut = 0; cut < m_level; ++cut)
        path->RemoveElement(path->GetLeaf());
}
