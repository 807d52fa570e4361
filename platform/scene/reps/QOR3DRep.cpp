#include "qor/scene/QOR3DRep.h"

#include "platform/scene/reps/SphereCollector.h"
#include "qor/scene/QOR3DCustomRep.h"
#include "qor/scene/QORGraphicPrimitive.h"
#include "qor/scene/QORRender.h"
#include "qor/scene/QORVizUV3DRep.h"

QOR_IMPLEMENT_CLASS(QOR3DRep, QORRep)
QOR_IMPLEMENT_CLASS(QOR3DCustomRep, QOR3DRep)
QOR_IMPLEMENT_CLASS(QORVizUV3DRep, QOR3DRep)

namespace {

/// Errs on the large side, as an extent must.
constexpr float kMostPixelsPerMM = 12;

}  // namespace

QOR3DRep::QOR3DRep(const QORModelIdentificator& identificator, QORVisuController* controller) {
    SetNewId(identificator);
    SetControllerId(controller);
}

void QOR3DRep::SetBoundingElement(const QOR3DBoundingSphere& sphere) {
    if (m_sphereIsSet && sphere == m_sphere)
        return;
    m_sphere = sphere;
    m_sphereIsSet = true;
    SetInvalid();
}

void QOR3DRep::ComputeBoundingElement(int /*showSpace*/) {
    GetExtent();
    GetBoundingElement();
}

void QOR3DRep::RefitSphere() const {
    if (!m_sphereIsSet)
        m_sphere = ComputeSphere(1);
    SetBoundingElementFitted();
}

QOR3DBoundingSphere QOR3DRep::GetVisibleSphere(int showSpace) const {
    const bool visible = GetGraphicAttributeSet().IsVisibleIn(showSpace);
    if (showSpace)
        return visible ? GetBoundingElement() : QOR3DBoundingSphere();
    if (!visible && IsHidden())
        return {};

    QOR3DBoundingSphere sphere = ComputeSphere(0);
    if (visible)
        sphere += GetBoundingElement();
    return sphere;
}

QOR3DBoundingSphere QOR3DRep::ComputeSphere(int showSpace) const {
    if (!showSpace)
        return {};
    qor::SphereCollector spheres;
    for (int index = 0; const QORGraphicPrimitive* const element = GetGeomElement(index); ++index)
        spheres.Add(element->GetBoundingSphere());
    return spheres.GetSphere();
}

QORExtent QOR3DRep::ComputeExtent() const {
    if (m_sphereIsSet && m_sphere.IsProper() && !GetGeomElement(0))
        return {QOR3DBoundingBox(m_sphere), m_sphere.GetRadiusMM() * kMostPixelsPerMM};
    QORExtent extent = QORRep::ComputeExtent();
    if (m_sphereIsSet && m_sphere.IsInfinite())
        extent += QORExtent::Unbounded();
    return extent;
}

QOR3DBoundingSphere QOR3DRep::GetSphereForRender(const QORRender& render) const {
    // Refitting a bag's sphere visits all its children, which is what a filtering render sets out to avoid.
    if (!IsInvalid() || m_sphereIsSet || !render.GetExtentFilter())
        return GetBoundingElement();
    QOR3DBoundingSphere sphere(GetExtent().box);
    if (GetExtent().IsUnbounded())
        sphere.SetInfinite();
    return sphere;
}

int QOR3DRep::OkToDraw(QORRender& render, int* /*inside*/) {
    const QOR3DBoundingSphere sphere = GetSphereForRender(render);
    if (!render.IsDrawable(GetGraphicAttributeSet(), sphere, *this, GetGraphicMaterial()))
        return 0;
    render.SetCurrentAttribute(GetGraphicAttributeSet());
    return !render.IsToSmall(sphere);
}
