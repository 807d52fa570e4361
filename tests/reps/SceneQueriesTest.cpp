/*
 * Checks the functions that walk a scene graph and report on it: triangle and memory counts,
 * collected colours and attributes, a consistency check of the indices, and a plane filter for an
 * axis system. The tests share a fixture with one root bag, fill it with small surfacic reps and
 * compare complete results, including order and repetition. Counting works by drawing the scene
 * into a counting render and copying its figures out, while the collectors search the graph for a
 * rep by identifier and naming context and return arrays that the caller has to delete.
 */
#include <gmock/gmock.h>

#include <array>
#include <iterator>
#include <span>
#include <string>
#include <vector>

#include "qor/reps/QORSceneGraphCollectors.h"
#include "qor/reps/QORTrianglesCountRender.h"
#include "qor/reps/QORVisCheckUp.h"
#include "qor/scene/QOR2DLineRep.h"
#include "qor/scene/QOR3DAxisSystemRep.h"
#include "qor/scene/QOR3DBagRep.h"
#include "qor/scene/QOR3DCurvedPipeRep.h"
#include "qor/scene/QOR3DCylinderRep.h"
#include "qor/scene/QOR3DMarkerGP.h"
#include "qor/scene/QOR3DPlanarFaceGP.h"
#include "qor/scene/QOROwnedRep.h"
#include "qor/scene/QORSupport.h"
#include "qor/scene/QORSurfacicRep.h"
#include "qor/scene/QORVizSceneGraphIterator.h"
#include "tests/support/Shapes.h"

namespace qor::test {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using Data = QORSceneSizeData;

// Five points in the plane z = 0, as 15 floats. Indices into them are float offsets, not point
// numbers: 0, 3, 6, 9 and 12 are valid, and 15 is the first one past the end.
constexpr float kFivePoints[] = {0, 0, 0, 1, 0, 0, 0, 1, 0, 1, 1, 0, 0, 2, 0};

class SceneQueries : public testing::Test {
protected:
    // Returns the rep in its own type, so that a test can add it and go on setting it up in one
    // expression.
    template <class Rep>
    Rep& Add(Rep* rep) {
        root->AddChild(rep);
        return *rep;
    }

    const QOROwnedRep<QOR3DBagRep> root{new QOR3DBagRep};
};

// Draws the scene once into a counting render and copies out its figures. The render is kept,
// because the lists of strips and levels are asked from it later.
struct Count {
    explicit Count(QORRep& scene) {
        scene.Draw(render, 1);
        render.GetSceneSizeData(ints.data(), floats.data());
    }

