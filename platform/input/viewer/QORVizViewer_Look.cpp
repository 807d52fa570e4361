/*
 * Applies display settings by forwarding them to m_window, usually followed by Draw so the change
 * shows. The window holds the view modes, colours and material, and getters read them back from
 * it. The viewer itself keeps what the window does not get as such: the two quality values, the
 * saved background colour and the two light slots. Quality depends on m_animating, so it is
 * applied again when animation starts or stops. Lights belong to the main 3D viewpoint and are
 * added again when another one takes that role.
 */
#include <algorithm>
#include <utility>

#include "qor/input/QORVizViewer.h"
#include "qor/scene/QOR3DLightSourceRep.h"
#include "qor/scene/QOR3DViewpoint.h"

namespace {

// Writes each component through its own pointer and skips null ones, so a caller of the colour
// getters can ask for green alone by passing null for the other two.
void Store(const std::array<float, 3>& colour, float* red, float* green, float* blue) {
    const std::array<float*, 3> targets{red, green, blue};
    for (size_t index = 0; index < targets.size(); ++index) {
        if (targets[index])
            *targets[index] = colour[index];
    }
}

}  // namespace

// Common path for the on/off mode setters below: one mask picks the mode, and the draw happens
// here, so they need no Draw of their own.
void QORVizViewer::SetViewMode(int mask, int on) {
    m_window->SetViewMode(static_cast<unsigned>(mask), on);
    Draw();
}

int QORVizViewer::ViewMode(int mask) const {
    return m_window->ViewMode(static_cast<unsigned>(mask));
}

void QORVizViewer::SetMesh(int on) {
    SetViewMode(QORViewMode::Shading, on);
}

void QORVizViewer::SetOutLine(int on) {
    SetViewMode(QORViewMode::Outline, on);
}

void QORVizViewer::SetHLR(int on) {
    SetViewMode(QORViewMode::HiddenRemoval, on);
}

void QORVizViewer::SetEdge(int on) {
    SetViewMode(QORViewMode::Edges, on);
}

void QORVizViewer::SetMaterialRep(int on) {
    SetViewMode(QORViewMode::Material, on);
}

// Sets the same mode as SetOutLine, so the last call to either one wins.
void QORVizViewer::SetOutlineMode(int on) {
    SetViewMode(QORViewMode::Outline, on);
}

// Reduces the window's answer to 0 or 1; a mode stored as 4, say, is reported as 1.
int QORVizViewer::GetOutlineMode() const {
    return ViewMode(QORViewMode::Outline) != 0;
}

void QORVizViewer::SetPolygonDrawingMode(int mode) {
    m_window->SetPolygonDrawingMode(mode);
    Draw();
}

void QORVizViewer::SetTransparencyMode(int mode) {
    m_window->SetTransparencyMode(mode);
    Draw();
}

int QORVizViewer::GetTransparencyMode() const {
    return m_window->GetTransparencyMode();
}

void QORVizViewer::SetAntiAliasingMode(int mode) {
    m_window->SetAntiAliasingMode(mode);
    Draw();
}

int QORVizViewer::GetAntiAliasingMode() const {
    return m_window->GetAntiAliasingMode();
}

void QORVizViewer::SetLogicalOperation(int operation) {
    m_window->SetLogicalOperation(operation);
    Draw();
}

void QORVizViewer::SetStereoMode(int mode, float eyeDistance) {
    m_window->SetStereoMode(mode, eyeDistance);
    Draw();
}

// In automatic mode the distance given by the window is replaced by one derived from the main 3D
// viewpoint, so it changes with the focus: a focus distance of 600 gives 600 / 30 = 20. In other
// modes the window's own value is returned.
void QORVizViewer::GetStereoMode(int& mode, float& eyeDistance) const {
    constexpr int kAutomatic = 2;
    constexpr float kFocusPerEyeDistance = 30;
    m_window->GetStereoMode(mode, eyeDistance);
    if (mode == kAutomatic)
        eyeDistance = GetMain3DViewpoint().GetFocusDistance() / kFocusPerEyeDistance;
}

// Stores the value even while an animation runs; it then takes effect when the animation ends.
// Passing 0 for redraw lets a caller change several settings and draw once.
void QORVizViewer::SetStaticQuality(float pixels, int redraw) {
    m_staticQuality = pixels;
    ApplyQuality();
    if (redraw)
        Draw();
}

void QORVizViewer::SetDynamicQuality(float pixels, int redraw) {
    m_dynamicQuality = pixels;
    ApplyQuality();
    if (redraw)
        Draw();
}

