#pragma once

#include <gtest/gtest.h>

#include <iosfwd>

#include "qor/maths/QORMathPointf.h"
#include "qor/scene/QORPixelImage.h"
#include "qor/scene/QORProjection.h"
#include "qor/system/QORRef.h"

class QORSupport;
class QORViewpoint;

void PrintTo(const QORRgba& colour, std::ostream* stream);

namespace qor::test {

/// A frame to probe. Pixels count from the top left.
class Picture {
public:
    /// What the support shows now; a window first draws the frame that it has been asked for.
    explicit Picture(QORSupport& support);
    explicit Picture(const QORPixelImage& image) : m_image(image) {}

    QORRgba At(int x, int y) const { return m_image.GetPixel(x, y); }
    /// Where `viewpoint` shows that point of the model. Only for a picture of a support.
    QORRgba At(const QORViewpoint& viewpoint, const QORMathPointf& point) const;

    /// The pixels of exactly that colour, and those that are a shade of it.
    int Count(QORRgba colour) const;
    int CountShadesOf(QORRgba colour) const;
    int CountDifferences(const Picture& other) const;

    /// For looking at it: `GetImage().WriteBMP(path)`.
    const QORPixelImage& GetImage() const { return m_image; }

private:
    QORPixelImage m_image;
    QORSupportMetrics m_metrics;
};

/// Whether `actual` is `colour` as light and shade may show it: `EXPECT_TRUE(IsShadeOf(picture.At(3, 4), kRed))`.
testing::AssertionResult IsShadeOf(QORRgba actual, QORRgba colour);

}  // namespace qor::test
