/*
 * Builds the light panel from top to bottom: the choice of lights, the preview with a sphere and
 * an arrow per light, and a slider with a spinner for each intensity. The constructor captures the
 * father viewer's lighting before it creates widgets, because their first values come from it.
 * Switching on the matching radio button comes last, since its callback uses the preview and the
 * arrows. The destructor first stops the callbacks and then lets go of the texture and the
 * manipulators.
 */
#include <initializer_list>

#include "qor/dialogs/QORDlgWidgets.h"
#include "qor/input/QOR3DManipulator.h"
#include "qor/panels/QORColorConversions.h"
#include "qor/panels/QORLightSourcePanel.h"
#include "qor/reps/QOR3DSimpleConeRep.h"
#include "qor/reps/QOR3DSimpleSphereRep.h"
#include "qor/scene/QOR3DCylinderRep.h"
#include "qor/scene/QOR3DViewpoint.h"
#include "qor/scene/QORGraphicMaterial.h"
#include "qor/viewers/QOR3DViewer.h"
#include "qor/viewers/QORLightSourceRepository.h"

QOR_IMPLEMENT_CLASS(QORLightSourcePanel, QORDlgDialog)

namespace {

constexpr QORDlgStyle kStyle = 0x1041000 | QORDlgWithOK | QORDlgWithCancel;
constexpr QORDlgStyle kPreviewStyle = 0x200000 | QORDlgFramePlain;
constexpr QORDlgStyle kSliderStyle = 0x100000;
constexpr QORDlgStyle kSpinnerStyle = 0x40000;
constexpr int kPreviewSide = 250;
/// Pale, so that a grey arrow and an unlit sphere still stand out.
constexpr float kBackground[] = {0.8f, 0.82f, 0.85f};
constexpr int kIntensitySteps = 100;

/// The rows of the dialog's grid.
enum Row : int { kChoiceRow, kPreviewRow, kFirstIntensityRow };

// The preview's scene: a unit sphere, and arrows that pierce it along their z axis.
constexpr float kEyeDistance = 6;
constexpr int kSphereDivisions = 32;
constexpr int kTipDivisions = 8;
constexpr float kArrowRadius = 0.05f;
// Both parts begin just outside the unit sphere. Because CreateAxis turns local z against the
// light's direction, the shaft at negative z lies on the side that the direction points to, and
// the tip on the opposite side.
constexpr float kArrowStart = 1.01f;
constexpr float kShaftEnd = 1.5f;
constexpr float kTipEnd = 1.25f;
// Arrows have a fixed luminance, so that a light dimmed to black still shows its hue.
constexpr float kArrowLuminance = 0.5f;

struct IntensityNames {
    const char* frame;
    const char* label;
    const char* icon;
    const char* slider;
    const char* spinner;
};

// Indexed by Intensity, so the order has to be ambient, diffuse, specular.
constexpr IntensityNames kIntensities[] = {
    {"lightFrame", "Ambient", "I_Ambient", "ambientIntensity", "ambientIntensityS"},
    {"diffuseFrame", "Diffuse", "I_Diffuse", "diffuseIntensity", "diffuseIntensityS"},
    {"specularFrame", "Specular", "I_Specular", "specularIntensity", "specularIntensityS"},
};

// The lightness that a slider shows for a colour: (0.8, 0.4, 0.4) gives 0.6. A fourth component is
// not read.
float LuminanceOf(const float* rgb) {
    float hue = 0, saturation = 0, luminance = 0;
    ConvertFloatRGBToFloatHSL(rgb[0], rgb[1], rgb[2], &hue, &saturation, &luminance);
    return luminance;
}

void Paint(QORRep& rep, float hue, float saturation, float luminance) {
    int red = 0, green = 0, blue = 0;
    ConvertFloatHSLToIntRGB(hue, saturation, luminance, &red, &green, &blue);
    rep.SetColorRGBA(red, green, blue);
}

}  // namespace

