#pragma once

#include <array>

#include "qor/maths/QOR3DBoundingSphere.h"
#include "qor/maths/QORMathDirectionf.h"
#include "qor/scene/QOR2DRep.h"
#include "qor/system/QORRef.h"

class QOR3DViewpoint;

/// The instruments shown at the bottom of a viewer's overlay while the user walks or flies: a compass with the field of
/// view, an arrow for the motion, a small square towards the model, and beside them a gauge for the pitch.
///
/// It is rebuilt at the first draw after any setter, so set the viewpoint again when that has moved.
class QOR_VIS_API QOR2DDashboardRep : public QOR2DRep {
public:
    QOR2DDashboardRep();
    ~QOR2DDashboardRep() override;

    /// In pixels.
    virtual void SetGraphicSize(float width, float height);
    /// Not referenced. Without one nothing is drawn.
    virtual void SetViewpoint(QOR3DViewpoint* viewpoint);
    virtual void SetViewerOrientation(const QORMathDirectionf& vertical, const QORMathDirectionf& north);
    /// As `QOR3DViewpointEditor::GetSpeeds` gives them.
    virtual void SetSpeeds(const QORMathVectorf& translation, const QORMathVectorf& rotation);
    virtual void SetModelBoundingSphere(const QOR3DBoundingSphere& sphere);

    void DrawShading(QORRender& render, int inside) override;

protected:
    virtual void DestroyGP();
    virtual void CreateCompassGP();
    virtual void CreateTrimGP();
    void CreateModelCenterGP();

private:
    /// In the order of drawing.
    enum Slot {
        Wedge,
        HeadingMark,
        Graduations,
        MotionArrow,
        LowerFill,
        UpperFill,
        LevelLine,
        TrimFrame,
        UpperViewLimit,
        LowerViewLimit,
        ModelCenter,
        kSlotCount
    };

    struct Part {
        QORRef<QORGraphicPrimitive> primitive;
        QORGraphicAttributeSet attributes;
    };

    void Put(Slot slot, QORGraphicPrimitive* primitive,
             const QORGraphicAttributeSet& attributes = QORGraphicAttributeSet());
    double GetPitchAngle() const;

    std::array<Part, kSlotCount> m_parts;
    QORWeak<QOR3DViewpoint> m_viewpoint;
    QORMathPoint2Df m_center;
    QORMathVectorf m_translationSpeed;
    QORMathVectorf m_rotationSpeed;
    QORMathDirectionf m_vertical;
    QORMathDirectionf m_north;
    QOR3DBoundingSphere m_model;
    float m_width = 0;
    float m_height = 0;
    bool m_dirty = true;
};
