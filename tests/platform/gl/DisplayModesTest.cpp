/*
 * Checks by comparing rendered pictures that view modes, support settings, the clearing operation
 * and light sources have a visible effect. The tests build a small scene on a stage, draw it,
 * change one thing and draw again. Where a change is undone, the picture must return to the first
 * one pixel for pixel, so no state may leak from one case into the next.
 */
#include <gtest/gtest.h>

#include "qor/scene/QOR3DBagRep.h"
#include "qor/scene/QOR3DEdgeGP.h"
#include "qor/scene/QOR3DMarkerGP.h"
#include "qor/scene/QORGraphicMaterial.h"
#include "qor/scene/QORSurfacicRep.h"
#include "qor/scene/QORVisInfiniteEnvironment.h"
#include "tests/support/Stage.h"

namespace qor::test {
namespace {

constexpr float kOrigin[] = {0, 0, 0};
constexpr float kLeft[] = {-1, 0, 0};

/// Has something for every mode to change.
void Furnish(Stage& stage) {
    QORSurfacicRep* box = stage.Add(NewBoxWithEdges(kRed, kWhite, 4));
    // At depth 2 the lines and points lie on the front face of the box, whose edge is 4 and whose
    // centre is the origin. They give the edge, iso and point modes something to switch.
    const float across[] = {-2, 0, 2, 2, 0, 2};
    const float upright[] = {0, -2, 2, 0, 2, 2};
    box->AddGeomElt(QORGeomSmoothEdge, new QOR3DEdgeGP(across, 2));
    box->AddGeomIso(new QOR3DEdgeGP(upright, 2));
    box->AddGeomElt(QORGeomSharpPoint, new QOR3DMarkerGP(across, 2));
    auto* material = new QORGraphicMaterial;
    box->SetGraphicMaterial(material);
    material->Destroy();

    stage.Add(Moved(NewBall(kGreen, 2), {5, 0, 0}))->SetViewMode(QORViewMode::Outline, 1, 1);
    // Half transparent, so that a change of the transparency mode can be seen.
    stage.Add(Moved(NewBox({0, 0, 255, 128}, 2), {-5, 0, 0}));
    stage.support.SetBackgroundColor(0.2f, 0.2f, 0.4f);
    stage.camera.SetProjectionType(QOR3DViewpoint::Perspective);
    // The view axis passes through the origin: six times the direction added to the position gives
    // 0,0,0. The slanted view shows several faces of a box.
    stage.camera.Set({6, 6, 18}, {-1, -1, -3}, {0, 1, 0});
}

TEST(DisplayModes, EveryViewModeBitChangesThePicture) {
    Stage stage;
    Furnish(stage);
    // Visits one bit at a time up to and including the last mode, so a mode added beyond it needs
    // a new limit here.
    for (unsigned bit = 1; bit <= QORViewMode::EdgesFromFaces; bit <<= 1) {
        // Shaded faces hide lines anyway.
        stage.support.SetViewMode(QORViewMode::Shading, bit != QORViewMode::HiddenLines);
        // Drawn anew for each bit, because the shading chosen above may differ from the round
        // before.
        const Picture before = stage.Draw();
        // Each bit is turned to the opposite of its current state, so modes that are on by default
        // are tested by switching them off.
        const bool wasOn = stage.support.ViewMode(bit);
        stage.support.SetViewMode(bit, !wasOn);
        // Asking for more than ten pixels keeps a few stray ones from counting as an effect.
        EXPECT_GT(stage.Draw().CountDifferences(before), 10) << std::hex << bit;
        stage.support.SetViewMode(bit, wasOn);
        EXPECT_EQ(stage.Draw().CountDifferences(before), 0) << std::hex << bit;
    }
}

TEST(DisplayModes, EverySettingChangesThePicture) {
    const struct {
        const char* name;
        // A plain function pointer is enough, since the lambdas capture nothing and get the
        // support as an argument.
        void (*change)(QORSupport&);
    } kSettings[] = {
        {"background", [](QORSupport& s) { s.SetBackgroundColor(1, 1, 1); }},
        {"graduation", [](QORSupport& s) { s.SetGraduatedBackground(1); }},
        {"ambient", [](QORSupport& s) { s.SetGlobalAmbientLight(0, 0, 0); }},
        {"no lighting", [](QORSupport& s) { s.SetLightingDisabled(1); }},
        {"local viewer", [](QORSupport& s) { s.SetLightViewerMode(1); }},
        {"neon map", [](QORSupport& s) { s.SetGraphicMaterial(new QORNeonMap); }},
        {"environment", [](QORSupport& s) { s.SetInfiniteEnvironment(QORMake<QORVisInfiniteEnvironment>().Get()); }},
        {"fog", [](QORSupport& s) { s.SetFogMode(1); }},
        {"screen door", [](QORSupport& s) { s.SetTransparencyMode(QORSupport::ScreenDoor); }},
        {"anti-aliasing", [](QORSupport& s) { s.SetAntiAliasingMode(1); }},
        {"polygon lines", [](QORSupport& s) { s.SetPolygonDrawingMode(QORSupport::Lines); }},
        {"polygon points", [](QORSupport& s) { s.SetPolygonDrawingMode(QORSupport::Points); }},
        {"mirror", [](QORSupport& s) { s.SetMirrorMode(1); }},
        {"pixel ratio", [](QORSupport& s) { s.SetRatioWH(1.5f); }},
        {"culling precision", [](QORSupport& s) { s.SetCullingPrecision(60); }},
        {"clipping plane", [](QORSupport& s) { s.AddClippingPlane(1, kOrigin, kLeft, 1); }},
        {"culling box", [](QORSupport& s) { s.AddCullingBox(1, kOrigin, kLeft); }},
        {"2D mode", [](QORSupport& s) { s.Set2DMode(1), s.Set2DModePlane({}); }},
        {"grid",
         [](QORSupport& s) {
             // The two directions span the plane of the grid, here the horizontal one through y
             // and x exchanged for neither: both lie across the view.
             s.ActivateGridPlane(1, {0, 1, 0}, {1, 0, 0});
         }},
        {"scale plane", [](QORSupport& s) { s.ActivateScalePlane(1, 1, 40, 20, 1, 10, 10); }},
    };
    Stage stage;
    Furnish(stage);
    QORSupport initial;
    // Taken after the scene is furnished, so that it includes the background set there.
    initial.CopyDisplayState(stage.support);
    const Picture before = stage.Draw();
    for (const auto& [name, change] : kSettings) {
        change(stage.support);
        EXPECT_GT(stage.Draw().CountDifferences(before), 10) << name;
        // Restoring by a copy tests the copy too: a setting that it left out would remain and show
        // up in the next comparison.
        stage.support.CopyDisplayState(initial);
        EXPECT_EQ(stage.Draw().CountDifferences(before), 0) << name;
    }
}

TEST(DisplayModes, TheClearingOperationBlackensExactlyTheCoveredPixels) {
    Stage stage;
    stage.Add(NewBox(kRed, 4));
    stage.Add(Moved(NewBox({0, 255, 0, 100}, 2), {5, 0, 0}));
    stage.support.SetFogMode(1);
    stage.support.SetLogicalOperation(QORSupport::Clear);
    // One unit is ten pixels, so the boxes cover 40 by 40 and 20 by 20. They lie side by side
    // without overlap, and neither fog nor transparency may leave a trace of colour.
    EXPECT_EQ(stage.Draw().Count(kBlack), 40 * 40 + 20 * 20);
}

TEST(DisplayModes, LightsComeFromWhereTheyAreFixed) {
    Stage stage;
    stage.Add(NewBall(kRed, 4));
    auto leftLead = [&stage] {
        const Picture picture = stage.Draw();
        // Columns 75 and 124 mirror each other about the middle of the picture. A positive result
        // means that the left side of the ball is brighter, a negative one the right.
        return picture.At(75, 50).r - picture.At(124, 50).r;
    };
    EXPECT_GT(leftLead(), 50);
    // Now seen from behind. The light of the stage moves with the viewer, so the left side still
    // leads.
    stage.camera.Set({0, 0, -20}, {0, 0, 1}, {0, 1, 0});
    EXPECT_GT(leftLead(), 50);

    using Light = QOR3DLightSourceRep;
    // From behind, the model's negative x side is on the right. A light fixed to the model
    // brightens that side, whatever the camera does.
    stage.light = Light(Light::Directional, Light::FixedToModel, QORMathOf, {-1, 0, 0});
    EXPECT_LT(leftLead(), -50);
    // Positive x is on the left from here, so the lead changes sides again.
    stage.light = Light(Light::Point, Light::FixedToModel, {10, 0, -5});
    EXPECT_GT(leftLead(), 50);
    // Same place as the point light, but the narrow beam runs along x in front of the ball and
    // misses it, so both sides stay equally dark.
    stage.light = Light(Light::Spot, Light::FixedToModel, {10, 0, -5}, {-1, 0, 0}, 10);
    EXPECT_NEAR(leftLead(), 0, 2);
}

}  // namespace
}  // namespace qor::test
