#pragma once

#include <gmock/gmock.h>

#include "qor/scene/QOR2DViewpoint.h"
#include "qor/viewers/QOR2DViewer.h"
#include "tests/support/Picture.h"
#include "tests/support/User.h"

namespace qor::test {

MATCHER_P(IsNear, wanted, "") {
    return std::max({std::abs(arg.r - wanted.r), std::abs(arg.g - wanted.g), std::abs(arg.b - wanted.b)}) <= 4;
}

/// One of a colour dialog's viewers, with a user who points in model units.
struct ColorView {
    Pixel PixelOf(float x, float y) const { return viewer.GetPixelCoordinates({x, y}); }
    Picture Look() const { return Picture(viewer.GetSupport()); }
    QORRgba At(float x, float y) const { return Look().At(viewer.GetMain2DViewpoint(), {x, y, 0}); }
    void Click(float x, float y) { user.Click(PixelOf(x, y)); }

    QOR2DViewer& viewer;
    User user{viewer.GetSupport()};
};

}  // namespace qor::test
