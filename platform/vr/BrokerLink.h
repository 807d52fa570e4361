#pragma once

namespace qor {

/// Brings the post office in line with QORVRBrokerPort: it listens to the outside broker there, unless the application
/// has a broker of its own. Waits two seconds at most for a new broker's drivers. User-interface thread only.
void FollowOutsideBroker();

}  // namespace qor
