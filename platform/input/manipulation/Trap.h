#pragma once

#include "qor/input/QORDeviceEvent.h"
#include "qor/input/QORPicking.h"
#include "qor/scene/QOR2DCustomRep.h"
#include "qor/system/QORRef.h"

class QORViewpoint;
class QORVizViewer;

namespace qor {

/// The rectangle that the user drags out around what is to be selected. It shows in the viewer while it lives.
class Trap {
public:
    Trap(QORVizViewer& viewer, QORViewpoint& viewpoint, const QORMouseEvent& press);
    ~Trap();

    void StretchTo(const QORMouseEvent& pointer);
    /// False as long as the drag might still be a click.
    bool IsOpen() const { return m_open; }

    /// Null once it has died.
    QORViewpoint* GetViewpoint() const;
    void Catch(QORPickingStyle style, QORPickPathList& paths) const;

private:
    QORWeak<QORVizViewer> m_viewer;
    QORWeak<QORViewpoint> m_viewpoint;
    QORMouseEvent m_press;
    QORMouseEvent m_pointer;
    QOR2DCustomRep m_outline;
    bool m_open = false;
};

}  // namespace qor
