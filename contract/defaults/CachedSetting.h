#pragma once

#include <array>

#include "qor/system/QORSettingRepository.h"

namespace qor {

/// The values that a repository holds under one key.
template <int count>
struct CachedSetting {
    const char* key;
    std::array<unsigned, count> factory;
    std::array<unsigned, count> values = factory;

    /// Falls back on the factory values, and answers false, when the repository holds too few.
    bool Read(const QORSettingRepository& repository) {
        if (repository.ReadSetting(key, values.data(), count) == count)
            return true;
        values = factory;
        return false;
    }

    void Write(QORSettingRepository& repository) const { repository.WriteSetting(key, values.data(), count); }

    /// Reads, or else writes the factory values. True when it wrote.
    bool Complete(QORSettingRepository& repository) {
        const bool missing = !Read(repository);
        if (missing)
            Write(repository);
        return missing;
    }
};

}  // namespace qor
