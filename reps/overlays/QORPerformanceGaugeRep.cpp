/*
 * Draws a tree of timing bars, one line for each duration. SetDuration copies the name and time
 * into this gauge and does the same for a new gauge per part, so the duration is not needed
 * afterwards. DrawShading of the top gauge starts at height 0, and DrawGauge hands one running
 * height through the whole tree. The primitives are made afresh for each drawing.
 */
#include "reps/overlays/QORPerformanceGaugeRep.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <sstream>

#include "qor/scene/QOR2DAnnotationTextGP.h"
#include "qor/scene/QOR2DLineGP.h"
#include "qor/scene/QOR2DPolygonGP.h"
#include "qor/scene/QOR2DQuadStripGP.h"
#include "qor/scene/QORColorMap.h"
#include "qor/scene/QORRender.h"
#include "qor/scene/QORVizDuration.h"
#include "qor/system/QOREnvironment.h"
#include "qor/system/QORMsgCatalog.h"
#include "qor/system/QORRef.h"
#include "reps/overlays/Sketch.h"

namespace {

// In pixels; the heights count from the foot of a line.
constexpr float kLineHeight = 17;
constexpr float kBarStart = 20;
constexpr float kBarEnd = 220;
constexpr float kBarBottom = 10;
constexpr float kBarTop = kBarBottom + 0.75f * kLineHeight;
constexpr float kBarMiddle = (kBarBottom + kBarTop) / 2;
constexpr float kTextStart = 230;
constexpr float kTextHeight = 0.9f * kLineHeight;
constexpr float kPartIndent = 10;
constexpr float kTrunk = 15;

template <class Primitive, class... Rest>
void DrawPoints(QORRender& render, const qor::Points2D& points, Rest... rest) {
    QORAdopt(qor::NewFromPoints<Primitive>(points, rest...))->Draw(render);
}

}  // namespace

QORPerformanceGaugeRep::QORPerformanceGaugeRep()
    : m_unit(QORMsgCatalog("QORPerformanceGaugeRep").BuildMessage("Unit").Str()) {
    SetBoundingElement({10, 300, 10, 220});
}

void QORPerformanceGaugeRep::SetDuration(const QORVizDuration* duration) {
    m_name = duration ? duration->GetName() : "";
    if (!duration)
        return;
    // A negative time becomes 0 before it is turned into an unsigned number, and 16.6 is shown as
    // 17.
    m_elapsedTime = static_cast<unsigned>(std::lround(std::max(duration->GetElapsedTime(), 0.f)));
    const std::vector<QORVizDuration>& parts = duration->GetChildList();
    // This comes before the loop, which runs over the new gauges. Outside the development stage
    // there are none, and the parts are ignored.
    SetChildCount(QORDevelopmentStage() ? static_cast<int>(parts.size()) : 0);
    for (std::size_t index = 0; index < m_parts.size(); ++index)
        m_parts[index]->SetDuration(&parts[index]);
}

void QORPerformanceGaugeRep::SetChildCount(int count) {
    m_parts.clear();
    for (int index = 0; index < count; ++index)
        m_parts.push_back(std::make_unique<QORPerformanceGaugeRep>());
}

void QORPerformanceGaugeRep::DrawShading(QORRender& render, int inside) {
    float y = 0;
    if (OkToDraw(render, &inside))
        DrawGauge(render, &y, 0);
}

void QORPerformanceGaugeRep::DrawGauge(QORRender& render, float* y, float indent) const {
    if (render.IsDrawable(qor::InMapColor(QORColorMap::Blue)))
        DrawBar(render, *y, indent);
    *y += kLineHeight;
    if (m_parts.empty())
        return;

    const QORMathPoint2Df root(indent + kTrunk, *y);
    QORMathPoint2Df fork = root;
    for (const auto& part : m_parts) {
        // By now `*y` lies above all that earlier parts have drawn. If the first part has one part
        // of its own, the lines start at 0, 17 and 34, and the second part follows at 51.
        fork.y = *y + kBarMiddle;
        DrawPoints<QOR2DLineGP>(render, {fork, {indent + kPartIndent + kBarStart, fork.y}});
        part->DrawGauge(render, y, indent + kPartIndent);
    }
    // The trunk comes last because its upper end is known only after the last part.
    DrawPoints<QOR2DLineGP>(render, {root, fork});
}

void QORPerformanceGaugeRep::DrawBar(QORRender& render, float y, float indent) const {
    const float left = indent + kBarStart;
    // Each level has 10 pixels less, from 200 at the top. The least room of 1 keeps the division
    // below from failing in deep trees.
    const float room = std::max(kBarEnd - left, 1.f);
    const float length = std::min(float(m_elapsedTime), room);
    const float top = y + kBarTop;
    const float bottom = y + kBarBottom;

    // At the top level, 50 ms give a heat of 0.25. The left end stays (0, 0.2, 0.8), and the right
    // end becomes (0.25, 0.2, 0.75).
    const float heat = length / room;
    const float colors[] = {0, 0.2f, 0.8f, 0, 0.2f, 0.8f, heat, 0.2f, 1 - heat, heat, 0.2f, 1 - heat};
    DrawPoints<QOR2DQuadStripGP>(render, {{left, top}, {left, bottom}, {left + length, top}, {left + length, bottom}},
                                 colors);

    render.SetCurrentAttribute(GetGraphicAttributeSet());
    // One frame goes round the elapsed part and one round the whole room.
    for (const float right : {left + length, kBarEnd})
        DrawPoints<QOR2DPolygonGP>(render, {{left, top}, {left, bottom}, {right, bottom}, {right, top}});

    std::ostringstream text;
    // Going through to_string keeps a global locale from grouping the digits.
    text << m_name << ' ' << std::setw(5) << std::to_string(m_elapsedTime) << ' ' << m_unit;
    QOR2DAnnotationTextGP({kTextStart, y + kBarMiddle}, text.str(), QORAnchorMiddleLeft, kTextHeight).Draw(render);
}
