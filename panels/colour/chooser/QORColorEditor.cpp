/*
 * Lets the user mix a colour by dragging in a field of hue and saturation, dragging along a
 * luminance bar, or typing one of six numbers. All of these work on m_values, which holds the same
 * colour as HSL and as RGB. A change writes one half, recomputes the other with ComputeRGB or
 * ComputeHSL, and then refreshes the displays that depend on it. UpdatePreviewViewer also tells
 * the father, so the values must be complete before it is called.
 */
#include "qor/panels/QORColorEditor.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>

#include "panels/colour/common/Paint.h"
#include "qor/commands/QORCleaner.h"
#include "qor/dialogs/QORDlgDisplay.h"
#include "qor/dialogs/QORDlgWidgets.h"
#include "qor/input/QORIndicator.h"
#include "qor/panels/QORColorConversions.h"
#include "qor/panels/QORColorEditorNotification.h"
#include "qor/scene/QOR2DImagePixelRep.h"
#include "qor/scene/QOR2DLineGP.h"
#include "qor/scene/QOR2DPolygonGP.h"
#include "qor/scene/QORColorMap.h"
#include "qor/scene/QORPixelImage.h"
#include "qor/viewers/QOR2DViewer.h"

using namespace qor;

QOR_IMPLEMENT_CLASS(QORColorEditor, QORDlgFrame)
QOR_IMPLEMENT_CLASS(QORColorEditorNotification, QORNotification)

namespace {

constexpr int kRGBScale = 255;
constexpr int kHSLScale = 240;
// Hue is an angle, so step 240 would be the same hue as step 0; saturation and luminance do reach
// 240.
constexpr int kLastHue = kHSLScale - 1;

struct Number {
    const char* name;
    int highest;
};

/// By component.
constexpr Number kNumbers[] = {{"Hue", kLastHue},  {"Sat", kHSLScale},   {"Lum", kHSLScale},
                               {"Red", kRGBScale}, {"Green", kRGBScale}, {"Blue", kRGBScale}};
// Enough for the highest value, 255. InputCB reads the same number of characters.
constexpr int kDigits = 3;
constexpr QORDlgStyle kLabelStyle = 0x40000;

// In pixels.
constexpr int kFieldSide = 180;
constexpr int kBarViewerWidth = 55;
constexpr QORDlgSize kPreviewSize{60, 40};

// In model units, which are steps of hue, saturation and luminance.
constexpr float kBarLeft = 15;
// The bar spans 15 to 29 and the arrow 30 to 45, so the two don't overlap and both fit in the
// viewer's width of 55.
constexpr float kBarRight = 29;
constexpr float kArrowTip = 30;
constexpr float kArrowSide = 15;
// Each arm of the cross runs from 5 to 15 units from the centre, which leaves the chosen point
// itself uncovered.
constexpr float kCrossGap = 5;
constexpr float kCrossReach = 15;

enum MapEntry { kCursorEntry = 249, kFaceEntry = 254 };

QOR2DViewer* AddViewer(QORDialog& parent, const char* name, QORDlgSize size) {
    auto* viewer = parent.Add<QOR2DViewer>(name, QORDlgFramePlain, size.width, size.height);
    const auto [red, green, blue] = ToFloats(SystemColor(QORSysColorFace));
    viewer->SetGraduatedBackground(0);
    viewer->SetBackgroundColor(red, green, blue);
    viewer->GetQORColormap().SetColor(kFaceEntry, red, green, blue);
    // A new map has a bright colour here, which gets lost in the field.
    viewer->GetQORColormap().SetColor(kCursorEntry, 0, 0, 0);
    return viewer;
}

// The caller must keep the returned owner for as long as the cursor is to be seen. Being
// unpickable, the cursor doesn't get in the way of a drag that starts on it.
QOROwnedRep<QOR2DCustomRep> AddCursor(QORViewer& viewer, QORGraphicPrimitive* shape, int thickness = 1) {
    QORGraphicAttributeSet attributes;
    attributes.SetColor(kCursorEntry);
    attributes.SetThickness(thickness);
    auto cursor = AddUnpickableRep(viewer);
    cursor->AddGP(shape, attributes);
    viewer.Draw();
    return cursor;
}

// Rounds to a whole step and holds a drag that leaves the viewer at the nearest end. With 239 as
// highest, 119.6 gives 120, -7 gives 0 and 245 gives 239. Clamping comes before the cast, so the
// float is in the range of int.
int NearestStep(float coordinate, int highest) {
    return int(std::clamp(coordinate + 0.5f, 0.f, float(highest)));
}

}  // namespace

