/*
 * Supplies storage, construction and arithmetic to 2D classes that derive from these templates and
 * pass themselves as the template argument, so results come back as the derived type without
 * virtual calls. The operators keep points and vectors apart: point minus point gives a vector,
 * point plus vector gives a point, and two points cannot be added. The compound operators are
 * built on the binary ones, which are friends and so accept implicit conversions on either side.
 */
#pragma once

#include <cmath>
#include <concepts>

/// What the float and double forms of the 2D points and vectors share. Use the named classes, not these.
namespace qor {

template <class T>
struct Coordinates2D {
    // The order matters, since SetCoord and the derived constructors fill this aggregate by
    // position.
    T x, y;

    constexpr T GetX() const { return x; }
    constexpr T GetY() const { return y; }
    constexpr void SetCoord(T newX, T newY) { *this = {newX, newY}; }
};

template <class Vector, class T>
struct BasicVector2D : Coordinates2D<T> {
    using Coordinates2D<T>::x, Coordinates2D<T>::y;

    /// The default vector is (1, 0), NOT zero.
    constexpr BasicVector2D() : Coordinates2D<T>{1, 0} {}
    constexpr BasicVector2D(T vx, T vy) : Coordinates2D<T>{vx, vy} {}
    /// Float widens to double by itself; the other way must be spelled out.
    template <class Other, std::same_as<float> U>
    constexpr BasicVector2D(const BasicVector2D<Other, U>& v) : Coordinates2D<T>{T(v.x), T(v.y)} {}
    template <class Other, std::same_as<double> U>
    constexpr explicit BasicVector2D(const BasicVector2D<Other, U>& v) : Coordinates2D<T>{T(v.x), T(v.y)} {}

    // Needed wherever a sum or a fallback starts from nothing, as a default-built vector has
    // length 1.
    static constexpr Vector Zero() { return {0, 0}; }

    constexpr T SquareNorm() const { return x * x + y * y; }
    // `hypot` avoids overflow in the squares: for the float vector (1e30, 0) this gives 1e30,
    // while SquareNorm exceeds the float range.
    T Norm() const { return std::hypot(x, y); }
    // An exact test without tolerance, so a tiny vector is not zero and Normalized still scales it
    // to length 1.
    constexpr bool IsZero() const { return x == 0 && y == 0; }

    /// A zero vector stays zero.
    Vector Normalized() const { return IsZero() ? Zero() : Vector(x, y) / Norm(); }
    /// This vector after a quarter turn anticlockwise.
    constexpr Vector Perpendicular() const { return {-y, x}; }

    constexpr Vector& operator+=(const Vector& v) { return Self() = Self() + v; }
    constexpr Vector& operator-=(const Vector& v) { return Self() = Self() - v; }
    constexpr Vector& operator*=(T factor) { return Self() = Self() * factor; }

    // With one float and one double operand only the float one converts implicitly, so the result
    // is double.
    friend constexpr Vector operator+(const Vector& a, const Vector& b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector operator-(const Vector& a, const Vector& b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vector operator-(const Vector& v) { return {-v.x, -v.y}; }
    friend constexpr Vector operator*(const Vector& v, T factor) { return {v.x * factor, v.y * factor}; }
    friend constexpr Vector operator*(T factor, const Vector& v) { return v * factor; }
    friend constexpr Vector operator/(const Vector& v, T by) { return {v.x / by, v.y / by}; }
    friend constexpr bool operator==(const Vector& a, const Vector& b) { return a.x == b.x && a.y == b.y; }
    friend constexpr T Dot(const Vector& a, const Vector& b) { return a.x * b.x + a.y * b.y; }
    /// Positive when `b` lies anticlockwise of `a`.
    friend constexpr T Cross(const Vector& a, const Vector& b) { return a.x * b.y - a.y * b.x; }

private:
    // Valid only while `Vector` is the class that derives from this very base; the cast is not
    // checked at run time.
    constexpr Vector& Self() { return static_cast<Vector&>(*this); }
};

template <class Point, class Vector, class T>
struct BasicPoint2D : Coordinates2D<T> {
    using Coordinates2D<T>::x, Coordinates2D<T>::y;

    constexpr BasicPoint2D() : Coordinates2D<T>{0, 0} {}
    constexpr BasicPoint2D(T px, T py) : Coordinates2D<T>{px, py} {}
    // Reads two consecutive values, so `xy` must point to at least that many.
    constexpr explicit BasicPoint2D(const T* xy) : Coordinates2D<T>{xy[0], xy[1]} {}
    /// Float widens to double by itself; the other way must be spelled out.
    template <class Other, class OtherVector, std::same_as<float> U>
    constexpr BasicPoint2D(const BasicPoint2D<Other, OtherVector, U>& p) : Coordinates2D<T>{T(p.x), T(p.y)} {}
    template <class Other, class OtherVector, std::same_as<double> U>
    constexpr explicit BasicPoint2D(const BasicPoint2D<Other, OtherVector, U>& p) : Coordinates2D<T>{T(p.x), T(p.y)} {}

    /// The vector from the origin to this point.
    constexpr Vector AsVector() const { return {x, y}; }
    T DistanceTo(const Point& p) const { return std::hypot(p.x - x, p.y - y); }

    constexpr Point& operator+=(const Vector& v) { return Self() = Self() + v; }
    constexpr Point& operator-=(const Vector& v) { return Self() = Self() - v; }

    friend constexpr Point operator+(const Point& p, const Vector& v) { return {p.x + v.x, p.y + v.y}; }
    friend constexpr Point operator-(const Point& p, const Vector& v) { return {p.x - v.x, p.y - v.y}; }
    friend constexpr Vector operator-(const Point& a, const Point& b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr bool operator==(const Point& a, const Point& b) { return a.x == b.x && a.y == b.y; }
    // Goes through a vector because points have no sum: (2, 0) and (6, 4) give (2, 0) + (4, 4) / 2
    // = (4, 2).
    friend constexpr Point Midpoint(const Point& a, const Point& b) { return a + (b - a) / 2; }

private:
    constexpr Point& Self() { return static_cast<Point&>(*this); }
};

}  // namespace qor
