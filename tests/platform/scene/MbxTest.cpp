/*
 * Writes scene graphs to Mbx buffers and reads them back, checking that nothing is lost, that the
 * settings choose what is kept, and that scenes or bytes beyond the limits are refused. The
 * fixture builds one rich scene; MbxBuffer::Of turns a graph into bytes and Read turns them into a
 * new graph or null. Later tests alter those bytes by hand, and some depend on the buffer's length
 * standing at byte 4 and on a rep's level count ending the buffer of a rep without levels.
 */
#include <cstring>
#include <functional>

#include "qor/scene/QOR2DLineRep.h"
#include "qor/scene/QOR3DBoundingBoxRender.h"
#include "qor/scene/QOR3DCylinderRep.h"
#include "qor/scene/QOR3DLodRep.h"
#include "qor/scene/QOR3DPointRep.h"
#include "qor/scene/QOR3DPolylineGP.h"
#include "qor/scene/QORComputeLODs.h"
#include "qor/scene/QORSurfacicRep.h"
#include "tests/platform/scene/GraphFixtures.h"
#include "tests/support/MbxBuffer.h"
#include "tests/support/Stage.h"

namespace qor::test {
namespace {

/// A body with something of everything, placed twice, beside a point and a choice of two squares.
class Mbx : public GraphTest {
protected:
    Mbx() {
        const float wire[] = {0, 0, 3, 3, 3, 3};
        body.AddGeomFace(NewSquare(), new QORGraphicAttributeSet(Coloured({0, 255, 0, 100})));
        // The box takes face 0, so the square added just before is face 1.
        body.GeomFace(1)->SetTKQId(9);
        body.AddGeomElt(QORGeomWireEdge, new QOR3DPolylineGP(wire, 2), new QORGraphicAttributeSet(Coloured(kBlue)));
        body.AddGeomIso(new QOR3DEdgeGP(wire, 2));
        body.AddLOD(NewSquare(), nullptr, 0.5f);
        body.SetGeomSag(0.25f);
        body.SetTKQId(7);
        body.SetLayerNumber(3);
        // Comes after the faces are in place, so the scene is written from a body that is out of
        // edit mode.
        body.SetEditMode(0);
        Add(Moved(&body, {-5, 0, 0}));
        Add(Placed(&body, QOR4x4Matrix::Rotation(1, {1, 1, 0})));
        Add(new QOR3DPointRep({4, 4, 0})).SetShowMode(1);
        auto& choice = Add(new QOR3DLodRep);
        choice.AddLod(NewSquareRep(), 0.1f);
        choice.AddLod(NewSquareRep(), 2);
    }

    // Instances 0 and 1 are the two placings of the body, each a bag with the body as first child.
    // The cast to a reference throws on any other type, so a wrong scene fails the test at once.
    static QORSurfacicRep& BodyOf(const QORRep& scene, int instance = 0) {
        return dynamic_cast<QORSurfacicRep&>(*(*(*scene.GetChildren())[instance]->GetChildren())[0]);
    }

