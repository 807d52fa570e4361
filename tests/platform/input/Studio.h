#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "qor/input/QORViz3DViewer.h"
#include "qor/maths/QORMathConstants.h"
#include "qor/scene/QOR2DCustomRep.h"
#include "qor/scene/QOR2DRectangleGP.h"
#include "qor/scene/QOR2DViewpoint.h"
#include "qor/scene/QOR3DBagRep.h"
#include "qor/scene/QOR3DCustomRep.h"
#include "qor/scene/QOR3DFaceGP.h"
#include "qor/scene/QOR3DViewpoint.h"
#include "tests/support/Near.h"
#include "tests/support/TestClock.h"
#include "tests/support/User.h"

namespace qor::test {

/// A viewer of 200 by 200 pixels that looks down on the origin, ten pixels to the unit.
class Studio : public testing::Test {
protected:
    Studio() {
        camera.SetProjectionType(QOR3DViewpoint::Parallel);
        camera.Set({0, 0, 40}, {0, 0, -1}, {0, 1, 0});
        camera.SetTarget(QORMathOf);
        camera.SetZoom(0.1f);
        viewer.SetLocalTransformation(1);
    }

    /// The rep lives as long as the test.
    template <class Rep, class... Arguments>
    Rep& Make(Arguments&&... arguments) {
        return static_cast<Rep&>(*m_reps.emplace_back(std::make_unique<Rep>(std::forward<Arguments>(arguments)...)));
    }

    /// A square about the origin of the xy plane.
    QOR3DCustomRep& Square(float half = 1) {
        const float vertices[] = {-half, -half, 0, half, -half, 0, half, half, 0, -half, half, 0};
        const int triangles[] = {0, 3, 6, 0, 6, 9};
        return Make<QOR3DCustomRep>(new QOR3DFaceGP({.vertices = vertices, .triangles = triangles}), look);
    }

    /// A bag around `child`, added to `parent` or else to the scene.
    QOR3DBagRep& Place(QORRep& child, const QOR4x4Matrix& matrix, QORRep* parent = nullptr) {
        auto& bag = Make<QOR3DBagRep>();
        bag.SetMatrix(matrix);
        bag.AddChild(child);
        if (parent)
            parent->AddChild(bag);
        else
            camera.AddRep(&bag);
        return bag;
    }

    /// In the overlay, whose pixels count from the bottom left.
    QOR2DCustomRep& AddPanel(const QORMathPoint2Df& corner, const QORMathPoint2Df& opposite) {
        auto& panel = Make<QOR2DCustomRep>();
        panel.AddGP(new QOR2DRectangleGP(corner, opposite, QOR2DRectangleGP::Filled), look);
        viewer.AddRepOverlay(&panel);
        return panel;
    }

    static QOR4x4Matrix At(float x, float y, float z = 0) { return QOR4x4Matrix::Translation({x, y, z}); }

    Pixel PixelOf(const QORMathPointf& point) const {
        const QORProjection::Pixel pixel = camera.GetProjection(viewer.GetSupport()).ToPixel(point);
        return {float(pixel.x), float(pixel.y)};
    }

    TestClock clock;
    QORViz3DViewer viewer{"viewer", 200, 200, 0};
    QOR3DViewpoint& camera = viewer.GetMain3DViewpoint();
    User user{viewer.GetSupport()};
    QORGraphicAttributeSet look;

private:
    std::vector<std::unique_ptr<QORRep>> m_reps;
};

}  // namespace qor::test
