#pragma once

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

#include "qor/scene/QORGraphicMaterial.h"
#include "qor/scene/QORRep.h"

/// The links to all parents but the first.
struct QORRep::FurtherLinks {
    static constexpr std::size_t kMostToScan = 16;

    std::vector<Link> links;
    /// From a parent to its place in `links`; empty until there have been too many to scan.
    std::unordered_map<const QORRep*, std::size_t> index;
};

/// What most reps never have.
struct QORRep::Rare {
    /// View-mode bits that a rep has a say in, and those of them that it wants on.
    struct ViewModeBits {
        int mask = 0;
        int on = 0;

        int Over(int mode) const { return (mode & ~mask) | on; }
    };

    /// The part that a copy of the rep takes.
    struct Properties {
        unsigned tkqId = 0;
        int namingContext = 0;
        ViewModeBits forcedViewMode;
        ViewModeBits renderingStyle;
        QORRef<QORGraphicMaterial> material;
    };

    Properties properties;
    QORVisuController* controller = nullptr;
    QORManipulator* manipulator = nullptr;
    std::vector<QORRepObserver*> observers;
    /// Handed out before this rep took over another one's weak reference.
    std::vector<QORRef<QORRepWeakRef>> formerWeakRefs;
    /// Only a shared rep has them.
    std::unique_ptr<FurtherLinks> furtherLinks;
};
