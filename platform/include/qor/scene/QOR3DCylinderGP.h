#pragma once

#include "qor/maths/QORMathPointf.h"
#include "qor/scene/QOR3DBoundingGP.h"

/// A cylinder closed at both ends: one strip and two fans.
class QOR_PLATFORM_API QOR3DCylinderGP : public QOR3DBoundingGP {
    QOR_DECLARE_CLASS(QOR3DCylinderGP)

public:
    /// The default largest gap between the mesh and the true surface, as a share of the radius.
    static constexpr float kDefaultSagFactor = 0.005f;

    QOR3DCylinderGP(const QORMathPointf& start, const QORMathVectorf& axis, float radius,
                    float sagFactor = kDefaultSagFactor);

    QORFaceArrays Get() const { return GetMesh(); }

    void Draw(QORRender& render) override;

protected:
    QORRef<QOR3DFaceGP> BuildMesh() const override;

private:
    QORMathPointf m_start;
    QORMathVectorf m_axis;
    float m_radius;
    float m_sagFactor;
};
