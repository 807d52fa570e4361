/*
 * Takes a frame from a support and answers questions about its pixels. Exact counts compare whole
 * colours, while shade tests compare the direction of the colour vector, so that lighting does not
 * matter. A failed grab is recorded as a test failure, and the test goes on with a default image.
 */
#include "tests/support/Picture.h"

#include <algorithm>
#include <cmath>
#include <ostream>
#include <vector>

#include "qor/scene/QORSupport.h"
#include "qor/scene/QORViewpoint.h"

// The unary plus makes each channel an int, as a byte would print as a character.
void PrintTo(const QORRgba& colour, std::ostream* stream) {
    *stream << "rgba(" << +colour.r << ", " << +colour.g << ", " << +colour.b << ", " << +colour.a << ')';
}

namespace qor::test {
namespace {

/// Light scales a colour, which keeps its direction in the colour cube.
bool HasHueOf(QORRgba actual, QORRgba colour) {
    constexpr float kDarkestShade = 0.25f;
    constexpr float kLeastCosine = 0.99f;
    const QORMathVectorf seen(actual.r, actual.g, actual.b);
    const QORMathVectorf wanted(colour.r, colour.g, colour.b);
    if (wanted.IsZero())
        return seen.IsZero();
    // For (200, 0, 0) the length must exceed 50: (100, 0, 0) passes, (40, 0, 0) is too dark, and
    // (100, 100, 0) fails with a cosine of 0.71. Alpha plays no part. A black pixel fails the
    // first test, so it is not normalised.
    return seen.Norm() > kDarkestShade * wanted.Norm() && Dot(seen.Normalized(), wanted.Normalized()) > kLeastCosine;
}

}  // namespace

Picture::Picture(QORSupport& support) : m_metrics(support.GetMetrics()) {
    if (const auto frame = QORAdopt(support.GrabPixelImage()))
        m_image = *frame;
    else
        ADD_FAILURE() << "The support could not be drawn";
}

QORRgba Picture::At(const QORViewpoint& viewpoint, const QORMathPointf& point) const {
    const QORProjection::Pixel pixel = viewpoint.GetProjection(m_metrics).ToPixel(point);
    // floor keeps -0.5 outside the picture at -1, where a plain cast would give pixel 0.
    return At(int(std::floor(pixel.x)), int(std::floor(pixel.y)));
}

int Picture::Count(QORRgba colour) const {
    return int(std::ranges::count(m_image.ToRgba(), colour));
}

int Picture::CountShadesOf(QORRgba colour) const {
    return int(std::ranges::count_if(m_image.ToRgba(), [colour](QORRgba pixel) { return HasHueOf(pixel, colour); }));
}

int Picture::CountDifferences(const Picture& other) const {
    const std::vector<QORRgba> mine = m_image.ToRgba();
    const std::vector<QORRgba> theirs = other.m_image.ToRgba();
    int count = 0;
    // Pixels beyond the shorter image count as different: 4 against 6 pixels gives at least 2.
    // That test comes first and keeps the index in range.
    for (std::size_t i = 0; i < std::max(mine.size(), theirs.size()); ++i)
        count += i >= std::min(mine.size(), theirs.size()) || mine[i] != theirs[i];
    return count;
}

testing::AssertionResult IsShadeOf(QORRgba actual, QORRgba colour) {
    if (HasHueOf(actual, colour))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << testing::PrintToString(actual) << " is no shade of "
                                       << testing::PrintToString(colour);
}

}  // namespace qor::test
