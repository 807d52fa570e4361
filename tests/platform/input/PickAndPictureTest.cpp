/*
 * Compares two answers to the same question: which instance the driver draws at a pixel, and which
 * one a pick finds there. The constructor fills two groups with instances whose colour encodes
 * their index; the check draws a picture, samples it and converts the picked path back into a
 * colour. The test repeats this after a series of changes that build on each other, so their order
 * matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <random>
#include <utility>
#include <vector>

#include "qor/input/QORPickPath.h"
#include "qor/input/QORPickPathList.h"
#include "qor/input/QORPicking.h"
#include "qor/maths/QORMathConstants.h"
#include "qor/scene/QOR3DBagRep.h"
#include "qor/scene/QOR3DCurvedPipeRep.h"
#include "qor/scene/QOR3DCylinderRep.h"
#include "qor/scene/QOR3DLodRep.h"
#include "qor/scene/QORSurfacicRep.h"
#include "tests/support/Stage.h"

namespace qor::test {
namespace {

/// Two turned groups of instances of a few shared shapes. Each instance has a colour of its own and is not lit, so a
/// pixel tells which instance the driver saw there.
class PickAndPicture : public testing::Test, public Stage {
protected:
    static constexpr int kInstancesInAGroup = 40;
    // Index into a pick path: the group is at 0 and the instance at 1, followed by what the
    // instance contains.
    static constexpr int kInstanceLevel = 1;

    PickAndPicture() {
        support.SetLightingDisabled(1);
        auto* levels = new QOR3DLodRep;
        levels->AddLod(NewBall(kWhite, 0.9f), 0);
        levels->AddLod(NewBox(kWhite, 1.2f), 1);
        QORRep* const shapes[] = {NewBox(kWhite, 1.5f), levels, new QOR3DCylinderRep({0, 0, -1}, {0, 0, 1}, 0.6f),
                                  new QOR3DCurvedPipeRep({0, 0, 0}, {0, 0, 1}, {1, 0, 0}, float(QORPI), 0.4f)};
        for (const float side : {-1.f, 1.f}) {
            auto* group = Add(new QOR3DBagRep);
            group->SetMatrix(QOR4x4Matrix::Rotation(side / 2, {0, 1, 1}) * QOR4x4Matrix::Translation({4 * side, 0, 0}));
            // Four shapes taken in turn give ten instances of each per group, and 80 instances
            // altogether.
            for (int i = 0; i < kInstancesInAGroup; ++i)
                group->AddChild(NewInstance(shapes[i % std::size(shapes)]));
        }
    }

    QOR3DBagRep* NewInstance(QORRep* shape) {
        QOR3DBagRep* instance = instances.emplace_back(Placed(shape, Somewhere()));
        // Green is the index plus one, from 1 to 80, which fits a colour byte. PickedColour relies
        // on the same rule, so the two must change together.
        instance->SetColorRGBA(255, int(instances.size()), 0);
        instance->SetInheritanceMode(QORInheritance::Color);
        return instance;
    }

    /// Half of them mirror.
    QOR4x4Matrix Somewhere() {
        // Gives -most to most in 2001 steps: a remainder of 500 yields -most / 2. The z part of
        // the axis is fixed at 1, so the axis cannot have length zero.
        const auto within = [this](float most) { return most * (float(random() % 2001) / 1000 - 1); };
        const QORMathVectorf axis{within(1), within(1), 1}, place{within(4), within(4), within(3)};
        const QOR4x4Matrix turn = QOR4x4Matrix::Rotation(within(3), axis);
        return QOR4x4Matrix::Scaling(random() % 2 ? 1 : -1, 1, 1.3f) * turn * QOR4x4Matrix::Translation(place);
    }

    QORRgba PickedColour(int x, int y) const {
        QORPickPathList paths;
        // Asks at the centre of the pixel with a window of size zero, which is the point the
        // picture is compared at.
        QORPickInWindow(support, QORPickAll, float(x) + 0.5f, float(y) + 0.5f, 0, 0, paths);
        if (paths.Size() == 0)
            return kBackground;
        // If the path holds no known instance, the search ends at the end of the list and gives
        // green 81, which no instance has, so the pixel is disputed.
        const auto found = std::ranges::find(instances, (*paths[0])[kInstanceLevel]);
        return {255, std::uint8_t(found - instances.begin() + 1), 0};
    }

    /// Leaves out the pixels on borders, where rounding decides. A pick also finds tips that are too fine to show.
    void ExpectPicksToMatchThePicture() {
        constexpr int kStep = 3;
        constexpr std::size_t kMostTips = 8;
        std::vector<std::pair<int, int>> disputed;
        const Picture picture = Draw();
        // Without enough covered pixels, here at least a tenth, an empty picture would agree with
        // picks that find nothing.
        ASSERT_LT(picture.Count(kBackground), kWidth * kHeight * 9 / 10);
        // Starting at 1 and stopping one short of the edge keeps the four neighbours inside the
        // picture.
        for (int y = 1; y < kHeight - 1; y += kStep) {
            for (int x = 1; x < kWidth - 1; x += kStep) {
                const QORRgba seen = picture.At(x, y);
                if (picture.At(x - 1, y) != seen || picture.At(x + 1, y) != seen || picture.At(x, y - 1) != seen ||
                    picture.At(x, y + 1) != seen)
                    continue;
                if (PickedColour(x, y) != seen)
                    disputed.emplace_back(x, y);
            }
        }
        EXPECT_LE(disputed.size(), kMostTips) << testing::PrintToString(disputed);
    }

    std::mt19937 random;
    std::vector<QOR3DBagRep*> instances;
};

TEST_F(PickAndPicture, AgreeEverywhereAfterEachChange) {
    // Starting at 0, 1 and 2 gives three disjoint sets, so the moved, hidden and destroyed
    // instances are different ones. The change gets the slot itself, and the destroyed ones are
    // set to null instead of erased, which keeps the indices and thus the colours of the others.
    const auto everyThird = [this](std::size_t first, const std::function<void(QOR3DBagRep*&)>& change) {
        for (std::size_t i = first; i < instances.size(); i += 3)
            change(instances[i]);
    };
    const float point[] = {0, 0, 0.5f}, normal[] = {0.3f, 0, -1};
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"none", [] {}},
        {"moved", [&] { everyThird(0, [&](auto* instance) { instance->SetMatrix(Somewhere()); }); }},
        {"perspective", [&] { camera.SetProjectionType(QOR3DViewpoint::Perspective); }},
        {"cut", [&] { support.AddClippingPlane(1, point, normal, 1); }},
        {"whole again", [&] { support.RemoveClippingPlane(); }},
        {"hidden", [&] { everyThird(1, [](auto* instance) { instance->SetShowMode(1, 0); }); }},
        {"other space", [&] { camera.SetShowSpace(0); }},
        {"first space", [&] { camera.SetShowSpace(1); }},
        {"destroyed", [&] { everyThird(2, [](auto*& instance) { std::exchange(instance, nullptr)->Destroy(); }); }},
        {"mirrored", [&] { support.SetMirrorMode(1); }},
    };
    // Changes are not undone between rounds. "other space" shows what "hidden" put there and would
    // be empty without it, and "destroyed" comes after the last change that uses the pointers.
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        change();
        ExpectPicksToMatchThePicture();
    }
}

}  // namespace
}  // namespace qor::test
