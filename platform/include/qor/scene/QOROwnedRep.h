#pragma once

#include <memory>

struct QORRepDestroyer {
    template <class Rep>
    void operator()(Rep* rep) const {
        rep->Destroy();
    }
};

/// The one owner of a rep. Letting go of it destroys the rep, which takes it out of every viewer and bag.
template <class Rep>
using QOROwnedRep = std::unique_ptr<Rep, QORRepDestroyer>;