// Builds the widgets without showing a colour: the bar, the cursors and the numbers first appear
// with SetSelectedColor or with the user's input.
QORColorEditor::QORColorEditor(QORDialog* parent, const QORString& name, QORDlgStyle style)
    : QORDlgFrame(parent, name, style) {
    SetHorizontalAttachment(0, QORDlgLeading, {BuildViewers()});
    m_previewViewer = AddViewer(*this, "PreviewColorViewer", kPreviewSize);
    m_previewViewer->SetIndicator(nullptr, 0);
    SetHorizontalAttachment(1, QORDlgLeading, {m_previewViewer.Get(), BuildNumbers()});
}

QORColorEditor::~QORColorEditor() {
    Destroy();
}

// Callbacks go first, so that no drag reaches a half-dismantled editor, and the reps are released
// before the viewers are forgotten. The exchange clears the list, so a second call doesn't remove
// the same callbacks again. Update methods that draw check for a null viewer and skip the drawing
// afterwards.
void QORColorEditor::Destroy() {
    for (int callback : std::exchange(m_dragCallbacks, {}))
        RemoveAnalyseNotificationCB(callback);
    m_targetCursor.reset();
    m_luminanceBar.reset();
    m_luminanceCursor.reset();
    m_field.reset();
    m_targetViewer = m_luminanceViewer = m_previewViewer = nullptr;
}

QORDialog* QORColorEditor::BuildViewers() {
    auto* frame = Add<QORDlgFrame>("TargetColorFrame", QORDlgFramePlain);
    m_targetViewer = AddViewer(*frame, "TargetColorViewer", {kFieldSide, kFieldSide});
    m_luminanceViewer = AddViewer(*frame, "LuminanceColorViewer", {kBarViewerWidth, kFieldSide});
    frame->SetHorizontalAttachment(0, QORDlgLeading, {m_targetViewer.Get(), m_luminanceViewer.Get()});

    const QORDlgSize field = ShowFieldImage();
    // Framing both viewers on the height of the field makes a model coordinate readable as a step.
    // Without the image that is 240 steps over 180 pixels, so a pixel of dragging is about 1.3
    // steps.
    m_targetViewer->ReframeOn(0, float(field.width), 0, float(field.height));
    m_luminanceViewer->ReframeOn(0, kBarViewerWidth, 0, float(field.height));

    QORIndicator* target = TakeIndicatorOf(*m_targetViewer.Get());
    QORIndicator* bar = TakeIndicatorOf(*m_luminanceViewer.Get());
    // The bar needs no callback for the end of a drag, since its arrow follows each move. The
    // field does, because its cross is taken away at the start and has to come back. Destroy
    // removes what is listed here.
    m_dragCallbacks = {
        AddAnalyseNotificationCB(target, QORIndicator::GetQORBeginManipulate(), &QORColorEditor::BeginModifyTarget),
        AddAnalyseNotificationCB(target, QORIndicator::GetQORManipulate(), &QORColorEditor::ModifyTarget),
        AddAnalyseNotificationCB(target, QORIndicator::GetQOREndManipulate(), &QORColorEditor::EndModifyTarget),
        AddAnalyseNotificationCB(bar, QORIndicator::GetQORBeginManipulate(), &QORColorEditor::ModifyLuminance),
        AddAnalyseNotificationCB(bar, QORIndicator::GetQORManipulate(), &QORColorEditor::ModifyLuminance),
    };
    return frame;
}

