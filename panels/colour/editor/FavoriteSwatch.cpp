/*
 * Builds the two layers of a favourite colour's picture: the bevelled square with its name, and
 * the frame with the full name that goes over it on selection. Both use the same coordinates, with
 * y growing upwards, so the square ends at y -50 and the name hangs below it. Each builder puts a
 * picture and a text into one bag and sizes the text by a rough width per letter.
 */
#include "panels/colour/editor/FavoriteSwatch.h"

#include <algorithm>

#include "panels/colour/editor/QORVisColorManager.h"
#include "qor/scene/QOR2DAnnotationTextGP.h"
#include "qor/scene/QOR2DBagRep.h"
#include "qor/scene/QOR2DRectangleGP.h"
#include "qor/scene/QORFont.h"

namespace qor {
namespace {

constexpr float kNameX = 25;
constexpr float kNameTop = -53;
constexpr float kNameHeight = 15;
constexpr float kWidestName = 76;
constexpr int kShortenedLength = 9;
constexpr QORRgba kSelectionColor{10, 36, 106};

/// Two sides of the square, in its colour with more or less saturation and value.
struct Bevel {
    QORMathPoint2Df from, corner, to;
    float saturation, value;
};

constexpr Bevel kBevels[] = {
    {{0, -50}, {0, -1}, {49, -1}, 0.3f, 1.8f},
    {{1, -49}, {1, -2}, {48, -2}, 1, 1.5f},
    {{1, -50}, {49, -50}, {49, 0}, 1, 0.2f},
    {{2, -49}, {48, -49}, {48, -1}, 1, 0.6f},
};

// Counts 6 units per letter, 15 / 2.5, whatever the letters: 12 letters give 72 and stay within
// kWidestName, 13 give 78 and are cut to nine and three dots, which is 72 again.
float EstimateWidth(const QORUnicodeString& name) {
    return float(name.GetLengthInChar()) * kNameHeight / 2.5f;
}

QOR2DCustomRep* BuildName(const QORUnicodeString& shown, float x, float width,
                          const QORGraphicAttributeSet& attributes) {
    auto* text = new QOR2DAnnotationTextGP({x, kNameTop}, shown, QORAnchorTopCenter, kNameHeight);
    auto* rep = new QOR2DCustomRep(text, attributes);
    rep->SetBoundingElement({x - width / 2, x + width / 2, kNameTop - kNameHeight, kNameTop});
    return rep;
}

QOR2DBagRep* BagOf(QOR2DRep* picture, QOR2DRep* name) {
    auto* bag = new QOR2DBagRep;
    bag->AddChild(picture);
    bag->AddChild(name);
    return bag;
}

}  // namespace

QOR2DBagRep* BuildFavoriteColorRep(const FavoriteColor& favorite) {
    auto* square = new QOR2DCustomRep(new QOR2DRectangleGP({0, -50}, {49, -1}, QOR2DRectangleGP::Filled),
                                      TrueColor(ToBytes(ColorOf(favorite))));
    // Every pass starts from the plain colour, so the factors do not pile up. With a value of 0.5,
    // the outer light edge gets 0.9 and the outer dark edge 0.1. kHue makes ToRGB convert the
    // altered HSV half, as the RGB half still holds the unshaded colour.
    for (const Bevel& bevel : kBevels) {
        Components shade = Components::FromRGB(ColorOf(favorite));
        shade[kSaturation] *= bevel.saturation;
        shade[kValue] *= bevel.value;
        AddAngle(*square, bevel.from, bevel.corner, bevel.to, ToBytes(shade.ToRGB(kHue)));
    }

    const QORUnicodeString& name = favorite.name;
    const float width = EstimateWidth(name);
    return BagOf(
        square, BuildName(width > kWidestName ? name.SubString(0, kShortenedLength) + "..." : name, kNameX, width, {}));
}

QOR2DBagRep* BuildHighlightRep(const QORUnicodeString& name, float left, float right) {
    auto* bands = new QOR2DCustomRep;
    const auto addBand = [bands](float x0, float x1, float y0, float y1) {
        bands->AddGP(new QOR2DRectangleGP({x0, y0}, {x1, y1}, QOR2DRectangleGP::Filled), TrueColor(kSelectionColor));
    };
    // White letters could not be read beyond the band.
    const float width = std::max(EstimateWidth(name), QORMeasureText(name.Str(), kNameHeight).width);
    // The left limit is applied last and wins when the name is too wide for both. With a width of
    // 100 and limits of -10 and 200, the centre moves from 25 to 40 and the band spans -10 to 90.
    const float x = std::max(std::min(kNameX, right - width / 2), left + width / 2);
    addBand(-1, 51, -2, 1);
    addBand(-1, 51, -51, -48);
    addBand(-1, 2, -51, 1);
    addBand(48, 51, -51, 1);
    addBand(x - width / 2, x + width / 2, -69, -54);
    return BagOf(bands, BuildName(name, x, width, TrueColor({255, 255, 255})));
}

}  // namespace qor
