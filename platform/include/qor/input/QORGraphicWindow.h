#pragma once

#include "qor/commands/QORClock.h"
#include "qor/input/QORKeybdEvent.h"
#include "qor/input/QORPicking.h"
#include "qor/scene/QORSupport.h"

#include <functional>
#include <map>
#include <set>
#include <vector>

class QORISpaceDriver;
class QORNativeWindow;
class QORPickPathList;
class QORPixelImage;
class QORRepPath;

/// The support of a viewer: it makes the viewer's frames and turns the user's input into events. It only publishes
/// them; its subscribers hand them to the devices. It works the same with and without a native window.
class QOR_PLATFORM_API QORGraphicWindow : public QORSupport {
    QOR_DECLARE_CLASS(QORGraphicWindow)

public:
    /// `viewer` owns the window and lends it its devices.
    QORGraphicWindow(QORVizViewer& viewer, int width, int height);
    ~QORGraphicWindow() override;

    /// Carries a kind of `QORDeviceEvent`.
    static const char* DEVICE_ACTION();
    /// Carries a `QORKeybdEvent`.
    static const char* KEYBD_EVENT();
    /// Carries a `QORSwapEvent`, when a frame has been drawn and is about to be shown.
    static const char* GRAPHICWINDOW_SWAP();
    /// Carries a `QORUpdateEvent`, after each frame.
    static const char* GRAPHICWINDOW_UPDATE();
    /// Carries nothing; the size has changed.
    static const char* GRAPHICWINDOW_RESIZE();

    /// Null once the viewer is dying.
    QORViewer* GetViewer() const override;
    QORVizViewer* GetVizViewer() const override;

    /// Null unbinds.
    void Bind(QORNativeWindow* native);
    QORNativeWindow* GetNativeWindow() const { return m_native; }

    // The user's input: the desktop and tests both come in here. Positions are pixels from the top left, and
    // `modifiers` are the `QORModifier` bits of the keys held.

    void MovePointer(float x, float y, unsigned modifiers = 0);
    void PressButton(QORMouseButton button, float x, float y, unsigned modifiers = 0);
    void ReleaseButton(QORMouseButton button, float x, float y, unsigned modifiers = 0);
    /// In place of the second press; a release follows as usual.
    void DoubleClickButton(QORMouseButton button, float x, float y, unsigned modifiers = 0);
    /// `steps` are notches, positive away from the user.
    void TurnWheel(float steps, float x, float y, unsigned modifiers = 0);
    /// The pointer has left the window. Ignored while a button is held.
    void LeavePointer();
    /// `keyCode` is a `QORKeyCode` or a character, `text` what the key typed, in UTF-8. A held key repeats its press.
    void PressKey(unsigned keyCode, unsigned modifiers = 0, std::string_view text = {});
    void ReleaseKey(unsigned keyCode, unsigned modifiers = 0);
    /// Sizes below one pixel are ignored.
    void Resize(int width, int height);
    void SetWidthAndHeight(float width, float height) override;
    /// One motion of a six-axis controller, in the frame of the eye; the identity means "at rest". A non-zero
    /// `noTranslation` or `noRotation` drops that half of it.
    void HandleSpaceEvent(const QOR4x4Matrix& motion, int noTranslation, int noRotation, int movesViewpoint);

    /// Publishes `event` as `DEVICE_ACTION`.
    void DispatchDeviceEvent(QORDeviceEvent& event);
    /// Spare events for the drivers of other devices to fill and dispatch.
    QORPressEvent& GetPressEvent() { return m_pressEvent; }
    QORReleaseEvent& GetReleaseEvent() { return m_releaseEvent; }

    /// Makes a further device known to the viewer, which clears dying manipulators from it. Not referenced.
    void AddDevice(QORDevice* device);
    std::vector<QORDevice*> GetDevices() const;

