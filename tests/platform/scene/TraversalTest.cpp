/*
 * Draws small graphs and checks what reaches the renderer, in which order and with which look. Log
 * writes the questions of a traversal down as text, while the fixture's recorder returns the drawn
 * primitives with their look, material and origin. Most tests draw the same graph again after
 * changing one mode or flag, so later expectations build on the settings made before them.
 */
#include <string>

#include "qor/scene/QOR3DFilterBagRep.h"
#include "qor/scene/QOR3DLodRep.h"
#include "qor/scene/QORGraphicMaterial.h"
#include "qor/scene/QORRepPath.h"
#include "qor/scene/QORSurfacicRep.h"
#include "qor/scene/QORVizBasePathElementRep.h"
#include "tests/platform/scene/GraphFixtures.h"
#include "tests/support/Near.h"

namespace qor::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Traversal = GraphTest;

// Answers the traversal's questions and notes them in text. The using declarations keep the base
// overloads visible, which the overrides of the same name would otherwise hide.
struct Log : QORRender {
    using QORRender::DrawRepresentation;
    using QORRender::IsDrawable;
    using QORRender::IsToSmall;
    using QORRender::PushMatrix;
    using QORRender::QORRender;

    int Note(const char* word, int answer) {
        text += word;
        return answer;
    }
    // The refused rep gets 0 as its answer, yet its opening bracket is still noted, so the text
    // shows whether the matching end call arrives.
    int DrawRepresentation(QORRep& rep) override { return Note("(", &rep != refused); }
    int EndDrawRepresentation(QORRep&, void*) override { return Note(")", 1); }
    int IsDrawable(const QORGraphicAttributeSet&) override { return Note("drawable ", 1); }
    int IsToSmall(const QOR3DBoundingSphere&) override { return Note("small ", 0); }
    QORRender* PushMatrix(const QOR4x4Matrix&) override { return Note("[", 1) ? this : nullptr; }
    void PopMatrix() override { text += "]"; }
    void Draw3DFace(QOR3DFaceGP&) override { text += "face"; }

    std::string text;
    const QORRep* refused = nullptr;
};

// The face becomes element 0 and the edge element 1, the numbers that the tests expect. The edge
// runs between two points of three floats each.
QORSurfacicRep* NewBodyWithAnEdge() {
    constexpr float kEdge[] = {-1, -1, 0, 1, -1, 0};
    auto* const body = new QORSurfacicRep;
    body->AddGeomFace(NewSquare());
    body->AddGeomEdge(new QOR3DEdgeGP(kEdge, 2));
    return body;
}

std::vector<int> ElementsOf(const std::vector<Recorder::Drawn>& drawn) {
    std::vector<int> elements;
    for (const auto& each : drawn)
        elements.push_back(each.element);
    return elements;
}

TEST_F(Traversal, AsksItsQuestionsInOneOrderAndEndsEvenARefusedRep) {
    Log log(support);
    // Setting a matrix is what makes the traversal push and pop one, seen as the square brackets
    // in the text.
    root.SetMatrix({});
    Add(NewSquareRep());
    log.refused = &Add(NewSquareRep());

    root.Draw(log);

    // Root is asked whether it is drawable, then whether it is too small, before its matrix is
    // pushed. The first square passes the same two questions, then its primitive is asked whether
    // it is drawable and its face is drawn. The refused square leaves just an empty pair of
    // brackets.
    EXPECT_EQ(log.text, "(drawable small [(drawable small drawable face)()])");
}

