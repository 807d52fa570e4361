/*
 * Checks the colour conversions with known values and round trips, and the custom palette by
 * saving, changing and rolling it back. The conversions are plain functions with output pointers,
 * while the palette keeps state between calls and is therefore tested on fresh settings.
 */
#include <gmock/gmock.h>

#include <array>

#include "qor/panels/QORColorConversions.h"
#include "qor/scene/QORColorRepositories.h"
#include "qor/scene/QORColorSpaces.h"
#include "qor/system/QORSettingRepository.h"
#include "tests/support/Environment.h"

namespace qor::test {
namespace {

using Triple = std::array<int, 3>;
using testing::ElementsAre;

// All three integer components run from 0 to 240. Green (0, 128, 0) has hue 120/360 * 240 = 80,
// full saturation 240 and lightness 64/255 * 240, about 60.
TEST(ColorSpaces, IntegerHSLHasItsOwnScalesAndNeverAFullTurn) {
    const std::pair<Triple, Triple> rgbAndHsl[] = {
        {{255, 0, 0}, {0, 240, 120}},       {{0, 128, 0}, {80, 240, 60}},   {{191, 64, 191}, {200, 120, 120}},
        {{128, 128, 255}, {160, 240, 180}}, {{255, 255, 255}, {0, 0, 240}}, {{0, 0, 0}, {0, 0, 0}},
    };
    Triple out;
    for (const auto& [rgb, hsl] : rgbAndHsl) {
        ConvertIntRGBToIntHSL(rgb[0], rgb[1], rgb[2], &out[0], &out[1], &out[2]);
        EXPECT_EQ(out, hsl);
        ConvertIntHSLToIntRGB(hsl[0], hsl[1], hsl[2], &out[0], &out[1], &out[2]);
        EXPECT_EQ(out, rgb);
    }
    // The hue is just short of a full turn, about 239.9, and would round to 240; the result stays
    // at 239. As input, 240 is accepted and means the same as 0.
    ConvertFloatRGBToIntHSL(1, 0, 0.002f, &out[0], &out[1], &out[2]);
    EXPECT_THAT(out, ElementsAre(239, 240, 120));
    ConvertIntHSLToIntRGB(240, 240, 120, &out[0], &out[1], &out[2]);
    EXPECT_THAT(out, ElementsAre(255, 0, 0));
}

TEST(ColorSpaces, FloatRoundTripsAreExact) {
    // Since 4099 is 0x1003, a step adds 16 to green and 3 to blue, with carries, which samples
    // about four thousand colours across the range.
    for (int word = 0; word <= 0xFFFFFF; word += 4099) {
        const Triple rgb{word >> 16, word >> 8 & 255, word & 255};
        Triple back;
        float h, s, third;
        ConvertIntRGBToFloatHSL(rgb[0], rgb[1], rgb[2], &h, &s, &third);
        ConvertFloatHSLToIntRGB(h, s, third, &back[0], &back[1], &back[2]);
        ASSERT_EQ(back, rgb);
        ConvertIntRBGToFloatHSV(rgb[0], rgb[1], rgb[2], &h, &s, &third);
        QORConvertFloatHSVToIntRGB(h, s, third, &back[0], &back[1], &back[2]);
        ASSERT_EQ(back, rgb);
    }
}

TEST(ColorSpaces, APaletteRollsBackToWhatWasSaved) {
    const FreshSettings settings;
    int colors[kQORCustomColorCount][4];
    QORGetCustomColors(colors);
    colors[15][0] = 7;
    colors[15][3] = 1;
    QORSetCustomColors(colors);
    QORSaveCustomColorsRepository();
    // Rereads the settings, so the later rollback has to rely on what was really saved.
    QORSettingRepository::ReloadAll();

    colors[15][0] = 9;
    // Set but not saved, so the rollback must replace this 9 with the saved 7. The two 208s are
    // the values first read for this entry.
    QORSetCustomColors(colors);
    QORRollbackCustomColorsRepository();
    QORGetCustomColors(colors);
    EXPECT_THAT(colors[15], ElementsAre(7, 208, 208, 1));
}

}  // namespace
}  // namespace qor::test