// Static, so the sphere's colour is shared by the panels and outlives each of them.
float QORLightSourcePanel::_hueSphere = 0.667f;
float QORLightSourcePanel::_satSphere = 1;
float QORLightSourcePanel::_lumSphere = 0.5f;

QORLightSourcePanel::QORLightSourcePanel(QORDialog* parent, QOR3DViewer* viewer, const QORString& name,
                                         QORDlgStyle style)
    : QORDlgDialog(parent, name, style | kStyle), m_fatherViewer(viewer) {
    // The defaults come before InitData, which overwrites them with the lights that the father
    // viewer has. The other way round, its lights would be lost.
    InitLight(m_lights[0], 1, {-1, 1, 1});
    InitLight(m_lights[1], 2, {1, 1, 1});
    QORLightSourcePanel::InitData();

    SetDefaultOrientation(QORDlgTopToBottom);
    SetGridColumnResizable(0, true);
    SetGridRowResizable(kPreviewRow, true);
    OnEach(this, {GetDiaOKNotification(), GetDiaAPPLYNotification()}, &QORLightSourcePanel::Ok);
    AddAnalyseNotificationCB(this, GetDiaCANCELNotification(), &QORLightSourcePanel::Cancel);

    QORDlgRadioButton* choice = BuildChoices();
    BuildPreview();
    // The ambient slider starts from the father's value. A diffuse or specular slider serves both
    // lights, so the settings of light 1 provide its start.
    BuildIntensityRow(Ambient, m_savedAmbient[0]);
    BuildIntensityRow(Diffuse, LuminanceOf(QORGetDiffuseCoefficient(1)));
    BuildIntensityRow(Specular, LuminanceOf(QORGetSpecularCoefficient(1)));
    // Passes true twice so that the button's callback runs as for a click. It sets the count, the
    // arrows and the settings, and must not come before BuildPreview.
    choice->SetChecked(true, true);
}

QORLightSourcePanel::~QORLightSourcePanel() {
    // No callback may reach a panel that is half gone, so this precedes the release of what they
    // use.
    StopListening();
    KeepTexture(nullptr);
    // The references are weak, so a manipulator that has already gone is passed over.
    for (const auto& manipulator : {m_lights[0].manipulator, m_lights[1].manipulator, m_sphereManipulator})
        if (manipulator)
            manipulator->Destroy();
}

/// A light that the father viewer lacks starts with the colours of the settings, which new viewers would give it.
void QORLightSourcePanel::InitLight(Light& light, int number, const QORMathDirectionf& direction) {
    // Settings colours are four floats in the order red, green, blue, alpha.
    const auto colour = [](const float* c) { return QOR3DLightSourceRep::Color{c[0], c[1], c[2], c[3]}; };
    const auto ambient = colour(QORGetAmbientCoefficient(number));
    const auto diffuse = colour(QORGetDiffuseCoefficient(number));
    const auto specular = colour(QORGetSpecularCoefficient(number));
    light.number = number;
    light.rep.SetLocationParameters(QORMathOf, direction);
    light.rep.SetColorParameters(&ambient, &diffuse, &specular);
    // Reads the diffuse colour from the rep, so it has to follow SetColorParameters.
    TakeTint(light);
}

