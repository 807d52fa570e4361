/*
 * Lets the user choose the new colour in a square field, which spans two components, and on a bar
 * beside it, which spans the main one. Drags and arrow keys take the manager's new components,
 * change one or two of them and hand the result back; the manager's events then lead to
 * ColorChangeCB, which redraws field, bar and cursors. The main component picks the field's axes,
 * so a change of it redraws everything as well. A static flag keeps the bar from being rebuilt
 * during a drag on the bar itself.
 */
#include "qor/panels/QORVisColorSelectFrame.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "panels/colour/editor/QORVisColorManager.h"
#include "qor/input/QORIndicator.h"
#include "qor/input/QORKeybdEvent.h"
#include "qor/scene/QOR2DImagePixelRep.h"
#include "qor/scene/QORPixelImage.h"
#include "qor/viewers/QOR2DViewer.h"

using namespace qor;

namespace {

/// The side of the field and the height of the bar.
constexpr int kRange = 256;
// Both viewers reach this far beyond the range, from -2 to 258, so that the sunken border has room
// around the colours.
constexpr int kBorder = 2;
constexpr int kBarViewerWidth = 48;
constexpr int kBarLeft = 14;
constexpr int kBarRight = 35;
/// Colours are blended between the corners of a mesh. The hue bends at each sixth of its turn.
constexpr int kSextants = 6;

// The components that run across and up the field while the main one is held. All three must
// belong to one model, since a colour is converted and stored by the model of its main component.
// For kRed, blue runs across and green up.
struct Axes {
    Component x;
    Component y;
};

/// By main component.
constexpr Axes kFieldAxes[kComponentCount] = {{kSaturation, kValue}, {kHue, kValue}, {kHue, kSaturation},
                                              {kBlue, kGreen},       {kBlue, kRed},  {kRed, kGreen}};

/// A drag stops short of the ends, where a colour would lose its hue.
float DraggedValue(float coordinate) {
    // A coordinate of 128 gives 0.5. The pointer can also be on the border, outside the range: -2
    // gives 0.000001 and 258 gives 0.999999.
    return std::clamp(coordinate / kRange, 0.000001f, 0.999999f);
}

/// The hue goes round; the other components stop at their ends.
void Step(Components& color, int component, int steps) {
    // One step is one unit of the number that the user sees: 1/360 for the hue, 1/100 for
    // saturation and value, 1/255 for red, green and blue.
    const float value = color[component] + float(steps) / float(Components::ScaleOf(component));
    // Taking away the floor wraps in both directions: hue 0 less one step is -1/360, whose floor
    // is -1, which leaves 359/360.
    color[component] = component == kHue ? value - std::floor(value) : std::clamp(value, 0.f, 1.f);
}

/// Null when the file is missing.
QORRef<QORPixelImage> ReadCursor(const char* fileName) {
    const std::string path = QORGetImagePathName(fileName);
    auto image = QORAdopt(path.empty() ? nullptr : ReadBMPPixelImage(path.c_str(), 1));
    // ReadRing walks the pixels in steps of QORRgba and writes their fourth byte, so it relies on
    // this format.
    if (image)
        image->ChangeFormat(QORPixelFormat::Rgba);
    return image;
}

/// A grey picture of which only the light, or only the dark, shows.
QORRef<QORPixelImage> ReadRing(const char* fileName, bool light) {
    QORRef<QORPixelImage> image = ReadCursor(fileName);
    if (!image)
        return image;
    unsigned char* pixel = image->GetPixelsToModify();
    // The picture is grey, so its first byte stands for the whole pixel and becomes the opacity. A
    // pixel of 200 gets 200 in the light ring and 255 - 200 = 55 in the dark one.
    for (int left = image->GetWidth() * image->GetHeight(); left > 0; --left, pixel += sizeof(QORRgba))
        pixel[3] = light ? pixel[0] : 255 - pixel[0];
    return image;
}

/// Shows `image` halfway up at `point`, with its left edge `offsetX` pixels from there.
QOROwnedRep<QOR2DImagePixelRep> AddCursor(QORViewer& viewer, QORMathPoint2Df point, QORPixelImage& image, int offsetX) {
    QOROwnedRep<QOR2DImagePixelRep> cursor(
        new QOR2DImagePixelRep(point, &image, 0, offsetX, -(image.GetHeight() / 2) - 1, 0));
    cursor->SetAlphaMode(1);
    viewer.AddRep(cursor.get());
    return cursor;
}

}  // namespace

