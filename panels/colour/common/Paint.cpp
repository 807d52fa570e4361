/*
 * Gives the colour dialogs their shared conversions and drawing helpers. Conversions go between
 * QORRgba and text or system colours. Drawing helpers put unpickable reps in a viewer and return
 * the owner that keeps them, while IndicatedPoint turns a drag notification into model
 * coordinates.
 */
#include "panels/colour/common/Paint.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "qor/dialogs/QORDlgDisplay.h"
#include "qor/input/QORIndication.h"
#include "qor/scene/QOR2DLineGP.h"
#include "qor/scene/QOR2DQuadStripGP.h"
#include "qor/viewers/QORViewer.h"

namespace qor {

std::string ToHex(QORRgba bytes) {
    return QORFormat("%06X", bytes.ToRgb());
}

QORRgba FromHex(std::string_view digits) {
    const auto pairAt = [digits](std::size_t position) {
        // Limiting the position keeps substr from throwing on short text. "FF8" gives 255, 8 and
        // 0: the lone digit counts by itself and the empty last pair leaves the value at 0.
        const std::string_view pair = digits.substr(std::min(position, digits.size()), 2);
        std::uint8_t value = 0;
        std::from_chars(pair.data(), pair.data() + pair.size(), value, 16);
        return value;
    };
    return {pairAt(0), pairAt(2), pairAt(4)};
}

std::string Describe(QORRgba bytes) {
    return QORFormat("RGB = (%d, %d, %d)", bytes.r, bytes.g, bytes.b);
}

QORRgba SystemColor(int index) {
    const std::uint32_t word = GetSysColor(index);
    // GetSysColor keeps red in the lowest byte: 0x00C8D0D4 becomes (212, 208, 200). Each cast
    // drops the higher bytes.
    return {std::uint8_t(word), std::uint8_t(word >> 8), std::uint8_t(word >> 16)};
}

QORGraphicAttributeSet TrueColor(QORRgba color) {
    QORGraphicAttributeSet attributes;
    attributes.SetColor(QORGraphicAttributeSet::kTrueColor);
    attributes.SetColorRGBA(color.r, color.g, color.b, color.a);
    return attributes;
}

// Each point adds two coordinates and three colour parts, so the two lists must grow together.
// Points go in pairs, one on each side of the strip.
void Gradient::Add(float x, float y, const Color& rgb) {
    m_points.insert(m_points.end(), {x, y});
    m_colors.insert(m_colors.end(), rgb.begin(), rgb.end());
}

void Gradient::AddTo(QOR2DCustomRep& rep) const {
    rep.AddGP(new QOR2DQuadStripGP(m_points.data(), int(m_points.size() / 2), m_colors.data()), {});
}

void AddAngle(QOR2DCustomRep& rep, QORMathPoint2Df from, QORMathPoint2Df corner, QORMathPoint2Df to, QORRgba color) {
    // The corner appears twice because a line primitive takes its points two by two.
    const float points[] = {from.x, from.y, corner.x, corner.y, corner.x, corner.y, to.x, to.y};
    rep.AddGP(new QOR2DLineGP(points, 4), TrueColor(color));
}

QOROwnedRep<QOR2DCustomRep> AddUnpickableRep(QORViewer& viewer) {
    QOROwnedRep<QOR2DCustomRep> rep(new QOR2DCustomRep);
    rep->SetPickMode(QORRepUnpickable);
    viewer.AddRep(rep.get());
    return rep;
}

QOROwnedRep<QOR2DCustomRep> AddSunkenBorder(QORViewer& viewer, float x0, float x1, float y0, float y1) {
    // The last pixel inside the rectangle is one below its limit: a width of 100 ends at 99. With
    // y pointing up, the dark angles run along the left and top and the light ones along the
    // bottom and right, which makes the area look sunken.
    const float right = x1 - 1, top = y1 - 1;
    auto border = AddUnpickableRep(viewer);
    AddAngle(*border, {x0, y0}, {x0, top}, {right, top}, {172, 168, 153});
    AddAngle(*border, {x0 + 1, y0 + 1}, {x0 + 1, top - 1}, {right - 1, top - 1}, {113, 111, 100});
    AddAngle(*border, {x0 + 1, y0}, {right, y0}, {right, top + 1}, {255, 255, 255});
    AddAngle(*border, {x0 + 2, y0 + 1}, {right - 1, y0 + 1}, {right - 1, top}, {241, 239, 226});
    viewer.Draw();
    return border;
}

std::optional<QORMathPoint2Df> IndicatedPoint(QORCommand* indicator, QORNotification* notification) {
    void* answer = indicator->SendCommandSpecificObject(QOR2DIndication::ClassName(), notification);
    // Adopting the answer releases it on return, so the coordinates are copied out. Without an
    // answer there is no point, and the caller decides what to keep.
    const auto indication = QORAdopt(static_cast<QOR2DIndication*>(answer));
    if (!indication)
        return std::nullopt;
    return QORMathPoint2Df(float(indication->GetPoint().GetX()), float(indication->GetPoint().GetY()));
}

}  // namespace qor
