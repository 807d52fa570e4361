/*
 * Cuts an index list into runs, then uses the counters of a run to find the value that belongs to
 * one of its corners.
 */
#include "plugins/vrml/common/IndexedSet.h"

#include <algorithm>

namespace qor::vrml {

QORRgba ToColor(const QORMathVectorf& rgb, double transparency) {
    return QORRgba::FromFloats(rgb.x, rgb.y, rgb.z, static_cast<float>(1 - transparency));
}

std::optional<int> Binding::IndexAt(const Run& run, int corner) const {
    int index = per == Per::Set ? 0 : per == Per::Run ? run.number : run.firstCorner + corner;
    if (per != Per::Set && !indices.empty()) {
        // Indices for corners have separators at the same places as the main list, so the position
        // that counts them applies.
        const int position = per == Per::Run ? run.number : run.position + corner;
        index = position < std::ssize(indices) ? ToInt(indices[position]) : -1;
    }
    return index >= 0 && index < GetCount() ? std::optional(index) : std::nullopt;
}

std::vector<Run> IndexedSet::GetRuns() const {
    std::vector<Run> runs;
    Run run{};
    // Goes one step past the end to close a last run without a -1. For 0 1 2 -1 3 4 5 the second
    // run has number 1, position 4, first corner 3 and size 3.
    for (int position = 0; position <= std::ssize(indices); ++position) {
        if (position < std::ssize(indices) && indices[position] >= 0) {
            ++run.size;
            continue;
        }
        if (run.size > 0)
            runs.push_back(run);
        run = {static_cast<int>(runs.size()), position + 1, run.firstCorner + run.size, 0};
    }
    return runs;
}

QORRgba IndexedSet::ColorAt(const Run& run, int corner) const {
    if (!HasColors())
        return {};
    // HasColors has made sure that there is a last colour to fall back on.
    const std::size_t index = colors.IndexAt(run, corner).value_or(colors.GetCount() - 1);
    return ToColor(TripleAt(colors.values, index),
                   transparencies.empty() ? 0 : transparencies[std::min(index, transparencies.size() - 1)]);
}

}  // namespace qor::vrml
