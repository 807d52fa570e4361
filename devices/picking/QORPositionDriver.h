#pragma once

#include <memory>
#include <optional>

#include "qor/commands/QORCommand.h"
#include "qor/devices/QORPositionEvent.h"
#include "qor/vr/QORVRDeviceEvent.h"

class QORCalibration;
class QORDlgNotify;
class QORGraphicWindow;
class QORIVrcInfo;
class QORViewer;
class QORVRDispatcherOnIdle;
class QORVREventIterator;

/// Turns the samples of a tracked hand, of its buttons and of its sliders into events of a viewer's position device.
class QORPositionDriver : public QORCommand {
public:
    QORPositionDriver();
    ~QORPositionDriver() override;

    /// Neither is referenced; `viewer` may be null.
    void SetViewer(QORGraphicWindow* window, QORViewer* viewer);

    /// Finds the events and subscribes to them. Answers whether the driver runs.
    bool Init();
    void Stop();

    QORCalibration* GetCalibration() const { return m_calibration.Get(); }
    /// Over the hand's samples; null unless the driver runs.
    QORVREventIterator* GetEventIterator() const { return m_handSamples.get(); }

private:
    void FollowHand(const QORVRDeviceEvent& hand);
    /// Answers the driver whose sliders come first; nothing when the configured driver lacks one of its two buttons.
    std::optional<int> FollowButtons(QORIVrcInfo* configuration, int handDriver);
    bool FollowButtonsOf(int driver);
    void FollowSliders(int preferredDriver);
    bool FollowSlidersOf(int driver);
    /// Subscribes to events that count only together with the hand's.
    void FollowWithHand(const QORVREventList& events, QORSubscriberMethod method);
    void Unsubscribe();

    void OnIncrement(QORNotification* notification);
    void OnResetIntegration();
    void OnButton(QORNotification* notification);
    void OnSlider(QORNotification* notification);
    void OnNotifyOK(QORCommand* sender, QORNotification* notification, void* data);
    void Dispatch(QORDeviceEvent& event);

    QORWeak<QORGraphicWindow> m_window;
    QORWeak<QORViewer> m_viewer;
    QORWeak<QORDlgNotify> m_notice;

    QORRef<QORVRDispatcherOnIdle> m_dispatcher;
    QORCallback m_handSubscription = 0;
    std::unique_ptr<QORVREventIterator> m_handSamples;
    QORRef<QORCalibration> m_calibration;
    QORTopHatEvent m_topHat;
    bool m_running = false;
    bool m_screenCalibrated = false;
    bool m_slidersAtRest = false;
};