    QORSupport support;
    // Built from the support, so it has to be declared after it.
    QORTrianglesCountRender render{support};
    std::array<int, Data::IntCount> ints;
    std::array<float, Data::FloatCount> floats;
};

TEST_F(SceneQueries, ACountOfNothingLeavesItsMinimaAndLists) {
    QOR2DLineRep flat({0, 0}, {1, 1});
    const Count count(flat);
    // 8 minima and 30 zeros make up the 38 integers. A minimum without samples keeps a marker
    // value, so it can be told from a real minimum of 0.
    EXPECT_EQ(std::ranges::count(count.ints, Data::kNoMinimum), 8);
    EXPECT_EQ(std::ranges::count(count.ints, 0), 30);
    EXPECT_THAT(count.floats, testing::Each(0));
    EXPECT_EQ(count.render.GetSceneSize(), 0);
    LODsInformations* levels;
    int size;
    count.render.GetLODsInformations(levels, size);
    EXPECT_EQ(levels, nullptr);
}

TEST_F(SceneQueries, ACountPacksEveryFigureOfAnAssembly) {
    // The strip lengths 5 and 3 give 3 + 1 triangles and the fan of 4 indices gives 2, so the
    // sheet has 6 triangles. Both strips run through the same index array, one after the other: 5
    // + 3 = 8.
    const int indices[] = {0, 3, 6, 9, 12, 0, 3, 6}, stripLengths[] = {5, 3}, fanLengths[] = {4};
    const QORFaceArrays sheet{.vertices = kFivePoints,
                              .normals = std::span(kFivePoints).first(3),
                              .strips = indices,
                              .stripLengths = stripLengths,
                              .fans = std::span(indices).first(4),
                              .fanLengths = fanLengths};
    QORSurfacicRep* const body = NewBoxWithEdges(kRed, kBlack);
    body->AddGeomFace(new QOR3DPlanarFaceGP(sheet));
    body->AddGeomElt(QORGeomSharpPoint, new QOR3DMarkerGP(kFivePoints, 1));
    body->AddLOD(new QOR3DFaceGP(sheet), nullptr, 1);
    body->AddLOD(NewBoxFace(), nullptr, 2);
    body->SetEditMode(0);
    // The same body hangs in the scene twice, so its triangles count double although its geometry
    // exists once.
    Add(Placed(body, {}));
    Add(Moved(body, {5, 0, 0})).SetShowMode(1);
    Add(new QORSurfacicRep).AddGeomElt(QORGeomWireEdge, new QOR3DEdgeGP(kFivePoints, 5));
    Add(new QORSurfacicRep);

    const Count count(*root);
    // The division is one of integers: (72 + 15) / 2 is 43, which makes vertexBytes 2 * 4 * 43 =
    // 344. Written as 4 * (72 + 15) it would give 348 and the test would fail. normalBytes is 288
    // + 24 = 312.
    const int vertexBytes = 2 * 4 * ((72 + 15) / 2), normalBytes = 4 * 72 + 2 * 4 * 3;
    // 2 * (144 + 48 + 96 + 144) + 20 = 884.
    const int indexBytes = 2 * (12 * 12 + 4 * 12 + 4 * 24 + 12 * 12) + 4 * 5;
    const int none = Data::kNoMinimum;
    // The figures are compared by position, in the order in which the render packs them. The first
    // is 2 * (12 + 4 + 2) = 36: the box, the strips and the fan of the body, drawn twice. The
    // second is 2 * 12 = 24, the triangles of the box alone.
    EXPECT_THAT(count.ints,
                testing::ElementsAreArray({36,          24,         4, 3, 2, 2, 3, 2,    0, 2, 0, 12, vertexBytes,
                                           normalBytes, indexBytes, 0, 2, 3, 1, 1, 1,    1, 3, 0, 12, 24,
                                           none,        0,          1, 1, 1, 1, 1, none, 0, 2, 1, 2}));
    EXPECT_THAT(count.floats, ElementsAre(2, 2, 2, 12, 2, 12, 0, 1, 1, 0));
    EXPECT_EQ(count.render.GetSceneSizeVertices(), 2 * 24 + 5);
    // 344 + 312 + 884 bytes of arrays and 4 * 542 = 2168 bytes for the objects around them make
    // 3708.
    EXPECT_EQ(count.render.GetSceneSize(),
              vertexBytes + normalBytes + indexBytes + 4 * (40 * 4 + 16 * 2 + 62 + 56 * 3 + 30 * 4));

    TrianglesInformations* sizes;
    LODsInformations* levels;
    int size;
    count.render.GetStripTrianglesInformations(sizes, size);
    // Pairs of a strip's triangle count and how often it occurs: the strips with 1 and with 3
    // triangles are met twice each, once for each placing of the body.
    EXPECT_THAT(std::vector(sizes, sizes + size), ElementsAre(FieldsAre(1, 2), FieldsAre(3, 2)));
    count.render.GetLODsInformations(levels, size);
    ASSERT_EQ(size, 2);
    // The level with the box face comes first although it was added last: its 24 triangles are 12
    // for each placing. It has no strips or fans, so both list pointers are null. The sheet
    // follows, with its fan of 2 triangles met twice.
    EXPECT_THAT(levels[0], FieldsAre(1, 2, 24, 0, 0, nullptr, nullptr));
    ASSERT_EQ(levels[1].fanSizeCount, 1);
    EXPECT_THAT(*levels[1].fanSizes, FieldsAre(2, 2));
}

TEST_F(SceneQueries, ACylinderCountsNoBytesAndAPipeIsEstimated) {
    QOR3DCylinderRep cylinder(QORMathOf, {0, 0, 1}, 1);
    const Count ofCylinder(cylinder);
    // The tessellation lists three indices for each triangle, hence the factor 3.
    EXPECT_EQ(3u * ofCylinder.ints[Data::AllTriangles], cylinder.GeomCylinder()->Tessellate().triangles.size());
    EXPECT_EQ(ofCylinder.render.GetSceneSize(), 4 * 34);

    QOR3DCurvedPipeRep pipe(QORMathOf, {0, 0, 1}, {5, 0, 0}, 1, 1);
    const auto [spine, section] = pipe.GeomCurvedPipe()->Get();
    // The triangles of a pipe follow from the sizes of its spine and section and not from a
    // tessellation. std::ssize keeps the arithmetic signed, to match the counted integers.
    EXPECT_EQ(Count(pipe).ints[Data::SingleTriangles], (std::ssize(spine) + 1) * (std::ssize(section) - 2));
    EXPECT_EQ(Count(pipe).render.GetSceneSize(), 12 * std::ssize(spine) * std::ssize(section) + 4 * 40);
}

/// A red part, named (7, 1), with faces named 5 (green), 3 (of the colour map), 5 again (blue) and 0 (red).
class Collectors : public SceneQueries {
protected:
    // The white parts carry the same identifier 7 as the red one but the contexts 2 and 3, and one
    // of them comes first. A search that ignored the context would therefore stop at the wrong
    // part. The red part sits under two nested bags, so the search also has to go down.
    Collectors() {
        Add(NewPart(kWhite, 2));
        QORSurfacicRep* const part = NewPart(kRed, 1);
        for (const auto& [id, look] : {std::pair(5u, Coloured(kGreen)), {3u, {}}, {5u, Coloured(kBlue)}}) {
            QOR3DFaceGP* const face = NewBoxFace();
            face->SetTKQId(id);
            // The face of number 3 gets an attribute set without a colour of its own, which is
            // what separates it from the true colours in the tests below.
            part->AddGeomFace(face, new QORGraphicAttributeSet(look));
        }
        Add(Moved(Moved(part, {1, 0, 0}), {0, 1, 0})).SetShowMode(1);
        Add(NewPart(kWhite, 3)).GeomFace(0)->SetTKQId(8);
    }