QORWeak<QORVisColorSelectFrame> QORVisColorSelectFrame::ColorSelectFrame;
QORDlgDocument* QORVisColorSelectFrame::ApplicationFrame = nullptr;
// Zero only while ModifyMainComponentCB hands its value to the manager. It is static, so it holds
// for every frame of this class.
int QORVisColorSelectFrame::sUpdateMainCompViewer = 1;

QORVisColorSelectFrame* QORVisColorSelectFrame::GetColorSelectFrame() {
    // Needs the previous frame, so it has to run before the constructor puts the new one into
    // ColorSelectFrame.
    QORDialog* document = MakeWayForNext(ColorSelectFrame.Get(), ApplicationFrame, "ColorSelectFrameApplication");
    auto* frame = new QORVisColorSelectFrame(document, "ColorSelectFrame", kFrameStyle);
    frame->BuildColorSelectFrame();
    return frame;
}

QORVisColorSelectFrame::QORVisColorSelectFrame(QORDialog* parent, const QORString& name, QORDlgStyle style)
    : QORVisColorFrame(parent, name, style) {
    ColorSelectFrame = this;
}

QORVisColorSelectFrame::~QORVisColorSelectFrame() = default;

void QORVisColorSelectFrame::BuildColorSelectFrame() {
    constexpr int kLow = -kBorder, kHigh = kRange + kBorder;
    QOR2DViewer& target = *AddViewer({0, 0}, "TargetColorViewer", kLow, kHigh, kLow, kHigh);
    QOR2DViewer& main = *AddViewer({0, 1}, "MainComponentViewer", 0, kBarViewerWidth, kLow, kHigh);
    // The arrow keys act on the field until the pointer has moved over the bar.
    m_activeViewer = m_targetViewer = &target;
    m_mainViewer = &main;
    SetGridColumnResizable(0, true);
    SetGridColumnResizable(1, true);

    for (QOR2DViewer* viewer : {&target, &main})
        viewer->SetBackgroundColor(1.f, 231 / 255.f, 189 / 255.f);
    TakeInputFrom(target, &QORVisColorSelectFrame::ModifyTargetCB);
    TakeInputFrom(main, &QORVisColorSelectFrame::ModifyMainComponentCB);
    m_targetBorder = AddSunkenBorder(target, kLow, kHigh, kLow, kHigh);
    m_mainBorder = AddSunkenBorder(main, kBarLeft - kBorder, kBarRight + kBorder, kLow, kHigh);
    // The cursor pictures must be there before the first ColorChangeCB, which places the cursors;
    // a picture that is null is left out.
    ReadTargetCursorImage();
    ReadMainComponentCursorImage();

    // Must be set before the first drawing, because UpdateMainComponentViewer returns at once
    // while it is zero.
    sUpdateMainCompViewer = 1;
    ColorChangeCB();
    Follow({QORColorManager::NEW_COLOR_CHANGED(), QORVisColorManager::MAIN_COMPONENT_CHANGED()},
           &QORVisColorSelectFrame::ColorChangeCB);
}

void QORVisColorSelectFrame::TakeInputFrom(QOR2DViewer& viewer, DragCallback onDrag) {
    viewer.SetDrillSelectorOn(QORViewer::DisableDrillOnceMore);
    // Attached before the test of the indicator, so the keys work even in a viewer that has none.
    AddCallback(&viewer.GetSupport(), QORGraphicWindow::KEYBD_EVENT(), &QORVisColorSelectFrame::KeyPressedCB);
    QORIndicator* indicator = viewer.GetDefaultBackgroundIndicator();
    if (!indicator)
        return;
    indicator->SetMultiSelBehavior(0);
    OnEach(indicator, {QORIndicator::GetQORBeginManipulate(), QORIndicator::GetQORManipulate()}, onDrag);
    // Remembers the viewer that the pointer was last over, by which KeyPressedCB chooses between
    // field and bar.
    AddAnalyseNotificationCB(indicator, QORIndicator::GetQORMove(), [this, &viewer] { m_activeViewer = &viewer; });
}

