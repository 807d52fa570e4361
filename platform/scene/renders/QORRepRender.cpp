/*
 * Follows the state that reps inherit while a tree is drawn, in one stack of levels and one of
 * matrices. PushReference copies the top level and lays the rep's own settings over it; IsDrawable
 * and MayEnter then judge primitives and reps against that top level. BeginDraw cuts both stacks
 * back to their root entries.
 */
#include "qor/scene/QORRepRender.h"

#include <algorithm>

#include "qor/maths/QOR3DBoundingSphere.h"
#include "qor/maths/QOR3x3Matrix.h"
#include "qor/scene/QORDrawRender.h"
#include "qor/scene/QORRep.h"
#include "qor/scene/QORSupport.h"
#include "qor/scene/QORViewpoint.h"
#include "qor/scene/QORVisLayerFilter.h"

QOR_IMPLEMENT_CLASS(QORRepRender, QORRender)
QOR_IMPLEMENT_CLASS(QORDrawRender, QORRepRender)

namespace {

// Only a reservation: deeper trees still work, at the price of a reallocation.
constexpr std::size_t kUsualDepth = 12;

}  // namespace

QORRepRender::QORRepRender(const QORSupport& support) : QORRender(support) {
    m_levels.reserve(kUsualDepth);
    // The root level and root matrix made here let later code call back() without checking for an
    // empty stack.
    m_levels.emplace_back().viewMode = support.GetViewMode();
    m_matrices.reserve(kUsualDepth);
    m_matrices.emplace_back();
}

void QORRepRender::BeginDraw(QORViewpoint& viewpoint) {
    QORRender::BeginDraw(viewpoint);
    m_showSpace = viewpoint.IsShowSpace();
    // Shrinking to one entry drops whatever an earlier drawing left behind but keeps the root,
    // including changes SetViewMode made to it.
    m_levels.resize(1);
    m_matrices.resize(1);
}

void QORRepRender::PushReference(QORRep& rep) {
    // Starting from a copy of the parent level means that whatever the rep does not set is
    // inherited. The reference is good only until the next push, which may move the levels.
    Level& level = m_levels.emplace_back(m_levels.back());
    level.rep = &rep;
    level.attributes = rep.GetGraphicAttributeSet().Under(level.attributes);
    level.viewMode = rep.ApplyViewMode(level.viewMode);
    if (const QORVisLayerFilter* const filter = rep.GetVisLayerFilter())
        level.layerFilter = filter;
    // Once a rep imposes its material, the copied flag makes its descendants' own materials be
    // ignored.
    if (rep.GetGraphicMaterial() && !level.materialIsImposed) {
        level.material = rep.GetGraphicMaterial();
        level.materialIsImposed = rep.GetMaterialInheritance();
    }
}

QORRender* QORRepRender::PushMatrix(const QOR4x4Matrix& matrix) {
    m_matrices.push_back(matrix * m_matrices.back());
    return this;
}

QORRender* QORRepRender::PushMatrix(const QOR3x3Matrix& matrix) {
    return PushMatrix(matrix.To4x4());
}

int QORRepRender::IsDrawable(const QORGraphicAttributeSet& attributes) {
    // Visibility and pickability are tested on the attributes combined with the inherited ones. A
    // refused primitive leaves the current attribute unchanged.
    const QORGraphicAttributeSet look = attributes.Under(m_levels.back().attributes);
    if (!look.IsVisibleIn(m_showSpace) || (m_skipsUnpickable && !look.IsPickable()))
        return 0;
    SetCurrentAttribute(attributes);
    return 1;
}

int QORRepRender::IsDrawable(const QORGraphicAttributeSet& attributes, const QOR3DBoundingSphere&, const QORRep& rep,
                             const QORGraphicMaterial*) {
    return MayEnter(attributes, rep);
}

int QORRepRender::IsDrawable(const QORGraphicAttributeSet& attributes, const QOR2DBoundingBox&, const QORRep& rep) {
    return MayEnter(attributes, rep);
}

// Decides on a rep rather than a primitive, and makes no attribute current; QOR2DRep::OkToDraw
// does that itself after a yes.
bool QORRepRender::MayEnter(const QORGraphicAttributeSet& attributes, const QORRep& rep) const {
    const Level& level = m_levels.back();
    const QORGraphicAttributeSet look = attributes.Under(level.attributes);
    if (m_skipsUnpickable && !look.IsPickable())
        return false;
    if (level.layerFilter && !level.layerFilter->IsVisible(rep.GetLayerNumber()))
        return false;
    // The other space shows the hidden parts of a shown rep.
    return look.IsVisibleIn(m_showSpace) || (!look.IsHidden() && rep.HasParts());
}

void QORRepRender::SetViewMode(int mask, int on) {
    // Affects the top level and those pushed from it later, not the levels below.
    int& mode = m_levels.back().viewMode;
    mode = on ? mode | mask : mode & ~mask;
}

// Gives the size of a pixel in the sphere's own units, at its point nearest the eye. With scale 2,
// radius 3 and center depth 10, the depth used is 4; if a pixel covers 0.01 there, the result is
// 0.005. An eye inside the sphere uses depth 0, and a zero scale returns 0 instead of dividing.
double QORRepRender::PixelSizeAt(const QOR3DBoundingSphere& sphere, const QORProjection& projection) const {
    const double scale = GetWorldMatrix().GetMaxScale();
    const double depth = -projection.ToEye(GetWorldMatrix() * sphere.GetCenter()).z;
    return scale > 0 ? projection.UnitsPerPixel(std::max(depth - scale * sphere.GetRadius(), 0.0)) / scale : 0;
}
