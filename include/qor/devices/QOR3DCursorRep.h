#pragma once

#include "qor/devices/QORTrackedCursorRep.h"

/// The cursor of 3D picking: a see-through cone at the hand and a ray in front of it, in the look that
/// `QORGetVRCursorLook` names. It is never picked, and no clipping plane cuts it.
class QOR_VIS_API QOR3DCursorRep : public QORTrackedCursorRep {
    QOR_DECLARE_CLASS(QOR3DCursorRep)

public:
    explicit QOR3DCursorRep(float length);
    ~QOR3DCursorRep() override;

    /// How far the ray reaches, in model units.
    float GetLength() const;

    /// The cone and the ray. Like any shape, they can be added only after `ApplyCalibration`.
    void AddDefaultGPs();
    void RemoveDefaultGPs();

    void DrawShading(QORRender& render, int inside) override;

private:
    QORRef<QORVRDynamicGP> m_cone;
    QORRef<QORVRDynamicGP> m_ray;
};
