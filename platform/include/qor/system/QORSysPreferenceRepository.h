#pragma once

#include "qor/QORExport.h"
#include "qor/system/QORSettingRepository.h"

/// What the application remembers by itself from one run to the next, such as the page a dialog last showed. It works
/// like a setting repository and is kept beside those, in `<name>.preferences`.
class QOR_PLATFORM_API QORSysPreferenceRepository : public QORSettingRepository {
    QOR_DECLARE_CLASS(QORSysPreferenceRepository)

public:
    /// Never destroyed; the caller gets no reference. Null only when the name is not a plain file name.
    static QORSysPreferenceRepository* GetPreferenceRepository(const char* name);

private:
    QORSysPreferenceRepository() = default;
};
