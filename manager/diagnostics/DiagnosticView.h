#pragma once

#include <functional>

#include "qor/scene/QORRepWeakRef.h"
#include "qor/system/QORRef.h"

class QORViewpoint;

namespace qor {

/// A drawing of one of the manager's tables that a developer has asked to see in a viewpoint.
class DiagnosticView {
public:
    /// Makes the drawing at that place; may answer null.
    using Builder = std::function<QORRep*(float x, float y)>;

    DiagnosticView() = default;
    DiagnosticView(const DiagnosticView&) = delete;
    DiagnosticView& operator=(const DiagnosticView&) = delete;
    ~DiagnosticView() { DestroyRep(); }

    /// Takes the drawing away and says where the next one goes; null turns the view off, as the viewpoint's death does.
    void MoveTo(QORViewpoint* viewpoint, float x, float y);
    bool IsOn() const { return static_cast<bool>(m_viewpoint); }
    /// Replaces the drawing and redraws the viewer. Nothing while the view is off.
    void Rebuild(const Builder& build);

private:
    void DestroyRep();

    QORWeak<QORViewpoint> m_viewpoint;
    QORRef<QORRepWeakRef> m_rep;
    float m_x = 0.f;
    float m_y = 0.f;
};

}  // namespace qor
