/*
 * Checks helper functions around reps: conversions between matrices, poses and quaternions, the
 * target of an oblique view, paths between model and reps, and typed access to primitives and
 * viewer settings. The path tests build a small tree of named bags around a box and translate
 * picks and identifier lists into model paths, in one case back again. Both the result code and
 * the path that was built are compared, since a failed call may leave a partial path behind.
 */
#include <gmock/gmock.h>

#include <array>
#include <numbers>

#include "qor/contract/QORModelForRep3D.h"
#include "qor/input/QORPickPath.h"
#include "qor/reps/QORPathTools.h"
#include "qor/reps/QORPoseTools.h"
#include "qor/reps/QORRepAccess.h"
#include "qor/scene/QOR3DBagRep.h"
#include "qor/scene/QOR3DCylinderRep.h"
#include "qor/scene/QORModelForSubElement.h"
#include "qor/scene/QORSurfacicRep.h"
#include "qor/scene/QORVizUV3DRep.h"
#include "tests/support/Stage.h"
#include "tests/support/library/Desk.h"

namespace qor::test {
namespace {

using std::numbers::pi;
using testing::FloatNear;
using testing::Pointwise;

TEST(PoseTools, EveryTurnSurvivesTheWayToAPoseAndBack) {
    for (const QORMathVectorf axis : {QORMathVectorf(1, 0, 0), {0, 1, 0}, {0, 0, 1}, {1, 1, 0}, {-1, 2, -3}}) {
        // The angles crowd around pi, where the scalar part of the quaternion passes through 0.
        // Beyond pi the same turn comes back as a shorter one about the opposite axis, 5 as about
        // 1.28, so the test compares matrices and not angles.
        for (const double angle : {0., 1., pi - 0.01, pi, pi + 0.01, 5.}) {
            const auto matrix = QOR4x4Matrix::Rotation(angle, axis) * QOR4x4Matrix::Translation({1, 2, 3});
            float pose[7];
            QOR4x4Matrix back;
            QOR4x4MatrixToQuaternion(matrix, pose);
            QuaternionToQOR4x4Matrix(pose, back);
            // A quaternion and its negative mean the same turn; the pose holds the one whose last
            // term is not negative.
            EXPECT_GE(pose[6], 0);
            for (int term = 0; term < 16; ++term)
                ASSERT_NEAR(back.GetMatrix()[term], matrix.GetMatrix()[term], 1e-4) << angle << " about " << axis.x;
        }
    }
}

TEST(PoseTools, AQuaternionGivesItsAxisAndAngle) {
    QORMathVectorf axis;
    float angle = -1;
    std::array<float, 4> quaternion{};
    // A quaternion of zeros has no direction: the call returns 0 and leaves the angle at -1.
    EXPECT_EQ(QuaternionToRotation(quaternion.data(), axis, angle), 0);
    EXPECT_EQ(angle, -1);

    quaternion = {0, 0, 0, 2};
    EXPECT_EQ(QuaternionToRotation(quaternion.data(), axis, angle), 1);
    // The quaternion is normalised in place, so its 2 has become 1. Even without any turn the axis
    // has length 1.
    EXPECT_THAT((std::array{axis.Norm(), angle, quaternion[3]}), Pointwise(FloatNear(1e-6), {0, 0, 1}));
    quaternion = {0, 3, 0, 3};
    QuaternionToRotation(quaternion.data(), axis, angle);
    // 3 and 3 normalise to equal sine and cosine of the half angle, which is therefore pi / 4.
    EXPECT_THAT((std::array{axis.y, angle}), Pointwise(FloatNear(1e-6), {1., pi / 2}));
}

TEST(PoseTools, TheTargetOfAnObliqueViewLiesAtTheFocusDepth) {
    QOR3DViewpoint viewpoint;
    viewpoint.SetProjectionDirection({0, 0, -1});
    viewpoint.SetSightDirection({1, 0, -2});
    QORMathPointf target;
    GetAssymTarget(viewpoint, target);
    // The sight runs 1 sideways for 2 in depth, so 50 sideways belongs to a depth of 100, measured
    // along the projection direction and not along the sight.
    EXPECT_NEAR(target.DistanceTo({50, 0, 0}), 0, 1e-3);
}

/// An unnamed top, a bag named 5, and a box named 9 whose face is 20 and whose second edge is 22.
class PathTools : public testing::Test {
protected:
    PathTools() {
        bag->SetTKQId(5);
        box->SetTKQId(9);
        box->GetGeomElement(0)->SetTKQId(20);
        box->GetGeomElement(2)->SetTKQId(22);
    }

