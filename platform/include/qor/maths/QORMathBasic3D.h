#pragma once

#include <cmath>
#include <concepts>
#include <limits>

/// What the float and double forms of the 3D points and vectors share. Use the named classes, not these.
namespace qor {

template <class T>
struct Coordinates3D {
    T x, y, z;

    constexpr T GetX() const { return x; }
    constexpr T GetY() const { return y; }
    constexpr T GetZ() const { return z; }
    constexpr T operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : z; }
    constexpr T& operator[](int axis) { return axis == 0 ? x : axis == 1 ? y : z; }
    constexpr void SetCoord(T newX, T newY, T newZ) { *this = {newX, newY, newZ}; }
    constexpr void GetCoord(T* xyz) const {
        xyz[0] = x;
        xyz[1] = y;
        xyz[2] = z;
    }
    bool IsFinite() const { return std::isfinite(x) && std::isfinite(y) && std::isfinite(z); }
};

template <class Vector, class T>
struct BasicVector3D : Coordinates3D<T> {
    using Coordinates3D<T>::x, Coordinates3D<T>::y, Coordinates3D<T>::z;

    /// The default vector is (1, 0, 0), NOT zero.
    constexpr BasicVector3D() : Coordinates3D<T>{1, 0, 0} {}
    constexpr BasicVector3D(T vx, T vy, T vz) : Coordinates3D<T>{vx, vy, vz} {}
    constexpr explicit BasicVector3D(const T* xyz) : Coordinates3D<T>{xyz[0], xyz[1], xyz[2]} {}
    /// Float widens to double by itself; the other way must be spelled out.
    template <class Other, std::same_as<float> U>
    constexpr BasicVector3D(const BasicVector3D<Other, U>& v) : Coordinates3D<T>{T(v.x), T(v.y), T(v.z)} {}
    template <class Other, std::same_as<double> U>
    constexpr explicit BasicVector3D(const BasicVector3D<Other, U>& v) : Coordinates3D<T>{T(v.x), T(v.y), T(v.z)} {}

    static constexpr Vector Zero() { return {0, 0, 0}; }

    constexpr T SquareNorm() const { return x * x + y * y + z * z; }
    T Norm() const { return T(PreciseNorm()); }
    constexpr bool IsZero() const { return x == 0 && y == 0 && z == 0; }
    /// Whether this is of unit length as far as T can tell. Normalizing such a vector again need not leave it as it
    /// is: its larger terms may round back to themselves while its smallest moves in its last places, time after time.
    bool IsUnit() const { return std::abs(PreciseNorm() - 1) <= 4 * std::numeric_limits<T>::epsilon(); }

    /// A zero vector stays zero.
    Vector Normalized() const {
        const double norm = PreciseNorm();
        return norm > 0 ? Vector(T(x / norm), T(y / norm), T(z / norm)) : Zero();
    }
    void Normalize() { Self() = Normalized(); }

    /// Some unit vector at right angles to this one.
    Vector Perpendicular() const {
        return (std::abs(x) > std::abs(z) ? Vector(-y, x, 0) : Vector(0, z, -y)).Normalized();
    }

    constexpr Vector& operator+=(const Vector& v) { return Self() = Self() + v; }
    constexpr Vector& operator-=(const Vector& v) { return Self() = Self() - v; }
    constexpr Vector& operator*=(T factor) { return Self() = Self() * factor; }
    constexpr Vector& operator/=(T divisor) { return Self() = Self() / divisor; }

    friend constexpr Vector operator+(const Vector& a, const Vector& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vector operator-(const Vector& a, const Vector& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vector operator-(const Vector& v) { return {-v.x, -v.y, -v.z}; }
    friend constexpr Vector operator*(const Vector& v, T factor) { return {v.x * factor, v.y * factor, v.z * factor}; }
    friend constexpr Vector operator*(T factor, const Vector& v) { return v * factor; }
    friend constexpr Vector operator/(const Vector& v, T by) { return {v.x / by, v.y / by, v.z / by}; }
    friend constexpr bool operator==(const Vector& a, const Vector& b) {
        return a.x == b.x && a.y == b.y && a.z == b.z;
    }
    friend constexpr T Dot(const Vector& a, const Vector& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    friend constexpr Vector Cross(const Vector& a, const Vector& b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }

private:
    constexpr Vector& Self() { return static_cast<Vector&>(*this); }
    // In double, so that very short and very long float vectors neither underflow nor overflow.
    double PreciseNorm() const { return std::sqrt(double(x) * x + double(y) * y + double(z) * z); }
};

template <class Point, class Vector, class T>
struct BasicPoint3D : Coordinates3D<T> {
    using Coordinates3D<T>::x, Coordinates3D<T>::y, Coordinates3D<T>::z;

    constexpr BasicPoint3D() : Coordinates3D<T>{0, 0, 0} {}
    constexpr BasicPoint3D(T px, T py, T pz) : Coordinates3D<T>{px, py, pz} {}
    constexpr explicit BasicPoint3D(const T* xyz) : Coordinates3D<T>{xyz[0], xyz[1], xyz[2]} {}
    constexpr explicit BasicPoint3D(const Vector& v) : Coordinates3D<T>{v.x, v.y, v.z} {}
    /// Float widens to double by itself; the other way must be spelled out.
    template <class Other, class OtherVector, std::same_as<float> U>
    constexpr BasicPoint3D(const BasicPoint3D<Other, OtherVector, U>& p) : Coordinates3D<T>{T(p.x), T(p.y), T(p.z)} {}
    template <class Other, class OtherVector, std::same_as<double> U>
    constexpr explicit BasicPoint3D(const BasicPoint3D<Other, OtherVector, U>& p)
        : Coordinates3D<T>{T(p.x), T(p.y), T(p.z)} {}

    /// The vector from the origin to this point.
    constexpr Vector AsVector() const { return {x, y, z}; }
    T DistanceTo(const Point& p) const { return (p.AsVector() - AsVector()).Norm(); }
    constexpr T SquareDistanceTo(const Point& p) const { return (p.AsVector() - AsVector()).SquareNorm(); }

    constexpr Point& operator+=(const Vector& v) { return Self() = Self() + v; }
    constexpr Point& operator-=(const Vector& v) { return Self() = Self() - v; }

    friend constexpr Point operator+(const Point& p, const Vector& v) { return {p.x + v.x, p.y + v.y, p.z + v.z}; }
    friend constexpr Point operator-(const Point& p, const Vector& v) { return {p.x - v.x, p.y - v.y, p.z - v.z}; }
    friend constexpr Vector operator-(const Point& a, const Point& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr bool operator==(const Point& a, const Point& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
    friend constexpr Point Midpoint(const Point& a, const Point& b) { return a + (b - a) / 2; }

private:
    constexpr Point& Self() { return static_cast<Point&>(*this); }
};

}  // namespace qor
