#pragma once

#include <functional>

#include "qor/scene/QORSurfacicRep.h"

/// A light stand-in for a surfacic rep that is costly to load. It shows whatever coarse faces it is given.
class QOR_PLATFORM_API QORVizSurfacicRepProxy : public QORSurfacicRep {
    QOR_DECLARE_CLASS(QORVizSurfacicRepProxy)

public:
    /// Answers a new rep, or null when it cannot be loaded.
    using Loader = std::function<QORSurfacicRep*()>;

    explicit QORVizSurfacicRepProxy(Loader loader) : m_loader(std::move(loader)) {}

    /// Loads the full rep, which takes this one's place in every parent, its attribute set and its weak references;
    /// then destroys the proxy. When loading fails, answers null and changes nothing.
    QORSurfacicRep* SwitchToFull();

private:
    Loader m_loader;
};
