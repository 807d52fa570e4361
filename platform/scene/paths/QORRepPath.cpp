/*
 * Records the way from a viewpoint down to a rep as weak references, together with brothers of the
 * leaf and sub-element indices. A level whose rep has died gives null, so methods that use a rep
 * check for it first. The path counts its own references and deletes itself in Release.
 */
#include "qor/scene/QORRepPath.h"

#include <algorithm>

#include "qor/maths/QOR4x4Matrix.h"
#include "qor/scene/QORRep.h"
#include "qor/scene/QORViewpoint.h"

namespace {

/// Most paths are this short, and then take a single allocation.
constexpr int kUsualDepth = 6;
constexpr int kFaceDimension = 2;

}  // namespace

QORRepPath::QORRepPath(QORViewpoint* viewpoint) : m_viewpoint(viewpoint) {}

unsigned QORRepPath::Release() const {
    // The last holder finds the count at 1, or at 0 if no reference was ever added; both delete
    // the path.
    if (m_count.value > 1)
        return --m_count.value;
    delete this;
    return 0;
}

QORViewpoint* QORRepPath::GetViewpoint() const {
    return static_cast<QORViewpoint*>(m_viewpoint.Get());
}

void QORRepPath::SetViewpoint(QORViewpoint* viewpoint) {
    m_viewpoint = viewpoint;
}

void QORRepPath::AddRep(QORRep* rep, int brother) {
    if (!rep)
        return;
    // The first rep goes on the path even when brother is set, as there is no leaf yet for it to
    // stand beside.
    m_reps.reserve(kUsualDepth);
    (brother && !m_reps.empty() ? m_brothers : m_reps).push_back(QORAdopt(rep->GetRepWeakRef()));
}

void QORRepPath::RemoveLastRep() {
    if (m_reps.empty())
        return;
    m_reps.pop_back();
    // The brothers belonged to the leaf that has just gone.
    m_brothers.clear();
    // After the pop, Size() is the index of the removed level: 2 when three reps became two.
    m_cursor.Removed(Size());
}

void QORRepPath::Empty() {
    m_reps.clear();
    m_brothers.clear();
    m_subElements.clear();
    m_cursor.ToTop();
}

list<QORRep> QORRepPath::GetBrotherReps() const {
    list<QORRep> reps;
    for (const auto& brother : m_brothers)
        if (QORRep* rep = brother->GetRep())
            reps.Append(rep);
    return reps;
}

int QORRepPath::IndexOf(const QORRep* rep) const {
    for (int level = 0; rep && level < Size(); ++level)
        if ((*this)[level] == rep)
            return level;
    return -1;
}

bool QORRepPath::HasDeadRep() const {
    return std::ranges::any_of(m_reps, [](const auto& level) { return !level->GetRep(); });
}

bool QORRepPath::operator==(const QORRepPath& other) const {
    // Two dead reps at the same level compare equal, since both give null.
    const auto sameRep = [](const auto& a, const auto& b) { return a->GetRep() == b->GetRep(); };
    return std::ranges::equal(m_reps, other.m_reps, sameRep) && m_subElements == other.m_subElements;
}

QOR4x4Matrix QORRepPath::ComputeMatrixAbove(int level) const {
    QOR4x4Matrix matrix;
    QOR4x4Matrix placement;
    // Multiplies from the root down and leaves out the given level: level 2 combines the
    // placements of levels 0 and 1. Dead reps and those without a placement are skipped.
    for (int above = 0; above < std::min(level, Size()); ++above)
        if (const QORRep* rep = (*this)[above]; rep && rep->GetPlacement(placement))
            matrix *= placement;
    return matrix;
}

int QORRepPath::IsMesh() const {
    if (m_subElements.empty())
        return 0;
    const QORRep* leaf = GetLeafRep();
    return leaf && leaf->IsA3DRep() && std::ranges::any_of(m_subElements, [leaf](int index) {
               return leaf->GetGPDimension(index) == kFaceDimension;
           });
}
