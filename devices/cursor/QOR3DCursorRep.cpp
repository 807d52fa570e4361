/*
 * A cursor that points along the tracker's negative z axis, with a cone at the hand and a ray
 * ahead of it. The constructor makes both shapes, AddDefaultGPs hands them over with their
 * attributes, and RemoveDefaultGPs takes them out again. DrawShading draws whatever primitives the
 * rep then has and moves the bounding sphere to where the ray is now.
 */
#include "qor/devices/QOR3DCursorRep.h"

#include "devices/cursor/CursorShapes.h"
#include "qor/devices/QORVRSettings.h"
#include "qor/input/QORPickingRender.h"

QOR_IMPLEMENT_CLASS(QOR3DCursorRep, QORTrackedCursorRep)

namespace {

// In the tracker's units.
constexpr float kConeLength = 175;
constexpr float kConeRadius = 25;
constexpr float kRayLength = 3000;
// Less than the cone's length of 175, so the beam begins inside the cone.
constexpr float kBeamStart = 100;
constexpr float kBeamRadius = 2;

constexpr int kConeSegments = 16;
constexpr float kBeamSagFactor = 0.0384f;

/// A red cone and a beam; the other look is a white cone and a line.
bool HasBeamLook() {
    return QORGetVRCursorLook() == 0;
}

QORRef<QORVRDynamicGP> MakeRay() {
    const QORMathVectorf forwards(0, 0, -kRayLength);
    if (HasBeamLook())
        return QORMake<QORVRCursorRayGP>(QORMathPointf(0, 0, -kBeamStart), forwards, kBeamRadius, kBeamSagFactor);
    // The zero radius makes the shape draw itself as a line.
    return QORMake<QORVRCursorRayGP>(QORMathOf, forwards, 0.f, 0.f);
}

QORGraphicAttributeSet SeeThrough(int red, int green, int blue, int alpha) {
    QORGraphicAttributeSet look;
    look.SetType(QORGraphicAttributeSet::VolumeType);
    look.SetColor(QORGraphicAttributeSet::kTrueColor);
    look.SetColorRGBA(red, green, blue, alpha);
    look.SetTransparentMode(1);
    look.SetShowFreeMode(1);
    return look;
}

QORGraphicAttributeSet WhiteLine() {
    // Takes over true colour and show-free mode; transparency and type are then set anew for a
    // solid line.
    QORGraphicAttributeSet look = SeeThrough(255, 255, 255, 255);
    look.SetTransparentMode(0);
    look.SetType(QORGraphicAttributeSet::EdgeType);
    look.SetThickness(2);
    return look;
}

}  // namespace

QOR3DCursorRep::QOR3DCursorRep(float length)
    : QORTrackedCursorRep(length),
      m_cone(QORMake<QORVRCursorConeGP>(QORMathOf, QORMathPointf(0, 0, -kConeLength), kConeRadius, kConeSegments)),
      m_ray(MakeRay()) {
    QORGraphicAttributeSet attributes = GetGraphicAttributeSet();
    attributes.SetPickMode(QORRepUnpickable);
    attributes.SetType(QORGraphicAttributeSet::EdgeType);
    attributes.SetShowFreeMode(1);
    SetGraphicAttributeSet(attributes);

    // Infinite until the first DrawShading, as no place along the tracked ray has been worked out
    // yet.
    QOR3DBoundingSphere anywhere;
    anywhere.SetInfinite();
    SetBoundingElement(anywhere);
}

QOR3DCursorRep::~QOR3DCursorRep() = default;

float QOR3DCursorRep::GetLength() const {
    // At a tracked scale of 0.5 this is 1500.
    return kRayLength * GetTrackedScale();
}

void QOR3DCursorRep::AddDefaultGPs() {
    const auto add = [this](QORVRDynamicGP& shape, const QORGraphicAttributeSet& look) {
        // One more reference for each shape that was really added, matched by Destroy on removal;
        // m_cone and m_ray keep their own.
        if (AddTrackedGP(&shape, look))
            shape.AddRef();
    };
    const bool beam = HasBeamLook();
    add(*m_cone, beam ? SeeThrough(255, 0, 0, 100) : SeeThrough(255, 255, 255, 100));
    add(*m_ray, beam ? SeeThrough(255, 100, 100, 200) : WhiteLine());
}

void QOR3DCursorRep::RemoveDefaultGPs() {
    // Destroy follows only a removal that succeeded, so a second call does not drop a reference
    // twice.
    for (QORVRDynamicGP* shape : {m_cone.Get(), m_ray.Get()})
        if (RemoveTrackedGP(shape))
            shape->Destroy();
}

void QOR3DCursorRep::DrawShading(QORRender& render, int) {
    // Picking renders are turned away too, so the cursor cannot get in the way of what it points
    // at.
    if (!QORKindCast<QORRepRender>(&render) || QORKindCast<QORPickingRender>(&render))
        return;
    // Shading is forced on for the cursor alone; the former mode is put back after the loop.
    const int shading = render.ViewMode(QORViewMode::Shading);
    render.SetViewMode(QORViewMode::Shading, 1);
    render.SetClippingMode(0);
    for (int index = 0; index < GetGPSize(); ++index) {
        render.SetCurrentAttribute(*GetAttribut(index));
        GetGP(index)->Draw(render);
    }
    render.SetClippingMode(1);
    render.SetViewMode(QORViewMode::Shading, shading);

    const float halfLength = GetLength() / 2;
    // Spans the ray from the tracker to its end: a length of 1500 gives a centre 750 ahead and a
    // radius of 750. It is renewed at each draw because tracker and scale may have changed.
    SetBoundingElement({GetTrackedPosition() * QORMathPointf(0, 0, -halfLength), halfLength});
}
