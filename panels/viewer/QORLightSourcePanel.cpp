/*
 * Edits the lights of a father viewer, with a preview that shows each change first. InitData
 * captures the father's lights, ambient light and texture, and RestoreData gives them back. The
 * callbacks change the working lights and the settings, then go through ShowChange, which passes
 * copies to the preview and on to the father. The count of lights in use decides which of the two
 * lights are passed on; the neon texture goes with a count of zero.
 */
#include "qor/panels/QORLightSourcePanel.h"

#include <utility>

#include "panels/viewer/WidgetState.h"
#include "qor/contract/QORI3DMultiViewpointViewer.h"
#include "qor/dialogs/QORDlgWidgets.h"
#include "qor/input/QOR3DManipulator.h"
#include "qor/panels/QORColorConversions.h"
#include "qor/scene/QOR3DViewpoint.h"
#include "qor/scene/QORGraphicMaterial.h"
#include "qor/viewers/DefinedVP.h"
#include "qor/viewers/QOR3DViewer.h"
#include "qor/viewers/QORLightSourceRepository.h"

namespace {

// Null for a light that the father did not have. The copy keeps the saved value apart from what
// the viewer does with its own.
QOR3DLightSourceRep* NewCopy(const std::optional<QOR3DLightSourceRep>& light) {
    return light ? new QOR3DLightSourceRep(*light) : nullptr;
}

// Lights the sphere in the preview alone; with the neon choice the father gets the texture and no
// light.
QOR3DLightSourceRep* NewNeonPreviewLight() {
    return new QOR3DLightSourceRep(QOR3DLightSourceRep::Directional, QOR3DLightSourceRep::FixedToViewer, QORMathOf,
                                   {0, 0.9f, 0.43f});
}

/// A viewer puts new lights into its main viewpoint only; a split one has more.
void LightEveryCell(QOR3DViewer& viewer) {
    const auto layout = Query<QORI3DMultiViewpointViewer>(viewer);
    if (!layout || !layout->IsMultiViewpointMode())
        return;
    const QOR3DLightSourceRep *first = nullptr, *second = nullptr;
    viewer.GetLightSourceReps(first, second);
    for (void* cell : layout->GetDefinedVPList())
        if (auto* viewpoint = QORKindCast<QOR3DViewpoint>(static_cast<DefinedVP*>(cell)->viewpoint))
            for (const QOR3DLightSourceRep* light : {first, second})
                viewpoint->AddRep(const_cast<QOR3DLightSourceRep*>(light));
}

}  // namespace

// ---- Capturing and giving back ----

void QORLightSourcePanel::InitData() {
    if (!m_fatherViewer)
        return;
    m_fatherViewer->GetGlobalAmbientLight(&m_savedAmbient[0], &m_savedAmbient[1], &m_savedAmbient[2]);
    KeepTexture(m_fatherViewer->GetTexture());

    const QOR3DLightSourceRep* reps[2] = {};
    m_fatherViewer->GetLightSourceReps(reps[0], reps[1]);
    m_lightCount = 0;
    // A light that the father lacks keeps an empty saved value, and its working rep keeps the
    // colours and direction it had.
    for (Light& light : m_lights) {
        light.saved.reset();
        if (const QOR3DLightSourceRep* rep = reps[light.number - 1]) {
            ++m_lightCount;
            light.saved = light.rep = *rep;
            TakeTint(light);
        }
    }
}

// Luminance is dropped on purpose: the sliders provide it, and hue and saturation are what stays
// with the light.
void QORLightSourcePanel::TakeTint(Light& light) {
    const QOR3DLightSourceRep::Color& diffuse = light.rep.GetDiffuse();
    float luminance = 0;
    ConvertFloatRGBToFloatHSL(diffuse.red, diffuse.green, diffuse.blue, &light.hue, &light.saturation, &luminance);
}

void QORLightSourcePanel::KeepTexture(QORGraphicMaterial* texture) {
    // The new texture gains its reference before the former one loses its own, so passing the
    // texture already held does not let go of it in between. Null just releases the former.
    if (texture)
        texture->AddReference();
    if (QORGraphicMaterial* former = std::exchange(m_savedTexture, texture)) {
        former->SubReference();
        former->Destroy();
    }
}

