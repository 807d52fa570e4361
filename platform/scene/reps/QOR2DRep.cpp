/*
 * Works out the bounds of 2D reps and whether to draw them. The box is either set by the caller or
 * derived from the extent, and GetVisibleBox then selects what counts in the shown or the hidden
 * space. Subclasses change the result by overriding ComputeBox.
 */
#include "qor/scene/QOR2DRep.h"

#include "qor/maths/QOR3DBoundingSphere.h"
#include "qor/scene/QOR2DCustomRep.h"
#include "qor/scene/QORRender.h"

QOR_IMPLEMENT_CLASS(QOR2DRep, QORRep)
QOR_IMPLEMENT_CLASS(QOR2DCustomRep, QOR2DRep)

QOR2DRep::QOR2DRep(const QORModelIdentificator& identificator, QORVisuController* controller) {
    SetNewId(identificator);
    SetControllerId(controller);
}

void QOR2DRep::SetBoundingElement(const QOR2DBoundingBox& box) {
    m_box = box;
    m_boxIsSet = true;
    SetInvalid();
}

void QOR2DRep::ComputeBoundingElement(int /*showSpace*/) {
    // Both getters are called for their effect alone; their results are dropped.
    GetExtent();
    GetBoundingElement();
}

void QOR2DRep::RefitBox() const {
    // A box given through SetBoundingElement wins and is not overwritten by a refit.
    if (!m_boxIsSet)
        m_box = ComputeBox(1);
    SetBoundingElementFitted();
}

QOR2DBoundingBox QOR2DRep::GetVisibleBox(int showSpace) const {
    const bool visible = GetGraphicAttributeSet().IsVisibleIn(showSpace);
    QOR2DBoundingBox box = visible ? GetBoundingElement() : QOR2DBoundingBox();
    // In the hidden space, a rep that is itself shown may still contain hidden parts, so their box
    // is added.
    if (!showSpace && (visible || !IsHidden()))
        box += ComputeBox(0);
    return box;
}

QOR3DBoundingSphere QOR2DRep::GetVisibleSphere(int showSpace) const {
    return QOR3DBoundingSphere(GetVisibleBox(showSpace));
}

QOR2DBoundingBox QOR2DRep::ComputeBox(int showSpace) const {
    const QOR3DBoundingBox& box = GetExtent().box;
    // Drops z. A plain rep has no parts to offer the hidden space, so it gets an empty box there.
    return showSpace && !box.IsEmpty() ? QOR2DBoundingBox(box.min.x, box.max.x, box.min.y, box.max.y)
                                       : QOR2DBoundingBox();
}

QORExtent QOR2DRep::ComputeExtent() const {
    QORExtent extent = QORRep::ComputeExtent();
    // An infinite box set by the caller makes the extent unbounded too, whatever the primitives
    // span.
    if (m_boxIsSet && m_box.IsInfinite())
        extent += QORExtent::Unbounded();
    return extent;
}

int QOR2DRep::OkToDraw(QORRender& render, int* /*inside*/) {
    if (!render.IsDrawable(GetGraphicAttributeSet(), GetBoundingElement(), *this))
        return 0;
    // Set before the size test, so a rep rejected as too small has still changed the current
    // attribute.
    render.SetCurrentAttribute(GetGraphicAttributeSet());
    return !render.IsToSmall(GetBoundingElement());
}
