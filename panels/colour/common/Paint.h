#pragma once

// What the colour dialogs draw in their viewers, where a model unit is a pixel.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "qor/maths/QORMathPoint2Df.h"
#include "qor/scene/QOR2DCustomRep.h"
#include "qor/scene/QOROwnedRep.h"
#include "qor/scene/QORRgba.h"

class QORCommand;
class QORNotification;
class QORViewer;

namespace qor {

/// Red, green and blue, or hue, saturation and value; each from 0 to 1.
using Color = std::array<float, 3>;

inline QORRgba ToBytes(const Color& rgb) {
    return QORRgba::FromFloats(rgb[0], rgb[1], rgb[2]);
}

inline Color ToFloats(QORRgba bytes) {
    return {bytes.r / 255.f, bytes.g / 255.f, bytes.b / 255.f};
}

/// "RRGGBB".
std::string ToHex(QORRgba bytes);
/// A pair that is missing, or is no hexadecimal number, counts as 0.
QORRgba FromHex(std::string_view digits);
/// "RGB = (255, 128, 0)".
std::string Describe(QORRgba bytes);

/// Takes a QORSysColor.
QORRgba SystemColor(int index);
QORGraphicAttributeSet TrueColor(QORRgba color);

/// A quad strip with a colour at each point.
class Gradient {
public:
    void Add(float x, float y, const Color& rgb);
    void AddTo(QOR2DCustomRep& rep) const;

private:
    std::vector<float> m_points;
    std::vector<float> m_colors;
};

/// Two lines that meet at `corner`.
void AddAngle(QOR2DCustomRep& rep, QORMathPoint2Df from, QORMathPoint2Df corner, QORMathPoint2Df to, QORRgba color);

/// Shows an empty rep, through which clicks go to the viewer's indicator.
[[nodiscard]] QOROwnedRep<QOR2DCustomRep> AddUnpickableRep(QORViewer& viewer);

/// Shows a sunken border, two pixels wide, just inside that rectangle.
[[nodiscard]] QOROwnedRep<QOR2DCustomRep> AddSunkenBorder(QORViewer& viewer, float x0, float x1, float y0, float y1);

/// The model point of a notification that a viewer's indicator has sent.
std::optional<QORMathPoint2Df> IndicatedPoint(QORCommand* indicator, QORNotification* notification);

}  // namespace qor
