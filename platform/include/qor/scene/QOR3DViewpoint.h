#pragma once

#include <optional>

#include "qor/maths/QOR3DBoundingSphere.h"
#include "qor/maths/QOR4x4Matrix.h"
#include "qor/scene/QORViewpoint.h"
#include "qor/system/QORRef.h"

class QOR3DBagRep;

/// A camera in space: an eye (the origin) that looks along its sight at a target, one focus distance away.
/// At the target the view is `focus * tan(angle)` high on either side of the centre, in both projections.
/// A new one is parallel and looks from (0, 0, 100) at the origin, with y up. Setters ignore degenerate values.
class QOR_PLATFORM_API QOR3DViewpoint : public QORViewpoint {
    QOR_DECLARE_CLASS(QOR3DViewpoint)

public:
    enum ProjectionType : int { Parallel = 0, Perspective = 1 };
    /// The bits of the clipping mode. A plane that is not fixed follows the scene and cuts nothing away.
    enum ClippingMode : int { NearFixed = 1, FarFixed = 2 };

    QOR3DViewpoint();
    QOR3DViewpoint(const QOR3DViewpoint& other);
    QOR3DViewpoint& operator=(const QOR3DViewpoint& other);
    ~QOR3DViewpoint() override;

    QOR3DViewpoint* Clone() const override;
    bool Is3D() const override { return true; }

    QOR3DBagRep* GetBag() const;
    QOR3DBagRep* GetFurtiveBag() const;
    /// Around the ordinary reps of the space that it shows.
    QOR3DBoundingSphere GetBoundingSphere() const;

    /// Whether this is the main 3D viewpoint of a viewer or of a hard-occlusion support.
    int IsMain3DViewpoint() const { return m_isMain; }
    void SetMain3DViewpoint(int isMain) { m_isMain = isMain != 0; }

    // Position. Each setter changes nothing else, except that up is kept square to the sight.

    void Set(const QORMathPointf& origin, const QORMathVectorf& sight, const QORMathVectorf& up);
    void SetOrigin(const QORMathPointf& origin);
    /// Off axis, this sets only the oblique line from the eye to the centre of the window.
    void SetSightDirection(const QORMathVectorf& sight);
    void SetUpDirection(const QORMathVectorf& up);
    /// Turns the sight to `target` and makes its distance the focus.
    void SetTarget(const QORMathPointf& target);
    void SetFocus(float distance);
    /// HALF the vertical angle of view, in degrees.
    void SetAngle(float degrees);

    const QORMathPointf& GetOrigin() const { return m_camera.origin; }
    /// Always the normal of the image plane.
    const QORMathDirectionf& GetSightDirection() const { return m_camera.sight; }
    const QORMathDirectionf& GetUpDirection() const { return m_camera.up; }
    QORMathDirectionf GetRightDirection() const;
    QORMathPointf GetTarget() const;
    float GetFocusDistance() const { return m_camera.focus; }
    float GetAngle() const { return m_camera.angle; }

    /// Camera to model: the axes (right, up, -sight) at the origin.
    QOR4x4Matrix GetMatrix() const;
    QOR4x4Matrix GetInverseMatrix() const;
    /// The heading, clockwise from north as seen from above, in radians from 0 to 2 pi.
    float GetCape(const QORMathVectorf& vertical, const QORMathVectorf& north) const;

    /// The zoom is 1 over the half height of the view at the target. Setting it moves the eye along the sight.
    void SetZoom(float zoom) override;
    float GetZoom() const override;
    /// Moves the eye, keeping sight and angle, so that the sphere fills the view. An empty or infinite one is ignored.
    void Reframe(float width, float height, float mmInSupportUnit, float ratioWH, const QOR3DBoundingSphere& sphere);

    /// Non-zero asks editors to keep the horizon level.
    void SetGravityMode(int mode) { m_camera.gravityMode = mode; }
    int GetGravityMode() const { return m_camera.gravityMode; }

