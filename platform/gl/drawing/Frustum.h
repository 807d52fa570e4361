#pragma once

#include <vector>

#include "platform/gl/drawing/View.h"
#include "qor/scene/QORExtent.h"

namespace qor::gl {

/// The part of the scene that a view can show: between the sides of its viewport, and in the culling box.
class Frustum {
public:
    enum class Overlap { None, Part, Whole };

    explicit Frustum(const View& view);

    /// May answer `Part` for what is just outside.
    Overlap Classify(const QORExtent& extent, const QOR4x4Matrix& toWorld) const;

private:
    const QORProjection& m_projection;
    std::vector<QORHalfSpace> m_planes;  ///< The sides of the viewport come first.
    std::size_t m_sideCount = 0;
};

}  // namespace qor::gl
