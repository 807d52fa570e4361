/*
 * Checks what the overlay reps draw and how they react to their setters, mostly without looking at
 * pixels. A recording render receives the draw calls of a rep and keeps the points, colours, texts
 * and bar ends, which the tests then compare with computed positions. The dashboard is drawn
 * straight from its rep, while the histogram and the gauge need a viewer, and some of their tests
 * also compare rendered pictures. A recording is a snapshot, so a test has to draw again after it
 * changes a rep.
 */
#include <gmock/gmock.h>

#include "qor/input/QORUpdateEvent.h"
#include "qor/reps/QOR2DDashboardRep.h"
#include "qor/reps/QOR2DHistogramRep.h"
#include "qor/scene/QOR2DAnnotationTextGP.h"
#include "qor/scene/QOR2DBagRep.h"
#include "qor/scene/QOR2DQuadStripGP.h"
#include "qor/scene/QORColorMap.h"
#include "qor/scene/QORRender.h"
#include "qor/scene/QORVizDuration.h"
#include "tests/support/Environment.h"
#include "tests/support/Near.h"
#include "tests/support/library/Desk.h"

namespace qor::test {
namespace {

using testing::ElementsAre;
using testing::FloatEq;

/// What a rep draws.
struct Tracing : QORRender {
    struct Shape {
        std::vector<QORMathPointf> points;
        unsigned colour;
    };

    // Drawing happens in the constructor body, when the vectors below already exist and virtual
    // calls already reach the overrides of this struct. The finished object is therefore a
    // complete recording.
    Tracing(const QORSupport& support, QORRep& rep) : QORRender(support) { rep.Draw(*this); }

    void DrawTessellated(QORGraphicPrimitive& primitive) override {
        // The cast is unchecked: it holds as long as the primitives that arrive here derive from
        // QORPointsGP. The points are copied, so a recording does not depend on the primitive
        // afterwards.
        const auto points = static_cast<QORPointsGP&>(primitive).GetPoints();
        shapes.push_back({{points.begin(), points.end()}, GetCurrentAttribute().GetColor()});
    }
    // Markers go into the same list as the tessellated shapes, so they count in the drawing order
    // that the tests index.
    void DrawMarkers(QORMarkerGP& markers) override { DrawTessellated(markers); }
    void Draw2DAnnotationText(QOR2DAnnotationTextGP& text) override { texts.push_back(text.GetText()); }
    void Draw2DQuadStrip(QOR2DQuadStripGP& bar) override {
        // The x of the last point is taken as the end of the bar, one entry for each strip.
        barEnds.push_back(bar.GetPoints().back().x);
        // Three floats are one colour without alpha. They are overwritten at each strip, so what
        // remains is the end colour of the last bar drawn.
        barEndColours.assign(bar.GetColors().end() - 3, bar.GetColors().end());
    }

    std::vector<Shape> shapes;
    std::vector<std::string> texts;
    std::vector<float> barEnds;
    std::vector<float> barEndColours;
};

/// The compass is centred on (100, 5). The eye is at the origin and looks north.
struct Dashboard : testing::Test {
    // Positions in the drawing order, used as indexes into the recorded shapes. Shapes 7 to 9 have
    // no name here, hence the explicit 10. A change to the order or number of shapes in the rep
    // shifts these values.
    enum Part { Wedge, HeadingMark, Graduations, Arrow, LowerFill, UpperFill, Level, ModelCentre = 10 };

    Dashboard() {
        camera.Set({0, 0, 0}, {0, 1, 0}, {0, 0, 1});
        rep.SetGraphicSize(200, 100);
        rep.SetViewerOrientation({0, 0, 1}, {0, 1, 0});
        rep.SetModelBoundingSphere({{20, 0, 0}, 10});
        rep.SetViewpoint(&camera);
    }

    // Draws the rep afresh at each call, so changes made between two calls show up in the second.
    std::vector<Tracing::Shape> Shapes() { return Tracing(support, rep).shapes; }

