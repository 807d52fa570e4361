/*
 * Looks after how a support shows things: colours, light, material, thickness, grid and scale
 * planes, clipping, culling and stereo. The plain values sit together in m_state, so
 * CopyDisplayState can hand them to another support in one assignment, with the shared objects
 * following one by one. Planes arrive as flat arrays with three floats for each point and normal,
 * are kept as half spaces, and are gathered by GetCuttingPlanes for cutting the scene.
 */
#include <algorithm>
#include <cmath>
#include <utility>

#include "qor/maths/QORMathPointf.h"
#include "qor/scene/QORGraphicMaterial.h"
#include "qor/scene/QORSupport.h"
#include "qor/scene/QORVisInfiniteEnvironment.h"

namespace {

constexpr int kMostCullingThreads = 20;

std::array<float, 3> ToColour(float red, float green, float blue) {
    // Testing against 0 first sends NaN to 0 along with the negative values; 1.5 becomes 1.
    auto unit = [](float value) { return value > 0 ? std::min(value, 1.f) : 0.f; };
    return {unit(red), unit(green), unit(blue)};
}

void FromColour(const std::array<float, 3>& colour, float& red, float& green, float& blue) {
    red = colour[0];
    green = colour[1];
    blue = colour[2];
}

std::vector<QORHalfSpace> ToPlanes(const float* points, const float* normals, int count) {
    std::vector<QORHalfSpace> planes;
    // A null array or a count of 0 or less yields no planes, and planes beyond kMaxClippingPlanes
    // are left out.
    for (int i = 0; points && normals && i < std::min(count, QORSupport::kMaxClippingPlanes); ++i)
        planes.push_back({QORMathPointf(points + 3 * i), QORMathVectorf(normals + 3 * i).Normalized()});
    return planes;
}

// Either array may be null and is then skipped, so the count can be asked for alone. One that is
// given needs room for three floats per plane.
int FromPlanes(const std::vector<QORHalfSpace>& planes, float* points, float* normals) {
    for (std::size_t i = 0; i < planes.size(); ++i) {
        if (points)
            QORMathPointf(planes[i].point).GetCoord(points + 3 * i);
        if (normals)
            QORMathVectorf(planes[i].normal).GetCoord(normals + 3 * i);
    }
    return int(planes.size());
}

}  // namespace

QORLinetypeTable QORDisplayState::DefaultLineTypes() {
    // Dotted, dashed, dot-dashed, phantom, finely dotted, centre line and long dashes; then the same, ever longer.
    constexpr std::uint16_t kPatterns[] = {0x3333, 0x0FFF, 0x18FF, 0x24FF, 0x5555, 0x27FF, 0x3FFF};
    constexpr std::size_t kFirstBroken = 2;
    QORLinetypeTable table;
    // The first two entries keep their default. Each round of seven patterns takes the next
    // factor, from 1 to 3 and round again: i = 8 fills entry 10 with the second pattern, 0x0FFF,
    // and factor 2.
    for (std::size_t i = 0; kFirstBroken + i < table.size(); ++i)
        table[kFirstBroken + i] = {kPatterns[i % std::size(kPatterns)],
                                   std::uint16_t(1 + i / std::size(kPatterns) % 3)};
    return table;
}

void QORSupport::CopyDisplayState(const QORSupport& other) {
    m_state = other.m_state;
    m_environment = other.m_environment;
    m_shadowingLights = other.m_shadowingLights;
    // The material's references are counted by hand, so it has to go through the setter instead of
    // being assigned.
    SetGraphicMaterial(other.m_material);
}

void QORSupport::SetBackgroundColor(float red, float green, float blue) {
    m_state.background = ToColour(red, green, blue);
    // The colour map has its own entry for the background, which must change together with the
    // state.
    m_state.colorMap.SetColor(QORColorMap::Background, red, green, blue);
}

void QORSupport::GetBackgroundColor(float& red, float& green, float& blue) const {
    FromColour(m_state.background, red, green, blue);
}

void QORSupport::SetGlobalAmbientLight(float red, float green, float blue) {
    m_state.ambient = ToColour(red, green, blue);
}

void QORSupport::GetGlobalAmbientLight(float& red, float& green, float& blue) const {
    FromColour(m_state.ambient, red, green, blue);
}

