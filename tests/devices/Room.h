#pragma once

#include <memory>
#include <sstream>
#include <string>

#include "qor/devices/QORVRSettings.h"
#include "qor/dialogs/QORDlgNotify.h"
#include "qor/maths/QORMathConstants.h"
#include "qor/viewers/QORNavigation3DViewer.h"
#include "tests/support/Near.h"
#include "tests/support/Tracker.h"
#include "tests/support/library/Desk.h"

namespace qor::test {

inline QOR4x4Matrix At(float x, float y, float z) {
    return QOR4x4Matrix::Translation({x, y, z});
}
inline QOR4x4Matrix Turned(double radians, const QORMathVectorf& axis) {
    return QOR4x4Matrix::Rotation(radians, axis);
}

inline QORVRValues ValuesOf(const QOR4x4Matrix& pose) {
    return {.doubles = {pose.GetMatrix(), pose.GetMatrix() + 16}};
}

inline testing::AssertionResult SamePose(const QOR4x4Matrix& actual, const QOR4x4Matrix& expected,
                                         double tolerance = 1e-3) {
    for (int column = 0; column < 4; ++column)
        if (auto near = Near(actual.GetColumn(column), expected.GetColumn(column), tolerance); !near)
            return near << " in column " << column;
    return testing::AssertionSuccess();
}

/// A viewer on a screen of 1000 x 500 mm, which shows 20 x 10 model units. The screen stands askew to the tracker, and
/// the camera askew in the model, so that matrices multiplied in the wrong order show.
class Room {
public:
    static constexpr float kScale = 0.02f;

    Room() {
        camera.Set(window * camera.GetOrigin(), -window.GetColumn(2), window.GetColumn(1));
        camera.SetGravityMode(0);
    }

    /// Where a pose in front of the screen, in millimetres from its middle, is in the model.
    QOR4x4Matrix InModel(QOR4x4Matrix pose) const {
        pose.SetTranslation(pose.GetTranslation() * kScale);
        return pose * window;
    }

    /// The lines of a configuration in which `tracker`, "head" or "hand", sees the screen where it is.
    std::string DescribeScreen(const char* tracker) const {
        return "screen -500 250 0  -500 -250 0  500 -250 0\n" + DescribeTracker(tracker);
    }
    std::string DescribeTracker(const char* tracker) const {
        std::ostringstream text;
        text << tracker << "-frame";
        for (int column = 0; column < 4; ++column)
            for (int row = 0; row < 3; ++row)
                text << ' ' << screen.GetInverse()(row, column);
        return text.str() + '\n';
    }

    /// The message box of that name that the viewer has put up; or null.
    QORDlgNotify* Notice(const char* name) const { return viewer.Find<QORDlgNotify>(name); }

    /// From the middle of the screen to the tracker's coordinates, and from the middle of the view to the model's.
    const QOR4x4Matrix screen = Turned(0.5, {1, 2, 3}) * At(300, -200, 900);
    const QOR4x4Matrix window = Turned(0.8, {-2, 1, 1}) * At(7, -3, 5);

    FreshSettings settings;
    TestBroker broker;
    std::unique_ptr<Desk<QORNavigation3DViewer>> desk = std::make_unique<Desk<QORNavigation3DViewer>>();
    QORNavigation3DViewer& viewer = desk->viewer;
    QOR3DViewpoint& camera = viewer.GetMain3DViewpoint();
};

}  // namespace qor::test
