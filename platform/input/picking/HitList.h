#pragma once

#include <optional>
#include <vector>

#include "platform/input/picking/DepthGrid.h"
#include "platform/input/picking/PickTarget.h"
#include "qor/input/QORPicking.h"
#include "qor/scene/QORRepRender.h"

class QORPickPath;

namespace qor {

/// What a pick has met in one viewpoint. Paths are made at the end, and only for the hits that are wanted.
class HitList {
public:
    /// `render` and `volume` must outlive the list. `within` may be null.
    HitList(const QORRepRender& render, PickVolume& volume, QORPickingStyle style, const QORRepPath* within, int limit);

    /// Then each hit shortens the volume, and it pays to meet the near things first.
    bool WantsNearestOnly() const { return m_nearestOnly; }

    /// Bracket what each rep draws.
    void EnterRep() { m_open.emplace_back(); }
    void LeaveRep();

    /// The render is at a primitive that may touch the volume, or at one that lies outside.
    void Examine(const PickTarget& target);
    void PassOver();

    /// The first `limit` hits under `within`, each with one reference.
    std::vector<QORPickPath*> MakePaths();

private:
    /// One occurrence of a rep: a run of `m_reps`.
    struct Instance {
        std::size_t firstRep;
        std::size_t repCount;
        QOR4x4Matrix matrix;
    };

    struct Hit {
        Contact contact;
        int instance;
        int element;
        unsigned priority;
        int order;
    };

    /// A rep that is being drawn. The styles that list whole reps keep one hit for it.
    struct OpenRep {
        int instance = -1;
        std::optional<Hit> hit;
        bool sticksOut = false;
    };

    int CurrentInstance();
    Hit MakeHit(const Contact& contact, int element);
    void Paint(const PickTarget& target);
    void DropHiddenHits();
    void Sort();
    std::span<QORRep* const> RepsOf(const Hit& hit) const;
    bool LiesWithin(const Hit& hit) const;
    QORPickPath* MakePath(const Hit& hit) const;

    const QORRepRender& m_render;
    PickVolume& m_volume;
    QORPickingStyle m_style;
    const QORRepPath* m_within;
    int m_limit;
    bool m_nearestOnly;
    std::optional<DepthGrid> m_grid;
    std::vector<OpenRep> m_open;
    std::vector<QORRep*> m_reps;
    std::vector<Instance> m_instances;
    std::vector<Hit> m_hits;
    int m_nextOrder = 0;
};

}  // namespace qor