void QORSupport::SetGraphicMaterial(QORGraphicMaterial* material) {
    // The new reference is taken before the former one is given up, so that setting the same
    // material again cannot drop its last reference.
    if (material)
        material->AddReference();
    if (QORGraphicMaterial* former = std::exchange(m_material, material)) {
        former->SubReference();
        former->Destroy();
    }
}

void QORSupport::SetInfiniteEnvironment(QORVisInfiniteEnvironment* environment) {
    m_environment = QORRef(environment);
}

QORVisInfiniteEnvironment* QORSupport::GetInfiniteEnvironment() const {
    return m_environment.Get();
}

int QORSupport::GetPixelThickness(int index) const {
    // Nothing gets thinner than one pixel: at 4 pixels per millimetre, 0.7 mm is 2.8 and gives 3,
    // while 0.1 mm rounds to 0 and is raised to 1.
    return std::max(int(std::lround(GetMMThickness(index) * m_state.mmInSupportUnit)), 1);
}

void QORSupport::ActivateGridPlane(int on, const QORMathVectorf& normal, const QORMathVectorf& xAxis) {
    m_state.grid.reset();
    // The cross product supplies the second axis of the grid: a normal along z and an x axis along
    // x give y.
    if (on)
        m_state.grid.emplace(QORMathPoint(), xAxis, Cross(normal, xAxis));
}

void QORSupport::ActivateScalePlane(int on, float scale, float width, float height, int show, float cellWidth,
                                    float cellHeight) {
    m_state.scalePlane.reset();
    if (on)
        m_state.scalePlane = {scale, width, height, show != 0, cellWidth, cellHeight};
}

void QORSupport::AddClippingPlane(int mode, const float* points, const float* normals, int count) {
    // Each call replaces the planes of the one before. Mode 0 or a null array leaves none, and the
    // stored mode then falls back to 0, so that IsClipped does not report clipping without a
    // plane.
    m_state.clippingPlanes = ToPlanes(points, normals, mode ? count : 0);
    m_state.clippingMode = m_state.clippingPlanes.empty() ? 0 : mode;
}

int QORSupport::IsClipped(float* points, float* normals, int& count) const {
    count = FromPlanes(m_state.clippingPlanes, points, normals);
    return m_state.clippingMode;
}

void QORSupport::AddCullingBox(int count, const float* points, const float* normals) {
    m_state.cullingBox = ToPlanes(points, normals, count);
}

int QORSupport::GetCullingBox(float* points, float* normals) const {
    return FromPlanes(m_state.cullingBox, points, normals);
}

void QORSupport::Set2DModePlane(const QORMathPlane& plane) {
    m_state.plane2D = plane;
}

int QORSupport::Get2DModePlane(QORMathPlane& plane) const {
    // With no plane stored, the caller's plane keeps its value and the result is 0.
    plane = m_state.plane2D.value_or(plane);
    return m_state.plane2D.has_value();
}

std::vector<QORHalfSpace> QORSupport::GetCuttingPlanes() const {
    std::vector<QORHalfSpace> planes = m_state.clippingPlanes;
    if (const auto& plane = m_state.plane2D; plane && m_state.mode2D) {
        // Slightly above, so that rounding cuts away nothing that lies in the plane.
        const double lift = 1e-3 + 1e-5 * plane->GetOrigin().AsVector().Norm();
        // The normal is turned round to keep what lies below the plane. The lift grows with the
        // distance from the origin, as rounding errors do: 0.001 at the origin, 0.011 at a
        // distance of 1000.
        planes.push_back({plane->GetOrigin() + plane->GetNormal() * lift, -plane->GetNormal()});
    }
    return planes;
}

void QORSupport::SetStereoMode(int mode, float eyeDistance) {
    m_state.stereoMode = mode;
    m_state.eyeDistance = eyeDistance;
}

void QORSupport::GetStereoMode(int& mode, float& eyeDistance) const {
    mode = m_state.stereoMode;
    eyeDistance = m_state.eyeDistance;
}

void QORSupport::SetMultiThreadCullingMode(int mode) {
    m_state.multiThreadCullingMode = std::clamp(mode, 0, kMostCullingThreads);
}
