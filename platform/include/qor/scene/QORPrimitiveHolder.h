#pragma once

#include <algorithm>

#include "qor/scene/QORGraphicPrimitive.h"
#include "qor/scene/QORRep.h"
#include "qor/system/QORRef.h"

/// What the 2D and the 3D custom rep share: a row of primitives, each with its own attribute set.
template <class Rep>
class QOR_PLATFORM_API QORPrimitiveHolder : public Rep {
public:
    using Rep::Rep;

    /// Copies `attributes` and takes over one reference on `primitive`. Null is ignored.
    void AddGP(QORGraphicPrimitive* primitive, const QORGraphicAttributeSet& attributes) {
        if (!primitive)
            return;
        m_elements.push_back({QORRef<QORGraphicPrimitive>::Adopt(primitive), attributes});
        this->SetInvalid();
    }

    /// Closes the gap and hands the rep's reference back to the caller. Null and absent primitives are ignored.
    void RemoveGP(QORGraphicPrimitive* primitive) {
        const auto found = std::ranges::find(m_elements, primitive, [](auto& element) { return &*element.primitive; });
        if (found == m_elements.end())
            return;
        primitive->AddRef();
        m_elements.erase(found);
        this->SetInvalid();
    }

    /// Releases the primitive at `index` and puts `primitive` there as `AddGP` would; past the end it is appended.
    void Modify(QORGraphicPrimitive* primitive, const QORGraphicAttributeSet& attributes, int index = 0) {
        if (!primitive || !Has(index))
            return AddGP(primitive, attributes);
        m_elements[index].attributes = attributes;
        if (primitive != GetGP(index))
            m_elements[index].primitive = QORRef<QORGraphicPrimitive>::Adopt(primitive);
        this->SetInvalid();
    }

    int GetGPSize() const { return static_cast<int>(m_elements.size()); }
    /// Null past the end.
    QORGraphicPrimitive* GetGP(int index) const { return Has(index) ? &*m_elements[index].primitive : nullptr; }
    /// Null past the end. The pointer lasts until a primitive is added or removed.
    QORGraphicAttributeSet* GetAttribut(int index) { return Has(index) ? &m_elements[index].attributes : nullptr; }

    QORGraphicPrimitive* GetGeomElement(int index) const override { return GetGP(index); }
    QORGraphicAttributeSet* GetGraphicAttribut(int index) override { return GetAttribut(index); }

    void DrawShading(QORRender& render, int inside) override {
        if (!this->OkToDraw(render, &inside))
            return;
        for (int index = 0; Has(index); ++index)
            this->DrawPrimitive(render, *m_elements[index].primitive, m_elements[index].attributes, index);
    }

protected:
    QORExtent ComputeExtent() const override { return m_elements.empty() ? QORExtent() : Rep::ComputeExtent(); }

private:
    struct Element {
        QORRef<QORGraphicPrimitive> primitive;
        QORGraphicAttributeSet attributes;
    };

    bool Has(int index) const { return index >= 0 && index < GetGPSize(); }

    qor::PooledVector<Element> m_elements;
};
