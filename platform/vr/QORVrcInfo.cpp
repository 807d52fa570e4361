/*
 * Keeps one VR configuration for the whole process and answers questions about it. Load fills it
 * from a file; the instances hold no state themselves, so what one loads the others see. The
 * factory creates an instance only while a presence object exists, and when the last presence goes
 * the configuration is dropped.
 */
#include <algorithm>
#include <memory>

#include "platform/vr/Configuration.h"
#include "qor/os/QORFiles.h"
#include "qor/system/QORErrorReport.h"
#include "qor/system/QORICreateInstance.h"

QOR_IMPLEMENT_INTERFACE(QORIVrcInfo, QORBaseUnknown, "B7E20C95-4A1D-4F68-9D33-6F08A5C2E714")

using qor::VRConfiguration;

namespace {

struct SharedState {
    int presences = 0;
    std::optional<VRConfiguration> configuration;
    QORUnicodeString path;
};

SharedState& State() {
    // Never deleted, so that a static presence destroyed at exit still finds it.
    static SharedState& state = *new SharedState;
    return state;
}

// Copies a plain field out; without a configuration the result stays as it was.
template <class T>
HRESULT Answer(T VRConfiguration::*field, T& result) {
    if (!State().configuration)
        return E_FAIL;
    result = *State().configuration.*field;
    return S_OK;
}

// Chosen for optional fields, and fails as well when the field holds no value. An array cannot be
// assigned, so its elements are copied.
template <class T, class Result>
HRESULT Answer(std::optional<T> VRConfiguration::*field, Result& result) {
    if (!State().configuration || !(*State().configuration.*field))
        return E_FAIL;
    const T& value = *(*State().configuration.*field);
    if constexpr (std::is_array_v<Result>)
        std::ranges::copy(value, result);
    else
        result = value;
    return S_OK;
}

const char* DisplayType() {
    const auto& configuration = State().configuration;
    if (!configuration)
        return nullptr;
    // A screen wins over a camera when the configuration has both.
    return configuration->screen ? QORIVrcInfo::kScreen : configuration->camera ? QORIVrcInfo::kCamera : nullptr;
}

}  // namespace

class QORVrcInfo : public QORBaseUnknown {
    QOR_DECLARE_CLASS(QORVrcInfo)

public:
    unsigned char IsActive(int) const { return State().configuration.has_value(); }

    HRESULT Load(const QORUnicodeString& path) {
        // Dropped first, so a load that fails leaves no configuration active, not even the
        // previous one.
        State().configuration.reset();
        std::string text;
        VRConfiguration configuration;
        const std::error_code error = QORReadFile(path.Str(), text);
        // Parse fills a local object and answers its fault as text, empty for none, so a half-read
        // configuration never becomes the shared one.
        if (const std::string fault = error ? error.message() : configuration.Parse(text); !fault.empty()) {
            QORReportError("The VR configuration " + path.Str() + " cannot be used: " + fault + ".");
            return E_FAIL;
        }
        State().configuration = std::move(configuration);
        State().path = path;
        return S_OK;
    }

    HRESULT CheckFeature(int feature) const {
        const bool adjustableStereo = State().configuration && !State().configuration->fixedStereo;
        // One feature is known; for another, or without a configuration, the answer is E_FAIL.
        return feature == QORIVrcInfo::kAdjustableStereo && adjustableStereo ? S_OK : E_FAIL;
    }

    HRESULT GetFileWithoutDisplay(QORUnicodeString& path) const {
        // Succeeds only for a loaded configuration with neither screen nor camera, which is just
        // where GetDisplayType fails.
        if (!State().configuration || DisplayType())
            return E_FAIL;
        path = State().path;
        return S_OK;
    }

    HRESULT GetDisplayType(QORUnicodeString& type) const {
        if (!DisplayType())
            return E_FAIL;
        type = DisplayType();
        return S_OK;
    }

    HRESULT GetHandEvent(QORVREventEntry& entry) const { return Answer(&VRConfiguration::hand, entry); }
    HRESULT GetHeadEvent(QORVREventEntry& entry) const { return Answer(&VRConfiguration::head, entry); }
    HRESULT GetButtonEvent(QORVREventEntry& entry) const { return Answer(&VRConfiguration::buttons, entry); }
    HRESULT GetDaemons(QORListValQORUnicodeString& entries) const { return Answer(&VRConfiguration::daemons, entries); }
    HRESULT GetScreenCorners(double (&corners)[9]) const { return Answer(&VRConfiguration::screen, corners); }
    HRESULT GetCameraWindow(double (&edges)[4]) const { return Answer(&VRConfiguration::camera, edges); }
    HRESULT GetHeadTransformation(QORMathTransformation& t) const { return Answer(&VRConfiguration::headFrame, t); }
    HRESULT GetHandTransformation(QORMathTransformation& t) const { return Answer(&VRConfiguration::handFrame, t); }
};

class QORVrcInfo_CreateExt : public QORInstanceFactory<QORVrcInfo> {
    QOR_DECLARE_CLASS(QORVrcInfo_CreateExt)

public:
    HRESULT CreateInstance(void** object) {
        // Without a presence the factory refuses before it writes to object.
        return State().presences > 0 ? QORInstanceFactory::CreateInstance(object) : E_FAIL;
    }
};

QOR_IMPLEMENT_CLASS(QORVrcInfo, QORBaseUnknown)
QOR_IMPLEMENT_CODE_EXTENSION(QORVrcInfo_CreateExt, QORBaseUnknown, QORVrcInfo)
QOR_BIND(QORIVrcInfo, QORVrcInfo)
QOR_BIND(QORICreateInstance, QORVrcInfo_CreateExt)

QORRef<QORIVrcInfo> QORIVrcInfo::Instantiate() {
    return QORInstantiate<QORIVrcInfo>("QORVrcInfo");
}

QORRef<QORIVrcInfo> QORIVrcInfo::InstantiateIfActive() {
    auto info = Instantiate();
    // The reference is null when the factory refused, hence the test before the call.
    return info && info->IsActive(0) ? info : nullptr;
}

QORVrcInfoPresence::QORVrcInfoPresence() {
    ++State().presences;
}

QORVrcInfoPresence::~QORVrcInfoPresence() {
    // Of two presences the first to go leaves 1 and the configuration stays; the second leaves 0
    // and drops it, and the getters of instances that still exist then answer E_FAIL.
    if (--State().presences == 0)
        State().configuration.reset();
}
