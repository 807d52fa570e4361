#pragma once

#include "qor/scene/QOR3DFaceGP.h"

/// A flat face, with one normal for all its vertices.
class QOR_PLATFORM_API QOR3DPlanarFaceGP : public QOR3DFaceGP {
    QOR_DECLARE_CLASS(QOR3DPlanarFaceGP)

public:
    /// Only the first of the normals is kept.
    explicit QOR3DPlanarFaceGP(QORFaceArrays arrays);
    QOR3DPlanarFaceGP(const float* vertices, int vertexFloats, const float* normal, const int* triangles,
                      int triangleCount, const int* strips, int stripCount, const int* stripLengths, const int* fans,
                      int fanCount, const int* fanLengths, const float* textureCoordinates = nullptr,
                      int textureDimension = 3, int storage = kPlainArrays);

    void Draw(QORRender& render) override;
};
