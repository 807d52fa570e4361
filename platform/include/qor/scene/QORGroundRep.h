#pragma once

#include "qor/maths/QORMathDirectionf.h"
#include "qor/scene/QOR3DCustomRep.h"

/// A square floor or wall under a model. Reframing ignores it. Highlighted, one with a grid shows only that.
class QOR_PLATFORM_API QORGroundRep : public QOR3DCustomRep {
    QOR_DECLARE_CLASS(QORGroundRep)

public:
    enum Tint : int { Grey = 0, Red = 1, Green = 2, Blue = 3 };

    /// The square lies around `origin`, at right angles to `vertical`, and suits a model of radius `size`. A `oneSided`
    /// ground is seen only from the side that `vertical` points to.
    QORGroundRep(const QORMathPointf& origin, const QORMathDirectionf& vertical, float size, int filled = 1,
                 int grid = 1, int tint = Grey, int oneSided = 0, int pickable = 1);

    const QORMathPointf& GetOrigin() const { return m_origin; }
    /// Also forgets the translation.
    void SetOrigin(const QORMathPointf& origin);
    const QORMathDirectionf& GetVertical() const { return m_vertical; }
    void SetVertical(const QORMathDirectionf& vertical);
    float GetSize() const { return m_size; }

    /// Sets, not adds to, the ground's distance from its origin along the vertical.
    void Translate(float height);
    QORMathPointf GetNewOrigin() const { return m_origin + m_vertical * m_height; }

    void DrawShading(QORRender& render, int inside) override;

protected:
    QOR3DBoundingSphere ComputeSphere(int /*showSpace*/) const override { return {}; }

private:
    void Build();

    QORMathPointf m_origin;
    QORMathDirectionf m_vertical;
    float m_size;
    float m_height = 0;
    Tint m_tint;
    bool m_filled;
    bool m_grid;
    bool m_oneSided;
};