/// Answers the size of the field, which works without its image too.
QORDlgSize QORColorEditor::ShowFieldImage() {
    const std::string path = QORGetImagePathName("coloreditor.rgb");
    const auto image = QORAdopt(path.empty() ? nullptr : ReadRGBPixelImage(path.c_str(), 1));
    if (!image)
        return {kHSLScale, kHSLScale};
    // One image pixel becomes one model unit, so a column is a step of hue and a row a step of
    // saturation, as FollowTarget reads them.
    image->SetXPixelSize(1);
    image->SetYPixelSize(1);
    m_field.reset(new QOR2DImagePixelRep({0, 0}, image.Get(), /*zoomable=*/1));
    // Presses on the image have to reach the background indicator, which starts the drags.
    m_field->SetPickMode(QORRepUnpickable);
    m_targetViewer->AddRep(m_field.get());
    return {image->GetWidth(), image->GetHeight()};
}

QORIndicator* QORColorEditor::TakeIndicatorOf(QOR2DViewer& viewer) {
    QORIndicator* indicator = viewer.GetDefaultBackgroundIndicator();
    indicator->SetMultiSelBehavior(0);
    AddAnalyseNotificationCB(indicator, QORIndicator::GetQORActivate(), &QORColorEditor::NoAction);
    return indicator;
}

QORDialog* QORColorEditor::BuildNumbers() {
    // In the order of Component, because the loop below picks the callback by component.
    constexpr QORDlgEditor::InputCallback kCallbacks[] = {InputCB<Hue>, InputCB<Saturation>, InputCB<Luminance>,
                                                          InputCB<Red>, InputCB<Green>,      InputCB<Blue>};
    constexpr int kHSLLine = 20, kRGBLine = 50, kLabelToEditor = 10;

    auto* frame = Add<QORDlgFrame>("PreviewColorFrame", QORDlgFramePlain);
    for (int component = Hue; component < ComponentCount; ++component) {
        const std::string name = kNumbers[component].name;
        auto* label = frame->Add<QORDlgLabel>(name, kLabelStyle);
        auto* editor = m_editors[component] = frame->Add<QORDlgEditor>(name + "Editor", QORDlgEditorInteger);
        editor->SetMaxTextLength(kDigits);
        editor->SetVisibleTextWidth(kDigits);
        editor->SetInputCallback(kCallbacks[component], this);

        const int line = component < Red ? kHSLLine : kRGBLine;
        frame->SetHorizontalAttachment(1 + component % Red, QORDlgCentred, {label, editor});
        frame->SetVerticalAttachment(line, QORDlgFlushEnd, {label});
        frame->SetVerticalAttachment(line + kLabelToEditor, QORDlgLeading, {editor});
    }
    return frame;
}

// Callers pass 0 to 255, as the values aren't clamped here. ComputeHSL must come before the
// updates, because the bar and both cursors are drawn from HSL. The father is notified as well,
// just as for a change by the user.
void QORColorEditor::SetSelectedColor(int red, int green, int blue) {
    m_values[Red] = red;
    m_values[Green] = green;
    m_values[Blue] = blue;
    ComputeHSL();
    UpdateEditor();
    UpdatePreviewViewer();
    UpdateLuminanceViewer();
    UpdateLuminanceCursor();
    UpdateTargetCursor();
}

void QORColorEditor::GetIntPreviewColor(int* red, int* green, int* blue, int* hue, int* saturation,
                                        int* luminance) const {
    // Arranged by component, HSL first, unlike the parameters, so that the loop can use one index
    // for both arrays. One null pointer leaves all six outputs untouched.
    const std::array outputs{hue, saturation, luminance, red, green, blue};
    if (std::ranges::count(outputs, nullptr))
        return;
    for (int component = Hue; component < ComponentCount; ++component)
        *outputs[component] = m_values[component];
}

