/*
 * Draws small scenes and judges the finished pixels. A test adds reps to the camera, draws, and
 * then reads single pixels or counts the pixels of a colour. The expected numbers rest on the
 * starting view: ten pixels to a unit, the origin at pixel (100, 50) and rows that run downwards.
 * Where a point is given with the camera, its pixel is found from the view in force. Changes to
 * reps, camera or support are judged by the next draw, so their order between draws matters.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "qor/maths/QORMathConstants.h"
#include "qor/scene/QOR3DBagRep.h"
#include "qor/scene/QOR3DCustomRep.h"
#include "qor/scene/QOR3DFaceGP.h"
#include "qor/scene/QOR3DLineGP.h"
#include "qor/scene/QOR3DLodRep.h"
#include "qor/scene/QOR3DMarkerGP.h"
#include "qor/scene/QORDynamicGP.h"
#include "qor/scene/QORGraphicMaterial.h"
#include "qor/scene/QORRender.h"
#include "qor/scene/QORRepPath.h"
#include "qor/scene/QORSurfacicRep.h"
#include "qor/scene/QORVizBasePathElementRep.h"
#include "tests/support/Stage.h"

namespace qor::test {
namespace {

class ModelDrawing : public testing::Test, public Stage {
protected:
    QORRgba MapColour(int entry) const { return support.GetColorMap().GetColor(entry); }

    // Names one instance by the reps that lead to it, outermost first. A shared shape stands in
    // several places, so the shape alone would not tell which is meant.
    QORRep* NewRepOnPath(std::initializer_list<QORRep*> reps) {
        QORRepPath path;
        for (QORRep* rep : reps)
            path.AddRep(rep);
        return Keep(new QORVizBasePathElementRep(path, 0));
    }
};

// The line runs past both sides of a view that shows x from -10 to 10, so it covers each column.
// At ten pixels to a unit, y = 0.05 is half a pixel, which puts the line through the middle of one
// row and not on the border of two.
QORRep* NewLine(const QORGraphicAttributeSet& look) {
    const float ends[] = {-11, 0.05f, 0, 11, 0.05f, 0};
    return new QOR3DCustomRep(new QOR3DLineGP(ends, 2), look);
}

TEST_F(ModelDrawing, ShowsEachInstanceOfASharedShapeUnderNestedMatrices) {
    QORRep* shape = NewBox(kRed, 2);
    // The quarter turn takes (3, 0, 0) to (0, 3, 0), thirty rows above the middle, at pixel (100,
    // 20). The other instance, at (-6, -2, 0), lands on (40, 70).
    auto* arm = Add(Placed(Moved(shape, {3, 0, 0}), QOR4x4Matrix::Rotation(QORPI / 2, {0, 0, 1})));
    auto* other = Add(Moved(shape, {-6, -2, 0}));
    other->SetColorRGBA(0, 255, 0);
    other->SetInheritanceMode(QORInheritance::Color);

    const Picture picture = Draw();
    EXPECT_TRUE(IsShadeOf(picture.At(100, 20), kRed));
    EXPECT_TRUE(IsShadeOf(picture.At(40, 70), kGreen));
    EXPECT_EQ(picture.Count(kBackground), kWidth * kHeight - 2 * 20 * 20);

    // This resets the outer matrix alone. The inner move remains, so the instance goes back to (3,
    // 0, 0).
    arm->SetMatrix(QOR4x4Matrix());
    EXPECT_EQ(ColourAt({0, 3, 0}), kBackground);
    EXPECT_TRUE(IsShadeOf(ColourAt({3, 0, 0}), kRed));
}

TEST_F(ModelDrawing, ACrowdThatReachesOutOfViewLosesNoInstanceInView) {
    camera.SetSightDirection({0.001f, 0.002f, -1});
    QORRep* shape = NewBox(kRed, 0.6f);
    auto* crowd = Add(new QOR3DBagRep);
    crowd->AddChild(Moved(shape, {0, 0, 0}));
    const QORRgba alone = ColourAt({0, 0, 0});
    // x runs from -20 to 19, well past the view. Boxes 0.6 wide at whole units leave gaps: one
    // ends at 4.3 and the next begins at 4.7, so 4.5 shows the background.
    for (int i = 0; i < 400; ++i)
        crowd->AddChild(Moved(shape, {float(i % 40 - 20), float(i / 40 - 5), -1}));

    const Picture parallel = Draw();
    EXPECT_EQ(parallel.At(camera, {0, 0, 0}), alone);
    for (float x : {-9.f, 4.f, 9.f})
        EXPECT_EQ(parallel.At(camera, {x, 3, -1}), alone);
    EXPECT_EQ(parallel.At(camera, {4.5f, 3, -1}), kBackground);

    // The scaling applies before the translation, so the box widens about its own centre and then
    // reaches from 3.1 to 4.9, over the gap at 4.5. The gap at -4.5 must stay open.
    crowd->AddChild(Placed(shape, QOR4x4Matrix::Scaling(3, 1, 1) * QOR4x4Matrix::Translation({4, 3, 1})));
    EXPECT_EQ(ColourAt({4.5f, 3, 1}), alone);
    EXPECT_EQ(ColourAt({-4.5f, 3, -1}), kBackground);
}

TEST_F(ModelDrawing, AGreatCrowdOfOneShapeShowsEachInstanceWhereItStands) {
    // Layers of more instances than the driver is given at once; each is turned, so that it is drawn whole.
    support.SetLightingDisabled(1);
    constexpr QORRgba kLayers[] = {kRed, kGreen, kBlue};
    constexpr int kColumns = 40, kPlaces = kColumns * 20;
    // Forty columns and twenty rows, half a unit apart, fill the view: x from -9.75 to 9.75, y
    // from -4.75 to 4.75.
    auto placeOf = [](int place, int layer) {
        return QORMathPointf(float(place % kColumns) / 2 - 9.75f, float(place / kColumns) / 2 - 4.75f, float(layer));
    };
    QORRep* shape = NewBox(kRed, 0.3f);
    auto* crowd = Add(new QOR3DBagRep);
    // The layer number is also the height towards the eye, so the blue layer, 2, must hide the
    // other two at each place.
    for (int layer = 0; layer < 3; ++layer) {
        for (int place = 0; place < kPlaces; ++place) {
            auto* instance = Placed(shape, QOR4x4Matrix::Rotation(place % 2 * QORPI / 2, {0, 0, 1}) *
                                               QOR4x4Matrix::Translation(placeOf(place, layer).AsVector()));
            instance->SetColorRGBA(kLayers[layer].r, kLayers[layer].g, kLayers[layer].b);
            instance->SetInheritanceMode(QORInheritance::Color);
            crowd->AddChild(instance);
        }
    }

    const Picture picture = Draw();
    int wrong = 0;
    for (int place = 0; place < kPlaces; ++place)
        wrong += picture.At(camera, placeOf(place, 2)) != kBlue;
    EXPECT_EQ(wrong, 0);
}

TEST_F(ModelDrawing, InstancesOfOneShapeLookLikeSeparateShapesFromEverySide) {
    QORRep* shape = NewBox(kRed, 0.8f);
    auto* shared = Keep(new QOR3DBagRep);
    auto* separate = Keep(new QOR3DBagRep);
    for (int i = 0; i < 49; ++i) {
        // Uneven scaling followed by a tilt makes the lighting depend on how normals are carried
        // through the matrix, which a mere move would not show.
        const QOR4x4Matrix place = QOR4x4Matrix::Scaling(1, 0.5f, 2) * QOR4x4Matrix::Rotation(0.5, {1, 2, 3}) *
                                   QOR4x4Matrix::Translation({float(i % 7 - 3), float(i / 7 - 3), 0});
        shared->AddChild(Placed(shape, place));
        separate->AddChild(Placed(NewBox(kRed, 0.8f), place));
    }
    auto pictureOf = [this](QORRep* rep) {
        camera.AddRep(rep);
        const Picture picture = Draw();
        camera.RemoveRep(rep);
        return picture;
    };
    // The camera backs away from the same point against each sight, which keeps the bags in the
    // middle of the picture.
    for (const QORMathVectorf& sight : {QORMathVectorf(0, 0, -1), {1, 2, 3}, {-3, 1, -1}}) {
        camera.Set(QORMathOf - sight * 10, sight, {0, 1, 0});
        // Without this lower bound, two empty pictures would pass as equal.
        EXPECT_GT(pictureOf(shared).CountShadesOf(kRed), 500);
        EXPECT_EQ(pictureOf(shared).CountDifferences(pictureOf(separate)), 0);
    }
}

TEST_F(ModelDrawing, NearerFacesHideFartherOnesAndSeeThroughOnesBlendFromTheBack) {
    support.SetLightingDisabled(1);
    // The nearest box is added first, so blending in the order of adding would put green over
    // blue. Blended from the back, the last layer weighs most: blue exceeds green, and green
    // exceeds the red beneath both.
    Add(Moved(NewBox({0, 0, 255, 128}, 2), {0, 0, 6}));
    Add(Moved(NewBox({0, 255, 0, 128}, 2), {0, 0, 3}));
    Add(NewBox(kRed, 4));
    Add(Moved(NewBox(kWhite, 3), {0, 0, -5}));

    for (int projection : {QOR3DViewpoint::Parallel, QOR3DViewpoint::Perspective}) {
        camera.SetProjectionType(projection);
        // x = 1.9 is inside the red box, which reaches to 2, but beside the see-through ones,
        // which reach to 1, so the red is unmixed.
        EXPECT_EQ(ColourAt({1.9f, 0, 0}), kRed);
        const QORRgba blend = ColourAt({0, 0, 0});
        EXPECT_TRUE(blend.b > blend.g && blend.g > blend.r && blend.r > 0 && blend.a == 255)
            << testing::PrintToString(blend);
    }
}

TEST_F(ModelDrawing, FacesAreLitOnWhicheverSideIsSeen) {
    // The plus signs turn the lambdas into plain function pointers. Without them the two would
    // have different types and could not share one list.
    for (auto make : {+[] { return NewBox(kRed, 4); }, +[] { return NewBall(kRed, 3); }}) {
        auto* bag = Add(Moved(make(), {0, 0, 0}));
        const Picture plain = Draw();
        // Mirroring in z reverses the way the triangles run as the eye sees them, yet the face
        // towards the eye has to be lit as before.
        bag->SetMatrix(QOR4x4Matrix::Scaling(1, 1, -1));
        EXPECT_NEAR(ColourAt({0, 0, 0}).r, plain.At(100, 50).r, 2);
        EXPECT_GT(plain.At(100, 50).r, 180);

        bag->SetMatrix(QOR4x4Matrix());
        support.SetMirrorMode(1);
        // In a picture 200 wide, column 100 is mirrored to 199 - 100 = 99.
        EXPECT_NEAR(Draw().At(99, 50).r, plain.At(100, 50).r, 2);
        support.SetMirrorMode(0);
        bag->Destroy();
    }
}

TEST_F(ModelDrawing, TheInsideOfAClosedShapeShowsFromWithinAndWhereItIsCutOpen) {
    Add(NewBox(kRed, 8));
    const float point[] = {0, 0, 0};
    const float normal[] = {0, 0, -1};
    // The plane passes through the middle of the box and takes away the half nearer to the eye, so
    // what is left to see is the inside of the face at z = -4.
    support.AddClippingPlane(1, point, normal, 1);
    EXPECT_TRUE(IsShadeOf(ColourAt({0, 0, -4}), kRed));

    support.RemoveClippingPlane();
    camera.SetProjectionType(QOR3DViewpoint::Perspective);
    // The box reaches to z = 4, so at z = 1 the eye is within it.
    camera.SetOrigin({0, 0, 1});
    EXPECT_TRUE(IsShadeOf(ColourAt({0, 0, -4}), kRed));
}

TEST_F(ModelDrawing, ABodyWithAFaceOfEachColourShowsNoBackUnlessItIsOpen) {
    const std::array<QORRgba, 6> colours = {kRed, kGreen, kBlue, {255, 255, 0}, {255, 0, 255}, {0, 255, 255}};
    QORSurfacicRep* box = Add(NewBoxOfSides(colours, 4));
    const QORMathVectorf sight(-0.3f, -0.4f, -1);
    camera.Set(QORMathOf - sight * 10, sight, {0, 1, 0});
    const Picture closed = Draw();
    for (int back = 3; back < 6; ++back)
        EXPECT_EQ(closed.CountShadesOf(colours[back]), 0) << back;
    // The eye looks along (-0.3, -0.4, -1), so the line from (0, 0, -2) to the eye leaves the box
    // at (1.2, 1.6, 2). That is on the front side, which is blue and hides the back until it is
    // opened.
    EXPECT_TRUE(IsShadeOf(closed.At(camera, {0, 0, -2}), kBlue));

    QORGraphicAttributeSet hidden = Coloured(kBlue);
    hidden.SetShowMode(1);
    const struct {
        const char* opening;
        QORGraphicAttributeSet front;
    } openings[] = {{"hidden", hidden}, {"clear", Coloured({0, 0, 255, 0})}};
    // The body still has six faces in both cases. A front that is hidden, or has an alpha of 0,
    // must count as an opening all the same, so that the back side, colours[5], shows.
    for (const auto& [opening, front] : openings) {
        *box->GeomFaceAttribut(2) = front;
        EXPECT_TRUE(IsShadeOf(ColourAt({0, 0, -2}), colours[5])) << opening;
    }
}

TEST_F(ModelDrawing, OnlyFixedPlanesCutTheSceneInDepth) {
    Add(Moved(NewBox(kRed), {-3, 0, 5}));
    Add(Moved(NewBox(kGreen), {3, 0, -5}));
    // The eye now stands between the boxes. With no plane fixed, even the red box behind it is
    // shown.
    camera.SetOrigin({0, 0, 0});
    EXPECT_TRUE(IsShadeOf(ColourAt({-3, 0, 5}), kRed));

    // The values are distances from the eye along the sight. Near at 0 cuts the red box, five
    // units behind, and far at 2 cuts the green one, five units ahead, but each applies just in
    // the mode that fixes it.
    camera.SetClippingValue(0, 2);
    camera.SetClippingMode(QOR3DViewpoint::NearFixed);
    EXPECT_EQ(ColourAt({-3, 0, 5}), kBackground);
    EXPECT_TRUE(IsShadeOf(ColourAt({3, 0, -5}), kGreen));
    camera.SetClippingMode(QOR3DViewpoint::FarFixed);
    EXPECT_TRUE(IsShadeOf(ColourAt({-3, 0, 5}), kRed));
    EXPECT_EQ(ColourAt({3, 0, -5}), kBackground);
}

TEST_F(ModelDrawing, VisibleEdgesAreUnbrokenAndHiddenOnesDoNotShow) {
    Add(NewBoxWithEdges(kRed, kGreen, 5));
    camera.Set({}, {-0.5f, -0.4f, -1}, {0, 1, 0});
    camera.Reframe(kWidth, kHeight, 1, 1, camera.GetBoundingSphere());
    const Picture picture = Draw();
    auto showsEdgeAt = [&](const QORMathPointf& point) {
        const auto pixel = camera.GetProjection(support).ToPixel(point);
        // The projected point may round to the row beside the one that was drawn, so one row up or
        // down is accepted.
        bool found = false;
        for (int dy : {-1, 0, 1})
            found |= picture.At(int(pixel.x), int(pixel.y) + dy) == kGreen;
        return found;
    };
    for (float x = -2; x < 2; x += 0.05f)
        EXPECT_TRUE(showsEdgeAt({x, 2.5f, 2.5f})) << x;
    // This edge is diagonally opposite the visible one, behind the body.
    EXPECT_FALSE(showsEdgeAt({-1.5f, -2.5f, -2.5f}));
}

TEST_F(ModelDrawing, LinesFollowTheirSetWhenItIsEditedInPlace) {
    // The reference is to the set that the rep itself uses, so each edit below must reach the next
    // draw without the rep being told.
    QORGraphicAttributeSet& look = *Add(NewLine(Coloured(kGreen)))->GetGraphicAttribut(0);
    EXPECT_EQ(Draw().Count(kGreen), kWidth);
    look.SetThickness(3);
    EXPECT_EQ(Draw().Count(kGreen), 3 * kWidth);
    look.SetLineType(2);
    EXPECT_EQ(Draw().Count(kGreen), 3 * kWidth / 2);
}

TEST_F(ModelDrawing, AMarkerShowsWholeOnItsFaceAndNotFromBehind) {
    Add(NewBox(kRed, 4));
    // The first point lies in the front face of the box, at z = 2, and the second in the back
    // face, which the box hides.
    const float points[] = {-1, 0, 2, 1, 0, -2};
    Add(new QOR3DCustomRep(new QOR3DMarkerGP(points, 2, QORSymbolFullSquare), Coloured(kGreen)));
    // The tilt makes the depth of the face vary across the marker, so part of the face is nearer
    // than the marked point. All 7 * 7 pixels must show even so.
    camera.SetSightDirection({0.01f, 0, -1});
    EXPECT_EQ(Draw().Count(kGreen), 7 * 7);
}

TEST_F(ModelDrawing, AHighlightLightsOneInstanceAndIsHiddenByWhatIsInFront) {
    QORRep* shape = NewBox(kBlue, 4);
    Add(Moved(shape, {-4, 0, 0}));
    auto* right = Add(Moved(shape, {4, 0, 0}));
    Add(Moved(NewBox(kGreen), {5, 0, 5}));
    QORRep* highlight = NewRepOnPath({right, shape});
    highlight->SetHighlightMode(1);
    camera.AddRepForHighlight(highlight);

    const Picture picture = Draw();
    // The highlighted box covers 40 * 40 pixels, and the small green box in front of it takes 10 *
    // 10 away.
    EXPECT_EQ(picture.CountShadesOf(MapColour(QORColorMap::Highlight)), 40 * 40 - 10 * 10);
    EXPECT_TRUE(IsShadeOf(picture.At(camera, {-4, 0, 0}), kBlue));

    highlight->SetColorRGBA(255, 0, 0);
    highlight->SetInheritanceMode(QORInheritance::Color);
    // x = 3 is within the right box, which spans 2 to 6, and clear of the green one, which begins
    // at 4.5. A colour set on the highlight goes before the one from the map.
    EXPECT_TRUE(IsShadeOf(ColourAt({3, 0, 0}), kRed));

    camera.EmptyHighlightBag();
    right->SetLowlightMode(1);
    EXPECT_TRUE(IsShadeOf(ColourAt({3, 0, 0}), MapColour(QORColorMap::Lowlight)));
}

TEST_F(ModelDrawing, FurtiveRepsComeAndGoOverTheKeptFrame) {
    for (int antiAliasing : {0, 1}) {
        support.SetAntiAliasingMode(antiAliasing);
        QORRep* model = Add(NewBox(kRed, 4));
        const Picture plain = Draw();
        // Not announced, so a frame that walked the model again would show it.
        model->SetColorRGBA(0, 0, 255);

        // The furtive box stands behind the model, at z = -9, and must show over it none the less.
        QORRep* furtive = Keep(Moved(NewBox(kGreen), {0, 0, -9}));
        camera.AddFurtiveRep(furtive);
        support.DrawFurtive();
        EXPECT_EQ(Picture(support).At(100, 50).g, plain.At(100, 50).r);
        EXPECT_EQ(Picture(support).CountDifferences(plain), 10 * 10);

        camera.RemoveFurtiveRep(furtive);
        support.DrawFurtive();
        EXPECT_EQ(Picture(support).CountDifferences(plain), 0);

        // The origin keeps its value, but setting it makes the kept frame out of date. The model
        // is then drawn anew and its changed colour appears.
        camera.SetOrigin(camera.GetOrigin());
        support.DrawFurtive();
        EXPECT_TRUE(IsShadeOf(Picture(support).At(100, 50), kBlue));
        model->Destroy();
    }
}

TEST_F(ModelDrawing, TheOtherSpaceShowsTheHiddenRepsInTheSameLight) {
    QORRep* left = Add(Moved(NewBox(kRed, 2), {-3, 0, 0}));
    Add(Moved(NewBox(kGreen, 2), {3, 0, 0}));
    const QORRgba lit = ColourAt({-3, 0, 0});
    left->SetShowMode(1);
    EXPECT_EQ(ColourAt({-3, 0, 0}), kBackground);
    camera.SetShowSpace(0);
    EXPECT_EQ(ColourAt({-3, 0, 0}), lit);
    EXPECT_EQ(ColourAt({3, 0, 0}), kBackground);
}

TEST_F(ModelDrawing, LevelsOfDetailFollowTheSizeOfAPixel) {
    auto* levels = Add(new QOR3DLodRep);
    levels->AddLod(NewBox(kRed, 8), 0);
    levels->AddLod(NewBox(kGreen, 8), 0.2f);
    // A pixel is 0.1 units here, below the limit of 0.2, so the first level is used. A tenth of
    // the zoom makes it one unit, past the limit.
    EXPECT_TRUE(IsShadeOf(ColourAt({0, 0, 0}), kRed));
    camera.SetZoom(camera.GetZoom() / 10);
    EXPECT_TRUE(IsShadeOf(ColourAt({0, 0, 0}), kGreen));
}

TEST_F(ModelDrawing, AMaterialAndItsTextureShowInTheMaterialMode) {
    const std::vector<float> corners = {-4, -4, 0, 4, -4, 0, 4, 4, 0, -4, 4, 0};
    const float texture[] = {0, 0, 1, 0, 1, 1, 0, 1};
    // The indices count floats, not corners: 0, 3, 6 and 9 are where the four corners begin.
    const int triangles[] = {0, 3, 6, 0, 6, 9};
    auto* face = new QOR3DFaceGP(corners.data(), 12, nullptr, 0, triangles, 2, nullptr, 0, nullptr, nullptr, 0, nullptr,
                                 texture, 2);
    auto* material = new QORGraphicMaterial;
    material->SetParameters({.ambient = {0, 0, 0}, .diffuse = {0, 1, 1}});
    Add(new QOR3DCustomRep(face, Coloured(kRed)))->SetGraphicMaterial(material);
    EXPECT_TRUE(IsShadeOf(ColourAt({0, 0, 0}), kRed));
    support.SetViewMode(QORViewMode::Material, 1);
    EXPECT_TRUE(IsShadeOf(ColourAt({0, 0, 0}), {0, 255, 255}));

    const auto image = QORMake<QORPixelImage>(1, 2, QORPixelFormat::Rgb);
    image->SetPixel(0, 0, kGreen);
    image->SetPixel(0, 1, kBlue);
    material->SetTextureImage(image.Get());
    // y = 2 lies at (2 + 4) / 8 = 0.75 of the texture's height and shows row 0, so the first row
    // of the image is at the top.
    EXPECT_TRUE(IsShadeOf(ColourAt({0, 2, 0}), kGreen));
    EXPECT_TRUE(IsShadeOf(ColourAt({0, -2, 0}), kBlue));
    material->Destroy();
}

TEST_F(ModelDrawing, APrimitiveMayDieRightAfterItIsDrawn) {
    // Each draw builds a face one unit larger than the last and lets go of it as soon as it is
    // drawn. Nothing may refer to it afterwards, and a later face must not be taken for it even if
    // it gets the same address.
    struct Growing : QORDynamicGP {
        void DrawDynamic(QORRender& render, QORViewpoint*, void*) override {
            QORAdopt(NewBoxFace(++side))->Draw(render);
        }
        float side = 0;
    };
    Add(new QOR3DCustomRep(new Growing, Coloured(kRed)));
    EXPECT_EQ(Draw().CountShadesOf(kRed), 10 * 10);
    EXPECT_EQ(Draw().CountShadesOf(kRed), 20 * 20);
}

TEST_F(ModelDrawing, EachViewpointKeepsToItsViewport) {
    Add(NewBox(kRed, 100));
    camera.SetGLViewport(0, 0, 50, 40);
    QOR3DViewpoint second(camera);
    // Viewports count from the bottom, pictures from the top. This one fills columns 100 to 199
    // and rows 0 to 49, so its middle is pixel (150, 25). At half the full height a unit is five
    // pixels, which makes the green box 10 * 10.
    second.SetGLViewport(100, 50, 100, 50);
    second.AddRep(Keep(NewBox(kGreen, 2)));
    support.AddViewpoint(&second);

    const Picture picture = Draw();
    EXPECT_EQ(picture.CountShadesOf(kRed), 50 * 40);
    EXPECT_TRUE(IsShadeOf(picture.At(0, 99), kRed));
    EXPECT_EQ(picture.CountShadesOf(kGreen), 10 * 10);
    EXPECT_TRUE(IsShadeOf(picture.At(150, 25), kGreen));
}

TEST_F(ModelDrawing, AnOffAxisCameraDrawsWhereItSaysThingsAre) {
    Add(Moved(NewBox(kRed), {6, 2, 1}));
    camera.SetProjectionType(QOR3DViewpoint::Perspective);
    // The projection direction stays along z while the sight turns to the box, so the two differ.
    // The sight must still meet the middle of the picture.
    camera.SetProjectionDirection({0, 0, -1});
    camera.SetSightDirection(QORMathPointf(6, 2, 1) - camera.GetOrigin());
    EXPECT_TRUE(IsShadeOf(Draw().At(100, 50), kRed));
}

}  // namespace
}  // namespace qor::test
