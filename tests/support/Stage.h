#pragma once

#include <vector>

#include "qor/scene/QOR2DViewpoint.h"
#include "qor/scene/QOR3DLightSourceRep.h"
#include "qor/scene/QOR3DViewpoint.h"
#include "qor/scene/QORSupport.h"
#include "tests/support/Picture.h"
#include "tests/support/Shapes.h"

namespace qor::test {

/// A support of 200 x 100 pixels without any viewer, on a dark grey background. Its lit parallel camera looks down -z
/// at the origin, with ten pixels to the unit; its overlay has one unit for each pixel, from the bottom left.
class Stage {
public:
    static constexpr int kWidth = 200;
    static constexpr int kHeight = 100;
    static constexpr QORRgba kBackground{20, 20, 20};

    Stage();
    ~Stage();

    /// Has the rep destroyed with the stage, unless it goes earlier.
    template <class Rep>
    Rep* Keep(Rep* rep) {
        m_reps.emplace_back(rep);
        return rep;
    }

    /// Keeps the rep and shows it: a 3D one through the camera, a 2D one in the overlay.
    template <class Rep>
    Rep* Add(Rep* rep) {
        (rep->IsA3DRep() ? static_cast<QORViewpoint&>(camera) : overlay).AddRep(rep);
        return Keep(rep);
    }

    Picture Draw();
    /// Draws, and probes where the camera shows that point.
    QORRgba ColourAt(const QORMathPointf& point) { return Draw().At(camera, point); }

    QOR3DViewpoint camera;
    QOR2DViewpoint overlay;
    QOR3DLightSourceRep light;
    QORSupport support{kWidth, kHeight};

private:
    std::vector<QORWeak<QORRep>> m_reps;
};

}  // namespace qor::test
