/*
 * Checks flat shapes, lines, symbols, texts and images by counting and reading pixels of rendered
 * pictures. The tests add shapes to one sheet, which lies over the model until the last test moves
 * it into the 3D view. Sheet coordinates are pixels with y upwards at the start, while picture
 * rows count downwards, so sheet row 10 is picture row 89.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "qor/scene/QOR2DAnnotationTextGP.h"
#include "qor/scene/QOR2DCustomRep.h"
#include "qor/scene/QOR2DImagePixelGP.h"
#include "qor/scene/QOR2DLineGP.h"
#include "qor/scene/QOR2DMarkerGP.h"
#include "qor/scene/QOR2DQuadStripGP.h"
#include "qor/scene/QOR2DRectangleGP.h"
#include "qor/scene/QORFont.h"
#include "qor/scene/QORSurfacicRep.h"
#include "qor/system/QORString.h"
#include "tests/support/Stage.h"

namespace qor::test {
namespace {

class FlatDrawing : public testing::Test, public Stage {
protected:
    // The stage is a base class and thus complete before this member is initialised, so the sheet
    // can be added here.
    QOR2DCustomRep* sheet = Add(new QOR2DCustomRep);
};

TEST_F(FlatDrawing, LaterShapesCoverEarlierOnesAndTheModel) {
    Add(NewBox(kBlue, 100));
    sheet->AddGP(new QOR2DRectangleGP({10, 10}, {50, 30}, QOR2DRectangleGP::Filled), Coloured(kRed));
    // The two points are opposite corners in any order. This shape covers a 10 by 10 corner of the
    // red one, which the count of red pixels below leaves out.
    sheet->AddGP(new QOR2DRectangleGP({60, 20}, {40, 10}, QOR2DRectangleGP::Filled), Coloured(kGreen));
    sheet->AddGP(new QOR2DRectangleGP({0, 0}, {200, 100}, QOR2DRectangleGP::Invisible), Coloured(kWhite));
    sheet->AddGP(new QOR2DRectangleGP({100, 50}, {110, 60}, QOR2DRectangleGP::Outline), Coloured(kWhite));
    sheet->AddGP(new QOR2DRectangleGP({150, 0}, {200, 100}, QOR2DRectangleGP::Shade), Coloured(kRed));

    const Picture picture = Draw();
    EXPECT_EQ(picture.At(10, 89), kRed);
    EXPECT_EQ(picture.Count(kRed), 40 * 20 - 10 * 10);
    EXPECT_EQ(picture.Count(kGreen), 20 * 10);
    // The outline alone is white: a ring around 11 by 11 pixels has 40. The invisible rectangle,
    // which would cover the whole sheet, adds none.
    EXPECT_EQ(picture.Count(kWhite), 40);
    // A shade lets the blue box through, so both colours are present.
    EXPECT_TRUE(picture.At(170, 50).r > 30 && picture.At(170, 50).b > 30);
}

TEST_F(FlatDrawing, AQuadStripBlendsTheColoursOfItsPoints) {
    const float points[] = {0, 0, 0, 100, 200, 0, 200, 100};
    const float colours[] = {1, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 1};
    sheet->AddGP(new QOR2DQuadStripGP(points, 4, colours), {});
    // The left points are red and the right ones blue. A quarter of the way across, red is 0.75 *
    // 255 = 191 and blue 0.25 * 255 = 64. The two rows probe different heights of the strip.
    EXPECT_NEAR(Draw().At(50, 20).r, 191, 2);
    EXPECT_NEAR(Draw().At(50, 80).b, 64, 2);
}

TEST_F(FlatDrawing, EveryLineTypeButTheFirstIsBroken) {
    const float ends[] = {0, 10, 191, 10};
    sheet->AddGP(new QOR2DLineGP(ends, 2), Coloured(kWhite));
    for (unsigned type = 1; type < 64; ++type) {
        // The attributes are changed after the line was added, and the next drawing must follow
        // them.
        sheet->GetAttribut(0)->SetLineType(type);
        const int drawn = Draw().Count(kWhite);
        // From 0 to 191 with both ends makes 192 pixels for the solid line. The other types must
        // leave clear gaps without vanishing.
        EXPECT_TRUE(type == 1 ? drawn == 192 : drawn > 48 && drawn < 180) << type << ": " << drawn;
    }
}

TEST_F(FlatDrawing, SymbolsDifferAndKeepTheirSizeOnScreen) {
    const float centre[] = {100, 50};
    auto* marker = new QOR2DMarkerGP(centre, 1);
    sheet->AddGP(marker, Coloured(kWhite));
    std::set<std::vector<unsigned char>> seen;
    for (int symbol = QORSymbolCross; symbol <= QORSymbolCircle; ++symbol) {
        marker->SetSymbol(symbol);
        const Picture picture = Draw();
        const unsigned char* bytes = picture.GetImage().GetPixels();
        // The pixel bytes act as the key, so the insertion fails if a symbol looks like an earlier
        // one.
        EXPECT_TRUE(seen.emplace(bytes, bytes + 4 * kWidth * kHeight).second) << symbol;
        // The zoom is not put back and keeps doubling from symbol to symbol. The marker sits at
        // the centre of the sheet, so it should neither move nor grow.
        overlay.SetZoom(2 * overlay.GetZoom());
        EXPECT_EQ(Draw().CountDifferences(picture), 0) << symbol;
    }
}

TEST_F(FlatDrawing, ATextFillsTheRoomThatIsMeasuredForIt) {
    // Accents on a capital and a letter that reaches below the line test the full height of the
    // measured room.
    const char* text = "Ø 42 gÉ";
    sheet->AddGP(new QOR2DAnnotationTextGP({180, 90}, text, QORAnchorTopRight, 30), Coloured(kWhite));
    const QORTextExtent room = QORMeasureText(text, 30);
    const Picture picture = Draw();
    // Grows to the smallest box around the pixels that differ from the background.
    QOR2DBoundingBox ink;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            if (picture.At(x, y) != kBackground)
                ink += QORMathPoint2Df(float(x), float(y));
    EXPECT_NEAR(ink.GetMin().x, 180 - room.width, 4);
    EXPECT_NEAR(ink.GetMax().x, 180, 4);
    // The anchor is the top right corner at height 90, which is 10 rows below the top of the
    // picture.
    EXPECT_NEAR(ink.GetMin().y, 10, 4);
    EXPECT_NEAR(ink.GetMax().y, 10 + room.height, 4);
}

TEST_F(FlatDrawing, ImagesStandUprightScaleOnlyWhenZoomableAndShowTheirChanges) {
    const auto image = QORMake<QORPixelImage>(2, 2, QORPixelFormat::Rgba);
    image->SetPixel(0, 0, kRed);
    // The zero alpha has no effect at first, so the pixel appears green until the alpha mode is
    // switched on.
    image->SetPixel(1, 1, {0, 255, 0, 0});
    // Pixels that were never set are black, and naming black as transparent lets the background
    // through there.
    image->SetTransparency(kBlack.ToRgb());
    auto* fixed = new QOR2DImagePixelGP({100, 50}, image.Get());
    sheet->AddGP(fixed, {});
    Picture picture = Draw();
    // The lower left corner is at 100,50, so the two image rows are picture rows 48 and 49, with
    // the first one on top.
    EXPECT_EQ(picture.At(100, 48), kRed);
    EXPECT_EQ(picture.At(101, 49), kGreen);
    EXPECT_EQ(picture.At(100, 49), kBackground);

    fixed->SetAlphaMode(1);
    // The image is already in use by a shape; the next drawing must show the new colour.
    image->SetPixel(0, 0, kBlue);
    sheet->AddGP(new QOR2DImagePixelGP({90, 50}, image.Get(), 1, 0, 0, 1), {});
    overlay.SetZoom(3 * overlay.GetZoom());
    picture = Draw();
    // At three times the zoom the fixed image still gives one blue pixel, and the zoomable one
    // gives 3 by 3.
    EXPECT_EQ(picture.Count(kBlue), 1 + 3 * 3);
    EXPECT_EQ(picture.Count(kGreen), 0);
}

TEST_F(FlatDrawing, AFlatRepInA3DViewpointLiesInItsPlane) {
    // Taken out of the overlay first, so that the sheet is drawn just once, in the 3D view.
    overlay.RemoveRep(sheet);
    camera.AddRep(sheet);
    sheet->AddGP(new QOR2DRectangleGP({0, 0}, {4, 2}, QOR2DRectangleGP::Filled), Coloured(kGreen));
    Add(NewBox(kRed, 2));
    // In the model, one unit is ten pixels, so the rectangle is 40 by 20. The box reaches in front
    // of its plane and hides the 10 by 10 corner where they overlap.
    EXPECT_EQ(Draw().Count(kGreen), 40 * 20 - 10 * 10);
}

}  // namespace
}  // namespace qor::test