TEST_F(Traversal, TheOutermostImposedValuesWinAndTheRestStayThePrimitivesOwn) {
    QORGraphicAttributeSet own;
    own.SetColorRGBA(0, 0, 255, 77);
    own.SetLineType(5);
    auto& inner = Add(new QOR3DBagRep);
    auto& leaf = Add(NewSquareRep(own), &inner);
    inner.SetColorRGBA(0, 255, 0, 10);
    inner.SetThickness(3);
    inner.SetTransparentMode(1);
    for (const int mode : {4160, 0, 4, 3, 16, 8192})
        inner.SetInheritanceMode(mode);
    root.SetColorRGBA(255, 0, 0);
    root.SetInheritanceMode(QORInheritance::Color);

    QORGraphicAttributeSet look = recorder.Record(root).at(0).look;
    // Root's red wins over inner's green, but the opacity stays the primitive's own 77, which is
    // 4D in hexadecimal. Thickness 3 comes from inner, since root imposes none, and line type 5
    // from the primitive.
    EXPECT_EQ(look.GetColorRGBA(), 0xFF00004D);
    EXPECT_EQ(look.GetColor(), QORGraphicAttributeSet::kTrueColor);
    EXPECT_EQ(look.GetThickness(), 3u);
    EXPECT_EQ(look.GetLineType(), 5u);
    EXPECT_FALSE(look.GetTransparentMode());

    // Root now lets go of the colour, so inner's green comes through. As inner also imposes its
    // opacity, the last byte becomes 10, or 0A, and the look turns transparent.
    root.SetInheritanceMode(QORInheritance::StopColor);
    inner.SetInheritanceMode(QORInheritance::Opacity);
    leaf.GetAttribut(0)->SetLineType(2);
    look = recorder.Record(root).at(0).look;
    EXPECT_EQ(look.GetColorRGBA(), 0x00FF000Au);
    EXPECT_EQ(look.GetLineType(), 2u);
    EXPECT_TRUE(look.GetTransparentMode());
}

TEST_F(Traversal, TheNearestMaterialHoldsUnlessOneIsImposed) {
    const auto outer = QORMake<QORGraphicMaterial>(), inner = QORMake<QORGraphicMaterial>();
    root.SetGraphicMaterial(outer.Get());
    Add(NewSquareRep()).SetGraphicMaterial(inner.Get());
    EXPECT_EQ(recorder.Record(root).at(0).material, inner.Get());
    // Once root imposes its material, the nearer one on the square no longer counts.
    root.SetMaterialInheritance(1);
    EXPECT_EQ(recorder.Record(root).at(0).material, outer.Get());
}

TEST_F(Traversal, EachSpaceShowsItsOwnReps) {
    auto& shown = Add(NewSquareRep());
    auto& hiddenBag = Add(new QOR3DBagRep);
    auto& belowHidden = Add(NewSquareRep(), &hiddenBag);
    auto& free = Add(NewSquareRep());
    auto& filteredOut = Add(NewSquareRep());
    // A show mode of 1 moves the bag, and with it the square below, into the other space. The free
    // mode alone makes a rep appear in both spaces, while both flags together keep it out of both.
    hiddenBag.SetShowMode(1);
    free.SetShowFreeMode(1);
    filteredOut.SetShowFreeMode(1);
    filteredOut.SetShowMode(1);

    EXPECT_THAT(recorder.RepsOf(root), ElementsAre(&shown, &free));
    recorder.SetShowSpace(false);
    EXPECT_THAT(recorder.RepsOf(root), ElementsAre(&belowHidden, &free));
}

TEST_F(Traversal, AFilterBagHidesLayersAtAnyDepth) {
    const auto filter = QORMake<QORVisLayerFilter>();
    filter->SetVisible(7, false);
    auto& bag = Add(new QOR3DFilterBagRep);
    bag.SetLayerFilter(filter.Get());
    // The filter acts through the plain bag between, so this square on layer 7 disappears. The one
    // outside stays visible on the same layer, as no filter bag stands above it.
    Add(NewSquareRep(), &Add(new QOR3DBagRep, &bag)).SetLayerNumber(7);
    auto& onNoLayer = Add(NewSquareRep(), &bag);
    auto& outside = Add(NewSquareRep());
    outside.SetLayerNumber(7);

    EXPECT_THAT(recorder.RepsOf(root), ElementsAre(&onNoLayer, &outside));
}

