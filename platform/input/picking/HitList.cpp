/*
 * Collects what a pick meets while a render walks through the reps, and turns the wanted hits into
 * pick paths at the end. EnterRep and LeaveRep bracket each rep, and Examine or PassOver judges
 * its primitives between them. Depending on the style, a hit stands for a touched primitive, a rep
 * wholly inside the volume, or a rep that still shows in the depth grid. MakePaths then filters,
 * sorts and cuts the list.
 */
#include "platform/input/picking/HitList.h"

#include <algorithm>
#include <tuple>

#include "qor/input/QORPickPath.h"
#include "qor/scene/QORRep.h"
#include "qor/scene/QORViewpoint.h"

namespace qor {
namespace {

// Negative, so that MakePath adds no sub-element for it.
constexpr int kWholeRep = -1;
constexpr std::size_t kUsualCount = 16;

}  // namespace

HitList::HitList(const QORRepRender& render, PickVolume& volume, QORPickingStyle style, const QORRepPath* within,
                 int limit)
    : m_render(render),
      m_volume(volume),
      m_style(style),
      m_within(within && within->Size() > 0 ? within : nullptr),
      m_limit(limit),
      m_nearestOnly(limit == 1 && style == QORPickAll && !m_within && render.GetViewpoint()->Is3D()) {
    m_open.reserve(kUsualCount);
    if (style == QORPickVisible)
        m_grid.emplace(volume);
}

void HitList::LeaveRep() {
    // The hit is copied out before the entry that holds it is popped.
    if (const OpenRep& rep = m_open.back(); rep.hit && !rep.sticksOut)
        m_hits.push_back(*rep.hit);
    m_open.pop_back();
}

void HitList::Examine(const PickTarget& target) {
    if (m_open.empty() || m_open.back().sticksOut)
        return;
    if (m_style == QORPickVisible)
        return Paint(target);
    if (m_style == QORPickInside) {
        if (const auto contact = target.Enclose())
            m_open.back().hit = MakeHit(*contact, kWholeRep);
        else
            PassOver();
    } else if (const auto contact = target.Touch()) {
        m_hits.push_back(MakeHit(*contact, m_render.GetCurrentElement()));
        // Sort puts grazing hits behind direct ones, so a grazing hit must not cut off a direct
        // one that lies farther away.
        if (m_nearestOnly && !contact->grazing)
            m_volume.SkipBeyond(contact->rank);
    }
}

void HitList::PassOver() {
    if (m_style == QORPickInside && !m_open.empty())
        m_open.back().sticksOut = true;
}

void HitList::Paint(const PickTarget& target) {
    std::optional<Hit>& hit = m_open.back().hit;
    target.Paint([&](const PickShape& shape, double lift) {
        // The first shape supplies the hit for the whole rep. Whether the rep is visible is known
        // only once everything has been drawn.
        if (!hit)
            hit = MakeHit({shape[0].local, {}, shape[0].pick.z}, kWholeRep);
        m_grid->Draw(shape, m_render.GetViewpoint()->Is3D() ? lift : 0, hit->instance);
    });
}

int HitList::CurrentInstance() {
    int& instance = m_open.back().instance;
    if (instance >= 0)
        return instance;

    auto levels = m_render.GetLevels();
    const QORViewpoint& viewpoint = *m_render.GetViewpoint();
    // The viewpoint's own bag is not part of a path. With 5 reps stored and three levels, the
    // first of them the bag, the instance becomes a run of 2 starting at 5.
    if (levels.front().rep == viewpoint.GetBag() || levels.front().rep == viewpoint.GetFurtiveBag())
        levels = levels.subspan(1);
    m_instances.reserve(kUsualCount);
    m_instances.push_back({m_reps.size(), levels.size(), m_render.GetWorldMatrix()});
    for (const QORRepRender::Level& level : levels)
        m_reps.push_back(level.rep);
    return instance = static_cast<int>(m_instances.size()) - 1;
}

HitList::Hit HitList::MakeHit(const Contact& contact, int element) {
    m_hits.reserve(kUsualCount);
    return {contact, CurrentInstance(), element, m_render.GetLook().GetPriority(), m_nextOrder++};
}

std::vector<QORPickPath*> HitList::MakePaths() {
    // Both filters come before the limit, or unwanted hits would use up its places.
    if (m_grid)
        DropHiddenHits();
    if (m_within)
        std::erase_if(m_hits, [this](const Hit& hit) { return !LiesWithin(hit); });
    Sort();
    // A negative limit converts to a huge unsigned number and so lets every hit through.
    std::vector<QORPickPath*> paths(std::min<std::size_t>(m_hits.size(), m_limit));
    for (std::size_t i = 0; i < paths.size(); ++i)
        paths[i] = MakePath(m_hits[i]);
    return paths;
}

void HitList::DropHiddenHits() {
    const std::vector<bool> seen = m_grid->GetSeenOwners(m_instances.size());
    std::erase_if(m_hits, [&seen](const Hit& hit) { return !seen[hit.instance]; });
}

void HitList::Sort() {
    const bool byDepth = m_style != QORPickLastDrawn && m_render.GetViewpoint()->Is3D();
    std::ranges::sort(m_hits, {}, [byDepth](const Hit& hit) {
        // Rounding the depth lets things in one plane tie, and so fall back on the order of drawing.
        return std::tuple(hit.contact.grazing, byDepth ? float(hit.contact.rank) : 0, -int(hit.priority), -hit.order);
    });
}

std::span<QORRep* const> HitList::RepsOf(const Hit& hit) const {
    const Instance& instance = m_instances[hit.instance];
    // The span points into m_reps and holds only until another instance is recorded.
    return std::span(m_reps).subspan(instance.firstRep, instance.repCount);
}

/// That path may start at any level and skip levels, as the rep path of a model path does.
bool HitList::LiesWithin(const Hit& hit) const {
    int matched = 0;
    for (const QORRep* rep : RepsOf(hit))
        if (rep == (*m_within)[matched])
            ++matched;
    return matched == m_within->Size();
}

QORPickPath* HitList::MakePath(const Hit& hit) const {
    auto* path = new QORPickPath(m_render.GetViewpoint());
    for (QORRep* rep : RepsOf(hit))
        path->AddRep(rep);
    if (hit.element >= 0)
        path->GetSubElementList().push_back(hit.element);
    // The matrix was stored with the instance, as the render has moved on by now.
    path->SetMatrix(m_instances[hit.instance].matrix);
    path->SetIntersection(QORMathPointf(hit.contact.point));
    path->SetNormal(hit.contact.normal);
    path->SetPriority(hit.priority);
    return path;
}

}  // namespace qor
