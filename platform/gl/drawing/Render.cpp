/*
 * Sorts the reps of one bag into what the view shows and what it does not, and settles the colour
 * and pen of what is left. `Gather` turns the extent filter on unless the whole bag lies in view,
 * then has the viewpoint draw its reps into this object. `PushReference` and `PopReference` turn
 * the filter off and on again round a rep that is wholly in view. `GetPaint` and `GetPen` make a
 * colour, a width and a dash pattern out of the current attributes.
 */
#include "platform/gl/drawing/Render.h"

#include <algorithm>
#include <cmath>

#include "qor/maths/QOR3DBoundingSphere.h"
#include "qor/scene/QORVizBasePathElementRep.h"

namespace qor::gl {
namespace {

constexpr int kWidestLine = 64;

/// Whether the eye, and the near plane with it, stay clear of the box.
bool LooksFromOutside(const QORProjection& projection, const QOR3DBoundingBox& box) {
    const QORMathPointf eye(projection.eye);
    // A parallel view has no eye point that could be inside the box, so there only a fixed near
    // plane counts.
    return !projection.nearIsFixed && !(projection.perspective && box.Contains({eye, eye}));
}

}  // namespace

// The matrices are copies taken here, while `MakeInstance` also asks the view's projection
// directly; a projection changed later would place and turn instances by different views.
Render::Render(Context& context, View& view, DrawList& list, Sketch& sketch, Goal goal)
    : QORDrawRender(view.support),
      m_context(context),
      m_view(view),
      m_list(list),
      m_sketch(sketch),
      m_goal(goal),
      m_frustum(view),
      m_viewMatrix(view.projection.ViewMatrix()),
      m_clipMatrix(view.projection.ClipMatrix()) {}

void Render::Gather(QORViewpoint::Bag bag) {
    const QORViewpoint& viewpoint = m_view.viewpoint;
    const QORExtent& extent =
        (bag == QORViewpoint::Furtive ? viewpoint.GetFurtiveBag() : viewpoint.GetBag())->GetExtent();
    m_bag = bag;
    // Has to be settled before `DrawReps`, since `GatherShadedFaces` relies on it to leave out
    // back faces.
    m_seesOnlyOutsides = m_view.cuttingPlanes.empty() && LooksFromOutside(m_view.projection, extent.box);
    SetExtentFilter(m_frustum.Classify(extent, {}) == Frustum::Overlap::Whole ? nullptr : this);
    viewpoint.DrawReps(bag, *this);
}

bool Render::Accepts(const QORExtent& extent) {
    return m_frustum.Classify(extent, GetWorldMatrix()) != Frustum::Overlap::None;
}

void Render::PushReference(QORRep& rep) {
    QORDrawRender::PushReference(rep);
    // The answer holds for one rep only, so going down and coming back up both discard it.
    m_repIsClosed.reset();
    if (GetExtentFilter() && rep.GetMembers() &&
        m_frustum.Classify(rep.GetExtent(), GetWorldMatrix()) == Frustum::Overlap::Whole) {
        m_whollyInViewAt = GetLevels().size();
        SetExtentFilter(nullptr);
    }
}

void Render::PopReference() {
    // Compared before the base class pops the level, because the noted depth counts the rep
    // itself.
    if (GetLevels().size() == m_whollyInViewAt) {
        m_whollyInViewAt = 0;
        SetExtentFilter(this);
    }
    QORDrawRender::PopReference();
    m_repIsClosed.reset();
}

int Render::IsToSmall(const QOR3DBoundingSphere& sphere) {
    const float precision = m_view.state.cullingPrecision;
    if (precision <= 0 || !m_view.showsModel || sphere.GetRadius() == 0 || sphere.GetRadiusMM() > 0)
        return 0;
    // With a precision of 4 and 0.5 units to a pixel the limit is 2 units: a radius of 0.9 is too
    // small, a radius of 1 is not.
    return 2 * sphere.GetRadius() < precision * PixelSizeAt(sphere, m_view.projection);
}

float Render::Get3DModelSag(const QOR3DBoundingSphere& sphere) {
    return sphere.IsProper() ? float(m_view.state.lodPrecision * PixelSizeAt(sphere, m_view.projection)) : 0;
}

void Render::DrawLightSource(QOR3DLightSourceRep& light) {
    if (m_view.lights.size() < View::kMaxLights)
        m_view.lights.emplace_back(light, GetWorldMatrix(), m_view.projection);
}

bool Render::IsInColouredPathRep() const {
    return std::ranges::any_of(GetLevels(), [](const Level& level) {
        return (level.rep->GetInheritanceMode() & QORInheritance::Color) &&
               (QORKindCast<QORVizBasePathElementRep>(level.rep) || QORKindCast<QORVizBasePathElement2DRep>(level.rep));
    });
}

Render::Paint Render::GetPaint() const {
    const QORColorMap& map = m_view.state.colorMap;
    Paint paint{GetLook(), {}};
    const QORGraphicAttributeSet& look = paint.attributes;
    // Leaves before any colour is looked up; as a signal, the paint also keeps materials and
    // vertex colours out.
    if (m_view.state.logicalOperation == QORSupport::Clear) {
        paint.isSignal = true;
        return paint;
    }

    const bool isTrueColour = look.GetColor() == QORGraphicAttributeSet::kTrueColor;
    paint.colour = isTrueColour ? QORRgba::FromWord(look.GetColorRGBA()) : map.GetColor(int(look.GetColor()));
    const bool isLit = look.GetHighlightMode() || look.GetLowlightMode();
    // A path rep that imposes a colour, as a preselection does, shows in it even when it is also highlighted.
    if ((isLit || m_bag != QORViewpoint::Ordinary) && IsInColouredPathRep()) {
        paint.isSignal = true;
    } else if (isLit) {
        paint.colour = map.GetColor(look.GetHighlightMode() ? QORColorMap::Highlight : QORColorMap::Lowlight);
        paint.isSignal = true;
    }
    // Comes last, so that signal colours take the alpha of the attributes too.
    paint.colour.a = look.GetTransparentMode() ? std::uint8_t(look.GetAlpha()) : 255;
    return paint;
}

Pen Render::GetPen(const Paint& paint) const {
    const QORGraphicAttributeSet& look = paint.attributes;
    const int thickness = int(look.GetThickness());
    const int width = look.IsThicknessFixed() ? thickness : m_view.support.GetPixelThickness(thickness);
    const QORLinetypeTable& types = m_view.state.lineTypes;
    // A fixed thickness of 100 ends as 64 and one of 0 as 1, so the width fits the byte that
    // `GatherLines` stores it in. A line type beyond the table gets the default one.
    return {paint.colour, std::clamp(width, 1, kWidestLine),
            look.GetLineType() < types.size() ? types[look.GetLineType()] : QORLineType()};
}

}  // namespace qor::gl
