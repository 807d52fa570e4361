#pragma once

#include <cstddef>
#include <memory>
#include <utility>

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
        m_elements.Append({QORRef<QORGraphicPrimitive>::Adopt(primitive), attributes});
        this->SetInvalid();
    }

    /// Closes the gap and hands the rep's reference back to the caller. Null and absent primitives are ignored.
    void RemoveGP(QORGraphicPrimitive* primitive) {
        int index = 0;
        while (Has(index) && GetGP(index) != primitive)
            ++index;
        if (!primitive || !Has(index))
            return;
        primitive->AddRef();
        m_elements.Erase(static_cast<std::size_t>(index));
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

    int GetGPSize() const { return static_cast<int>(m_elements.Size()); }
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
    QORExtent ComputeExtent() const override { return m_elements.Size() == 0 ? QORExtent() : Rep::ComputeExtent(); }

private:
    struct Element {
        QORRef<QORGraphicPrimitive> primitive;
        QORGraphicAttributeSet attributes;
    };

    /// Nearly every rep holds one primitive: that one lies in the rep, where a walk of the scene finds it at once, and
    /// any others in a row apart. Only the first may be empty, and then there are no others.
    class Elements {
    public:
        Elements() = default;
        Elements(const Elements& other)
            : m_first(other.m_first),
              m_further(other.m_further ? std::make_unique<Further>(*other.m_further) : nullptr) {}
        Elements& operator=(const Elements& other) {
            if (this != &other)
                *this = Elements(other);
            return *this;
        }
        Elements(Elements&&) noexcept = default;
        Elements& operator=(Elements&&) noexcept = default;

        std::size_t Size() const { return !m_first.primitive ? 0 : 1 + (m_further ? m_further->row.size() : 0); }
        Element& operator[](std::size_t index) { return index == 0 ? m_first : m_further->row[index - 1]; }
        const Element& operator[](std::size_t index) const { return index == 0 ? m_first : m_further->row[index - 1]; }

        void Append(Element element) {
            if (!m_first.primitive) {
                m_first = std::move(element);
                return;
            }
            if (!m_further)
                m_further = std::make_unique<Further>();
            m_further->row.push_back(std::move(element));
        }
        void Erase(std::size_t index) {
            if (index > 0) {
                m_further->row.erase(m_further->row.begin() + static_cast<std::ptrdiff_t>(index - 1));
                return;
            }
            if (!m_further || m_further->row.empty()) {
                m_first = {};
                return;
            }
            m_first = std::move(m_further->row.front());
            m_further->row.erase(m_further->row.begin());
        }

    private:
        struct Further : QORSysAllocator {
            qor::PooledVector<Element> row;
        };

        Element m_first;
        std::unique_ptr<Further> m_further;
    };

    bool Has(int index) const { return index >= 0 && index < GetGPSize(); }

    Elements m_elements;
};