/// Answers the button for the lighting that the father viewer has.
QORDlgRadioButton* QORLightSourcePanel::BuildChoices() {
    auto* frame = AddAt<QORDlgFrame>({kChoiceRow, 0}, "choiceFrame", QORDlgFramePlain);
    const auto add = [&](const char* name, const char* icon, auto callback) {
        auto* radio = frame->Add<QORDlgRadioButton>(name);
        radio->SetIconName(icon);
        OnAction(radio, callback);
        return radio;
    };
    QORDlgRadioButton* const byCount[] = {add("noSL", "I_NoLight", &QORLightSourcePanel::NoLightCB),
                                          add("leftSL", "I_OneLight", &QORLightSourcePanel::OneLightCB),
                                          add("leftAndRightSL", "I_TwoLights", &QORLightSourcePanel::TwoLightsCB)};
    QORDlgRadioButton* neon = add("LightSourceByTexture", "I_Neon", &QORLightSourcePanel::TextureLightCB);
    // The count of 0 to 2 is the index. Neon needs both no light and a neon map; with another
    // texture and no light, the "no light" button is the answer.
    return m_lightCount == 0 && QORKindCast<QORNeonMap>(m_savedTexture) ? neon : byCount[m_lightCount];
}

void QORLightSourcePanel::BuildPreview() {
    m_preview = AddAt<QOR3DViewer>({kPreviewRow, 0}, "preview", kPreviewStyle, kPreviewSide, kPreviewSide);
    m_preview->SetViewMode(QORViewMode::Edges | QORViewMode::Outline | QORViewMode::Material | QORViewMode::HiddenLines,
                           0);
    m_preview->SetViewMode(QORViewMode::Shading, 1);
    m_preview->SetBackgroundColor(kBackground[0], kBackground[1], kBackground[2]);
    m_preview->SetAntiAliasingMode(1);
    m_preview->SetGlobalAmbientLight(m_savedAmbient[0], m_savedAmbient[1], m_savedAmbient[2]);
    // A new viewer may have taken the neon texture from the settings; here only the radio button gives it.
    m_preview->ResetTexture();

    QOR3DViewpoint& camera = m_preview->GetMain3DViewpoint();
    // The eye sits on the z axis and looks at the origin, the centre of the sphere, with y
    // upwards.
    camera.Set({0, 0, kEyeDistance}, {0, 0, -1}, {0, 1, 0});
    camera.SetTarget(QORMathOf);

    BuildSphere();
    for (Light& light : m_lights)
        BuildArrow(light);
}

void QORLightSourcePanel::BuildSphere() {
    m_sphere.reset(new QOR3DSimpleSphereRep(QORMathOf, 1, kSphereDivisions));
    RecolourSphere();
    m_preview->AddRep(m_sphere.get());
    m_sphereManipulator = new QOR3DManipulator(this, "sphereManip", m_sphere.get());
    // No callback data here, whereas the arrows pass their light's number to the same callback.
    AddAnalyseNotificationCB(m_sphereManipulator.Get(), QORManipulator::GetQOREdit(),
                             &QORLightSourcePanel::ShowColorChooserCB);
}

void QORLightSourcePanel::BuildArrow(Light& light) {
    using Self = QORLightSourcePanel;
    const QORMathAxis axis = CreateAxis(light.rep.GetDirection());
    light.arrow.reset(new QOR3DBagRep);
    RecolourArrow(light);
    // The shaft and the tip take their colour from the bag, so RecolourArrow needs to paint the
    // bag alone.
    light.arrow->SetInheritanceMode(QORInheritance::Color | QORInheritance::Opacity);
    light.arrow->AddChild(new QOR3DCylinderRep({0, 0, -kArrowStart}, {0, 0, -kShaftEnd}, kArrowRadius));
    light.arrow->AddChild(new QOR3DSimpleConeRep({0, 0, kArrowStart}, {0, 0, kTipEnd}, kArrowRadius, kTipDivisions));
    light.arrow->SetMatrix(QOR4x4Matrix(axis));

    auto* manipulator = new QOR3DManipulator(this, light.number == 1 ? "light1Manip" : "light2Manip", light.arrow.get(),
                                             QORPointRotation);
    light.manipulator = manipulator;
    manipulator->SetPosition(axis);
    // The arrow turns about the sphere's centre, so it keeps piercing it and only its direction
    // changes.
    manipulator->SetRotationPoint({0, 0, 0});
    // UpdateLightCB compares this address with those of the lights, so it has to be that of the
    // member and not of a copy.
    AddAnalyseNotificationCB(manipulator, QORManipulator::GetQORManipulate(), &Self::UpdateLightCB, &light.rep);
    AddAnalyseNotificationCB(manipulator, QORManipulator::GetQOREndManipulate(), &Self::UpdateFatherViewerCB);
    AddAnalyseNotificationCB(manipulator, QORManipulator::GetQOREdit(), &Self::ShowColorChooserCB, light.number);
}

