/*
 * A 3D rep that starts empty, with an identificator, or with one primitive.
 */
#pragma once

#include "qor/scene/QOR3DRep.h"
#include "qor/scene/QORPrimitiveHolder.h"

/// Any 3D primitives, each in its own attribute set.
class QOR_PLATFORM_API QOR3DCustomRep : public QORPrimitiveHolder<QOR3DRep> {
    QOR_DECLARE_CLASS(QOR3DCustomRep)

public:
    QOR3DCustomRep() = default;
    explicit QOR3DCustomRep(const QORModelIdentificator& identificator) : QORPrimitiveHolder(identificator) {}
    // The holder is default-constructed before the body runs, so AddGP already has a complete base
    // to work on.
    QOR3DCustomRep(QORGraphicPrimitive* primitive, const QORGraphicAttributeSet& attributes) {
        AddGP(primitive, attributes);
    }
};
