#pragma once

#include <string>

#include "qor/system/QORAdapter.h"
#include "qor/system/QORRef.h"
#include "qor/system/QORString.h"

class QORMathTransformation;

extern QOR_PLATFORM_API const IID IID_QORIVrcInfo;

/// Names an event for QORVRManager::FindEvent.
struct QORVREventEntry {
    std::string driver;
    std::string event;
    int index = 1;
};

/// The VR configuration: the display, the daemons to start and the events that track the user. docs/devices.md
/// describes its file. Every instance shows the same state. A query answers E_FAIL, and leaves its argument alone, when
/// no configuration is loaded or the file does not say. User-interface thread only.
class QOR_PLATFORM_API QORIVrcInfo : public QORBaseUnknown {
    QOR_DECLARE_INTERFACE(QORIVrcInfo)

public:
    /// The display types.
    static constexpr const char* kScreen = "SCREEN";
    static constexpr const char* kCamera = "CAMERA";
    /// The feature of a display whose stereo settings the user may change.
    static constexpr int kAdjustableStereo = 2;

    /// Instantiates the component "QORVrcInfo"; empty when it is absent (see QORVrcInfoPresence).
    static QORRef<QORIVrcInfo> Instantiate();
    /// The same, and empty also when no configuration is loaded.
    static QORRef<QORIVrcInfo> InstantiateIfActive();

    /// Whether a configuration is loaded. The argument has no meaning on this system.
    virtual unsigned char IsActive(int = 0) = 0;
    /// A file that cannot be read or understood is reported, and leaves no configuration loaded.
    virtual HRESULT Load(const QORUnicodeString& path) = 0;
    virtual HRESULT CheckFeature(int feature) = 0;
    /// Succeeds, with the path of the file, only when the loaded configuration defines no display.
    virtual HRESULT GetFileWithoutDisplay(QORUnicodeString& path) = 0;

    virtual HRESULT GetHandEvent(QORVREventEntry& entry) = 0;
    virtual HRESULT GetHeadEvent(QORVREventEntry& entry) = 0;
    virtual HRESULT GetButtonEvent(QORVREventEntry& entry) = 0;
    virtual HRESULT GetDaemons(QORListValQORUnicodeString& entries) = 0;

    virtual HRESULT GetDisplayType(QORUnicodeString& type) = 0;
    /// The upper-left, lower-left and lower-right corners.
    virtual HRESULT GetScreenCorners(double (&corners)[9]) = 0;
    /// The left, right, top and bottom edges of a head-mounted display's picture.
    virtual HRESULT GetCameraWindow(double (&edges)[4]) = 0;

    /// Where the head's, or the hand's, tracker stands in the frame of the screen's corners; the identity by default.
    virtual HRESULT GetHeadTransformation(QORMathTransformation& transformation) = 0;
    virtual HRESULT GetHandTransformation(QORMathTransformation& transformation) = 0;
};

template <class Impl>
class QORIVrcInfoAdapter : public QORAdapter<QORIVrcInfo, Impl> {
    using Interface = QORIVrcInfo;
    QOR_FORWARD(IsActive, 1)
    QOR_FORWARD(Load, 1)
    QOR_FORWARD(CheckFeature, 1)
    QOR_FORWARD(GetFileWithoutDisplay, 1)
    QOR_FORWARD(GetHandEvent, 1)
    QOR_FORWARD(GetHeadEvent, 1)
    QOR_FORWARD(GetButtonEvent, 1)
    QOR_FORWARD(GetDaemons, 1)
    QOR_FORWARD(GetDisplayType, 1)
    QOR_FORWARD(GetScreenCorners, 1)
    QOR_FORWARD(GetCameraWindow, 1)
    QOR_FORWARD(GetHeadTransformation, 1)
    QOR_FORWARD(GetHandTransformation, 1)
};

/// The component "QORVrcInfo" is absent unless one of these lives: whoever names a configuration holds one. The loaded
/// configuration goes with the last.
class QOR_PLATFORM_API QORVrcInfoPresence {
public:
    QORVrcInfoPresence();
    ~QORVrcInfoPresence();
    QORVrcInfoPresence(const QORVrcInfoPresence&) = delete;
    QORVrcInfoPresence& operator=(const QORVrcInfoPresence&) = delete;
};
