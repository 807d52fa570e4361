/*
 * Runs the occlusion tool over small scenes, once per projection type, and checks which reps it
 * finds visible. Each test fills the stage, then calls Visible, which fixes the picture at 100 by
 * 100, runs Compute and reads the leaf of each path the tool left in the shared list. The fixture
 * releases the paths still in that list when it ends. Expected reps stand in the order in which
 * they were added.
 */
#include <gmock/gmock.h>

#include <memory>
#include <vector>

#include "qor/reps/QORComputeHardOcclusion.h"
#include "qor/scene/QOR3DBagRep.h"
#include "qor/scene/QOR3DLineGP.h"
#include "qor/scene/QOR3DPointRep.h"
#include "qor/scene/QORRepPath.h"
#include "qor/scene/QORSurfacicRep.h"
#include "tests/support/Stage.h"

namespace qor::test {
namespace {

using testing::ElementsAre;

/// The picture is square, so the camera shows from -5 to 5 both ways.
class HardOcclusion : public testing::TestWithParam<int> {
protected:
    HardOcclusion() { stage.camera.SetProjectionType(GetParam()); }
    ~HardOcclusion() override {
        for (QORRepPath* path : paths)
            path->Release();
    }

    QORRep* AddBox(float side, const QORMathVectorf& place) {
        QORRep* const box = NewBox(kRed, side);
        stage.Add(Moved(box, place));
        return box;
    }

    std::vector<QORRep*> Visible(QORComputeHardOcclusion& tool) {
        tool.SetComputeSize(100, 100);
        tool.Compute();
        std::vector<QORRep*> leaves;
        for (const QORRepPath* path : paths)
            leaves.push_back(path->GetLeafRep());
        return leaves;
    }

    std::vector<QORRep*> Visible() {
        QORComputeHardOcclusion tool(&stage.camera, &paths);
        return Visible(tool);
    }

    Stage stage;
    list<QORRepPath> paths;
};

TEST_P(HardOcclusion, ABoxInsideAClosedBoxIsHiddenUntilThatGoes) {
    QORRep* const outer = AddBox(4, {0, 2, 0});
    QORSurfacicRep* const inner = NewBox(kBlue);
    stage.Add(Moved(inner, {0, 2, 0}));
    // The line reaches z = 9, well past the outer box of side 4, and still must not make the inner
    // box visible. The lone point added below is not reported either.
    const float whisker[] = {0, 0, 0, 0, 0, 9};
    inner->AddGeomElt(QORGeomWireEdge, new QOR3DLineGP(whisker, 2));
    QORRep* const beside = AddBox(1, {0, -2, 0});
    stage.Add(new QOR3DPointRep({4, 4, 0}));

    QORComputeHardOcclusion tool(&stage.camera, &paths);
    EXPECT_THAT(Visible(tool), ElementsAre(outer, beside));
    stage.camera.SetOrigin({50, 0, 100});
    EXPECT_THAT(Visible(tool), ElementsAre(outer, beside)) << "the camera is the one it was made with";
    outer->SetShowMode(1);
    EXPECT_THAT(Visible(tool), ElementsAre(inner, beside));
}

TEST_P(HardOcclusion, TellsTheInstancesOfADeeplyNestedRepApart) {
    QORRep* const wall = AddBox(4, {2, 0, 5});
    QORRep* const shared = NewBox(kBlue);
    QORRep* nest = shared;
    // Sixty shifts of 0.05 bring the box to x = 3, behind the wall. The second instance is turned
    // by 3 radians, to about x = -2.97, where nothing covers it.
    for (int level = 0; level < 60; ++level)
        nest = Moved(nest, {0.05f, 0, 0});
    stage.Add(Moved(nest, {0, 0, 0}));
    QORRep* const turned = stage.Add(Placed(nest, QOR4x4Matrix::Rotation(3, {0, 0, 1})));

    ASSERT_THAT(Visible(), ElementsAre(wall, shared));
    // The bag of the viewpoint, the turned placement, sixty nested ones and the leaf: 1 + 1 + 60 +
    // 1 = 63.
    EXPECT_EQ(paths[1]->Size(), 63);
    EXPECT_EQ(paths[1]->GetTopRep(), stage.camera.GetBag());
    EXPECT_EQ((*paths[1])[1], turned);
}

TEST_P(HardOcclusion, WhatThePictureCannotJudgeIsVisibleUnlessItIsTiny) {
    QORRep* const wall = AddBox(8, {0, 0, 0});
    QORRep* const offScreen = AddBox(1, {30, 0, -20});
    QORRep* const behindTheEye = AddBox(1, {-20, 0, 100});
    QORRep* const point = AddBox(0, {0, 0, 0});
    // With 100 pixels for 10 units this box is about 0.2 pixels wide, so it is dropped although it
    // stands in front of the wall.
    AddBox(0.02f, {0, 0, 10});
    EXPECT_THAT(Visible(), ElementsAre(wall, offScreen, behindTheEye, point));
}

TEST_P(HardOcclusion, WorksInTheOtherSpaceToo) {
    QORRep* const outer = AddBox(4, {0, 0, 0});
    outer->SetShowMode(1);
    // Here the parent has the mode, not the box itself, and that does not bring the box into the
    // other space.
    AddBox(1, {0, 0, 0})->GetRepParents(0)->SetShowMode(1);
    stage.camera.SetShowSpace(0);
    EXPECT_THAT(Visible(), ElementsAre(outer));
}

TEST_P(HardOcclusion, LeavesTheListAloneWithoutAViewpointOrAPicture) {
    AddBox(1, {0, 0, 0});
    paths.Append(new QORRepPath);
    QORComputeHardOcclusion(nullptr, &paths).Compute();
    QORComputeHardOcclusion(&stage.camera, nullptr).Compute();
    auto viewpoint = std::make_unique<QOR3DViewpoint>();
    QORComputeHardOcclusion tool(viewpoint.get(), &paths);
    tool.SetComputeSize(0, 10);
    tool.Compute();
    EXPECT_EQ(paths.Size(), 1);

    // The tool goes on with the view it was made with. Now that the picture has a size, it empties
    // the list of the path appended above.
    viewpoint.reset();
    EXPECT_THAT(Visible(tool), ElementsAre());
}

INSTANTIATE_TEST_SUITE_P(Projections, HardOcclusion,
                         testing::Values(QOR3DViewpoint::Parallel, QOR3DViewpoint::Perspective));

}  // namespace
}  // namespace qor::test