void QORLightSourcePanel::RestoreData() {
    if (!m_fatherViewer)
        return;
    m_fatherViewer->SetLightSourceReps(NewCopy(m_lights[0].saved), NewCopy(m_lights[1].saved));
    m_fatherViewer->SetGlobalAmbientLight(m_savedAmbient[0], m_savedAmbient[1], m_savedAmbient[2]);
    m_fatherViewer->SetTexture(m_savedTexture);
    // Has to follow SetLightSourceReps, since it hands the viewer's current lights to the cells.
    LightEveryCell(*m_fatherViewer.Get());
    m_fatherViewer->Draw();
}

void QORLightSourcePanel::Ok(QORCommand*, QORNotification* notification, void*) {
    // Answering the notification may destroy this panel, so the viewer is held in a local weak
    // reference and no member is touched afterwards. The test is repeated because the viewer may
    // go as well.
    const QORWeak<QOR3DViewer> viewer = m_fatherViewer;
    if (viewer)
        QORSaveLightSourceRepository();
    SendNotification(GetFather(), notification);
    if (viewer)
        viewer->GetCallbackManager()->DispatchCallbacks(QORViewer::VIEWER_LIGHT_MODIFIED());
}

// Undoes the settings; giving the father viewer its lights back is the work of RestoreData.
void QORLightSourcePanel::Cancel(QORCommand*, QORNotification* notification, void*) {
    QORRollbackLightSourceRepository();
    SendNotification(GetFather(), notification);
}

// ---- Which lights ----

void QORLightSourcePanel::NoLightCB(QORCommand* radio, QORNotification*, void*) {
    // The callback also comes when the button is switched off by another choice, and then there is
    // nothing to do.
    if (qor::IsSenderChecked(radio))
        ChooseLights(0);
}

void QORLightSourcePanel::OneLightCB(QORCommand* radio, QORNotification*, void*) {
    if (qor::IsSenderChecked(radio))
        ChooseLights(QOROneLight);
}

void QORLightSourcePanel::TwoLightsCB(QORCommand* radio, QORNotification*, void*) {
    if (qor::IsSenderChecked(radio))
        ChooseLights(QORTwoLights);
}

void QORLightSourcePanel::TextureLightCB(QORCommand* radio, QORNotification*, void*) {
    if (qor::IsSenderChecked(radio)) {
        // UseLights takes the lights out of the preview, so it has to run before the neon light is
        // put in.
        UseLights(0);
        m_preview->SetTexture(new QORNeonMap);
        m_preview->SetLightSourceReps(NewNeonPreviewLight(), nullptr);
        QORSetLightNumber(QORNeonLights);
    } else {
        // The choice has moved on. With the preview's texture gone, ShowChange takes the neon map
        // off the father too, as long as the count is 0.
        m_preview->ResetTexture();
        QORSetLightNumber(0);
    }
    ShowChange();
}

void QORLightSourcePanel::ChooseLights(int count) {
    UseLights(count);
    QORSetLightNumber(count);
    ShowChange();
}

void QORLightSourcePanel::UseLights(int count) {
    m_lightCount = count;
    // ShowChange gives the preview no lights when the count is 0, so the former ones have to go
    // here.
    m_preview->SetLightSourceReps(nullptr, nullptr);
    // A count of 1 shows the first arrow and removes the second; 0 removes both.
    for (const Light& light : m_lights)
        light.number <= count ? m_preview->AddRep(light.arrow.get()) : m_preview->RemoveRep(light.arrow.get());
}

// ---- Brightness and direction ----

const QORLightSourcePanel::IntensityRow* QORLightSourcePanel::FindRow(const void* row) const {
    // The callback data is the address of a row's own intensity number. Null becomes -1, which
    // fails the range test.
    const int intensity = row ? *static_cast<const int*>(row) : -1;
    return intensity >= Ambient && intensity <= Specular ? &m_intensities[intensity] : nullptr;
}

void QORLightSourcePanel::GlobalAmbientLightCB(QORCommand*, QORNotification*, void* row) {
    const IntensityRow* moved = FindRow(row);
    if (!moved)
        return;
    // The slider leads: Recolour reads it, and the spinner merely follows. SpinnerCB works the
    // other way round and leaves the rest to the slider's callback.
    const float value = moved->slider->GetCurrentValue();
    moved->spinner->SetCurrentValue(value);
    // The ambient light is grey and belongs to the whole scene. The other two intensities recolour
    // both lights, even one not in use, so that it fits the sliders when it is switched on.
    if (moved->intensity == Ambient)
        m_preview->SetGlobalAmbientLight(value, value, value);
    else
        for (Light& light : m_lights)
            Recolour(light, moved->intensity);
    ShowChange();
}

