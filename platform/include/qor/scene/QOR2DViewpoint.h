#pragma once

#include <optional>

#include "qor/maths/QOR2DBoundingBox.h"
#include "qor/scene/QORViewpoint.h"

class QOR2DBagRep;

/// A camera on a plane, with y up. Its origin is the model point that lies at its anchor.
/// Origin (W/2, H/2), zoom 1/mm and ratio 1/r give one unit for each pixel, from the bottom left.
class QOR_PLATFORM_API QOR2DViewpoint : public QORViewpoint {
    QOR_DECLARE_CLASS(QOR2DViewpoint)

public:
    enum Anchor : int { Centre = 0, TopLeft = 1, TopRight = 2, BottomLeft = 3, BottomRight = 4 };
    /// What a model unit measures at zoom 1.
    enum ZoomType : int { Millimetre = 0, HalfHeight = 1 };

    QOR2DViewpoint();
    explicit QOR2DViewpoint(const QORMathPoint2Df& origin, float zoom = 1.f);
    QOR2DViewpoint(const QOR2DViewpoint& other);
    QOR2DViewpoint& operator=(const QOR2DViewpoint& other);
    ~QOR2DViewpoint() override;

    QOR2DViewpoint* Clone() const override;
    bool Is3D() const override { return false; }

    QOR2DBagRep* GetBag() const;
    QOR2DBagRep* GetFurtiveBag() const;
    /// Around the ordinary reps of the space that it shows.
    QOR2DBoundingBox GetBoundingBox() const;

    /// Kept within the translation bounds.
    void SetOrigin(const QORMathPoint2Df& origin);
    const QORMathPoint2Df& GetOrigin() const { return m_camera.origin; }
    void SetAnchor(int anchor);
    void SetZoom(float zoom) override;
    float GetZoom() const override { return m_camera.zoom; }
    void SetZoomType(int type);
    int GetZoomType() const { return m_camera.zoomType; }
    /// How much longer a unit is drawn along x than along y.
    void SetRatioWH(float ratio);
    float GetRatioWH() const { return m_camera.ratio; }
    /// Among 2D viewpoints of one priority, the deeper ones are drawn first.
    void SetDepth(float depth);
    float GetDepth() const { return m_camera.depth; }

    /// The area to which moving and scrolling are confined.
    void SetTranslationBounds(float xMin, float xMax, float yMin, float yMax);
    /// Answers 0, and leaves its arguments alone, when there are none.
    int GetTranslationBounds(float& xMin, float& xMax, float& yMin, float& yMax) const;

    /// Centres the rectangle and makes it as large as fits, with no margin.
    void ReframeOn(float xMin, float xMax, float yMin, float yMax, float width, float height, float mmInSupportUnit,
                   float ratioWH);

    // Pixels, counted from the top left of the whole support

    using QORViewpoint::GetProjection;
    QORProjection GetProjection(const QORSupportMetrics& metrics) const override;
    void ComputeModelFromPixel(float x, float y, QORMathPoint2Df& point, float width, float height,
                               float mmInSupportUnit, float ratioWH) const;
    void ComputePixelFromModel(const QORMathPoint2Df& point, float& x, float& y, float width, float height,
                               float mmInSupportUnit, float ratioWH) const;

private:
    struct Camera {
        QORMathPoint2Df origin{0.f, 0.f};
        float zoom = 1.f;
        float ratio = 1.f;
        float depth = 0.f;
        int anchor = Centre;
        int zoomType = Millimetre;
    };

    double GetFocalDepth() const override { return 0.0; }

    Camera m_camera;
    std::optional<QOR2DBoundingBox> m_translationBounds;
};