// Scales each value to the range 0 to 1, dividing HSL by 240 and RGB by 255: hue 120 gives 0.5.
// Hue ends at 239, so it stays just below 1. As in the integer version, one null pointer means
// that nothing is written.
void QORColorEditor::GetFloatPreviewColor(float* red, float* green, float* blue, float* hue, float* saturation,
                                          float* luminance) const {
    const std::array outputs{hue, saturation, luminance, red, green, blue};
    if (std::ranges::count(outputs, nullptr))
        return;
    for (int component = Hue; component < ComponentCount; ++component)
        *outputs[component] = float(m_values[component]) / float(component < Red ? kHSLScale : kRGBScale);
}

const char* QORColorEditor::GetColMODIFYNotification() {
    return QORColorEditorNotification::ClassName();
}

void QORColorEditor::ComputeRGB() {
    ConvertIntHSLToIntRGB(m_values[Hue], m_values[Saturation], m_values[Luminance], &m_values[Red], &m_values[Green],
                          &m_values[Blue]);
}

void QORColorEditor::ComputeHSL() {
    ConvertIntRGBToIntHSL(m_values[Red], m_values[Green], m_values[Blue], &m_values[Hue], &m_values[Saturation],
                          &m_values[Luminance]);
}

// The callback receives just the text and a pointer, so the component is fixed by the template
// argument. At most three characters are read, a sign included: "-12" gives -12, which InputModify
// raises to 0.
template <QORColorEditor::Component Which>
int QORColorEditor::InputCB(const QORUnicodeString& text, void* editor) {
    int value = 0;  // Also for a text without a number.
    std::sscanf(text.Str().c_str(), "%3d", &value);
    static_cast<QORColorEditor*>(editor)->InputModify(Which, value);
    return 0;
}

void QORColorEditor::InputModify(Component component, int value) {
    // An unchanged number needs no redrawing and sends no notification.
    if (value == m_values[component])
        return;
    // Typing 300 for red stores 255 and rewrites the field. An emptied field counts as 0 but stays
    // empty, since 0 is allowed.
    m_values[component] = std::clamp(value, 0, kNumbers[component].highest);
    // A number that is allowed stays as the user is typing it.
    if (m_values[component] != value)
        ShowNumber(component);

    // Just the other half is recomputed and shown. Converting back as well could change the number
    // being typed, because both halves are rounded to whole steps.
    if (component < Red) {
        ComputeRGB();
        UpdateRGBEditor();
    } else {
        ComputeHSL();
        UpdateHSLEditor();
    }
    UpdatePreviewViewer();
    // The arrow depends on luminance alone, the cross and the bar's colours on hue and saturation.
    // A new luminance therefore moves the arrow only, a new hue leaves the arrow alone, and a new
    // red, green or blue can change everything.
    if (component != Hue && component != Saturation)
        UpdateLuminanceCursor();
    if (component != Luminance) {
        UpdateTargetCursor();
        UpdateLuminanceViewer();
    }
}

// Takes hue from x and saturation from y and keeps the luminance. Without a point it changes
// nothing and answers false. The cross is left to the callers, which treat the start, middle and
// end of a drag differently.
bool QORColorEditor::FollowTarget(QORCommand* indicator, QORNotification* notification) {
    const auto point = IndicatedPoint(indicator, notification);
    if (!point)
        return false;
    m_values[Hue] = NearestStep(point->x, kLastHue);
    m_values[Saturation] = NearestStep(point->y, kHSLScale);
    ComputeRGB();
    UpdateLuminanceViewer();
    UpdateEditor();
    UpdatePreviewViewer();
    return true;
}

void QORColorEditor::BeginModifyTarget(QORCommand* sender, QORNotification* notification, void*) {
    // The cross stays hidden while dragging, so the colours around the pointer can be seen.
    if (FollowTarget(sender, notification))
        RemoveTargetCursor();
}

void QORColorEditor::ModifyTarget(QORCommand* sender, QORNotification* notification, void*) {
    FollowTarget(sender, notification);
}

void QORColorEditor::EndModifyTarget(QORCommand* sender, QORNotification* notification, void*) {
    if (FollowTarget(sender, notification))
        UpdateTargetCursor();
}