void QORLightSourcePanel::SpinnerCB(QORCommand*, QORNotification*, void* row) {
    if (const IntensityRow* moved = FindRow(row))
        moved->slider->SetCurrentValue(moved->spinner->GetCurrentValue(), true);
}

/// Makes the light's diffuse, or specular, colour from its tint and that slider.
void QORLightSourcePanel::Recolour(Light& light, int intensity) {
    QOR3DLightSourceRep::Color colour;
    // A light whose diffuse colour was (0.5, 0.25, 0.25) has a luminance of 0.375. With the slider
    // at 0.75 it becomes about (0.83, 0.67, 0.67): paler, but of the same hue. The specular colour
    // takes the same tint.
    ConvertFloatHSLToFloatRGB(light.hue, light.saturation, m_intensities[intensity].slider->GetCurrentValue(),
                              &colour.red, &colour.green, &colour.blue);
    const float rgba[] = {colour.red, colour.green, colour.blue, colour.alpha};
    if (intensity == Diffuse) {
        light.rep.SetColorParameters(nullptr, &colour, nullptr);
        QORSetDiffuseCoefficient(light.number, rgba);
    } else {
        light.rep.SetColorParameters(nullptr, nullptr, &colour);
        QORSetSpecularCoefficient(light.number, rgba);
    }
}

void QORLightSourcePanel::UpdateLightCB(QORCommand*, QORNotification*, void* moved) {
    for (Light& light : m_lights) {
        // BuildArrow registered the address of the light's rep as callback data, and that tells
        // which arrow was dragged.
        if (moved != &light.rep)
            continue;
        // The sign undoes CreateAxis, whose third direction is opposite to the light's.
        const QORMathDirectionf direction(-light.manipulator->GetPosition().GetThirdDirection());
        const float xyz[] = {direction.x, direction.y, direction.z};
        light.rep.SetLocationParameters(QORMathOf, direction);
        QORSetDirection(light.number, xyz);
        // Building the axis anew from the direction alone drops the roll around the arrow that a
        // drag may have added.
        light.arrow->SetMatrix(QOR4x4Matrix(CreateAxis(direction)));
    }
    ShowChange();
}

// ---- Showing a change ----

void QORLightSourcePanel::GiveLightsTo(QOR3DViewer& viewer) const {
    // Viewers get copies, never the working rep itself, so later edits reach them through the next
    // call.
    const auto copy = [this](const Light& light) {
        return light.number <= m_lightCount ? new QOR3DLightSourceRep(light.rep) : nullptr;
    };
    viewer.SetLightSourceReps(copy(m_lights[0]), copy(m_lights[1]));
}

void QORLightSourcePanel::ShowChange() {
    // With no light in use the preview may have the one that goes with the neon texture.
    if (m_lightCount > 0)
        GiveLightsTo(*m_preview);
    m_preview->Draw();
    UpdateFatherViewer();
}

void QORLightSourcePanel::UpdateFatherViewerCB(QORCommand*, QORNotification*, void*) {
    UpdateFatherViewer();
}

void QORLightSourcePanel::UpdateFatherViewer() {
    if (!m_fatherViewer)
        return;
    QOR3DViewer& father = *m_fatherViewer.Get();
    GiveLightsTo(father);
    // With no lights the preview's texture goes to the father. If the preview has none, the
    // father's is removed only when it is the neon map, so another texture survives. With lights
    // in use the texture stays as it is.
    if (m_lightCount == 0 && (m_preview->GetTexture() || QORKindCast<QORNeonMap>(father.GetTexture())))
        father.SetTexture(m_preview->GetTexture());

    float ambient[3] = {};
    // The preview is where the current ambient light is kept; m_savedAmbient still has the value
    // to restore.
    m_preview->GetGlobalAmbientLight(&ambient[0], &ambient[1], &ambient[2]);
    father.SetGlobalAmbientLight(ambient[0], ambient[1], ambient[2]);
    QORSetGlobalAmbientCoefficient(ambient);

    LightEveryCell(father);
    father.Draw();
}
