#pragma once

#include "qor/input/QORVizViewer.h"
#include "qor/maths/QOR2DBoundingBox.h"
#include "qor/maths/QORMathPlane.h"

#include <optional>

/// A scene-graph viewer whose main viewpoint is, at first, its 2D one.
class QOR_PLATFORM_API QORViz2DViewer : public QORVizViewer {
    QOR_DECLARE_CLASS(QORViz2DViewer)

public:
    QORViz2DViewer(const QORString& name, int width, int height, unsigned long style);

    /// Shows that rectangle as large as it fits, without margin, and asks for a frame.
    void ReframeOn(float xMin, float xMax, float yMin, float yMax);
    /// The rectangle of the model that is shown.
    void GetViewport(float& xMin, float& xMax, float& yMin, float& yMax) const;
    QOR2DBoundingBox GetGlobal2DBoundingBox() const;

    /// Pixels count from the top left.
    QORMathPoint2Df GetPixelCoordinates(const QORMathPoint2Df& model) const;
    QORMathPoint2Df GetModelCoordinates(const QORMathPoint2Df& pixel) const;

    /// Lays the drawing on `plane`: from now on the main 3D viewpoint faces it and follows the 2D one, so that a 3D
    /// point on the plane appears where its plane coordinates do.
    void SetPlane(const QORMathPlane& plane);

protected:
    void PrepareFrame() override;

private:
    QOR2DBoundingBox GetShownBox() const;
    void FacePlane();

    std::optional<QORMathPlane> m_plane;
};
