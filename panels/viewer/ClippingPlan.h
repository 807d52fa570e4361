#pragma once

#include <array>
#include <optional>

#include "qor/maths/QORMathPoint2Df.h"
#include "qor/scene/QOR2DCustomRep.h"
#include "qor/scene/QOROwnedRep.h"
#include "qor/system/QORRef.h"

class QOR2DViewer;
class QOR3DViewer;

namespace qor {

/// A 3D view as seen from the side, with depth running to the right: the scene is a disc, the clipping planes are two
/// upright lines, and what they cut away is shaded. Plane 0 is the near one, plane 1 the far one.
class ClippingPlan {
public:
    explicit ClippingPlan(QOR2DViewer& canvas);

    QOR2DCustomRep* GetRep() const { return m_rep.get(); }
    /// The plane whose line is that element of the rep.
    static std::optional<int> PlaneOfElement(int element);

    /// Draws the plan of the viewer's main 3D viewpoint, and fits it into the canvas.
    void Show(const QOR3DViewer& viewer);
    /// Moves the line alone, without reframing.
    void MoveLine(int plane, float depth);

    float GetDepth(int plane) const { return m_depths[plane]; }
    QORMathPoint2Df GetLowerEnd(int plane) const { return {m_depths[plane], -m_reach}; }

private:
    void Clear();
    void DrawLine(int plane, bool fixed);

    QORWeak<QOR2DViewer> m_canvas;
    QOROwnedRep<QOR2DCustomRep> m_rep{new QOR2DCustomRep};
    std::array<float, 2> m_depths{};
    /// How far lines and shades go: always out of sight.
    float m_reach = 0;
};

}  // namespace qor
