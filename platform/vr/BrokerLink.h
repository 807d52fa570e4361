#pragma once

namespace qor {

/// Brings the post office in line with QORVRBrokerPort: it listens to the outside broker there, unless the application
/// has a broker of its own. The listening happens on a thread that first checks that the peer answers as a broker
/// does, and that connects again whenever the broker has gone; its going and its coming back are reported once each,
/// at idle. Waits a frame at most for a new broker's drivers. User-interface thread only.
void FollowOutsideBroker();

}  // namespace qor
