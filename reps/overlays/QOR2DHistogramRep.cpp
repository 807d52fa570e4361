/*
 * Keeps several running series of values and draws them as bars or dots over a pair of axes in a
 * viewer's overlay. CreateTrack takes a free slot and AddValueToTrack feeds it. Each new value
 * rebuilds the primitive of its track and calls Redraw, which takes the rep's path off the viewer
 * and puts it back, while DrawShading only draws the primitives that exist. The size is read from
 * the viewer once, in the constructor, and all positions are in pixels.
 */
#include "qor/reps/QOR2DHistogramRep.h"

#include <algorithm>
#include <utility>

#include "qor/scene/QOR2DAnnotationTextGP.h"
#include "qor/scene/QOR2DLineGP.h"
#include "qor/scene/QOR2DMarkerGP.h"
#include "qor/scene/QOR2DViewpoint.h"
#include "qor/scene/QORColorMap.h"
#include "qor/scene/QORRender.h"
#include "qor/viewers/QORViewer.h"
#include "reps/overlays/Sketch.h"

QOR_IMPLEMENT_CLASS(QOR2DHistogramRep, QORBaseUnknown)

namespace {

// In pixels.
constexpr float kStep = 3;
constexpr float kMargin = 30;
constexpr float kLargestSideWithoutMargin = 80;
constexpr float kLabelDrop = 12;

}  // namespace

QOR2DHistogramRep::QOR2DHistogramRep(QORViewer* viewer) : m_viewer(viewer) {
    if (viewer) {
        viewer->GetSupport().GetWidthAndHeight(m_width, m_height);
        // The margin is given up as soon as one side is 80 pixels or less, so the width less two
        // margins cannot become negative in GetCapacity.
        m_margin = std::min(m_width, m_height) > kLargestSideWithoutMargin ? kMargin : 0;
        viewer->AddRepOverlay(this);
        m_path.SetViewpoint(&viewer->GetOverlayViewpoint());
        m_path.AddRep(this);
    }
    BuildAxisGP();
}

QOR2DHistogramRep::~QOR2DHistogramRep() {
    // The path contains this rep, so the viewer has to let go of it before the rep ends.
    if (m_viewer)
        m_viewer->UndrawElement(m_path);
}

// Tracks

std::size_t QOR2DHistogramRep::GetCapacity() const {
    // One value for every three pixels between the margins: a width of 300 leaves 240, which is
    // room for 80 values.
    return static_cast<std::size_t>((m_width - 2 * m_margin) / kStep);
}

int QOR2DHistogramRep::CreateTrack(unsigned& index) {
    // The index is 0 on failure too, and 0 is also a valid slot, so callers must go by the
    // returned value.
    index = 0;
    const auto slot = std::ranges::find(m_tracks, false, &std::optional<Track>::has_value);
    // Without room for a single value, AddValueToTrack would pop from an empty deque.
    if (slot == m_tracks.end() || GetCapacity() == 0)
        return 0;
    *slot = Track();
    index = static_cast<unsigned>(slot - m_tracks.begin());
    return AddValueToTrack(index, 0);
}

int QOR2DHistogramRep::DeleteTrack(unsigned index) {
    if (!HasTrack(index))
        return 0;
    // The slot is free again, and a later CreateTrack may hand out the same index.
    m_tracks[index].reset();
    return 1;
}

int QOR2DHistogramRep::AddValueToTrack(unsigned index, float value) {
    if (!HasTrack(index))
        return 0;
    std::deque<float>& values = m_tracks[index]->values;
    // A full track loses its oldest value, so the picture moves one step to the left.
    if (values.size() == GetCapacity())
        values.pop_front();
    values.push_back(value);
    BuildTrackGP(index);
    Redraw();
    return 1;
}

void QOR2DHistogramRep::SetTrackStyle(unsigned index, QORHistoStyle style) {
    if (!HasTrack(index))
        return;
    m_tracks[index]->style = style;
    Redraw();
}

int QOR2DHistogramRep::GetTrackStyle(unsigned index) const {
    return HasTrack(index) ? m_tracks[index]->style : QORHistoNoStyle;
}

void QOR2DHistogramRep::SetTrackColor(unsigned index, unsigned color) {
    if (!HasTrack(index))
        return;
    m_tracks[index]->attributes.SetColor(color);
    Redraw();
}

unsigned QOR2DHistogramRep::GetTrackColor(unsigned index) const {
    return HasTrack(index) ? m_tracks[index]->attributes.GetColor() : unsigned(QORColorMap::Yellow);
}

// A bar takes two points and a dot takes one. With a margin of 30, the values 12 and 40 stand at x
// = 30 and 33 and reach up to y = 42 and 70. For other styles there is no primitive, and
// DrawShading passes over the track.
void QOR2DHistogramRep::BuildTrackGP(unsigned index) {
    if (!HasTrack(index))
        return;
    Track& track = *m_tracks[index];
    qor::Points2D points;
    float x = m_margin;
    for (const float value : track.values) {
        if (track.style == QORHistoBars)
            points.emplace_back(x, m_margin);
        points.emplace_back(x, m_margin + value);
        x += kStep;
    }
    if (track.style == QORHistoBars)
        track.primitive = QORAdopt(qor::NewFromPoints<QOR2DLineGP>(points));
    else if (track.style == QORHistoPoints)
        track.primitive = QORAdopt(qor::NewFromPoints<QOR2DMarkerGP>(points, QORSymbolSmallDot));
    else
        track.primitive = nullptr;
}

void QOR2DHistogramRep::BuildAllTrackGP() {
    for (unsigned index = 0; index < kMaxTracks; ++index)
        BuildTrackGP(index);
}

// Axes

void QOR2DHistogramRep::SetXAxisLabel(QORUnicodeString label) {
    m_xLabel = std::move(label);
    Redraw();
}

void QOR2DHistogramRep::SetYAxisLabel(QORUnicodeString label) {
    m_yLabel = std::move(label);
    Redraw();
}

void QOR2DHistogramRep::SetYAxisNotch(unsigned notch) {
    m_notch = notch;
    BuildAllTrackGP();
    Redraw();
}

void QOR2DHistogramRep::BuildAxisGP() {
    // The axes run one pixel outside the area of the values. Without a margin the edge is -1, and
    // both axes fall outside the picture.
    const float edge = m_margin - 1;
    const auto axis = [edge](const QORMathPoint2Df& end) {
        return QORAdopt(qor::NewFromPoints<QOR2DLineGP>({{edge, edge}, end}));
    };
    const auto label = [](const QORMathPoint2Df& position, const QORUnicodeString& text) {
        return QORMake<QOR2DAnnotationTextGP>(position, text, QORAnchorMiddleLeft);
    };
    m_axes = {axis({m_width - edge, edge}), axis({edge, m_height - edge}),
              label({edge + 2, m_height - edge - kLabelDrop}, m_xLabel),
              label({m_width - 2 * edge, edge - kLabelDrop}, m_yLabel)};
}

// Drawing

void QOR2DHistogramRep::Redraw() {
    if (!m_viewer)
        return;
    m_viewer->UndrawElement(m_path);
    m_viewer->DrawElement(m_path);
}

void QOR2DHistogramRep::DrawShading(QORRender& render, int inside) {
    if (!OkToDraw(render, &inside))
        return;
    // The constructor has filled every axis and label, so none of them is null here.
    for (const QORRef<QORGraphicPrimitive>& primitive : m_axes)
        primitive->Draw(render);
    for (const std::optional<Track>& track : m_tracks)
        if (track && track->primitive && render.IsDrawable(track->attributes))
            track->primitive->Draw(render);
}
