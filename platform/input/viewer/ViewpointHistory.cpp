/*
 * Keeps two stacks of cloned cameras per viewpoint and passes cameras between them. Save clones
 * the present camera, so it has to run before the viewpoint changes. Go puts the present camera on
 * the opposite stack: with A and B behind and C present, going back shows B and leaves A behind
 * and C ahead.
 */
#include "platform/input/viewer/ViewpointHistory.h"

#include <algorithm>

#include "qor/scene/QOR2DViewpoint.h"
#include "qor/scene/QOR3DViewpoint.h"

namespace qor {
namespace {

constexpr size_t kDepth = 64;

void CopyCamera(const QORViewpoint& from, QORViewpoint& to) {
    if (to.Is3D())
        static_cast<QOR3DViewpoint&>(to) = static_cast<const QOR3DViewpoint&>(from);
    else
        static_cast<QOR2DViewpoint&>(to) = static_cast<const QOR2DViewpoint&>(from);
}

}  // namespace

void ViewpointHistory::Save(QORViewpoint& viewpoint) {
    auto& [back, forward] = TrackOf(viewpoint).cameras;
    forward.clear();
    // Equality is enough: Save empties forward and Go only moves a camera across, so both stacks
    // together never hold more than kDepth.
    if (back.size() == kDepth)
        back.pop_front();
    back.push_back(QORAdopt(viewpoint.Clone()));
}

bool ViewpointHistory::CanGo(const QORViewpoint& viewpoint, Direction direction) const {
    return std::ranges::any_of(m_tracks, [&](const Track& track) {
        return track.viewpoint.Get() == &viewpoint && !track.cameras[direction].empty();
    });
}

void ViewpointHistory::Go(QORViewpoint& viewpoint, Direction direction) {
    if (!CanGo(viewpoint, direction))
        return;
    auto& cameras = TrackOf(viewpoint).cameras;
    const QORRef<QORViewpoint> goal = std::move(cameras[direction].back());
    cameras[direction].pop_back();
    // The present camera has to be cloned before CopyCamera overwrites it.
    cameras[direction == Back ? Forward : Back].push_back(QORAdopt(viewpoint.Clone()));
    CopyCamera(*goal, viewpoint);
}

ViewpointHistory::Track& ViewpointHistory::TrackOf(QORViewpoint& viewpoint) {
    // Tracks of destroyed viewpoints are dropped here, so the list does not grow with viewpoints
    // that are gone.
    m_tracks.remove_if([](const Track& track) { return !track.viewpoint; });
    for (Track& track : m_tracks) {
        if (track.viewpoint.Get() == &viewpoint)
            return track;
    }
    return m_tracks.emplace_back(Track{&viewpoint, {}});
}

}  // namespace qor
