/*
 * Asks a viewer for pictures, duplicates and shadow maps of its scene and samples them at points
 * whose colour is known from the model or from the viewer's own picture. TwoParts supplies a red
 * and a blue box side by side for most of this. Several tests then look again at the viewer or the
 * rep, because making the result must not change or destroy them. A request that cannot be met
 * gives null or, for a shadow map, leaves image and mapping as they were.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "qor/maths/QORMathTransformation.h"
#include "qor/scene/QOR2DRep.h"
#include "qor/scene/QOR3DBagRep.h"
#include "qor/scene/QOR3DLightSourceRep.h"
#include "qor/scene/QORSurfacicRep.h"
#include "qor/viewers/QORNavigation3DViewer.h"
#include "tests/support/Shapes.h"
#include "tests/support/library/Desk.h"

namespace qor::test {
namespace {

/// An application's own navigation viewer, which cannot be copied without knowing what it adds.
class OwnNavigation : public QORNavigation3DViewer {
    QOR_DECLARE_CLASS(OwnNavigation)

public:
    using QORNavigation3DViewer::QORNavigation3DViewer;
};
QOR_IMPLEMENT_CLASS(OwnNavigation, QORNavigation3DViewer)

template <class Viewer>
struct TwoParts : testing::Test, Desk<Viewer> {
    // The sizes are sides: red reaches from x = -6 to -2 and blue from 3 to 5. At 10 pixels a unit
    // in a viewer of 200 x 100, their centres show at (60, 50) and (140, 50).
    TwoParts() { this->Attach(this->model.Group("root", {&red, &this->model.Part("blue", kBlue, {4, 0, 0}, 2)})); }

    void ExpectTheSamePictureInADuplicate() {
        QORViewer* duplicate = DuplicateViewer(&this->viewer);
        EXPECT_EQ(duplicate->GetMetaObject(), Viewer::MetaObject());
        EXPECT_EQ(Picture(duplicate->GetSupport()).CountDifferences(this->Look()), 0);
        // Destroying the duplicate together with its parent must leave the original's scene in
        // place, hence the last look at red.
        duplicate->GetParent()->DestroyNow();
        EXPECT_TRUE(IsShadeOf(this->ColourAt({-4, 0, 0}), kRed));
    }

    ModelNode& red = this->model.Part("red", kRed, {-4, 0, 0}, 4);
};
using Pictures = TwoParts<QOR3DViewer>;
using Pictures2D = TwoParts<QOR2DViewer>;

TEST_F(Pictures, APictureOfOneRepHasTheViewersBackgroundAndLight) {
    auto* rep = static_cast<QOR3DRep*>(red.Rep());
    const Picture picture(*QORAdopt(viewer.CreatePictureWithRep(&viewer.GetMain3DViewpoint(), rep, kWidth, kHeight)));
    EXPECT_EQ(picture.At(60, 50), Look().At(60, 50));
    EXPECT_EQ(picture.At(140, 50), kBackground);
    EXPECT_EQ(viewer.CreatePictureWithRep(&viewer.GetMain3DViewpoint(), nullptr, 10, 10), nullptr);
}

TEST_F(Pictures, ARepThatIsShownNowhereOutlivesItsPictureAndItsShadow) {
    // Held by a weak reference only, so bag reads as null if the viewer destroys the rep when its
    // work is done. No scene owns it, and the test destroys it itself at the end.
    const QORWeak<QOR3DBagRep> bag = Moved(NewBox(kGreen, 4), {0, 0, 0});
    const auto image = QORAdopt(viewer.CreatePictureWithRep(&viewer.GetMain3DViewpoint(), bag.Get(), kWidth, kHeight));
    EXPECT_TRUE(IsShadeOf(Picture(*image).At(100, 50), kGreen));
    ASSERT_TRUE(bag);

    QOR3DLightSourceRep light(QOR3DLightSourceRep::Directional, 1, QORMathOf, QORMathDirectionf(0, 0, 1));
    QORTexturePixelImage map(512, 512);
    QORMathTransformation mapping;
    // Without the off-screen buffer the map has to fit the viewer, which is 100 pixels high: 512,
    // 256 and 128 are too large, 64 fits.
    viewer.GetSupport().SetPBufferActivation(0);
    viewer.ComputeShadowMap(&map, &mapping, nullptr, bag.Get(), &light, QORViewer::BoundedBySphere, 0, 0, 0, 0, 0);
    EXPECT_EQ(map.GetWidth(), 64) << "halved until it fits the viewer";
    EXPECT_EQ(map.GetPixel(32, 32), kBlack);
    ASSERT_TRUE(bag);
    EXPECT_TRUE(bag->GetParents().IsEmpty());
    bag->Destroy();
}

TEST_F(Pictures2D, APictureOfOneRep) {
    auto* rep = static_cast<QOR2DRep*>(red.Rep2D());
    const Picture picture(*QORAdopt(viewer.CreatePictureWithRep(&viewer.GetMain2DViewpoint(), rep, kWidth, kHeight)));
    EXPECT_EQ(picture.At(60, 50), kRed);
    EXPECT_EQ(picture.At(140, 50), kBackground);
}

TEST_F(Pictures, ADuplicateShowsTheSame) {
    viewer.GetMain3DViewpoint().Set({3, 6, 17}, {-3, -6, -17}, {0, 1, 0});
    viewer.SetGraduatedBackground(1);
    viewer.SetFogMode(1);
    ExpectTheSamePictureInADuplicate();
}

TEST_F(Pictures2D, ADuplicateShowsTheSame) {
    viewer.ZoomIn();
    ExpectTheSamePictureInADuplicate();
}

TEST(Duplicate, IsNullForNoViewerAndForAnUnknownNavigationViewerAndLeavesNoWindow) {
    Desk<OwnNavigation> desk;
    EXPECT_EQ(DuplicateViewer(nullptr), nullptr);
    EXPECT_EQ(DuplicateViewer(&desk.viewer), nullptr);
    EXPECT_EQ(QORDlgWindow::FindWindow("fictifDialog"), nullptr);
}

TEST_F(Pictures, TheShadowMapIsDarkWhereTheMappingSendsTheModel) {
    constexpr int kSide = 64;
    constexpr QORRgba kShadow{10, 20, 30, 200};
    // The second light is straight above: along the usual up direction.
    for (const QORMathDirectionf direction : {QORMathDirectionf(0, 1, 2), QORMathDirectionf(0, 1, 0)}) {
        // Halving the blur gives 0 and 1 as the bounds argument, so the two passes also try two
        // ways to bound the scene.
        for (const int blur : {0, 2}) {
            QOR3DLightSourceRep light(QOR3DLightSourceRep::Directional, 1, QORMathOf, direction);
            QORTexturePixelImage map(kSide, kSide);
            QORMathTransformation mapping;
            // With no scene given, the reps of the viewpoint cast the shadow. The transparency of
            // 55 becomes an alpha of 255 - 55 = 200, as in kShadow.
            viewer.ComputeShadowMap(&map, &mapping, &viewer.GetMain3DViewpoint(), nullptr, &light, blur / 2, 10, 20, 30,
                                    55, blur);
            // The mapping gives coordinates from 0 to 1, and row 0 of the map is at the y = 1 end:
            // y = 0.25 is row 63 - 16 = 47.
            const auto texelOf = [&](const QORMathPoint& point) {
                const QORMathPoint mapped = mapping * point;
                return map.GetPixel(int(mapped.x * kSide), kSide - 1 - int(mapped.y * kSide));
            };
            EXPECT_EQ(texelOf({-4, 0, 0}), kShadow);
            EXPECT_EQ(texelOf({4, 0, 0}), kShadow);
            EXPECT_EQ(texelOf({1, 0, 0}).a, 0);
            // This point is 0.1 outside red's edge at -2. A blurred shadow fades there, with an
            // alpha between 0 and 200; a sharp one is either full or absent.
            const int atTheEdge = texelOf({-1.9, 0, 0}).a;
            EXPECT_EQ(atTheEdge != 0 && atTheEdge != kShadow.a, blur != 0);
        }
    }
    // The origin lies in the gap between the boxes, so background here shows that nothing of the
    // shadow drawing stays in the viewer.
    EXPECT_EQ(ColourAt(QORMathOf), kBackground);
}

TEST_F(Pictures, AShadowMapThatCannotBeMadeIsLeftAsItWas) {
    const QORWeak<QOR3DBagRep> block = Moved(NewBox(kGreen, 4), {0, 0, 0}),
                               speck = Moved(NewBox(kGreen, 0.5f), {0, 0, 0});
    QOR3DLightSourceRep above(QOR3DLightSourceRep::Directional, 1, QORMathOf, QORMathDirectionf(0, 0, 1));
    QOR3DLightSourceRep inside(QOR3DLightSourceRep::Point, 1, QORMathOf, QORMathDirectionf(0, 0, 1));
    // Each row has one thing that rules a map out. The lamp stands at the origin, inside a block
    // that reaches from -2 to 2.
    const struct {
        const char* name;
        int width;
        int height;
        QOR3DBagRep* scene;
        QOR3DLightSourceRep* light;
        int bounds;
        bool hasMapping;
    } cases[] = {
        {"a map that is not square", 256, 128, block.Get(), &above, QORViewer::BoundedBySphere, true},
        {"no light", 64, 64, block.Get(), nullptr, QORViewer::BoundedBySphere, true},
        {"no mapping", 64, 64, block.Get(), &above, QORViewer::BoundedBySphere, false},
        {"no scene", 64, 64, nullptr, &above, QORViewer::BoundedBySphere, true},
        {"a scene smaller than a unit", 64, 64, speck.Get(), &above, QORViewer::BoundedByBox, true},
        {"a lamp in the middle of the scene", 64, 64, block.Get(), &inside, QORViewer::BoundedBySphere, true},
        {"an unknown way to bound it", 64, 64, block.Get(), &above, 2, true},
    };
    for (const auto& [name, width, height, scene, light, bounds, hasMapping] : cases) {
        QORTexturePixelImage map(width, height);
        unsigned char* texels = map.GetPixelsToModify();
        const std::size_t bytes = std::size_t{4} * width * height;
        // A known value in each byte reveals even a partial write. At four bytes a pixel, 64 x 64
        // makes 16384.
        std::fill_n(texels, bytes, 0x5A);
        QORMathTransformation mapping;
        viewer.ComputeShadowMap(&map, hasMapping ? &mapping : nullptr, nullptr, scene, light, bounds, 0, 0, 0, 0, 0);
        EXPECT_EQ(map.GetWidth(), width) << name;
        EXPECT_TRUE(std::all_of(map.GetPixels(), map.GetPixels() + bytes, [](unsigned char b) { return b == 0x5A; }))
            << name;
        EXPECT_EQ(mapping, QORMathTransformation()) << name;
    }
    block->Destroy();
    speck->Destroy();
}

}  // namespace
}  // namespace qor::test