void QORLightSourcePanel::BuildIntensityRow(Intensity intensity, float value) {
    const IntensityNames& names = kIntensities[intensity];
    auto* frame = AddAt<QORDlgFrame>({kFirstIntensityRow + int(intensity), 0}, names.frame, QORDlgFramePlain);
    frame->SetGridColumnResizable(1, true);
    frame->AddAt<QORDlgLabel>({0, 0}, names.label)->SetIconName(names.icon);

    auto* slider = frame->AddAt<QORDlgSlider>({0, 1, 1, 1, QORDlgCellFillWidth}, names.slider, kSliderStyle);
    auto* spinner = frame->AddAt<QORDlgSpinner>({0, 2, 1, 1, QORDlgCellFillWidth}, names.spinner, kSpinnerStyle);
    // Both get the same range, so a value passes from one to the other unchanged; a step is 0.01,
    // which the spinner's two decimals can show. The first values are set before the callbacks are
    // attached, so they trigger no change.
    for (QORDlgRange* range : std::initializer_list<QORDlgRange*>{slider, spinner}) {
        range->SetRange(0, 1, kIntensitySteps);
        range->SetCurrentValue(value);
    }
    slider->SetDecimals(3);
    spinner->SetVisibleTextWidth(4);
    spinner->SetFormat("%4.2f");

    // A reference to the member, because the callbacks keep the address of its intensity for as
    // long as the panel lives. A local row would leave them with a dangling pointer.
    const IntensityRow& row = m_intensities[intensity] = {intensity, slider, spinner};
    OnEach(slider, {slider->GetModifyNotification(), slider->GetDragNotification()},
           &QORLightSourcePanel::GlobalAmbientLightCB, &row.intensity);
    OnEach(spinner,
           {spinner->GetModifyNotification(), spinner->GetButtonUpNotification(), spinner->GetButtonDownNotification()},
           &QORLightSourcePanel::SpinnerCB, &row.intensity);
}

void QORLightSourcePanel::RecolourSphere() {
    Paint(*m_sphere, _hueSphere, _satSphere, _lumSphere);
}

void QORLightSourcePanel::RecolourArrow(Light& light) {
    Paint(*light.arrow, light.hue, light.saturation, kArrowLuminance);
}

// Builds three perpendicular directions, of which the third is opposite to the given one. For (1,
// 1, 1), u is (1, -1, 0), w is (-1, -1, 2), and their cross product is (-2, -2, -2). UpdateLightCB
// relies on that sign.
QORMathAxis QORLightSourcePanel::CreateAxis(const QORMathDirectionf& direction) {
    const QORMathVector d = direction;
    // Along the z axis the usual choice (y, -x, 0) would be zero, so u is taken from y and z
    // instead: (0, 0, 1) gives u = (0, 1, 0), w = (1, 0, 0) and (0, 0, -1) as the third.
    const QORMathVector u = d.x == 0 && d.y == 0 ? QORMathVector(0, d.z, -d.y) : QORMathVector(d.y, -d.x, 0);
    const QORMathVector w = Cross(u, d);
    // A zero direction makes all three vectors zero; the x axis replaces them, so that no
    // direction is made from a vector without length.
    const auto orX = [](const QORMathVector& v) { return v.IsZero() ? QORMathVector(1, 0, 0) : v; };
    return {{0, 0, 0}, orX(u), orX(w), orX(Cross(u, w))};
}