void QORVisColorSelectFrame::ReadTargetCursorImage() {
    m_darkRing = ReadRing("target_cursor_1.bmp", false);
    m_lightRing = ReadRing("target_cursor_2.bmp", true);
}

void QORVisColorSelectFrame::ReadMainComponentCursorImage() {
    constexpr unsigned kBlack = 0;
    m_leftArrow = ReadCursor("cursor1.bmp");
    if (!m_leftArrow)
        return;
    // The right arrow is the left one turned by half a circle. It is made before the transparency
    // is set, so each picture gets its own call.
    m_rightArrow = QORAdopt(m_leftArrow->CreateRotatedImage(180));
    m_leftArrow->SetTransparency(kBlack);
    m_rightArrow->SetTransparency(kBlack);
}

// For drawing only. The preferences may hold a number that is no component, and kFieldAxes must
// not be indexed with it, so the hue is shown instead. The input callbacks test the raw number
// themselves and ignore the input.
int QORVisColorSelectFrame::GetShownComponent() const {
    const int component = Manager().GetMainComponent();
    return Components::IsValid(component) ? component : kHue;
}

void QORVisColorSelectFrame::ColorChangeCB() {
    UpdateTargetViewer();
    UpdateMainComponentViewer();
}

void QORVisColorSelectFrame::UpdateTargetViewer() {
    if (!m_targetViewer)
        return;
    const int fixed = GetShownComponent();
    const Axes axes = kFieldAxes[fixed];
    // Only the fixed component of this colour lasts: the loops overwrite both axes, and
    // ToRGB(fixed) looks at no other model.
    Components color = Components::FromRGB(Manager().GetNewColor());

    m_field = AddUnpickableRep(*m_targetViewer.Get());
    // Six strips of about 42.7 units each, with seven rows of two points. Where the hue is on the
    // field it runs across, so the strips' edges fall on its bends, and the blend between them
    // stays true.
    for (int column = 0; column < kSextants; ++column) {
        Gradient strip;
        for (int row = 0; row <= kSextants; ++row) {
            for (int side : {column, column + 1}) {
                color[axes.x] = float(side) / kSextants;
                color[axes.y] = float(row) / kSextants;
                strip.Add(color[axes.x] * kRange, color[axes.y] * kRange, color.ToRGB(fixed));
            }
        }
        strip.AddTo(*m_field);
    }
    // Comes after the field is added so that the ring lies on top, and it also draws the viewer.
    UpdateTargetCursor();
}

void QORVisColorSelectFrame::UpdateTargetCursor() {
    const Components& color = Manager().GetNewComponents();
    const Axes axes = kFieldAxes[GetShownComponent()];
    // The sum of the extremes is twice the lightness, so below 1 the colour is dark and gets the
    // light ring: 0.1 and 0.4 give 0.5. Pure blue gives 0 + 1 = 1 and gets the dark one. For a
    // range, minmax returns values, so the temporary colour may go.
    const auto [lowest, highest] = std::ranges::minmax(color.ToRGB());

    m_targetCursor.reset();
    if (const QORRef<QORPixelImage>& ring = lowest + highest < 1 ? m_lightRing : m_darkRing) {
        m_targetCursor = AddCursor(*m_targetViewer.Get(), {color[axes.x] * kRange, color[axes.y] * kRange}, *ring,
                                   -(ring->GetWidth() / 2) - 1);
    }
    m_targetViewer->Draw();
}

