#pragma once

#include <optional>
#include <vector>

#include "plugins/vrml/common/Node.h"
#include "qor/scene/QORRgba.h"

namespace qor::vrml {

/// One face or polyline: a run of an index list between two -1.
struct Run {
    int number;
    /// Where it starts in the list, with and without the separators counted.
    int position;
    int firstCorner;
    int size;
};

/// How normals or colours are laid on the runs of a set.
struct Binding {
    enum class Per { Set, Run, Corner };

    /// Triples; none when the set has no such values.
    Numbers values = {};
    Per per = Per::Set;
    /// Without any, the values are taken in order.
    Numbers indices = {};

    int GetCount() const { return static_cast<int>(values.size() / 3); }
    /// Nothing when the lists are too short.
    std::optional<int> IndexAt(const Run& run, int corner) const;
};

/// Faces, polylines or points, in terms that both versions come down to. It only views its numbers.
struct IndexedSet {
    Numbers points = {};
    Numbers indices = {};
    Binding normals = {};
    Binding colors = {};
    /// One for each colour, or one for all.
    Numbers transparencies = {};
    bool isClockwise = false;
    float creaseAngle = 0;

    std::vector<Run> GetRuns() const;
    int GetPointCount() const { return static_cast<int>(points.size() / 3); }
    bool HasColors() const { return colors.GetCount() > 0; }
    /// Where the colours run out, the last serves.
    QORRgba ColorAt(const Run& run, int corner) const;
};

QORRgba ToColor(const QORMathVectorf& rgb, double transparency);

}  // namespace qor::vrml
