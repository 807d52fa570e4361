#pragma once

// What the library can learn of an object from its class's answers alone, without asking the object.

#include <span>

#include "qor/system/QORBaseUnknown.h"

namespace qor {

class ClassAnswers {
public:
    /// True when `object` refuses every one of `ids`, as its class's answers show. False when it answers one of them,
    /// or when only asking it would tell: for a part of another object, and for an object whose class changes
    /// `QueryInterface` or is not the one noted for its meta class (a subclass that declares no class of its own).
    QOR_PLATFORM_API static bool RefusesAll(const QORBaseUnknown& object, std::span<const IID* const> ids);

private:
    /// Keeps `ids` as the set that the class refuses, unless the bindings have changed since it was found to.
    static void RememberRefused(const QORMetaClass& meta, std::span<const IID* const> ids);
};

}  // namespace qor
