#pragma once

#include <functional>
#include <string>

#include "qor/scene/QOR3DViewpoint.h"
#include "qor/viewers/QOR3DViewer.h"
#include "tests/support/Picture.h"
#include "tests/support/User.h"
#include "tests/support/library/Model.h"

namespace qor::test {

/// The viewer of a `Desk` alone, for tests that need several, or count redraws. What is attached to it is detached when
/// it dies.
class View : public QOR3DViewer {
public:
    View();

    QOR3DViewpoint* Camera() const { return &GetMain3DViewpoint(); }
    /// By a path of that one object, through QORI3DGeoVisu.
    HRESULT Attach(ModelNode& root, QORCommand* fatherCommand = nullptr);

    Pixel PixelOf(const QORMathPointf& point) const;
    /// In the last frame that anybody asked for: a change that asks for none does not show.
    QORRgba ColourAt(const QORMathPointf& point) const { return Picture(GetSupport()).At(*Camera(), point); }
    testing::AssertionResult Shows(QORRgba colour, const QORMathPointf& point) const {
        return IsShadeOf(ColourAt(point), colour);
    }
    /// The name of the model path that a pick there decodes to.
    std::string PathAt(const QORMathPointf& point);

    void Draw() override {
        ++drawRequests;
        if (onDraw)
            onDraw();
        QOR3DViewer::Draw();
    }

    int drawRequests = 0;
    /// Called at each request, to see the scene as it is then.
    std::function<void()> onDraw;
};

}  // namespace qor::test
