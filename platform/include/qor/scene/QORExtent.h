#pragma once

#include <algorithm>
#include <limits>

#include "qor/maths/QOR3DBoundingBox.h"

/// The room that a rep or a primitive really takes, whatever bounding element was declared for it: a box, and how far
/// beyond it things of a fixed size on screen may reach. It prunes picks and frames.
struct QORExtent {
    static constexpr float kAnywhere = std::numeric_limits<float>::infinity();

    QOR3DBoundingBox box;
    /// In pixels. `kAnywhere` when nobody knows where something will be drawn; the box then holds the known part.
    float reach = 0;

    static QORExtent Unbounded() { return {{}, kAnywhere}; }

    bool IsUnbounded() const { return reach == kAnywhere; }
    bool IsEmpty() const { return box.IsEmpty() && !IsUnbounded(); }

    QORExtent& operator+=(const QORExtent& other) {
        box += other.box;
        reach = std::max(reach, other.reach);
        return *this;
    }
    bool operator==(const QORExtent&) const = default;
};

/// Decides which parts of a scene a render needs to see.
class QOR_PLATFORM_API QORExtentFilter {
public:
    /// `extent` is in the render's current coordinates, and neither empty nor unbounded. It may cover a group of reps.
    virtual bool Accepts(const QORExtent& extent) = 0;

    /// As `Accepts`, for any extent.
    bool Passes(const QORExtent& extent) { return extent.IsUnbounded() || (!extent.box.IsEmpty() && Accepts(extent)); }

    /// Whether a search that may take them in any order should take `extent` before `other`.
    bool LiesAhead(const QORExtent& extent, const QORExtent& other) const {
        return !m_sight.IsZero() && Dot(m_sight, other.box.GetCenter() - extent.box.GetCenter()) > 0;
    }

protected:
    ~QORExtentFilter() = default;

    /// Asks for searches to go along `sight`, in the render's current coordinates.
    void SetSight(const QORMathVectorf& sight) { m_sight = sight; }

private:
    QORMathVectorf m_sight = QORMathVectorf::Zero();
};