    /// Where the pointer was last seen; outside the window before that and after it has left.
    float GetPointerX() const { return m_pointerX; }
    float GetPointerY() const { return m_pointerY; }
    /// Moves the pointer without an event.
    void SetReplayMousePosition(int x, int y);
    /// The key event being handled, else the last one.
    QORKeybdEvent& GetKeyboardEvent() { return m_keyEvent; }

    /// Asks for a frame. However often it is asked for, it is made once: at idle, or when somebody needs it.
    void RequestFrame();
    /// Asks only for the picture to be made again, with no swap or update event: for feedback such as highlights.
    /// With `furtiveOnly`, the rest of the last frame is kept.
    void RequestRefresh(bool furtiveOnly = false);
    /// Makes a frame now, with its events.
    void Draw() override;
    bool IsFramePending() const { return m_pending != Pending::Nothing; }
    /// Makes the pending frame now, if any. Does nothing from within a frame's events.
    void FlushFrame();
    /// While locked, requests wait.
    void LockFrames(bool locked);

    /// What the window shows, after `FlushFrame`: RGBA bytes. The image belongs to the window and is overwritten by
    /// the next frame. Null when nothing can be drawn on this machine.
    const QORPixelImage* GetFrame();
    /// How many frames have been made, refreshes left out.
    int GetFrameCount() const { return m_frameCount; }
    /// What the last frame cost; null before the first. It belongs to the window and stays at its address.
    QORVizDuration* GetLastFrameDuration() { return m_frameCount > 0 ? &m_frameDuration : nullptr; }
    /// Publishes `GRAPHICWINDOW_UPDATE` without drawing.
    void GenerateUpdateEvent();

    /// Empties `paths` and fills it with what lies in the window of centre (`x`, `y`) and those half sizes, in pixels.
    /// With `within`, only what lies below that path.
    void Pick(QORPickingStyle style, float x, float y, float halfWidth, float halfHeight, QORPickPathList& paths,
              QORRepPath* within = nullptr);

    /// Runs `call` once, that much later, unless the window dies first. Answers a non-zero identifier.
    int SetDelayedCall(int milliseconds, std::function<void()> call);
    /// Unknown identifiers are harmless.
    void CancelDelayedCall(int identifier);

protected:
    void PrepareToRead() override;
    void OnViewpointChanged(QORViewpoint& viewpoint) override;
    void OnViewpointAnimation(QORViewpoint& viewpoint) override;
    void OnViewpointRemoved(QORViewpoint& viewpoint) override;

private:
    /// Each includes those before it.
    enum class Pending { Nothing, FurtiveRefresh, Refresh, Frame };

    void TakePointer(float x, float y, unsigned modifiers);
    void TakeModifiers(unsigned modifiers);
    void SendMotion();
    void SendButton(QORButtonEvent&& event, QORMouseButton button);
    void SendKey(const QORKeybdEvent& event);
    void SendDeviceKey(unsigned keyCode, bool pressed);
    void Publish(const char* event, QORTimeStampedEvent& notification);
    void Request(Pending what);
    void Make(Pending what);
    void PublishUpdate(int drawJob, int frameNumber);

    QORWeak<QORVizViewer> m_viewer;
    QORNativeWindow* m_native = nullptr;
    QORRef<QORISpaceDriver> m_spaceDriver;
    std::vector<QORWeak<QORDevice>> m_devices;

    float m_pointerX = -1;
    float m_pointerY = -1;
    std::set<QORMouseButton> m_heldButtons;
    unsigned m_heldModifiers = 0;
    QORKeybdEvent m_keyEvent;
    QORPressEvent m_pressEvent;
    QORReleaseEvent m_releaseEvent;

    Pending m_pending = Pending::Nothing;
    bool m_framesLocked = false;
    bool m_makingFrame = false;
    int m_frameCount = 0;
    QORVizDuration m_frameDuration;
    QORRef<QORPixelImage> m_frame;

    std::map<int, QORTimer> m_delayedCalls;
    int m_lastDelayedCall = 0;
};
