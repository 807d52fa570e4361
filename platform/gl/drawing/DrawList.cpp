/*
 * Gathers the meshes of a traversal into batches of one mesh and one style, and lays their
 * instances out in one array. An added instance is kept as an entry with the numbers of its batch
 * and of its axes, which are looked up again when the instances are written. The runs that come
 * back point into the list's batches, so they are good until the list is added to or cleared.
 * Opaque instances are placed by counting, see-through ones by depth after them.
 */
#include "platform/gl/drawing/DrawList.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

namespace qor::gl {

void DrawList::Clear() {
    static std::uint64_t lastId = 0;
    // A new number makes the bookmarks that meshes still carry from the last traversal stale at
    // once, without a visit to them.
    m_id = ++lastId;
    m_batches.clear();
    m_entries.clear();
    m_axes.clear();
}

std::uint32_t DrawList::FindBatch(Mesh& mesh, const Style& style) {
    // The bookmark names the mesh's newest batch in this list, and `previousOfMesh` leads to the
    // older ones. A mesh met with styles A, B, A gets batches 0 and 1; the third call walks from 1
    // back to 0 and finds A there.
    const std::uint32_t latest = mesh.bookmark.list == m_id ? mesh.bookmark.batch : kNone;
    for (std::uint32_t batch = latest; batch != kNone; batch = m_batches[batch].previousOfMesh)
        if (m_batches[batch].style == style)
            return batch;
    mesh.bookmark = {m_id, std::uint32_t(m_batches.size())};
    m_batches.push_back({mesh.shared_from_this(), style, 0, latest});
    return mesh.bookmark.batch;
}

std::vector<DrawList::Run> DrawList::Arrange(Instance* instances) const {
    auto isSeeThrough = [this](std::uint32_t batch) {
        return m_batches[batch].style.purpose == Purpose::SeeThroughFaces;
    };
    std::vector<Run> runs;
    // Where the next instance of a batch goes. Opaque batches with 3 and 2 instances start at
    // places 0 and 3, and `placed` ends at 5, where the see-through ones begin.
    std::vector<std::uint32_t> nextPlace(m_batches.size());
    std::uint32_t placed = 0;
    for (std::uint32_t batch = 0; batch < m_batches.size(); ++batch) {
        if (isSeeThrough(batch))
            continue;
        nextPlace[batch] = placed;
        runs.push_back({&m_batches[batch], placed, m_batches[batch].count});
        placed += m_batches[batch].count;
    }

    std::vector<const Entry*> seeThrough;
    for (const Entry& entry : m_entries) {
        if (isSeeThrough(entry.batch))
            seeThrough.push_back(&entry);
        else
            instances[nextPlace[entry.batch]++] = entry.ToInstance(m_axes);
    }
    ArrangeByDepth(std::move(seeThrough), placed, instances, runs);

    // Within a purpose, batches with one program come together.
    std::ranges::stable_sort(runs, {}, [](const Run& run) {
        const Style& style = run.batch->style;
        // All see-through runs get one key, so the stable sort keeps them from back to front. Only
        // the runs move; `first` still finds their instances.
        return style.purpose == Purpose::SeeThroughFaces ? std::tuple(style.purpose, std::uint8_t(0), 0u)
                                                         : std::tuple(style.purpose, style.lift, style.features);
    });
    return runs;
}

std::optional<QOR3DBoundingBox> DrawList::GetSeeThroughExtent() const {
    QOR3DBoundingBox extent;
    for (const Entry& entry : m_entries) {
        const Batch& batch = m_batches[entry.batch];
        if (batch.style.purpose != Purpose::SeeThroughFaces)
            continue;
        const QORMathPointf& origin = entry.origin;
        const Axes& axes = m_axes[entry.axes];
        // The axes may stretch the mesh; the longest of them bounds how far.
        float stretch = 0;
        for (int column = 0; column < 3; ++column)
            stretch =
                std::max(stretch, QORMathVectorf(axes[3 * column], axes[3 * column + 1], axes[3 * column + 2]).Norm());
        // The axes need not be at right angles: three equal ones of length 1 take the unit vector
        // (1, 1, 1)/√3 to length √3.
        const float radius = batch.mesh->GetRadius() * stretch * std::sqrt(3.f);
        const QORMathPointf& centre = batch.mesh->GetCentre();
        const QORMathPointf place(axes[0] * centre.x + axes[3] * centre.y + axes[6] * centre.z + origin.x,
                                  axes[1] * centre.x + axes[4] * centre.y + axes[7] * centre.z + origin.y,
                                  axes[2] * centre.x + axes[5] * centre.y + axes[8] * centre.z + origin.z);
        // One coordinate that is infinite or not a number spoils the sum too, so a single test
        // serves for all three.
        if (!std::isfinite(radius) || !std::isfinite(place.x + place.y + place.z))
            return std::nullopt;
        const QORMathVectorf reach(radius, radius, radius);
        extent += QOR3DBoundingBox(place - reach, place + reach);
    }
    return extent;
}

void DrawList::ArrangeByDepth(std::vector<const Entry*> entries, std::uint32_t first, Instance* instances,
                              std::vector<Run>& runs) const {
    std::ranges::stable_sort(entries, {}, [this](const Entry* entry) {
        const QORMathPointf& centre = m_batches[entry->batch].mesh->GetCentre();
        const Axes& axes = m_axes[entry->axes];
        const float z = axes[2] * centre.x + axes[5] * centre.y + axes[8] * centre.z + entry->origin.z;
        // NaN compares false with everything, which would break the strict order that sorting
        // relies on.
        return std::isnan(z) ? 0.f : z;
    });
    for (const Entry* entry : entries) {
        const Batch* batch = &m_batches[entry->batch];
        // A batch may be split here: the order A, A, B, A gives runs of 2, 1 and 1.
        if (runs.empty() || runs.back().batch != batch)
            runs.push_back({batch, first, 0});
        ++runs.back().count;
        instances[first++] = entry->ToInstance(m_axes);
    }
}

}  // namespace qor::gl
