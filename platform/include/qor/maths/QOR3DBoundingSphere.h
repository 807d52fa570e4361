#pragma once

#include <limits>

#include "qor/QORExport.h"
#include "qor/maths/QORMathPointf.h"

class QOR2DBoundingBox;
class QOR3DBoundingBox;
class QOR4x4Matrix;

/// The volume of a 3D rep: empty (the default), infinite or proper.
///
/// Markers and texts keep their size on the screen, so besides its radius in model units a sphere has a margin in
/// screen millimetres, which no matrix scales.
class QOR_PLATFORM_API QOR3DBoundingSphere {
public:
    constexpr QOR3DBoundingSphere() = default;
    /// A radius of 0 gives a proper sphere that holds one point; a negative one gives an empty sphere.
    constexpr QOR3DBoundingSphere(const QORMathPointf& center, float radius, float radiusMM = 0)
        : m_center(center), m_radius(radius), m_radiusMM(radiusMM) {}
    explicit QOR3DBoundingSphere(const QOR3DBoundingBox& box);
    /// The box lies in the xy plane.
    explicit QOR3DBoundingSphere(const QOR2DBoundingBox& box);

    const QORMathPointf& GetCenter() const { return m_center; }
    /// 0 unless the sphere is proper.
    float GetRadius() const { return IsProper() ? m_radius : 0; }
    float GetRadiusMM() const { return m_radiusMM; }

    bool IsEmpty() const { return !(m_radius >= 0); }
    bool IsInfinite() const { return m_radius == kInfinite; }
    bool IsProper() const { return !IsEmpty() && !IsInfinite(); }
    void SetInfinite() { m_radius = kInfinite; }

    /// Whether adding `other` would change nothing.
    bool Contains(const QOR3DBoundingSphere& other) const;
    /// Becomes the smallest sphere that holds both.
    QOR3DBoundingSphere& operator+=(const QOR3DBoundingSphere& other);
    QOR3DBoundingSphere& operator*=(const QOR4x4Matrix& matrix);
    bool operator==(const QOR3DBoundingSphere&) const = default;

private:
    static constexpr float kInfinite = std::numeric_limits<float>::infinity();

    QORMathPointf m_center;
    float m_radius = -1;
    float m_radiusMM = 0;
};
