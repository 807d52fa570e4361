#pragma once

#include "qor/commands/QORClock.h"
#include "qor/system/QORRef.h"

class QOR2DViewpoint;
class QOR3DViewpoint;
class QORViewpoint;

namespace qor {

/// Moves one viewpoint at a time to another camera, on the clock. Starting stops the move under way.
class ViewpointAnimation {
public:
    /// `owner` is kept alive while the viewpoint's subscribers are called.
    explicit ViewpointAnimation(QORBaseUnknown& owner) : m_owner(owner) {}

    void Start(QOR3DViewpoint& viewpoint, const QOR3DViewpoint& goal, int milliseconds);
    void Start(QOR2DViewpoint& viewpoint, const QOR2DViewpoint& goal, int milliseconds);
    void Stop();

private:
    template <class Viewpoint>
    void Run(Viewpoint& viewpoint, const Viewpoint& goal, int milliseconds);

    QORBaseUnknown& m_owner;
    QORWeak<QORViewpoint> m_viewpoint;
    QORTimer m_timer;
};

}  // namespace qor
