/*
 * Joins a viewer, simulated input, a controlled clock and a listening command, so that a test can
 * act on a scene and then ask what was drawn and what was sent. Shapes go under root through
 * Place, Add puts manipulators on them, and what father hears collects in the diary until Heard
 * takes it. A test may reset viewer early, but Camera, Window and ColourAt need it alive.
 */
#pragma once

#include <gmock/gmock.h>

#include <string>
#include <utility>
#include <vector>

#include "qor/input/QORManipulator.h"
#include "qor/input/QORViz3DViewer.h"
#include "qor/scene/QOR3DBagRep.h"
#include "qor/scene/QOR3DCustomRep.h"
#include "qor/scene/QOR3DPlanarFaceGP.h"
#include "qor/scene/QOR3DViewpoint.h"
#include "qor/scene/QORPixelImage.h"
#include "tests/support/Near.h"
#include "tests/support/TestClock.h"
#include "tests/support/User.h"

namespace qor::test {

/// A 3D viewer of 200 by 200 pixels that looks down on the xy plane, one unit to the pixel, and a diary of what its
/// manipulators send.
class WatchedViewer : public testing::Test {
protected:
    using Lines = std::vector<std::string>;

    WatchedViewer() {
        // Half the window's height, 100 pixels, then spans 100 units.
        Camera().SetZoom(1.f / 100);
        viewer->AddRep(root);
        viewer->SetFather(&father);
        father.AddAnalyseNotificationCB(nullptr, QORManipulatorNotification::ClassName(),
                                        [this](QORCommand* sender, QORNotification* notification) {
                                            // Steps over the three letters of the prefix, so
                                            // QORPreactivate from manipulator a is noted as "a
                                            // Preactivate".
                                            const std::string kind = notification->IsA() + sizeof("QOR") - 1;
                                            diary.push_back(sender->GetName().Str() + " " + kind);
                                        });
    }

    ~WatchedViewer() override {
        // Held weakly, so one that is already gone is skipped. They go before root, which holds
        // the shapes placed for them.
        for (const auto& manipulator : m_manipulators) {
            if (manipulator)
                manipulator->Destroy();
        }
        root->Destroy();
    }

    // Counts from the centre with y upwards, while window pixels count down from the top: At(30,
    // 10) is (130, 90).
    static Pixel At(float x, float y) { return {100 + x, 100 - y}; }
    QOR3DViewpoint& Camera() const { return viewer->GetMain3DViewpoint(); }
    QORGraphicWindow& Window() const { return viewer->GetSupport(); }

    QORRgba ColourAt(Pixel pixel) const {
        return Window().GetFrame()->GetPixel(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    }

    /// A square of side 20 around the origin.
    static QORRep* NewSquare() {
        const float corners[] = {-10, -10, 0, 10, -10, 0, 10, 10, 0, -10, 10, 0};
        const float normal[] = {0, 0, 1};
        // Offsets into the float array, three per corner, so 3 means the second corner.
        const int triangles[] = {0, 3, 6, 0, 6, 9};
        QORGraphicAttributeSet look;
        look.SetType(QORGraphicAttributeSet::SkinType);
        return new QOR3DCustomRep(
            new QOR3DPlanarFaceGP(corners, 12, normal, triangles, 2, nullptr, 0, nullptr, nullptr, 0, nullptr), look);
    }

    /// Answers the bag that puts `shape` there.
    QOR3DBagRep* Place(const QORMathVectorf& where, QORRep* shape = NewSquare()) {
        // A default shape is made anew at each call, so two bags do not share a square.
        auto* bag = new QOR3DBagRep;
        bag->SetMatrix(QOR4x4Matrix::Translation(where));
        bag->AddChild(shape);
        root->AddChild(bag);
        return bag;
    }

    template <class Manipulator = QORManipulator, class Subject = QORRep>
    Manipulator* Add(const char* name, Subject* subject) {
        auto* manipulator = new Manipulator(&father, name, subject);
        m_manipulators.emplace_back(manipulator);
        return manipulator;
    }

    /// What has been sent since the last call.
    Lines Heard() { return std::exchange(diary, {}); }

    /// Notes `event` in the diary as `line`.
    void Note(QORBaseUnknown& publisher, const char* event, const char* line) {
        // The callback keeps the pointer and not the text, so line has to outlive it; literals do.
        father.AddCallback(&publisher, event, [this, line] { diary.emplace_back(line); });
    }

    // Members are built in this order and destroyed in reverse: user needs the window of viewer,
    // and viewer goes before father, clock and diary.
    Lines diary;
    TestClock clock;
    QORCommand father;
    QORRef<QORViz3DViewer> viewer = QORMake<QORViz3DViewer>("viewer", 200, 200, 0);
    QOR3DBagRep* root = new QOR3DBagRep;
    User user{Window()};

private:
    std::vector<QORWeak<QORManipulator>> m_manipulators;
};

}  // namespace qor::test
