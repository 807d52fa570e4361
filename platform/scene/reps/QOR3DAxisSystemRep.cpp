/*
 * Builds an axis system once, in its constructor: three lines from the origin and one or three
 * plane squares. GetPlane later searches the primitives for a square.
 */
#include "qor/scene/QOR3DAxisSystemRep.h"

#include <array>

#include "platform/scene/primitives/Coordinates.h"

QOR_IMPLEMENT_CLASS(QOR3DAxisSystemRep, QOR3DCustomRep)

namespace {

constexpr float kPlaneShareOfAxis = 0.5f;

}  // namespace

QOR3DAxisSystemRep::QOR3DAxisSystemRep(const QORMathPointf& origin, const QORMathDirectionf& first,
                                       const QORMathDirectionf& second, float size, int monoPlane)
    : m_monoPlane(monoPlane) {
    // The third axis is perpendicular to the first two, in right-handed order.
    const std::array<QORMathDirectionf, 3> axes = {first, second, Cross(first, second)};
    for (const QORMathDirectionf& axis : axes)
        AddGP(new QOR3DLineGP(qor::ToCoordinates(std::array{origin, origin + axis * size}).data(), 2), {});
    // The planes span axes 0-1, 1-2 and 2-0, or just 0-1 with monoPlane. Size 10 gives squares of
    // side 5.
    for (int plane = 0; plane < (monoPlane ? 1 : 3); ++plane)
        AddGP(new QOR3DFixedPlanGP(origin, axes[plane], axes[(plane + 1) % 3], size * kPlaneShareOfAxis), {});
}

QOR3DFixedPlanGP* QOR3DAxisSystemRep::GetPlane() const {
    for (int index = 0; index < GetGPSize(); ++index) {
        if (auto* const plane = QORKindCast<QOR3DFixedPlanGP>(GetGP(index)))
            return plane;
    }
    // Null if the rep holds no such primitive.
    return nullptr;
}