    QORSurfacicRep& body = *NewBoxWithEdges(kRed, kWhite, 1.5f);
};

TEST_F(Mbx, GivesBackTheSceneThatWasWritten) {
    Add(new QOR3DCylinderRep({5, -3, 0}, {7, 3, 0}, 1));
    const MbxBuffer buffer = MbxBuffer::Of(&root);
    // Writing must leave the body in the mode it was in.
    EXPECT_EQ(body.EditMode(), 0);
    const auto copy = buffer.Read();
    ASSERT_TRUE(copy);

    const QORSurfacicRep& read = BodyOf(*copy);
    // The shared body has to come back as one object under both placings, not as two equal ones.
    EXPECT_EQ(&read, &BodyOf(*copy, 1));
    EXPECT_EQ(read.GeomSag(), 0.25f);
    EXPECT_EQ(read.LODSag(0), 0.5f);
    EXPECT_EQ(read.GeomNumberOfIsos(), 1);
    EXPECT_EQ(read.GetTKQId(), 7u);
    EXPECT_EQ(read.GeomFace(1)->GetTKQId(), 9u);
    EXPECT_EQ(*read.GeomFaceAttribut(1), *body.GeomFaceAttribut(1));
    // Writing the copy again gives the same bytes, which also covers whatever the lines above do
    // not compare.
    EXPECT_EQ(MbxBuffer::Of(copy.get()).bytes, buffer.bytes);

    Stage original, restored;
    original.camera.AddRep(&root);
    restored.camera.AddRep(copy.get());
    // Makes sure that there is a picture at all, since two blank drawings would have no
    // differences either.
    EXPECT_GT(original.Draw().CountShadesOf(kRed), 100);
    EXPECT_EQ(original.Draw().CountDifferences(restored.Draw()), 0);
}

TEST_F(Mbx, SettingsChooseLevelsAndWires) {
    const struct { int setting, levels, wires; } cases[] = {{7, 1, 1}, {22, 0, 0}, {23, 1, 0}, {54, 0, 1}, {55, 1, 1}};
    for (const auto& [setting, levels, wires] : cases) {
        MbxBuffer buffer = MbxBuffer::Of(&root, QORSettingMbx(setting));
        QORRef<QORMbxHeader> header;
        const QOROwnedRep<QORRep> copy(QORReadMbxWithHeader(buffer.Data(), buffer.Size(), header));
        ASSERT_TRUE(copy) << setting;
        // The header gives back the setting with the number of levels added from bit 10 on:
        // setting 7 with one level reads 7 | 1024 = 1031.
        EXPECT_EQ(header->GetSetting(), setting | levels << 10);
        EXPECT_EQ(BodyOf(*copy).NumberOfLODs(), levels) << setting;
        EXPECT_EQ(BodyOf(*copy).GeomNumberOfElt(QORGeomWireEdge), wires) << setting;
        EXPECT_EQ(BodyOf(*copy).GeomNumberOfEdges(), 12) << setting;
    }
}

TEST_F(Mbx, AColourMapIsWrittenAsTrueColours) {
    // Index 5 means something only together with the colour map, so the file has to carry the red
    // that the map holds for it.
    root.SetColor(5);
    support.GetColorMap().SetColor(5, 255, 0, 0);
    char* bytes = nullptr;
    int size = 0;
    ASSERT_EQ(QORWriteMbx(&root, bytes, size, QORMbxPlain, &support.GetColorMap()), 0);
    EXPECT_EQ(MbxBuffer::Adopt(bytes, size).Read()->GetGraphicAttributeSet(), Coloured(kRed));
}

TEST_F(Mbx, RefusesToWriteWhatCouldNotBeReadBack) {
    EXPECT_EQ(MbxBuffer::Of(nullptr).Size(), 0);
    EXPECT_EQ(MbxBuffer::Of(&root, QORMbxPlain, QORMbxHeader::kCurrentVersion + 1).Size(), 0);

    // The body was met before, so its depth here is known only from its height.
    QORRep* bottom = &root;
    // The root is at depth 1 and the last bag at 255, so the body added below it sits at 256, the
    // deepest place that can still be written.
    for (int depth = 2; depth < 256; ++depth)
        bottom = &Add(new QOR3DBagRep, bottom);
    bottom->AddChild(body);
    EXPECT_TRUE(MbxBuffer::Of(&root).Read());
    // The bag that already holds the body goes to depth 256, which pushes the body to 257.
    QORRep& tooDeep = Add(body.GetRepParents(0), bottom);
    EXPECT_EQ(MbxBuffer::Of(&root).Size(), 0);
    // Makes the scene writable again, so the next refusal can come only from the 2D rep.
    bottom->RemoveChild(tooDeep);

    Add(new QOR2DLineRep({0, 0}, {1, 1}));
    EXPECT_EQ(MbxBuffer::Of(&root).Size(), 0);
}

TEST_F(Mbx, ARepWithTooManyLevelsIsNeitherWrittenNorRead) {
    auto& bag = Add(new QOR3DLodRep);
    auto& lone = Add(new QORSurfacicRep);
    const std::pair<QORRep*, std::function<void()>> cases[] = {
        {&bag, [&] { bag.AddLod(new QOR3DBagRep, 1); }},
        {&lone, [&] { lone.AddLOD(NewSquare(), nullptr, 1); }},
    };
    for (const auto& [rep, addLevel] : cases) {
        // With no levels yet, the count is the last four bytes of the buffer, and the levels will
        // follow it.
        const int countAt = MbxBuffer::Of(rep).Size() - 4;
        for (int level = 0; level < 256; ++level)
            addLevel();
        MbxBuffer buffer = MbxBuffer::Of(rep);
        ASSERT_TRUE(buffer.Read());
        addLevel();
        EXPECT_EQ(MbxBuffer::Of(rep).Size(), 0);

        // The 256 levels have equal length, so the bytes after the count divided by 256 give the
        // size of one. That last piece is appended again as level 257.
        const std::vector<char> last(buffer.bytes.end() - (buffer.Size() - countAt - 4) / 256, buffer.bytes.end());
        buffer.bytes.insert(buffer.bytes.end(), last.begin(), last.end());
        // 256 has a zero in its low byte, which comes first, so a single increment turns the count
        // into 257 without a carry.
        ++buffer.bytes[countAt];
        const int size = buffer.Size();
        // The length has to agree with the longer buffer, or the reader could refuse it for that
        // reason alone.
        std::memcpy(buffer.Data() + 4, &size, 4);
        EXPECT_FALSE(buffer.Read());
    }
}

// Each way to a shared rep is drawn and picked: a small buffer may not show more than a frame can go through in time.
TEST_F(Mbx, ASceneThatDoublesAtEachLevelIsReadMeasuredAndDestroyedRepByRepUntilItShowsTooMuch) {
    QORRep* top = NewSquareRep();
    // Each round holds the previous top twice, so level n has 2^n ways to the single square: 1024
    // at level 10 and 2^100 at the end. Work done once for each way instead of once for each rep
    // would never finish.
    for (int level = 1; level <= 100; ++level) {
        QORRep* const both = Placed(top, {});
        both->AddChild(Moved(top, {1, 0, 0}));
        top = both;
        if (level == 10) {
            const auto copy = MbxBuffer::Of(top).Read();
            ASSERT_TRUE(copy);
            // Ten rounds spread the squares over places 0 to 10 along x, so the sphere needs a
            // radius of at least 5.
            EXPECT_GE(copy->GetVisibleSphere(1).GetRadius(), 5);
            QORComputeLODs(copy.get());
        }
    }
    EXPECT_FALSE(MbxBuffer::Of(&Add(top)).Read());
}

TEST_F(Mbx, ACutBufferIsRefusedWhateverLengthItClaims) {
    const MbxBuffer whole = MbxBuffer::Of(&root);
    for (int size = 0; size < whole.Size(); ++size) {
        MbxBuffer cut{{whole.bytes.begin(), whole.bytes.begin() + size}};
        ASSERT_FALSE(cut.Read()) << size;
        // Below 8 bytes the length field is not complete and cannot be overwritten.
        if (size >= 8)
            std::memcpy(cut.Data() + 4, &size, 4);
        ASSERT_FALSE(cut.Read()) << size;
    }
}

TEST_F(Mbx, ADamagedBufferIsRefusedOrGivesASceneThatCanBeUsed) {
    const MbxBuffer whole = MbxBuffer::Of(&root);
    for (int place = 0; place < whole.Size(); ++place) {
        MbxBuffer damaged = whole;
        // The exclusive or never leaves a byte unchanged: even places have one bit flipped, odd
        // ones all eight.
        damaged.bytes[place] ^= place % 2 ? 0xFF : 0x40;
        // Either outcome is accepted. A scene that does come back must get through measuring and
        // simplifying without a crash.
        if (const auto scene = damaged.Read()) {
            QOR3DBoundingBoxRender render(support);
            scene->Draw(render);
            QORComputeLODs(scene.get());
        }
    }
}

}  // namespace
}  // namespace qor::test
