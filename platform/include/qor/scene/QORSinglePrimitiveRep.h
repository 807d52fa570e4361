#pragma once

#include "qor/scene/QORRep.h"
#include "qor/system/QORRef.h"

/// A rep whose only element is one primitive, shown in the rep's own attribute set.
template <class Rep, class Primitive>
class QOR_PLATFORM_API QORSinglePrimitiveRep : public Rep {
public:
    QORSinglePrimitiveRep(const QORSinglePrimitiveRep&) = delete;
    QORSinglePrimitiveRep& operator=(const QORSinglePrimitiveRep&) = delete;

    Primitive& GetPrimitive() const { return *m_primitive; }
    QORGraphicPrimitive* GetGeomElement(int index) const override { return index == 0 ? &*m_primitive : nullptr; }

protected:
    /// Takes over one reference.
    explicit QORSinglePrimitiveRep(Primitive* primitive) : m_primitive(QORRef<Primitive>::Adopt(primitive)) {}

    void SetPrimitive(Primitive* primitive) {
        m_primitive = QORRef<Primitive>::Adopt(primitive);
        this->SetInvalid();
    }

private:
    QORRef<Primitive> m_primitive;
};
