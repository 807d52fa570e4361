/*
 * Keeps manipulators attached to the rep paths they act on, and undoes this when a rep,
 * manipulator, viewer or viewpoint goes. Each path-element rep is listed twice: in m_map under its
 * viewer's address, and in m_entries with what is needed to detach it. Removal ends in Discard,
 * which keeps the two in step. Placements can be set aside when a rep is removed, and taken back
 * later in the order they were stored.
 */
#include "manager/queue/PathManipulators.h"

#include <utility>
#include <vector>

#include "qor/input/QORManipulator.h"
#include "qor/reps/QORPathElementRep.h"
#include "qor/scene/QORRepPath.h"
#include "qor/viewers/QORViewer.h"

namespace qor {

template <class Predicate>
void PathManipulators::DiscardIf(Predicate unwanted) {
    if (IsEmpty())
        return;
    // The reps are collected first because Discard changes both containers, and may discard
    // further reps on the way.
    std::vector<QORPathElementRep*> reps;
    for (QORPathElementRep* rep : m_map.GetAllValues())
        if (unwanted(*rep, m_entries.at(rep)))
            reps.push_back(rep);
    for (QORPathElementRep* rep : reps)
        Discard(rep);
}

void PathManipulators::Discard(QORPathElementRep* rep) {
    // Releasing an earlier path may have ended a model, and discarded this rep along with the model's.
    const auto node = m_entries.extract(rep);
    if (!node)
        return;
    // The extracted node keeps the entry, and its reference on the path, until this function
    // returns.
    const Entry& entry = node.mapped();
    // The stored address still serves as the key when the viewer itself is dead.
    m_map.Remove(entry.key, rep);
    if (entry.viewer)
        entry.viewer->RemoveManipOnRepPath(rep);
    entry.placement.manipulator->RemoveRepToManipulate(rep);
    rep->Destroy();
}

bool PathManipulators::Has(QORViewer& viewer, const QORPathElement& path, const QORManipulator& manipulator) {
    // The viewer may lie where a dead one did.
    for (QORPathElementRep* rep; (rep = m_map.First(&viewer)) && !m_entries.at(rep).viewer;)
        Discard(rep);
    return m_map.FindPathElementRep(&viewer, path, &manipulator);
}

void PathManipulators::Add(QORViewer& viewer, Placement placement, QORRepPath& repPath) {
    auto* rep = new QORPathElementRep(*placement.path, repPath);
    placement.manipulator->AddRepToManipulate(rep);
    // Read before the placement is moved from. The entry keeps this address so that it can be
    // matched after the weak cell has expired.
    const QORViewpoint* viewpoint = placement.cell->GetViewpoint();
    m_entries.emplace(rep, Entry{std::move(placement), &viewer, &viewer, viewpoint});
    m_map.Add(&viewer, rep);
    viewer.AddManipOnRepPath(rep);
}

bool PathManipulators::Remove(QORViewer* viewer, const QORPathElement& path, const QORManipulator& manipulator) {
    QORPathElementRep* rep = nullptr;
    if (!m_map.RemovePathElementRep(viewer, path, &manipulator, rep))
        return false;
    Discard(rep);
    return true;
}

void PathManipulators::RemoveThrough(const QORRep& rep, bool setAside) {
    DiscardIf([&](const QORPathElementRep& pathRep, const Entry& entry) {
        const bool goesThrough = pathRep.GetRepPath()->IndexOf(&rep) >= 0;
        // Copied now, because the entry goes away with the discard that follows.
        if (goesThrough && setAside)
            m_setAside.push_back(entry.placement);
        return goesThrough;
    });
}

std::optional<PathManipulators::Placement> PathManipulators::TakeSetAside() {
    if (m_setAside.empty())
        return std::nullopt;
    Placement oldest = std::move(m_setAside.front());
    m_setAside.pop_front();
    return oldest;
}

void PathManipulators::Forget(const QORManipulator* manipulator) {
    // Placements hold the manipulator as a plain pointer, so one left here would dangle once it is
    // destroyed.
    std::erase_if(m_setAside, [=](const Placement& placement) { return placement.manipulator == manipulator; });
    DiscardIf([=](const QORPathElementRep&, const Entry& entry) { return entry.placement.manipulator == manipulator; });
}

void PathManipulators::Forget(const QORViewpoint* viewpoint) {
    // Placements set aside do not record a viewpoint, so they are judged by their cell: those with
    // a dead cell go, whichever viewpoint it had.
    std::erase_if(m_setAside, [](const Placement& placement) { return !placement.cell; });
    DiscardIf([=](const QORPathElementRep&, const Entry& entry) { return entry.viewpoint == viewpoint; });
}

}  // namespace qor