    Model model;
    Stage stage;
    // The order of these three matters, since each bag is built around the rep declared before it.
    QORRep* box = NewBoxWithEdges(kRed, kBlack);
    QORRep* bag = Moved(box, {1, 0, 0});
    QORRep* top = stage.Keep(Moved(bag, {0, 0, 0}));
    QORPathElement path;
};

TEST_F(PathTools, APickOfReadyMadeRepsBecomesAModelPathAndARepPathAgain) {
    QORPickPath pick;
    for (QORRep* rep : {top, bag, box})
        pick.AddRep(rep);
    pick.GetSubElementList() = {2};
    pick.SetMatrix(QOR4x4Matrix::Translation({1, 0, 0}));
    pick.NextChildRep();
    // Without a model object to start from there is no path to build.
    EXPECT_EQ(GenerateModelPathFromRepPath(nullptr, pick, path), E_FAIL);
    EXPECT_EQ(GenerateModelPathFromRepPath(&model.Group("root"), pick, path), S_OK);
    // The given root stands for the top rep. The bag and the box have no model objects, so
    // wrappers take their places, and the picked element becomes the leaf.
    ASSERT_EQ(NameOf(&path), "root/QORModelForRep3D/QORModelForRep3D/QORModelForSubElement");
    EXPECT_EQ(QORKindCast<QORModelForSubElement>(path.GetLeaf())->GetIntersection(), QORMathPointf(1, 0, 0));

    QORRepPath back;
    GenerateRepPathFromModelPath(top, path, back);
    // The way back must restore the whole pick, not just its reps.
    EXPECT_TRUE(back == pick);
}

TEST_F(PathTools, IdentifiersLeadAsFarAsTheyMatch) {
    using Ids = std::vector<unsigned long>;
    const struct {
        Ids reps, primitives;
        HRESULT result;
        int size;
    } cases[] = {{{5, 9}, {}, S_OK, 2},       {{5, 8}, {}, S_OK, 1},         {{9}, {}, E_FAIL, 0},
                 {{5, 9}, {22, 20}, S_OK, 4}, {{5, 9}, {22, 21}, E_FAIL, 3}, {{}, {}, E_INVALIDARG, 0}};
    bag->SetNewId(&model.Group("bag"));
    ModelNode& part = model.Body("box", [this] { return box; }, {});
    // Called for its effect, not its result: it has the model object fetch the box as its rep.
    Query<QORI3DGeoVisu>(part)->GetRep();
    for (const auto& [reps, primitives, result, size] : cases) {
        // The path is shared by the cases and has to start empty in each.
        path.Empty();
        EXPECT_EQ(
            QORCreatePathElementFromIDs(path, *top, reps.data(), reps.size(), primitives.data(), primitives.size()),
            result);
        EXPECT_EQ(path.GetSize(), size) << NameOf(&path);
    }
}

TEST_F(PathTools, ARepThatNumbersItsOwnSubElementsIsAskedForThem) {
    struct Tens : QORVizUV3DRep {
        HRESULT GetSubElementIndex(unsigned id, int& index) const override {
            // Sets the index even for an identifier it refuses: 70 gives 7 and succeeds, 71 gives
            // 7 and fails.
            index = id / 10;
            return id % 10 ? E_FAIL : S_OK;
        }
    };
    ModelNode& part = model.Body("part", [] { return new Tens; }, {});
    Query<QORI3DGeoVisu>(part)->GetRep();
    path.AddChildElement(&part);
    const unsigned long ids[] = {70, 71};
    EXPECT_EQ(QORAppendSubElementsFromIDs(path, &part, 2, ids), E_FAIL);
    // The part and the element for 70 remain; the refused 71 adds nothing, although the call as a
    // whole reports failure.
    ASSERT_EQ(path.GetSize(), 2);
    EXPECT_EQ(QORKindCast<QORModelForSubElement>(path.GetLeaf())->GetIndex(), 7);
}

TEST(RepAccess, AnswersOnlyForTheRightKindOfRep) {
    QOR3DCylinderRep rod({0, 0, 0}, {1, 0, 0}, 1);
    QOR3DCylinderGP* cylinder = nullptr;
    QOR3DCurvedPipeGP* pipe = nullptr;
    EXPECT_EQ(QORVisGetCylinderGPFromRep(&rod, cylinder), S_OK);
    EXPECT_EQ(cylinder, rod.GeomCylinder());
    EXPECT_EQ(QORVisGetCurvedPipeGPFromRep(&rod, pipe), E_FAIL);
    EXPECT_EQ(QORVisGetLayerFilter(&rod, nullptr), E_FAIL);
}

TEST(RepAccess, ReadsAViewersLineWidthsWithoutMakingItCurrent) {
    Desk<> desk;
    // Cleared after the desk is built, so that the last check can tell whether the call made a
    // viewer current.
    QORViewer::SetCurrentViewer(nullptr);
    int pixels = 0;
    // Index 64 is refused, while index 3 must give the same width as the viewer's own support.
    EXPECT_EQ(sQORGetPixelThicknessFromViewer(desk.viewer, 64, pixels), E_FAIL);
    EXPECT_EQ(sQORGetPixelThicknessFromViewer(desk.viewer, 3, pixels), S_OK);
    EXPECT_EQ(pixels, desk.viewer.GetSupport().GetPixelThickness(3));
    EXPECT_EQ(QORViewer::GetCurrentViewer(), nullptr);
}

}  // namespace
}  // namespace qor::test
