#pragma once

inline constexpr double QORPI = 3.14159265358979323846;
inline constexpr double QOR2PI = 2 * QORPI;
inline constexpr double QORDegreeToRadian = QORPI / 180;
inline constexpr double QORRadianToDegree = 180 / QORPI;

/// The length below which a quantity counts as zero.
constexpr double QORGetDefaultTolerance() {
    return 1e-6;
}