// The bar isn't rebuilt, because its colours don't depend on the chosen luminance.
void QORColorEditor::ModifyLuminance(QORCommand* sender, QORNotification* notification, void*) {
    const auto point = IndicatedPoint(sender, notification);
    if (!point)
        return;
    m_values[Luminance] = NearestStep(point->y, kHSLScale);
    ComputeRGB();
    UpdateLuminanceCursor();
    UpdateEditor();
    UpdatePreviewViewer();
}

void QORColorEditor::NoAction(QORCommand*, QORNotification*, void*) {}

void QORColorEditor::ShowNumber(Component component) {
    m_editors[component]->SetIntegerValue(m_values[component]);
}

void QORColorEditor::UpdateEditor() {
    UpdateRGBEditor();
    UpdateHSLEditor();
}

void QORColorEditor::UpdateRGBEditor() {
    for (Component component : {Red, Green, Blue})
        ShowNumber(component);
}

void QORColorEditor::UpdateHSLEditor() {
    for (Component component : {Hue, Saturation, Luminance})
        ShowNumber(component);
}

// The father is told even when there is no preview viewer. The notification is made without the
// colour, so a receiver asks the editor for it. The cleaner deletes the notification at the end of
// the transaction, so it mustn't be deleted here.
void QORColorEditor::UpdatePreviewViewer() {
    auto* notification = new QORColorEditorNotification;
    QORCleaner::DeleteOnTransactionEnd(notification);
    SendNotification(GetFather(), notification);

    if (!m_previewViewer)
        return;
    m_previewViewer->SetBackgroundColor(float(m_values[Red]) / kRGBScale, float(m_values[Green]) / kRGBScale,
                                        float(m_values[Blue]) / kRGBScale);
    m_previewViewer->Draw();
}

void QORColorEditor::UpdateTargetCursor() {
    if (!m_targetViewer)
        return;
    const auto x = float(m_values[Hue]), y = float(m_values[Saturation]);
    // Each pair of points is a separate line. For hue 120 and saturation 100 the first runs from
    // (125, 100) to (135, 100) and the second from (120, 95) to (120, 85).
    std::vector<float> points;
    for (const auto& [dx, dy] : {std::pair{1.f, 0.f}, {0.f, -1.f}, {-1.f, 0.f}, {0.f, 1.f}})
        for (float distance : {kCrossGap, kCrossReach})
            points.insert(points.end(), {x + dx * distance, y + dy * distance});
    auto* cross = new QOR2DLineGP(points.data(), int(points.size() / 2));
    m_targetCursor = AddCursor(*m_targetViewer.Get(), cross, /*thickness=*/3);
}

void QORColorEditor::RemoveTargetCursor() {
    m_targetCursor.reset();
    if (m_targetViewer)
        m_targetViewer->Draw();
}

void QORColorEditor::UpdateLuminanceCursor() {
    if (!m_luminanceViewer)
        return;
    const float y = float(m_values[Luminance]), base = kArrowTip + kArrowSide;
    // A triangle pointing left at the bar: luminance 120 gives the tip (30, 120) and the base
    // corners (45, 127.5) and (45, 112.5).
    const float points[] = {kArrowTip, y, base, y + kArrowSide / 2, base, y - kArrowSide / 2};
    m_luminanceCursor = AddCursor(*m_luminanceViewer.Get(), new QOR2DPolygonGP(points, 3, /*filled=*/1));
}

void QORColorEditor::UpdateLuminanceViewer() {
    if (!m_luminanceViewer)
        return;
    // Two points of equal colour for each of the 241 luminances give 482 points, so colour changes
    // along the bar but not across it. The order matters: a quad strip joins each pair to the
    // next.
    Gradient strip;
    for (int luminance = kHSLScale; luminance >= 0; --luminance) {
        Color rgb;
        ConvertIntHSLToFloatRGB(m_values[Hue], m_values[Saturation], luminance, &rgb[0], &rgb[1], &rgb[2]);
        for (float x : {kBarLeft, kBarRight})
            strip.Add(x, float(luminance), rgb);
    }
    m_luminanceBar = AddUnpickableRep(*m_luminanceViewer.Get());
    strip.AddTo(*m_luminanceBar);
    m_luminanceViewer->Draw();
}
