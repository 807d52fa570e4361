#pragma once

#include <array>
#include <optional>

#include "qor/QORExport.h"
#include "qor/dialogs/QORDlgDialog.h"
#include "qor/maths/QORMathAxis.h"
#include "qor/scene/QOR3DBagRep.h"
#include "qor/scene/QOR3DLightSourceRep.h"
#include "qor/scene/QOROwnedRep.h"

class QOR3DManipulator;
class QOR3DViewer;
class QORColorEditorPanel;
class QORDlgRadioButton;
class QORDlgSlider;
class QORDlgSpinner;
class QORGraphicMaterial;

/// Edits the lighting of a 3D viewer, its father viewer: no light, one, two or a neon texture, and their brightness.
/// In a preview the user turns a light by dragging its arrow, and double-clicks an arrow or the sphere to colour it.
///
/// Every change, and the opening itself, goes at once to the father viewer and to the light-source settings. OK and
/// Apply save the settings and send VIEWER_LIGHT_MODIFIED; Cancel rolls the settings back. All three go on to the
/// father command, which calls `RestoreData` on Cancel and destroys the panel.
class QOR_VIS_API QORLightSourcePanel : public QORDlgDialog {
    QOR_DECLARE_CLASS(QORLightSourcePanel)

public:
    /// The viewer may be null, and may die first. Add QORDlgWithApply to `style` for an Apply button.
    QORLightSourcePanel(QORDialog* parent, QOR3DViewer* viewer, const QORString& name, QORDlgStyle style = 0);
    ~QORLightSourcePanel() override;

    QOR_DECLARE_RESOURCE(QORLightSourcePanel, QORDlgDialog)

    /// Captures the father viewer's lights, ambient light and texture, and gives them back. The constructor captures.
    virtual void InitData();
    virtual void RestoreData();

    /// An axis system at the origin whose third direction is the opposite of `direction`.
    static QORMathAxis CreateAxis(const QORMathDirectionf& direction);

    void Ok(QORCommand* sender, QORNotification* notification, void* data);
    void Apply(QORCommand* sender, QORNotification* notification, void* data) { Ok(sender, notification, data); }
    void Cancel(QORCommand* sender, QORNotification* notification, void* data);

    void NoLightCB(QORCommand* radio, QORNotification* notification, void* data);
    void OneLightCB(QORCommand* radio, QORNotification* notification, void* data);
    void TwoLightsCB(QORCommand* radio, QORNotification* notification, void* data);
    void TextureLightCB(QORCommand* radio, QORNotification* notification, void* data);

    /// `row` points to an int: 0 for the ambient row, 1 for the diffuse one, 2 for the specular one.
    void GlobalAmbientLightCB(QORCommand* slider, QORNotification* notification, void* row);
    void SpinnerCB(QORCommand* spinner, QORNotification* notification, void* row);

    /// `moved` is the address of one of the panel's own lights.
    void UpdateLightCB(QORCommand* manipulator, QORNotification* notification, void* moved);
    void UpdateFatherViewerCB(QORCommand* sender, QORNotification* notification, void* data);

    /// `target` is itself a number: 0 for the sphere, 1 or 2 for a light.
    void ShowColorChooserCB(QORCommand* sender, QORNotification* notification, void* target);
    void ColorChooserOK_CB(QORCommand* sender, QORNotification* notification, void* target);
    void ColorChooserAPPLY_CB(QORCommand* sender, QORNotification* notification, void* target);
    void ColorChooserCANCEL_CB(QORCommand* sender, QORNotification* notification, void* target);

    /// The colour of the preview's sphere, from 0 to 1, shared by all panels.
    static float _hueSphere;
    static float _satSphere;
    static float _lumSphere;

private:
    enum Intensity : int { Ambient = 0, Diffuse = 1, Specular = 2 };

    struct Light {
        /// 1 or 2, as the settings count.
        int number = 0;
        /// Viewers only ever get copies of it.
        QOR3DLightSourceRep rep;
        /// The luminance is not kept: it is where the diffuse, or the specular, slider stands.
        float hue = 0;
        float saturation = 0;
        QOROwnedRep<QOR3DBagRep> arrow;
        QORWeak<QOR3DManipulator> manipulator;
        std::optional<QOR3DLightSourceRep> saved;
    };

    struct IntensityRow {
        int intensity = Ambient;
        QORDlgSlider* slider = nullptr;
        QORDlgSpinner* spinner = nullptr;
    };

    static void InitLight(Light& light, int number, const QORMathDirectionf& direction);
    static void TakeTint(Light& light);
    QORDlgRadioButton* BuildChoices();
    void BuildPreview();
    void BuildSphere();
    void BuildArrow(Light& light);
    void BuildIntensityRow(Intensity intensity, float value);
    void KeepTexture(QORGraphicMaterial* texture);

    const IntensityRow* FindRow(const void* row) const;
    Light* FindLight(const void* target);
    void ChooseLights(int count);
    void UseLights(int count);
    void Recolour(Light& light, int intensity);
    void RecolourSphere();
    static void RecolourArrow(Light& light);
    void GiveLightsTo(QOR3DViewer& viewer) const;
    void ShowChange();
    void UpdateFatherViewer();

    QOR3DViewer* m_preview = nullptr;
    QORWeak<QOR3DViewer> m_fatherViewer;
    /// The first so many of the lights are in use; none under the neon texture.
    int m_lightCount = 0;
    std::array<Light, 2> m_lights;
    QOROwnedRep<QOR3DRep> m_sphere;
    QORWeak<QOR3DManipulator> m_sphereManipulator;
    std::array<IntensityRow, 3> m_intensities;
    std::array<float, 3> m_savedAmbient{};
    QORGraphicMaterial* m_savedTexture = nullptr;
    QORWeak<QORColorEditorPanel> m_colorEditor;
};
