/*
 * Draws the drill's marker, arrows, centre disc and filter icon as primitives of one 2D rep, and
 * keeps their look in step with their state. Each arrow and the centre hold a reference to their
 * pickable shape, so that a picked primitive can be traced back to its part by identity. Enable
 * and Highlight change the state first and then call Paint, which derives the look from it.
 * AddArrows has to come before those parts can be shown or highlighted.
 */
#include "viewers/drill/DrillFigure.h"

#include <algorithm>
#include <utility>

#include "qor/scene/QOR2DArcCircleGP.h"
#include "qor/scene/QOR2DImagePixelGP.h"
#include "qor/scene/QOR2DLineGP.h"
#include "qor/scene/QOR2DMarkerGP.h"
#include "qor/scene/QOR2DPolygonGP.h"
#include "qor/scene/QORColorMap.h"
#include "qor/scene/QORPixelImage.h"

namespace qor {
namespace {

constexpr float kArrowGap = 12;
constexpr float kArrowDepth = 8;
constexpr float kArrowHalfWidth = 4;
constexpr double kCentreRadius = 6;
constexpr int kFillPriority = 4;
constexpr unsigned kOutlinePixels = 2;
constexpr unsigned kClearColour = 0x000000;

QORGraphicAttributeSet Coloured(QORColorMap::Entry colour, QORRepPickMode pickMode) {
    QORGraphicAttributeSet attributes;
    attributes.SetColor(colour);
    attributes.SetPickMode(pickMode);
    return attributes;
}

QORGraphicAttributeSet FillLook() {
    QORGraphicAttributeSet attributes = Coloured(QORColorMap::Yellow, QORRepPickable);
    attributes.IncreasePriority(kFillPriority);
    return attributes;
}

QORGraphicAttributeSet OutlineLook() {
    QORGraphicAttributeSet attributes = Coloured(QORColorMap::Green, QORRepUnpickable);
    attributes.SetFixedThickness(kOutlinePixels);
    return attributes;
}

}  // namespace

QORGraphicPrimitive* AddDrillButton(QOR2DCustomRep& rep, std::initializer_list<float> points) {
    const int count = static_cast<int>(points.size() / 2);
    auto* shape = new QOR2DPolygonGP(points.begin(), count, 1);
    rep.AddGP(new QOR2DLineGP(points.begin(), count, 1, QORLineLoop), OutlineLook());
    rep.AddGP(shape, FillLook());
    return shape;
}

DrillFigure::DrillFigure(QORMathPoint2Df pointer, QORMathPoint2Df centre, float size) : m_centre(centre), m_size(size) {
    const float point[] = {pointer.x, pointer.y};
    m_rep->AddGP(new QOR2DMarkerGP(point, 1, QORSymbolPlus), Coloured(QORColorMap::Yellow, QORRepUnpickable));
}

void DrillFigure::AddArrows(bool leftAndRight) {
    // Made but not yet added to the rep; the first Paint does that.
    m_parts[Centre].shape = QORMake<QOR2DArcCircleGP>(m_centre, kCentreRadius, 0, QOR2PI, 1);
    AddArrow(Up, {0, 1});
    AddArrow(Down, {0, -1});
    if (leftAndRight) {
        AddArrow(Left, {-1, 0});
        AddArrow(Right, {1, 0});
    }
}

void DrillFigure::AddArrow(Part arrow, QORMathVector2Df direction) {
    // For size 20 and Up, the base lies 20 + 12 = 32 above the centre and the tip at 40, with
    // corners 4 to each side.
    const QORMathPoint2Df base = m_centre + direction * (m_size + kArrowGap);
    const QORMathVector2Df across = QORMathVector2Df(-direction.y, direction.x) * kArrowHalfWidth;
    const QORMathPoint2Df tip = base + direction * kArrowDepth, left = base + across, right = base - across;
    m_parts[arrow].shape = QORRef(AddDrillButton(*m_rep, {tip.x, tip.y, left.x, left.y, right.x, right.y}));
}

void DrillFigure::ShowCentre() {
    if (!Get(Centre))
        return;
    m_rep->AddGP(new QOR2DArcCircleGP(m_centre, kCentreRadius), OutlineLook());
    Paint(m_parts[Centre]);
}

void DrillFigure::AddFilterIcon(float distance) {
    const auto image = QORAdopt(QORPixelImage::CreateFromFile(QORGetImagePathName("QORDrillFiltered.bmp").c_str()));
    if (!image)
        return;
    image->ChangeFormat(QORPixelFormat::Rgba);
    // Needs the alpha channel that the change to Rgba has brought, so the order matters.
    image->SetTransparency(kClearColour);
    auto* icon = new QOR2DImagePixelGP({m_centre.x + distance, m_centre.y + distance}, image.Get());
    icon->SetAlphaMode(1);
    m_rep->AddGP(icon, FillLook());
}

void DrillFigure::Enable(Part arrow, bool enabled) {
    Piece& piece = m_parts[arrow];
    if (std::exchange(piece.enabled, enabled) == enabled)
        return;
    // Paint tests the highlight before anything else, so a disabled arrow left highlighted would
    // stay red and pickable.
    if (m_highlighted == &piece)
        m_highlighted = nullptr;
    Paint(piece);
}

bool DrillFigure::Highlight(const QORGraphicPrimitive* primitive) {
    const auto found = std::ranges::find(m_parts, primitive, [](const Piece& piece) { return piece.shape.Get(); });
    // Parts that the figure lacks have a null shape, which a null primitive would match, hence the
    // test for it.
    const Piece* chosen = primitive && found != m_parts.end() && found->enabled ? &*found : nullptr;
    const Piece* former = std::exchange(m_highlighted, chosen);
    if (former == chosen)
        return false;
    // The member has changed by now, so the former piece falls back to its plain look.
    for (const Piece* piece : {former, chosen}) {
        if (piece)
            Paint(*piece);
    }
    return true;
}

void DrillFigure::Paint(const Piece& piece) {
    if (!piece.shape)
        return;
    const QORGraphicAttributeSet look = &piece == m_highlighted ? Coloured(QORColorMap::Red, QORRepPickable)
                                        : piece.enabled         ? FillLook()
                                                                : OutlineLook();
    // A shape that is already in the rep is modified at its index and not added twice; the centre
    // disc is absent until its first painting.
    for (int index = 0; index < m_rep->GetGPSize(); ++index) {
        if (piece.shape == m_rep->GetGP(index))
            return m_rep->Modify(piece.shape.Get(), look, index);
    }
    // The copied reference is detached for the rep, so m_parts keeps its own.
    m_rep->AddGP(QORRef(piece.shape).Detach(), look);
}

}  // namespace qor