    // Projection

    /// Ignored while the type is locked.
    void SetProjectionType(int type);
    int GetProjectionType() const { return m_camera.perspective ? Perspective : Parallel; }
    void LockProjectionType(int locked) { m_projectionLocked = locked != 0; }

    /// Goes off axis, with `normal` as the normal of the image plane. Mind the crossing: `GetSightDirection` then
    /// reports `normal`, and `GetProjectionDirection` what `SetSightDirection` is given.
    void SetProjectionDirection(const QORMathVectorf& normal);
    const QORMathDirectionf& GetProjectionDirection() const;
    int IsProjectionDirection() const { return m_camera.obliqueLine.has_value(); }
    void ResetProjectionDirection();

    /// Imposes the sides of the view, whatever the shape of the support, and fixes both planes. In perspective the
    /// sides are measured on the near plane. It holds until the angle, the focus or the zoom is set.
    void SetFrustum(float left, float right, float bottom, float top, float nearPlane, float farPlane);

    void SetClippingMode(int mode);
    int GetClippingMode() const { return m_camera.clippingMode; }
    /// The eye depths that the planes have when they are fixed; they may be equal.
    void SetClippingValue(float nearPlane, float farPlane);
    void GetClippingValue(float& nearPlane, float& farPlane) const;
    /// The least depth of the near plane in perspective; 0 leaves it to the size of the scene.
    void SetBoundedNear(float depth);
    float GetBoundedNear() const { return m_camera.boundedNear; }
    /// The planes as they are now, fixed or not.
    float GetNearPlane() const;
    float GetFarPlane() const;

    /// The viewpoints of the left and the right eye, held by reference; two nulls detach them. Getting adds no
    /// reference.
    void SetStereoViewpoint(QOR3DViewpoint* first, QOR3DViewpoint* second);
    void GetStereoViewpoint(QOR3DViewpoint*& first, QOR3DViewpoint*& second) const;

    // Pixels, counted from the top left of the whole support

    using QORViewpoint::GetProjection;
    QORProjection GetProjection(const QORSupportMetrics& metrics) const override;
    /// Eye space to clip space.
    QOR4x4Matrix ComputeProjectionMatrix(float width, float height, float ratioWH) const;
    /// The ends of the pixel's ray on the near and the far plane.
    void ComputeModelFromPixel(float x, float y, QORMathPointf& nearPoint, QORMathPointf& farPoint, float width,
                               float height, float mmInSupportUnit, float ratioWH) const;
    void ComputePixelFromModel(const QORMathPointf& point, float& x, float& y, float width, float height,
                               float mmInSupportUnit, float ratioWH) const;

private:
    struct Sides {
        float left;
        float right;
        float bottom;
        float top;
    };

    struct Camera {
        QORMathPointf origin{0.f, 0.f, 100.f};
        QORMathDirectionf sight{0.f, 0.f, -1.f};
        QORMathDirectionf up{0.f, 1.f, 0.f};
        std::optional<QORMathDirectionf> obliqueLine;
        std::optional<Sides> imposedSides;
        float focus = 100.f;
        float angle = 15.f;
        float fixedNear = 1.f;
        float fixedFar = 1000.f;
        float boundedNear = 0.f;
        int clippingMode = 0;
        int gravityMode = 0;
        bool perspective = false;
    };

    double GetFocalDepth() const override { return m_camera.focus; }
    double GetSlope() const;
    void Orient(const QORMathVectorf& sight, const QORMathVectorf& up);
    void MoveEye(const QORMathPointf& target, double focus);
    void FillSides(QORProjection& projection) const;
    void FillPlanes(QORProjection& projection) const;

    Camera m_camera;
    QORRef<QOR3DViewpoint> m_leftEye;
    QORRef<QOR3DViewpoint> m_rightEye;
    bool m_projectionLocked = false;
    bool m_isMain = false;
};
