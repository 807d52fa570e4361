/*
 * Sets how a rep looks: visibility, colour, layer, view modes, material and texture coordinates.
 * Changes of visibility run through SetShowMode, which invalidates the parents only when the state
 * flips. View modes and the material live in the Rare block, which the setters reach through
 * GetRare. OverrideViewMode and FindMaterial read m_rare unchecked, so call them only once it
 * exists.
 */
#include <algorithm>

#include "platform/scene/graph/RepDetails.h"
#include "qor/scene/QOR3DFaceGP.h"

void QORRep::SetGraphicAttributeSet(const QORGraphicAttributeSet& attributes) {
    // Must precede the assignment: afterwards the old and new visibility would be equal,
    // SetShowMode would return early and no parent would be invalidated.
    SetShowMode(attributes.IsHidden());
    m_attributes = attributes;
}

void QORRep::SetColorRGBA(int red, int green, int blue, int alpha) {
    m_attributes.SetColorRGBA(red, green, blue, alpha);
    m_attributes.SetColor(QORGraphicAttributeSet::kTrueColor);
}

void QORRep::SetShowMode(int hidden, int /*propagate*/) {
    if (m_attributes.IsHidden() == (hidden != 0))
        return;
    m_attributes.SetShowMode(hidden);
    VisibilityChanged();
}

void QORRep::VisibilityChanged() {
    // Our own bounds stay as they are, and may be stale while those of a parent that skipped us are not.
    for (int index = 0; index < GetNbParents(); ++index)
        GetLink(index).parent->SetInvalid();
}

void QORRep::SetLayerNumber(unsigned layer) {
    m_layer = std::min(layer, QORLayerNumber::GetNoneLayerNumber());
}

void QORRep::SetViewMode(int mask, int on, int asStyle) {
    Rare::Properties& properties = GetRare().properties;
    Rare::ViewModeBits& bits = asStyle ? properties.renderingStyle : properties.forcedViewMode;
    // A claimed bit stays claimed even when switched off. From zero, mask 6 on and then mask 2 off
    // leaves mask 6 and on 4, which turns an inherited 3 into 5.
    bits.mask |= mask;
    bits.on = on ? bits.on | mask : bits.on & ~mask;
    m_hasViewMode = true;
}

int QORRep::GetViewMode() const {
    return m_rare ? m_rare->properties.forcedViewMode.on | m_rare->properties.renderingStyle.on : 0;
}

int QORRep::OverrideViewMode(int inherited) const {
    constexpr int kStyleBits = QORViewMode::Shading | QORViewMode::Edges | QORViewMode::Outline;
    const Rare::Properties& properties = m_rare->properties;
    const Rare::ViewModeBits style{properties.renderingStyle.mask & kStyleBits,
                                   properties.renderingStyle.on & kStyleBits};
    const bool styled = (inherited & QORViewMode::PerObject) && style.on;
    // Forced bits go on last and so win over style bits, which count only under PerObject and when
    // at least one is on.
    return properties.forcedViewMode.Over(styled ? style.Over(inherited) : inherited);
}

void QORRep::SetGraphicMaterial(QORGraphicMaterial* material) {
    if (material == GetGraphicMaterial())
        return;
    GetRare().properties.material = QORRef(material);
    m_hasMaterial = material != nullptr;
}

QORGraphicMaterial* QORRep::FindMaterial() const {
    return m_rare->properties.material.Get();
}

void QORRep::UpdateTextureCoordinates(QORMappingOperator* mapping) {
    if (!mapping)
        return;
    // The first null element ends the walk.
    for (int index = 0; QORGraphicPrimitive* const element = GetGeomElement(index); ++index) {
        if (auto* const face = QORKindCast<QOR3DFaceGP>(element))
            face->ComputeTextureCoordinates(mapping);
    }
    m_validTextureCoordinates = true;
}
