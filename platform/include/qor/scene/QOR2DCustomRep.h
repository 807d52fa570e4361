#pragma once

#include "qor/scene/QOR2DRep.h"
#include "qor/scene/QORPrimitiveHolder.h"

/// Any 2D primitives, each in its own attribute set, later ones over earlier ones. Until it is given a bounding element
/// it is drawn and picked, but reframing ignores it.
class QOR_PLATFORM_API QOR2DCustomRep : public QORPrimitiveHolder<QOR2DRep> {
    QOR_DECLARE_CLASS(QOR2DCustomRep)

public:
    QOR2DCustomRep() = default;
    explicit QOR2DCustomRep(const QORModelIdentificator& identificator) : QORPrimitiveHolder(identificator) {}
    QOR2DCustomRep(QORGraphicPrimitive* primitive, const QORGraphicAttributeSet& attributes) {
        AddGP(primitive, attributes);
    }

protected:
    QOR2DBoundingBox ComputeBox(int /*showSpace*/) const override { return {}; }
};
