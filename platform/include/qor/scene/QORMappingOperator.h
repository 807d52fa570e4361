#pragma once

#include "qor/scene/QORVizBaseIUnknown.h"

/// Lays a texture over a surface.
class QOR_PLATFORM_API QORMappingOperator : public QORVizBaseIUnknown {
    QOR_DECLARE_CLASS(QORMappingOperator)

public:
    /// Writes three floats for each vertex into `result`. Counts are of vertices; `normals` and the surface's present
    /// `coordinates` are null when their count is 0.
    virtual void ComputeTextureCoordinates(const float* vertices, int vertexCount, const float* normals,
                                           int normalCount, const float* coordinates, int coordinateCount,
                                           float* result) = 0;
};
