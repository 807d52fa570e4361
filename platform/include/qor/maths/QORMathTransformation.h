#pragma once

#include <optional>

#include "qor/QORExport.h"
#include "qor/maths/QORMathAxis.h"
#include "qor/maths/QORMathLine.h"

/// An affine transformation in double precision, the identity by default. `a * b` applies `a` first.
class QOR_PLATFORM_API QORMathTransformation {
public:
    static constexpr int kCoefCount = 12;

    constexpr QORMathTransformation() = default;
    /// `u`, `v` and `w` are the images of the x, y and z axes.
    constexpr QORMathTransformation(const QORMathVector& u, const QORMathVector& v, const QORMathVector& w,
                                    const QORMathVector& translation)
        : m_u(u), m_v(v), m_w(w), m_translation(translation) {}
    constexpr explicit QORMathTransformation(const QORMathVector& translation) : m_translation(translation) {}
    /// A turn by `angle` radians, anticlockwise when the line points at the observer.
    QORMathTransformation(double angle, const QORMathLine& line);
    /// Takes the world's axis system onto `axis`.
    explicit QORMathTransformation(const QORMathAxis& axis);
    /// Takes the axis system `from` onto `to`.
    QORMathTransformation(const QORMathAxis& from, const QORMathAxis& to);

    const QORMathVector& GetU() const { return m_u; }
    const QORMathVector& GetV() const { return m_v; }
    const QORMathVector& GetW() const { return m_w; }
    /// The translation.
    const QORMathVector& GetVector() const { return m_translation; }
    void SetVector(const QORMathVector& translation) { m_translation = translation; }
    /// Writes u, v, w and the translation, but no more than `count` values.
    void GetCoef(double* coefficients, int count = kCoefCount) const;

    bool IsIdentity() const { return *this == QORMathTransformation(); }
    double GetDeterminant() const { return Dot(Cross(m_u, m_v), m_w); }
    /// Nothing when the transformation flattens space.
    std::optional<QORMathTransformation> TryInverse() const;
    /// The identity when there is no inverse.
    QORMathTransformation GetInverse() const { return TryInverse().value_or(QORMathTransformation()); }

    /// A vector is not translated.
    QORMathVector operator*(const QORMathVector& v) const { return m_u * v.x + m_v * v.y + m_w * v.z; }
    QORMathPoint operator*(const QORMathPoint& p) const { return QORMathPoint(*this * p.AsVector() + m_translation); }
    QORMathAxis operator*(const QORMathAxis& axis) const;
    QORMathTransformation operator*(const QORMathTransformation& then) const;
    bool operator==(const QORMathTransformation&) const = default;

private:
    QORMathVector m_u{1, 0, 0};
    QORMathVector m_v{0, 1, 0};
    QORMathVector m_w{0, 0, 1};
    QORMathVector m_translation{0, 0, 0};
};
