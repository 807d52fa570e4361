/*
 * Checks the tools that give reps levels of detail, answer questions about reps and serialized
 * buffers, and transform a buffer for a part. The tests share one ball under three placements.
 * Most of them write that scene to a buffer, pass the bytes to a tool, and read the result back or
 * check the returned code. The transform also depends on modes of the session, so the fixture puts
 * the level mode and the transform context back.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <iterator>
#include <vector>

#include "qor/manager/QORVisMode.h"
#include "qor/reps/QORVisLodTools.h"
#include "qor/scene/QOR3DBagRep.h"
#include "qor/scene/QORRepSearch.h"
#include "qor/scene/QORSceneSettings.h"
#include "qor/scene/QORSurfacicRep.h"
#include "tests/support/Environment.h"
#include "tests/support/MbxBuffer.h"
#include "tests/support/Shapes.h"

namespace qor::test {
namespace {

using testing::ElementsAre;

/// A ball of sag 0.2, three bags deep.
class LodTools : public testing::Test {
protected:
    LodTools() { ball.SetGeomSag(0.2f); }
    ~LodTools() override {
        QORVisSetTransformMBXContext(0);
        QORVisSetLODMode(lodMode);
    }

    static int LevelsIn(const MbxBuffer& buffer) {
        const auto read = buffer.Read();
        return QORFindSurfacicRep(read.get(), [](auto&) { return true; })->NumberOfLODs();
    }

    /// Keeps no output.
    HRESULT Transform(MbxBuffer buffer) {
        // Starting from null shows whether the call has set the output, which it must do exactly
        // when it succeeds. The free below needs an output separate from the input, which is not
        // so for setting 54 in the settings test.
        out = nullptr;
        const HRESULT result = QORTransformMbxBufferForPart(buffer.Data(), buffer.Size(), out, outSize, setting);
        EXPECT_EQ(out != nullptr, result == S_OK);
        std::free(out);
        return result;
    }

    const FreshSettings settings;
    const unsigned lodMode = QORVisGetLODMode();
    QORSurfacicRep& ball = *NewBall(kRed);
    // Owns the ball, so the reference above is valid while this lives.
    const QOROwnedRep<QORRep> scene{Placed(Placed(Placed(&ball, {}), {}), {})};
    char* out = nullptr;
    int outSize = 0;
    QORSettingMbx setting{};
};

TEST_F(LodTools, GiveLevelsOnceAndWalkSharedRepsOnce) {
    // Two to the fortieth paths lead to each leaf.
    QOROwnedRep<QORRep> top(Placed(NewBox(kRed), {}));
    top->AddChild(ball);
    for (int level = 0; level < 40; ++level) {
        // Each pass puts the tree under a new bag twice, once directly and once through a second
        // bag. That doubles the paths at the cost of two bags.
        QORRep* const below = top.release();
        top.reset(Placed(below, {}));
        top->AddChild(Placed(below, {}));
    }
    ball.SetEditMode(0);
    EXPECT_EQ(QORVisIsLod(top.get()), 0);
    EXPECT_EQ(QORVisGetSag(top.get()), 0.2f);

    QORVisGenerateLod(top.get());
    // The reference keeps the face alive. Without it a second run could free the face and build
    // another at the same address, and the comparison below would pass by luck.
    const QORRef<QOR3DFaceGP> first(ball.LODFace(0));
    QORVisGenerateLod(top.get());
    EXPECT_EQ(QORVisIsLod(scene.get()), 1);
    EXPECT_EQ(ball.LODFace(0), first.Get());
    EXPECT_EQ(ball.EditMode(), 0);
}

TEST_F(LodTools, RewriteBuffersAndAnswerForThem) {
    MbxBuffer plain = MbxBuffer::Of(scene.get());
    ASSERT_EQ(QORVisGenerateLod(plain.Data(), plain.Size(), out, outSize), 0);
    // The adopted buffer takes charge of the bytes, so out can serve the next call.
    MbxBuffer withLevels = MbxBuffer::Adopt(out, outSize);
    EXPECT_EQ(LevelsIn(withLevels), 7);
    ASSERT_EQ(QORVisGenerateMbx(withLevels.Data(), withLevels.Size(), out, outSize, QORMbxPlain), 0);
    EXPECT_EQ(LevelsIn(MbxBuffer::Adopt(out, outSize)), 0);

    char junk[] = "Q";
    EXPECT_EQ(QORVisGenerateLod(junk, 1, out, outSize), 1);
    EXPECT_EQ(QORVisIsLod(withLevels.Data(), withLevels.Size() - 1), 0);
    EXPECT_EQ(QORVisGetSag(plain.Data(), plain.Size()), 0.2f);

    // The list carries no sizes. The junk and null entries get 0, and the valid one after them is
    // still answered.
    char* buffers[] = {plain.Data(), junk, nullptr, withLevels.Data()};
    int* answers;
    float* sags;
    QORVisIsLod(buffers, 4, answers);
    QORVisGetSag(buffers, 4, sags);
    EXPECT_THAT(std::vector(answers, answers + 4), ElementsAre(0, 0, 0, 1));
    EXPECT_THAT(std::vector(sags, sags + 4), ElementsAre(0.2f, 0, 0, 0.2f));
    std::free(answers);
    std::free(sags);
    // Both pointers are stale after the frees, so the check below holds only if the calls write
    // null for a null list or a negative count.
    QORVisIsLod(nullptr, 4, answers);
    QORVisGetSag(buffers, -1, sags);
    EXPECT_FALSE(answers || sags);
}

TEST_F(LodTools, TransformAPartWithTheSettingsOfTheSession) {
    MbxBuffer part = MbxBuffer::Of(scene.get(), QORGetVisuToolsMbxSettings(MBXContextStorage));
    // Levels add 1 to the setting and the lineic mode adds 32, so both together give 22 + 1 + 32 =
    // 55.
    const struct { int lineic, levels, setting; } cases[] = {{0, 0, 22}, {0, 1, 23}, {1, 0, 54}, {1, 1, 55}};
    for (const auto& each : cases) {
        QORSetLineicMbxMode(each.lineic);
        QORVisSetLODMode(each.levels);
        ASSERT_EQ(QORTransformMbxBufferForPart(part.Data(), part.Size(), out, outSize, setting), S_OK);
        EXPECT_EQ(setting, each.setting);
        EXPECT_EQ(QORGetVisuToolsMbxSettings(MBXSettingContext(5)), 22);
        // With 54 the output is the input buffer itself, and adopting it would give the same bytes
        // a second owner.
        ASSERT_EQ(out == part.Data(), setting == 54);
        EXPECT_EQ(LevelsIn(out == part.Data() ? part : MbxBuffer::Adopt(out, outSize)), 7 * each.levels);
    }
}

TEST_F(LodTools, RefuseAPartThatDoesNotSuitTheSession) {
    const auto part = [&](int version = 0) { return MbxBuffer::Of(scene.get(), QORMbxEverything, version); };
    EXPECT_EQ(Transform({}), E_FAIL);
    EXPECT_EQ(Transform({{'Q'}}), E_FAIL);

    QORSet3DAccuracyMode(1);
    // The ball has sag 0.2. The older version passes only at that very accuracy, the newer one
    // also at the coarser 0.3, and 0.1 refuses both. The row with 0.2 has to stay last, because
    // its accuracy remains in force for the checks after the loop.
    const struct {
        float accuracy;
        HRESULT old, recent;
    } cases[] = {{0.1f, E_FAIL, E_FAIL}, {0.3f, E_FAIL, S_OK}, {0.2f, S_OK, S_OK}};
    for (const auto& [accuracy, old, recent] : cases) {
        QORSet3DFixedAccuracy(accuracy);
        EXPECT_EQ(Transform(part(1101219)), old) << accuracy;
        EXPECT_EQ(Transform(part(1101220)), recent) << accuracy;
    }

    QORVisSetTransformMBXContext(1);
    EXPECT_EQ(Transform(part()), E_FAIL);
    // In this context the part was refused without levels. With them it passes, though not when
    // written in version 1101429.
    QORVisGenerateLod(scene.get());
    EXPECT_EQ(Transform(part(1101429)), E_FAIL);
    EXPECT_EQ(Transform(part()), S_OK);
    QORSetMBXAdhesionCurrentlyRequested(1);
    EXPECT_EQ(Transform(part()), E_FAIL);
}

}  // namespace
}  // namespace qor::test