    static QORSurfacicRep* NewPart(QORRgba colour, int context) {
        QORSurfacicRep* const part = NewBox(colour);
        part->SetTKQId(7);
        part->SetNamingContext(context);
        return part;
    }

    // Copies an array returned by a collector and frees it. The arrays come from new[], and the
    // caller owns them, so each one may be taken once.
    template <class T>
    static std::vector<T> Take(T* array, std::size_t size) {
        const std::vector<T> items(array, array + size);
        delete[] array;
        return items;
    }

    static constexpr QORRGBAColor red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255};
    int count = -1;
    unsigned* ids = nullptr;
    QORRGBAColor* colours = nullptr;
};

TEST_F(Collectors, ListEachTrueColourOnce) {
    unsigned size;
    ASSERT_EQ(GetRGBAColorFromSceneGraph(root.get(), size, colours), S_OK);
    // Sorted by red, then green, then blue, so blue comes first. White occurs in two parts and is
    // listed once, and the face without a true colour adds nothing.
    EXPECT_THAT(Take(colours, size), ElementsAre(blue, green, red, QORRGBAColor{255, 255, 255, 255}));

    QOR3DCylinderRep plain(QORMathOf, {0, 0, 1}, 1);
    // A scene without true colours is a success with a null array, while a null scene is a
    // failure.
    EXPECT_EQ(GetRGBAColorFromSceneGraph(&plain, size, colours), S_OK);
    EXPECT_EQ(colours, nullptr);
    EXPECT_EQ(GetRGBAColorFromSceneGraph(nullptr, size, colours), E_FAIL);
}

TEST_F(Collectors, GiveTheColoursOfOneNamedRep) {
    QORRGBAColor colour;
    ASSERT_EQ(GetRGBAColorFromSceneGraph(7, 1, root.get(), colour, count, ids, colours), S_OK);
    // Identifiers come sorted and without repetition. Number 5 occurs twice, and the face met
    // first, the green one, decides its colour. The box face with number 0 is left out.
    EXPECT_THAT(Take(ids, count), ElementsAre(3, 5));
    EXPECT_THAT(Take(colours, count), ElementsAre(QORRGBAColor{}, green));

    root->SetTKQId(0xFFFFFFFF);
    // 7 with context 0 matches no part, and 0xFFFFFFFF is refused even though the root has just
    // been given it.
    for (const unsigned id : {7u, 0xFFFFFFFF}) {
        EXPECT_EQ(GetRGBAColorFromSceneGraph(id, 0, root.get(), colour, count, ids, colours), E_FAIL);
        EXPECT_EQ(ids, nullptr);
    }
    // The failed calls cleared the array pointer but left the colour from the successful call
    // alone.
    EXPECT_EQ(colour, red);
}

TEST_F(Collectors, GiveTheAttributesOfOneNamedRepAsOftenAsTheyAreMet) {
    QORGraphicAttributeSet own;
    QORGraphicAttributeSet* sets;
    ASSERT_EQ(GetGraphicAttributeFromSceneGraph(7, 1, root.get(), own, count, ids, sets), S_OK);
    EXPECT_EQ(own.GetColorRGBA(), 0xFF0000FFu);
    // Unlike the colours, the attributes are listed in the order in which the faces are met, with
    // 5 twice. The two arrays run in parallel.
    EXPECT_THAT(Take(ids, count), ElementsAre(5, 3, 5));
    EXPECT_THAT(Take(sets, count), ElementsAre(Coloured(kGreen), QORGraphicAttributeSet(), Coloured(kBlue)));

    EXPECT_EQ(GetGraphicAttributeFromSceneGraph(7, 9, root.get(), own, count, ids, sets), E_FAIL);
    // A failure resets the attribute of the rep to the default, so the red from the call above is
    // gone.
    EXPECT_EQ(own, QORGraphicAttributeSet());

    root->SetTKQId(1);
    EXPECT_EQ(GetGraphicAttributeFromSceneGraph(1, 0, root.get(), own, count, ids, sets), S_OK);
    EXPECT_EQ(count, 0) << "the primitives of its children are not a bag's";
}

