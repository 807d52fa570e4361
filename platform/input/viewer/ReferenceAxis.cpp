/*
 * Draws the model's three axes as short labelled lines near the lower right corner of the
 * viewport. Follow turns the fixed directions of kAxes into the camera's frame, drops the depth,
 * and hands Modify one line and one text per axis, numbered 0 to 5 in the same order on each call.
 */
#include "platform/input/viewer/ReferenceAxis.h"

#include "qor/scene/QOR2DAnnotationTextGP.h"
#include "qor/scene/QOR2DLineGP.h"
#include "qor/scene/QOR3DViewpoint.h"
#include "qor/scene/QORSupport.h"
#include "qor/system/QORString.h"

namespace qor {
namespace {

constexpr float kLengthMM = 8;
constexpr float kLabelDistanceMM = 10.5f;
constexpr float kInsetMM = 13;
constexpr unsigned kThicknessPixels = 2;

struct Axis {
    const char* label;
    QORMathVectorf direction;
    unsigned colour;
};

constexpr Axis kAxes[] = {
    {"x", {1, 0, 0}, 0xF05050FF},
    {"y", {0, 1, 0}, 0x50D050FF},
    {"z", {0, 0, 1}, 0x60A0FFFF},
};

}  // namespace

void ReferenceAxis::Follow(const QOR3DViewpoint& camera, const QORSupport& window) {
    const float mm = window.GetMMInSupportUnit();
    const QORPixelRect viewport = camera.GetProjection(window).viewport;
    // With a viewport 800 wide at x = 0 and 4 units per millimetre, this x is 800 - 13 * 4 = 748.
    const QORMathPoint2Df origin(static_cast<float>(viewport.x + viewport.width) - kInsetMM * mm,
                                 static_cast<float>(viewport.y) + kInsetMM * mm);
    const QOR4x4Matrix toEye = camera.GetInverseMatrix();

    int element = 0;
    for (const Axis& axis : kAxes) {
        QORGraphicAttributeSet look;
        look.SetColor(QORGraphicAttributeSet::kTrueColor);
        look.SetColorRGBA(axis.colour);
        look.SetFixedThickness(kThicknessPixels);

        const QORMathVectorf seen = toEye * axis.direction * mm;
        // An axis along the sight has almost no x and y here, so its line shrinks to a dot and its
        // label lands on the origin.
        const QORMathVector2Df along(seen.x, seen.y);
        const QORMathPoint2Df tip = origin + along * kLengthMM;
        const float ends[] = {origin.x, origin.y, tip.x, tip.y};
        Modify(new QOR2DLineGP(ends, 2), look, element++);
        Modify(new QOR2DAnnotationTextGP(origin + along * kLabelDistanceMM, axis.label, QORAnchorCenter), look,
               element++);
    }
}

}  // namespace qor
