/*
 * Lets the user recolour one light or the sphere through a colour editor. The target given as
 * callback data when the editor opens comes back with OK, Apply and Cancel, so Apply looks up the
 * same light again, or falls back to the sphere when no light has that number.
 */
#include "qor/panels/QORColorConversions.h"
#include "qor/panels/QORColorEditorPanel.h"
#include "qor/panels/QORLightSourcePanel.h"
#include "qor/scene/QORRgba.h"

/// Null for the sphere.
QORLightSourcePanel::Light* QORLightSourcePanel::FindLight(const void* target) {
    for (Light& light : m_lights)
        if (light.number == QORCommandData::ToInt(target))
            return &light;
    return nullptr;
}

void QORLightSourcePanel::ShowColorChooserCB(QORCommand*, QORNotification*, void* target) {
    using Self = QORLightSourcePanel;
    // The previous editor goes first, because its subscriptions carry the target it was opened
    // for.
    QORCommandDeletion(m_colorEditor.Get());
    auto* editor = Add<QORColorEditorPanel>("Color_Chooser", 0);
    m_colorEditor = editor;
    AddAnalyseNotificationCB(editor, GetDiaOKNotification(), &Self::ColorChooserOK_CB, target);
    AddAnalyseNotificationCB(editor, GetDiaAPPLYNotification(), &Self::ColorChooserAPPLY_CB, target);
    OnEach(editor, {GetDiaCANCELNotification(), GetWindCloseNotification()}, &Self::ColorChooserCANCEL_CB, target);

    QOR3DLightSourceRep::Color colour;
    // A light supplies its colour as RGB, while the sphere is kept as hue, saturation and
    // luminance and has to be converted before the editor can take it as bytes.
    if (const Light* light = FindLight(target))
        colour = light->rep.GetDiffuse();
    else
        ConvertFloatHSLToFloatRGB(_hueSphere, _satSphere, _lumSphere, &colour.red, &colour.green, &colour.blue);
    const QORRgba bytes = QORRgba::FromFloats(colour.red, colour.green, colour.blue);
    editor->SetSelectedColor(bytes.r, bytes.g, bytes.b);
    editor->SetVisibility(QORDlgShown);
}

void QORLightSourcePanel::ColorChooserAPPLY_CB(QORCommand*, QORNotification*, void* target) {
    if (!m_colorEditor)
        return;
    float red = 0, green = 0, blue = 0, hue = 0, saturation = 0, luminance = 0;
    m_colorEditor->GetSelectedColor(&red, &green, &blue, &hue, &saturation, &luminance);
    // A light takes over hue and saturation only; the chosen luminance is stored for the sphere
    // alone.
    if (Light* light = FindLight(target)) {
        light->hue = hue;
        light->saturation = saturation;
        RecolourArrow(*light);
        Recolour(*light, Diffuse);
        Recolour(*light, Specular);
    } else {
        _hueSphere = hue;
        _satSphere = saturation;
        _lumSphere = luminance;
        const QORRgba bytes = QORRgba::FromFloats(red, green, blue);
        m_sphere->SetColorRGBA(bytes.r, bytes.g, bytes.b);
    }
    ShowChange();
}

void QORLightSourcePanel::ColorChooserOK_CB(QORCommand* sender, QORNotification* notification, void* target) {
    ColorChooserAPPLY_CB(sender, notification, target);
    ColorChooserCANCEL_CB(sender, notification, target);
}

void QORLightSourcePanel::ColorChooserCANCEL_CB(QORCommand*, QORNotification*, void*) {
    // Hiding keeps the editor until the next opening, and colours already applied stay.
    if (m_colorEditor)
        m_colorEditor->SetVisibility(QORDlgHidden);
}
