#pragma once

#include "qor/maths/QORMathTransformation.h"
#include "qor/scene/QORMappingOperator.h"

/// Projects a background texture along the z axis of a frame; the texture fills the unit square around its origin.
class QOR_VIS_API QORPlanarBGMappingOperator : public QORMappingOperator {
public:
    /// Places the frame in the model.
    void SetMatrix(const QORMathTransformation& placement) { m_toFrame = placement.GetInverse(); }
    /// From the model to the frame: the INVERSE of what was set.
    QORMathTransformation GetMatrix() const { return m_toFrame; }

    void ComputeTextureCoordinates(const float* vertices, int vertexCount, const float* normals, int normalCount,
                                   const float* coordinates, int coordinateCount, float* result) override;

private:
    QORMathTransformation m_toFrame;
};
