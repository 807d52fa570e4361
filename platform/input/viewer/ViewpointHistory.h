#pragma once

#include <deque>
#include <list>

#include "qor/scene/QORViewpoint.h"
#include "qor/system/QORRef.h"

namespace qor {

/// The cameras that each viewpoint of a viewer has had.
class ViewpointHistory {
public:
    enum Direction { Back, Forward };

    /// Drops what lay forward.
    void Save(QORViewpoint& viewpoint);
    bool CanGo(const QORViewpoint& viewpoint, Direction direction) const;
    void Go(QORViewpoint& viewpoint, Direction direction);

private:
    struct Track {
        QORWeak<QORViewpoint> viewpoint;
        std::deque<QORRef<QORViewpoint>> cameras[2];  ///< By direction, the nearest last.
    };

    Track& TrackOf(QORViewpoint& viewpoint);

    std::list<Track> m_tracks;
};

}  // namespace qor