// Runs the check and returns what it printed to standard output. The result is compared after the
// capture has ended, so that a failure message is not swallowed into the captured text.
std::string CheckUp(const QORRep& scene, int value = QORVisCheckUpTessellation) {
    testing::internal::CaptureStdout();
    const HRESULT result = QORVisCheckUp(&scene, QORVisCheckUpValue(value), nullptr);
    const std::string text = testing::internal::GetCapturedStdout();
    EXPECT_EQ(result, S_OK);
    return text;
}

TEST_F(SceneQueries, ACheckUpTriesBothEditModesAndRestoresThem) {
    QORSurfacicRep& separate = Add(NewBoxWithEdges(kRed, kBlack));
    QORSurfacicRep* const pooled = NewBox(kRed);
    pooled->AddGeomFace(NewBallFace());
    pooled->SetEditMode(0);
    Add(Moved(pooled, {1, 0, 0})).SetShowMode(1);

    // One line for each of the two reps. Both modes are tried in each, but the order of STRIP and
    // EXPLODE differs with the mode the rep starts in.
    EXPECT_EQ(CheckUp(*root), "<CheckUp> CHECK STRIP EXPLODE\n<CheckUp> CHECK EXPLODE STRIP\n");
    EXPECT_EQ(separate.EditMode(), 1);
    EXPECT_EQ(pooled->EditMode(), 0);
    EXPECT_EQ(CheckUp(*root, 1), "");
    EXPECT_EQ(QORVisCheckUp(nullptr, QORVisCheckUpTessellation, nullptr), E_FAIL);
}

TEST_F(SceneQueries, ACheckUpNamesEveryBadIndex) {
    // One bad index in each array: -3 lies before the 15 floats, 15 just past them and 99 far out.
    const int triangle[] = {0, -3, 6}, strips[] = {0, 3, 6, 0, 3, 15}, fan[] = {99, 3, 6}, lengths[] = {3, 3};
    Add(new QORSurfacicRep).AddGeomFace(new QOR3DFaceGP({kFivePoints, {}, triangle, strips, lengths, fan, lengths}));
    // The numbers are not counted alike: -3, the second index, is reported as vertex 2, while 15,
    // the third of its strip, is also vertex 2, and 99, the first of the fan, is vertex 0.
    const std::string found = "Error on vertex 2\nError on strip triangle vertex 2\nError on fan triangle vertex 0\n";
    // The same three errors are expected after CHECK, after STRIP and after EXPLODE, so the bad
    // indices must survive both mode changes.
    EXPECT_EQ(CheckUp(*root), "<CheckUp> CHECK" + found + " STRIP" + found + " EXPLODE\n" + found);
}

TEST_F(SceneQueries, AnAxisSystemOfOnePlaneStaysOutOfATestAgainstThatPlane) {
    const auto iterate = [this](int monoPlane) {
        return QORVizSceneGraphIterator::Create(
            Add(new QOR3DAxisSystemRep({0, 0, 2}, {1, 0, 0}, {0, 1, 0}, 1, monoPlane)));
    };
    const auto mono = iterate(1);
    // The axis system lies in the plane z = 2. The tested plane is the same one within a
    // tolerance, 0.001 away, and its normal is reversed and three times as long, so neither sign
    // nor length may matter. A distance of 0.01 or a tilt of 0.01 is enough to be kept.
    EXPECT_EQ(mono->IsKeptByPlane({5, 5, 2.001f}, {0, 0, -3}), 0);
    EXPECT_EQ(mono->IsKeptByPlane({5, 5, 2.01f}, {0, 0, 1}), 1);
    EXPECT_EQ(mono->IsKeptByPlane({0, 0, 2}, {0, 0.01f, 1}), 1);
    EXPECT_EQ(iterate(0)->IsKeptByPlane({0, 0, 2}, {0, 0, 1}), 1);
    EXPECT_EQ(mono->Next(), (*root->GetChildren())[0]->GetGeomElement(0));

    // The iterator outlives the removal of its rep from the scene and then keeps what it filtered
    // out before.
    root->Empty();
    EXPECT_EQ(mono->IsKeptByPlane({0, 0, 2}, {0, 0, 1}), 1);
}

}  // namespace
}  // namespace qor::test