    QORSupport support{200, 100};
    QOR3DViewpoint camera;
    QOR2DDashboardRep rep;
};

TEST_F(Dashboard, TheCompassTurnsWithTheHeadingAndPointsToTheModel) {
    ASSERT_EQ(Shapes()[Graduations].points.size(), 82u);
    // The mark for north stands 76 above the centre (100, 5). When the eye turns east it moves to
    // 76 left of it, at x = 100 - 76 = 24.
    EXPECT_TRUE(Near(Shapes()[Graduations].points[1], {100, 81, 0}));
    // The model is 20 to the east of the eye, so it shows to the right while looking north and
    // straight up once the eye looks east.
    EXPECT_TRUE(Near(Shapes()[ModelCentre].points[0], {130, 5, 0}));

    camera.SetSightDirection({1, 0, 0});
    rep.SetViewpoint(&camera);
    EXPECT_TRUE(Near(Shapes()[Graduations].points[1], {24, 5, 0}));
    EXPECT_TRUE(Near(Shapes()[ModelCentre].points[0], {100, 35, 0}));

    // Now the model lies 900 behind the eye, yet its mark goes no lower than y = 1 and so stays in
    // the window.
    rep.SetModelBoundingSphere({{-900, 0, 0}, 10});
    EXPECT_TRUE(Near(Shapes()[ModelCentre].points[0], {100, 1, 0}));
}

TEST_F(Dashboard, TheArrowShowsTheSpeeds) {
    const struct {
        float backwards, turn;
        QORMathPointf tip;
    } cases[] = {
        {0, 0, {100, 35, 0}}, {-1, 0, {100, 56, 0}},   {-50, 0, {100, 65, 0}},
        {1, 0, {100, 14, 0}}, {0, 0.2f, {115, 53, 0}}, {-50, -5, {70, 35, 0}},
    };
    for (const auto& [backwards, turn, tip] : cases) {
        rep.SetSpeeds({0, 0, backwards}, {0, turn, 0});
        EXPECT_TRUE(Near(Shapes()[Arrow].points[3], tip)) << backwards << ", " << turn;
    }
}

TEST_F(Dashboard, TheHorizonSinksAsTheEyeLooksUpAndSwapsColoursUpsideDown) {
    camera.SetSightDirection({0, 0.8f, 0.6f});
    rep.SetViewpoint(&camera);
    // The sight direction has length 1 and rises by 0.6, so the level sinks by 0.6 * 29 = 17.4
    // from 35 to 17.6.
    EXPECT_TRUE(Near(Shapes()[Level].points[0], {180, 35 - 0.6f * 29, 0}));
    EXPECT_EQ(Shapes()[UpperFill].colour, 245u);

    camera.SetUpDirection({0, 0, -1});
    rep.SetViewpoint(&camera);
    EXPECT_EQ(Shapes()[UpperFill].colour, 246u);
}

TEST_F(Dashboard, LeavesOutWhatItCannotWorkOut) {
    // These counts depend on the order of the steps, because each step keeps the losses of the one
    // before: the model mark goes first, then two more shapes, then all that is left.
    EXPECT_EQ(Shapes().size(), 11u);
    rep.SetModelBoundingSphere({});
    EXPECT_EQ(Shapes().size(), 10u);
    rep.SetGraphicSize(200, 0);
    EXPECT_EQ(Shapes().size(), 8u);
    rep.SetViewpoint(nullptr);
    EXPECT_EQ(Shapes().size(), 0u);
}

struct Histogram : testing::Test, Desk<> {};

TEST_F(Histogram, ATrackScrollsOnceItIsFull) {
    QOR2DHistogramRep rep(&viewer);
    unsigned track = 9;
    ASSERT_TRUE(rep.CreateTrack(track));
    rep.SetTrackColor(track, QORColorMap::Green);
    for (int value = 1; value <= 47; ++value)
        rep.AddValueToTrack(track, float(value));
    EXPECT_GT(Look().Count(viewer.GetQORColormap().GetColor(QORColorMap::Green)), 1000);

    // There is room for (200 - 60) / 3 values.
    rep.SetTrackStyle(track, QORHistoPoints);
    rep.BuildAllTrackGP();
    const Tracing drawn(viewer.GetSupport(), rep);
    // 140 / 3 rounds down to 46, so of the 47 values the first has scrolled out. The oldest point
    // left is value 2 at y = 30 + 2, and the newest is value 47 at y = 77 and x = 30 + 45 * 3 =
    // 165.
    EXPECT_EQ(drawn.shapes.back().points.size(), 46u);
    EXPECT_EQ(drawn.shapes.back().points.front(), QORMathPointf(30, 32, 0));
    EXPECT_EQ(drawn.shapes.back().points.back(), QORMathPointf(165, 77, 0));
    EXPECT_THAT(drawn.texts, ElementsAre("MBytes", "time"));
}

TEST_F(Histogram, HasEightReusableTracksAndIgnoresOtherIndexes) {
    QOR2DHistogramRep rep(&viewer);
    unsigned track = 0;
    for (int count = 0; count < 8; ++count)
        EXPECT_TRUE(rep.CreateTrack(track));
    EXPECT_FALSE(rep.CreateTrack(track));
    EXPECT_EQ(track, 0u);

    EXPECT_TRUE(rep.DeleteTrack(3));
    // Index 3 has just been freed and 8 lies past the last track. Both get the same default style
    // and colour instead of an error.
    for (const unsigned absent : {3u, 8u}) {
        EXPECT_FALSE(rep.AddValueToTrack(absent, 1));
        EXPECT_FALSE(rep.DeleteTrack(absent));
        EXPECT_EQ(rep.GetTrackStyle(absent), 2);
        EXPECT_EQ(rep.GetTrackColor(absent), 248u);
    }
    // The rep outlives the window of its viewer here and must still hand out the freed index 3.
    viewer.DestroyNow();
    EXPECT_TRUE(rep.CreateTrack(track));
    EXPECT_EQ(track, 3u);
}

TEST_F(Histogram, RefusesATrackWhenThereIsNoRoomForAValue) {
    // A width of 2 is less than the margins of 60 take, so not even one value fits. A rep without
    // a viewer is refused in the same way.
    viewer.Resize(2, 100);
    unsigned track = 0;
    EXPECT_FALSE(QOR2DHistogramRep(&viewer).CreateTrack(track));
    EXPECT_FALSE(QOR2DHistogramRep(nullptr).CreateTrack(track));
}

struct Gauge : testing::Test, Desk<> {
    // Plays the end of a frame: it sends a swap event that carries the duration, then records the
    // bag of the overlay viewpoint. The gauge must have been activated before, or there is nothing
    // of it to record.
    Tracing AfterAFrameOf(QORVizDuration* duration) {
        QORSwapEvent swap(duration);
        viewer.GetSupport().GetCallbackManager()->DispatchCallbacks(QORGraphicWindow::GRAPHICWINDOW_SWAP(), &swap);
        return {viewer.GetSupport(), *viewer.GetOverlayViewpoint().GetBag()};
    }
};

TEST_F(Gauge, ComesAndGoes) {
    const Picture bare = Look();
    viewer.ActivateGauge(1);
    // Activation is not counted: after two calls a single deactivation brings the bare picture
    // back.
    viewer.ActivateGauge(1);
    EXPECT_GT(Look().CountDifferences(bare), 300);
    viewer.ActivateGauge(0);
    EXPECT_EQ(Look().CountDifferences(bare), 0);
    // The gauge stays active on purpose of the test's end, so the viewer is also torn down with a
    // gauge in place.
    viewer.ActivateGauge(1);
}

TEST_F(Gauge, ShowsTheLastFrameAndForDevelopersItsParts) {
    // Long enough to show that a label is not cut: the name must come out whole in the last check.
    const std::string longName(400, 'x');
    QORVizDuration frame("Frame", 1, 50);
    frame.AddChild(QORVizDuration(longName, 1, 500));
    viewer.ActivateGauge(1);
    EXPECT_THAT(AfterAFrameOf(&frame).texts, ElementsAre("Frame    50 ms"));
    EXPECT_THAT(AfterAFrameOf(&frame).barEndColours, ElementsAre(FloatEq(0.25), FloatEq(0.2f), FloatEq(0.75)));

    // The variable is set after the gauge was activated, so it has to take effect at a later
    // frame. The child duration then gets a bar and a text of its own.
    const ScopedEnv developer("QOR_DEVELOPMENT_STAGE", "1");
    EXPECT_THAT(AfterAFrameOf(&frame).barEnds, ElementsAre(70, 220));
    // An event without a duration leaves the times of the last frame, 50 and 500 ms, on display.
    EXPECT_THAT(AfterAFrameOf(nullptr).texts, ElementsAre("    50 ms", longName + "   500 ms"));
}

}  // namespace
}  // namespace qor::test