void QORVisColorSelectFrame::UpdateMainComponentViewer() {
    if (!m_mainViewer || !sUpdateMainCompViewer)
        return;
    const int component = GetShownComponent();
    // Red, green and blue change in a straight line with any component but the hue, so two ends
    // are enough for those.
    const int bands = component == kHue ? kSextants : 1;
    // The hue bar is the whole spectrum, however grey the colour is.
    Components color = component == kHue ? Components::FromRGB({1, 0, 0}) : Manager().GetNewComponents();

    Gradient strip;
    // One more edge than bands. For the hue, edge 3 of 6 is hue 0.5, cyan, at height 128.
    for (int edge = 0; edge <= bands; ++edge) {
        color[component] = float(edge) / float(bands);
        for (float x : {kBarLeft, kBarRight})
            strip.Add(x, color[component] * kRange, color.ToRGB(component));
    }
    m_bar = AddUnpickableRep(*m_mainViewer.Get());
    strip.AddTo(*m_bar);
    UpdateMainComponentCursor();
}

void QORVisColorSelectFrame::UpdateMainComponentCursor() {
    if (!m_mainViewer)
        return;
    if (m_leftArrow) {
        const float y = Manager().GetNewComponents()[GetShownComponent()] * kRange;
        QORViewer& viewer = *m_mainViewer.Get();
        // Shifted left by its own width, so the arrow ends at x 11, just outside the border; the
        // right one starts at 37.
        m_leftCursor = AddCursor(viewer, {kBarLeft - kBorder - 1, y}, *m_leftArrow, -m_leftArrow->GetWidth());
        m_rightCursor = AddCursor(viewer, {kBarRight + kBorder, y}, *m_rightArrow, 0);
    }
    m_mainViewer->Draw();
}

void QORVisColorSelectFrame::ModifyTargetCB(QORCommand* sender, QORNotification* notification, void*) {
    const auto point = IndicatedPoint(sender, notification);
    const int component = Manager().GetMainComponent();
    if (!point || !Components::IsValid(component))
        return;
    Components color = Manager().GetNewComponents();
    // With the hue as main component, a point at (128, 64) gives saturation 0.5 and value 0.25,
    // and the hue stays as it was.
    color[kFieldAxes[component].x] = DraggedValue(point->x);
    color[kFieldAxes[component].y] = DraggedValue(point->y);
    Manager().SetNewComponents(color, component);
}

void QORVisColorSelectFrame::ModifyMainComponentCB(QORCommand* sender, QORNotification* notification, void*) {
    const auto point = IndicatedPoint(sender, notification);
    const int component = Manager().GetMainComponent();
    if (!point || !Components::IsValid(component))
        return;
    Components color = Manager().GetNewComponents();
    color[component] = DraggedValue(point->y);

    // The bar depends on the two other components, which this drag leaves alone, so a rebuild
    // would give the same picture. With the flag down the event redraws just the field, and the
    // arrows are moved by hand afterwards.
    sUpdateMainCompViewer = 0;
    Manager().SetNewComponents(color, component);
    sUpdateMainCompViewer = 1;
    UpdateMainComponentCursor();
}

void QORVisColorSelectFrame::KeyPressedCB(QORNotification* notification) {
    constexpr int kBigStep = 10;
    const auto* event = QORKindCast<QORKeybdEvent>(notification);
    const int component = Manager().GetMainComponent();
    if (!event || event->GetKind() != QORKeybdEvent::Press || !Components::IsValid(component))
        return;
    const unsigned key = event->GetKeyCode();
    // Shift must be the only modifier for the big step.
    const int step = event->GetModifiers() == QORShiftModifier ? kBigStep : 1;
    // The comparisons count as 0 or 1, so the right key with Shift gives 10, the left one -10 and
    // any other key 0.
    const int dx = step * ((key == QORKeyRight) - (key == QORKeyLeft));
    const int dy = step * ((key == QORKeyUp) - (key == QORKeyDown));
    // Other keys leave before the manager is touched, so they cause no event.
    if (dx == 0 && dy == 0)
        return;

    Components color = Manager().GetNewComponents();
    // On the bar only up and down count, for the main component; on the field each direction moves
    // its own axis.
    if (m_activeViewer.Get() == m_mainViewer.Get()) {
        Step(color, component, dy);
    } else {
        Step(color, kFieldAxes[component].x, dx);
        Step(color, kFieldAxes[component].y, dy);
    }
    Manager().SetNewColor(color.ToRGB(component));
}