// Sends the window the precision for the current state. Setting the quality that is not in use
// just sends the other one again. UpdateAnimationState calls this after changing m_animating,
// which must be up to date by then.
void QORVizViewer::ApplyQuality() {
    m_window->SetLODPrecision(m_animating ? m_dynamicQuality : m_staticQuality);
}

void QORVizViewer::EmptySprites() {
    m_window->ResetDL(m_window->GetListOfViewpoint());
    Draw();
}

void QORVizViewer::SetDisplayContext(QORVizDisplayContext* context) {
    m_window->SetDisplayContext(context);
}

QORVizDisplayContext* QORVizViewer::GetDisplayContext() const {
    return m_window->GetDisplayContext();
}

QORColorMap& QORVizViewer::GetQORColormap() const {
    return m_window->GetColorMap();
}

const QORLinetypeTable& QORVizViewer::GetLinetypeTable() const {
    return m_window->GetLinetypeTable();
}

// The window receives the components as passed; with save set, a clamped copy is also kept for
// GetSaveBackgroundColor. Saving alone, through SetSaveBackgroundColor, leaves the displayed
// colour as it is.
void QORVizViewer::SetBackgroundColor(float red, float green, float blue, int save) {
    m_window->SetBackgroundColor(red, green, blue);
    if (save)
        SetSaveBackgroundColor(red, green, blue);
    Draw();
}

void QORVizViewer::GetBackgroundColor(float* red, float* green, float* blue) const {
    Store(m_window->GetDisplayState().background, red, green, blue);
}

void QORVizViewer::SetSaveBackgroundColor(float red, float green, float blue) {
    m_savedBackground = {red, green, blue};
    // Keeps the saved colour within 0 to 1: (1.5, 0.5, -1) is stored as (1, 0.5, 0).
    for (float& component : m_savedBackground)
        component = std::clamp(component, 0.f, 1.f);
}

void QORVizViewer::GetSaveBackgroundColor(float* red, float* green, float* blue) const {
    Store(m_savedBackground, red, green, blue);
}

void QORVizViewer::SetGraduatedBackground(int on) {
    m_window->SetGraduatedBackground(on);
    Draw();
}

int QORVizViewer::IsBackgroundGraduated() const {
    return m_window->IsBackgroundGraduated();
}

// Does not draw, unlike the setters around it; UpdateBackground can be called afterwards to do so.
void QORVizViewer::SetGradientStyle(int style) {
    m_window->SetGradientStyle(style);
}

void QORVizViewer::UpdateBackground() {
    Draw();
}

void QORVizViewer::SetGlobalAmbientLight(float red, float green, float blue) {
    m_window->SetGlobalAmbientLight(red, green, blue);
    Draw();
}

void QORVizViewer::GetGlobalAmbientLight(float* red, float* green, float* blue) const {
    Store(m_window->GetDisplayState().ambient, red, green, blue);
}

// Replaces both slots at once and destroys a former light only if it is in neither new slot. Going
// from (A, B) to (B, C) destroys A and keeps B, although B changes slot. Passing null twice
// empties both slots.
void QORVizViewer::SetLightSourceReps(QOR3DLightSourceRep* first, QOR3DLightSourceRep* second) {
    for (const auto& former : std::exchange(m_lights, {first, second})) {
        if (former && former.Get() != first && former.Get() != second)
            former->Destroy();
    }
    UpdateActiveLightSource();
}

void QORVizViewer::GetLightSourceReps(const QOR3DLightSourceRep*& first, const QOR3DLightSourceRep*& second) const {
    first = m_lights[0].Get();
    second = m_lights[1].Get();
}

void QORVizViewer::UpdateActiveLightSource() {
    AddLightsToMainViewpoint();
    Draw();
}

void QORVizViewer::AddLightsToMainViewpoint() {
    for (const auto& light : m_lights)
        GetMain3DViewpoint().AddRep(light.Get());
}

void QORVizViewer::SetTexture(QORGraphicMaterial* material) {
    m_window->SetGraphicMaterial(material);
    Draw();
}

void QORVizViewer::ResetTexture() {
    SetTexture(nullptr);
}

QORGraphicMaterial* QORVizViewer::GetTexture() const {
    return m_window->GetGraphicMaterial();
}

// Empties the light slots first, which destroys the lights they held, then sets the material.
void QORVizViewer::SetLightSourceTexture(QORGraphicMaterial* material) {
    SetLightSourceReps(nullptr, nullptr);
    SetTexture(material);
}

void QORVizViewer::ActivateScalePlane(int on, float scale, float width, float height, int show, float lineWidth,
                                      float lineHeight) {
    m_window->ActivateScalePlane(on, scale, width, height, show, lineWidth, lineHeight);
    Draw();
}

int QORVizViewer::IsScalePlaneActivated() const {
    return m_window->IsScalePlaneActivated();
}
