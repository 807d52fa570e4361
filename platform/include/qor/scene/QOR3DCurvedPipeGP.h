#pragma once

#include "qor/maths/QORMathDirectionf.h"
#include "qor/scene/QOR3DCylinderGP.h"

/// A bend of a pipe, closed at both ends: a circle swept around an axis.
class QOR_PLATFORM_API QOR3DCurvedPipeGP : public QOR3DBoundingGP {
    QOR_DECLARE_CLASS(QOR3DCurvedPipeGP)

public:
    /// The centres of the cross-sections, and the rim of the first one.
    struct Sweep {
        std::span<const QORMathPointf> spine;
        std::span<const QORMathPointf> section;
    };

    /// The pipe's centre line leaves `start` and turns anticlockwise by `angle` radians around `axis` through `center`.
    QOR3DCurvedPipeGP(const QORMathPointf& center, const QORMathDirectionf& axis, const QORMathPointf& start,
                      float angle, float radius, float sagFactor = QOR3DCylinderGP::kDefaultSagFactor);

    Sweep Get() const { return {m_spine, m_section}; }

    void Draw(QORRender& render) override;

protected:
    QORRef<QOR3DFaceGP> BuildMesh() const override;

private:
    QORMathPointf m_center;
    QORMathDirectionf m_axis;
    float m_angle;
    std::vector<QORMathPointf> m_spine;
    std::vector<QORMathPointf> m_section;
};