TEST_F(Traversal, ARenderingStyleNeedsThePerObjectModeWhereasAForcedModeDoesNot) {
    auto& body = Add(NewBodyWithAnEdge());
    // The last argument makes these rendering styles: everything off, then edges on again. They
    // have no effect until the recorder's per-object mode is set, after which the edge alone is
    // drawn.
    body.SetViewMode(QORViewMode::All, 0, 1);
    body.SetViewMode(QORViewMode::Edges, 1, 1);
    EXPECT_THAT(ElementsOf(recorder.Record(root)), ElementsAre(0, 1));

    recorder.SetViewMode(QORViewMode::PerObject, 1);
    EXPECT_THAT(ElementsOf(recorder.Record(root)), ElementsAre(1));

    recorder.SetViewMode(QORViewMode::PerObject, 0);
    // Without the last argument the mode is forced, so root switches off the edge below it
    // although the per-object mode is off.
    root.SetViewMode(QORViewMode::Edges, 0);
    EXPECT_THAT(ElementsOf(recorder.Record(root)), ElementsAre(0));
}

TEST_F(Traversal, TheCoarsestLevelThatWouldNotBeNoticedIsDrawn) {
    auto& lod = Add(new QOR3DLodRep);
    auto *coarse = NewSquareRep(), *fine = NewSquareRep();
    lod.AddLod(coarse, 2);
    lod.AddLod(fine, 0.5f);
    auto& body = Add(new QORSurfacicRep);
    body.AddGeomFace(NewSquare());
    // The coarse level is added first, yet LODFace(0) is the one of 0.5 in the cases below, so the
    // levels are ordered by their value and not by when they were added.
    body.AddLOD(NewSquare(), nullptr, 2);
    body.AddLOD(NewSquare(), nullptr, 0.5f);

    const struct {
        float sag;
        QORRep* level;
        // At 0 no simplified level is fine enough: the body draws its full face, and the lod rep
        // its finest level. At 1 the level of 0.5 passes but that of 2 does not. At 2 the coarse
        // level passes too, as equality is enough.
        QORGraphicPrimitive* face;
    } cases[] = {{0, fine, body.GeomFace(0)}, {1, fine, body.LODFace(0)}, {2, coarse, body.LODFace(1)}};
    for (const auto& [sag, level, face] : cases) {
        recorder.SetModelSag(sag);
        EXPECT_THAT(recorder.RepsOf(lod), ElementsAre(level));
        EXPECT_EQ(recorder.Record(body).at(0).primitive, face);
    }
    // With the coarse level gone, the lod rep falls back to the fine one, still at a sag of 2.
    coarse->Destroy();
    EXPECT_THAT(recorder.RepsOf(lod), ElementsAre(fine));
}

// Supplies the path in next when an update is asked for, and reports failure while next is null.
struct PathRep : QORVizBasePathElementRep {
    using QORVizBasePathElementRep::QORVizBasePathElementRep;

    HRESULT UpdateRepPath() override {
        if (next)
            SetRepPath(next);
        return next ? S_OK : E_FAIL;
    }

    QORRepPath* next = nullptr;
};

TEST_F(Traversal, APathRepDrawsOneInstanceInItsOwnLookAndRenewsAStalePath) {
    auto* const body = NewBodyWithAnEdge();
    auto& left = Add(NewBagAt({-5, 0, 0}, body));
    auto& right = Add(NewBagAt({5, 0, 0}, body));
    QORRepPath path, renewed;
    for (QORRep* rep : std::initializer_list<QORRep*>{&root, &right, body})
        path.AddRep(rep);
    // Element 1 is the edge, so the face of the same body must not be drawn.
    path.GetSubElementList() = {1};
    renewed.AddRep(&left);
    PathRep highlight(path);
    highlight.SetHighlightMode(1);

    const auto drawn = recorder.Record(highlight);
    ASSERT_THAT(ElementsOf(drawn), ElementsAre(1));
    EXPECT_TRUE(Near(drawn[0].origin, {5, 0, 0}));
    EXPECT_TRUE(drawn[0].look.GetHighlightMode());

    // This breaks the path, but the body lives on below left. With next still null the update
    // fails and nothing is drawn; once next is set, the next recording follows the renewed path to
    // the instance at -5.
    right.Destroy();
    EXPECT_THAT(recorder.RepsOf(highlight), IsEmpty());
    highlight.next = &renewed;
    EXPECT_TRUE(Near(recorder.Record(highlight).at(0).origin, {-5, 0, 0}));
}

}  // namespace
}  // namespace qor::test
