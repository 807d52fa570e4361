/*
 * Turns a viewer's input events into records and plays them back. Save writes the fields of an
 * event one after the other without any tags, and the step of Replay for the same class reads them
 * in the same order, so a change on one side needs its match on the other. Restore makes a new
 * Replay for each record: it picks the step by class name, reads the values while noting whether
 * they are sound, and only then sets the size and delivers the event. The record level decides
 * which fields are read and what they change.
 */
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "qor/commands/QORNotifier.h"
#include "qor/commands/QORRecord.h"
#include "qor/devices/QORPositionEvent.h"
#include "qor/input/QORMouseDevice.h"
#include "qor/input/QORUpdateEvent.h"
#include "qor/input/QORVisualizationScheduler.h"
#include "qor/scene/QOR2DCustomRep.h"
#include "qor/scene/QOR2DMarkerGP.h"
#include "qor/scene/QOR2DViewpoint.h"
#include "qor/scene/QORPixelImage.h"
#include "qor/scene/QORRepPath.h"
#include "qor/system/QORDictionary.h"
#include "qor/system/QOREnvironment.h"
#include "qor/system/QORKindTable.h"
#include "qor/system/QORMarshal.h"
#include "qor/viewers/QORViewer.h"
#include "qor/viewers/QORViewerSwitches.h"
#include "viewers/record/InputRecord.h"

namespace {

/// The record levels from which a replay does more.
enum RecordLevel { kResizesViewer = 3, kMovesPointer = 5, kReadsDrawJob = 6, kReadsButtonState = 10 };

constexpr int kMatrixBytes = 16 * sizeof(float);
/// A replay makes its viewer as large as the record says, up to the pixels of the largest screens: a frame of a viewer
/// much larger would take gigabytes, and no one could have recorded it.
constexpr double kMostPixels = 7680.0 * 4320;

void WriteText(QORMarshal& stream, const char* text) {
    // The length includes the closing zero, so "abc" takes four bytes.
    stream.Write(text, static_cast<int>(std::strlen(text)) + 1);
}

void WriteMatrix(QORMarshal& stream, const QOR4x4Matrix& matrix) {
    stream.Write(matrix.GetMatrix(), kMatrixBytes);
}

void WriteKey(QORMarshal& stream, const QORKeybdEvent& key) {
    const char* text = key.GetText();
    stream << key.GetHeader() << static_cast<int>(text ? std::strlen(text) : 0);
    if (text)
        WriteText(stream, text);
    // Key() reads these four back in the same order.
    stream << key.GetKeyCode() << key.GetModifiers() << key.GetKind() << key.GetRepeatCount();
}

/// Records go by the exact class: a subclass may hold more than a replay could bring back.
template <class Event>
const Event* Exactly(const QORNotification& event) {
    // The cast is valid because the class has just been found to be exactly Event.
    return event.GetMetaObject() == Event::MetaObject() ? static_cast<const Event*>(&event) : nullptr;
}

/// False for a class that is not recorded. An event without a device leaves an empty record.
bool WriteDeviceEvent(QORMarshal& stream, const QORDeviceEvent& event, const QORSupport& support) {
    // Writes the layout shared by device events: the class name of the device, the header, the
    // event's own items, then the size of the support. Without a device it writes nothing and
    // answers false, though the event still counts as recorded.
    const auto write = [&](auto writeOwnItems) {
        if (!event.GetDevice())
            return false;
        WriteText(stream, event.GetDevice()->IsA());
        stream << event.GetHeader();
        writeOwnItems();
        stream << static_cast<float>(support.GetWidth()) << static_cast<float>(support.GetHeight());
        return true;
    };
    if (const auto* motion = Exactly<QORMotionEvent>(event)) {
        // The button state comes after the size, so a replay that does not ask for it can stop
        // there. It is left out when there is no device, because the record must then stay empty
        // for Run to recognize it.
        if (write([&] { stream << motion->GetX() << motion->GetY(); }))
            stream << motion->GetButtonState();
    } else if (Exactly<QORPressEvent>(event) || Exactly<QORReleaseEvent>(event) || Exactly<QORDoubleClick>(event)) {
        // The three classes share one layout; the class name that Run is given tells them apart in
        // a replay.
        write([&] { stream << static_cast<const QORButtonEvent&>(event).GetButton(); });
    } else if (const auto* position = Exactly<QORPositionEvent>(event)) {
        write([&] {
            WriteMatrix(stream, position->GetModelMatrix());
            WriteMatrix(stream, position->GetTrackerMatrix());
            stream << position->GetScaleFactor();
        });
    } else if (const auto* increment = Exactly<QORIncrementEvent>(event)) {
        write([&] {
            WriteMatrix(stream, increment->GetMatrix());
            stream << increment->GetMovesViewpoint();
        });
    } else {
        return false;
    }
    return true;
}

/// A marker shows where the replayed pointer is.
void ShowReplayedPointer(QORViewer& viewer, const QORMouseEvent& pointer) {
    QOR2DViewpoint& viewpoint = viewer.GetMain2DViewpoint();
    QORMathPoint2Df point;
    viewer.ComputeModelFromDeviceEvent(point, viewpoint, pointer);

    QORGraphicAttributeSet look;
    look.SetColor(QORColorMap::Blue);
    // Keeps the marker from being picked in place of what lies under the pointer.
    look.SetPickMode(QORRepUnpickable);
    const float coordinates[] = {point.x, point.y};
    // One marker serves all replays: it is made at the first call, and later calls give it a new
    // position through Modify.
    static auto* const marker = new QOR2DCustomRep;
    marker->Modify(new QOR2DMarkerGP(coordinates, 1, QORSymbolPlus), look);
    viewpoint.AddRep(marker);

    QORRepPath path(&viewpoint);
    path.AddRep(marker, 0);
    viewer.DrawElement(path);
}

}  // namespace

namespace qor {

/// The replay of one record. Each step reads the whole of it before it changes anything, and answers whether it could.
class InputRecord::Replay {
public:
    // The viewer must have a viz viewer, which is dereferenced here. Without a main record the
    // level stays 0, so everything that depends on a level is off. The environment variable counts
    // by being there, not by its value.
    Replay(QORViewer& viewer, QORMarshal& stream)
        : m_viewer(viewer),
          m_viz(*viewer.GetVizViewer()),
          m_stream(stream),
          m_pointerShown(QORViewerSwitches::Current().replayedPointerShown),
          m_readsButtonState(QORGetEnv("ByPassPbRecord") != nullptr) {
        if (const QORRecord* record = QORRecord::GetMain())
            record->GetSoftwareRecordLevel("ZRFRecordLevel", &m_level);
    }

    /// Records go by the exact class, as they were written.
    bool Run(const char* className) {
        using Step = bool (Replay::*)();
        static const QORKindTable<Step> kSteps{
            {QORKeybdEvent::MetaObject(), &Replay::Key},
            {QORUpdateEvent::MetaObject(), &Replay::Update},
            {QORMotionEvent::MetaObject(), &Replay::Motion},
            {QORPressEvent::MetaObject(), &Replay::Button<QORPressEvent>},
            {QORReleaseEvent::MetaObject(), &Replay::Button<QORReleaseEvent>},
            {QORDoubleClick::MetaObject(), &Replay::DoubleClick},
            {QORPositionEvent::MetaObject(), &Replay::Position},
            {QORIncrementEvent::MetaObject(), &Replay::Increment},
        };
        // A class that has no step of its own, such as a subclass of a recorded event, finds none
        // and the record is refused.
        const Step* step = kSteps.FindExactly(QORDictionary::FindClass(className));
        // An empty record stands for an event that had no device.
        return step && (m_stream.IsAtEnd() || (this->**step)());
    }

private:
    using Devices = std::vector<QORDevice*>;

    Devices OwnDevices() const {
        return {&m_viz.GetMouseDevice(), &m_viz.GetKeyboardDevice(), &m_viz.GetSpaceDevice()};
    }

    template <class T>
    T Read() {
        T value{};
        m_stream >> value;
        return value;
    }

    // A bad value does not stop the reading; it marks the whole record as unsound, and the step
    // gives up later at IsSound.
    float ReadFinite() {
        const auto value = Read<float>();
        m_sound &= std::isfinite(value);
        return value;
    }

    QOR4x4Matrix ReadMatrix() {
        float terms[16] = {};
        // Read takes the wanted length and gives back the length it found, so a block that is cut
        // short shows as a difference.
        int length = kMatrixBytes;
        m_stream.Read(terms, &length);
        m_sound &= length == kMatrixBytes && std::ranges::all_of(terms, [](float t) { return std::isfinite(t); });
        return QOR4x4Matrix(terms);
    }

    // Finds the device by its class name, and the first match in the list wins. Each step passes
    // only the devices that its event may come from. When none matches, the event keeps no device
    // and reading goes on, so the fields that follow are still read from their right places.
    void ReadHead(QORDeviceEvent& event, const Devices& devices) {
        const std::string name = m_stream.ReadText();
        for (QORDevice* device : devices)
            if (!event.GetDevice() && std::strcmp(device->IsA(), name.c_str()) == 0)
                event.SetDevice(device);
        event.SetHeader(Read<unsigned>());
    }

    void ReadSize() {
        m_width = ReadFinite();
        m_height = ReadFinite();
        // Both limits are needed: a size of 8000 by 4200 makes 33600000 pixels and fails against
        // the 33177600 allowed, whatever kMaxSide is. The product is taken in double because a
        // float cannot hold every whole number of that magnitude.
        m_sound &= std::min(m_width, m_height) >= 1 && std::max(m_width, m_height) <= QORPixelImage::kMaxSide &&
                   double{m_width} * m_height <= kMostPixels;
    }

    // Every step asks this after its last read and before its first change to the viewer, so a
    // damaged record has no effect.
    bool IsSound() const { return m_sound && m_stream.IsGood(); }

    void ApplySize() {
        QORSupport& support = m_viz.GetSupport();
        const int width = static_cast<int>(m_width), height = static_cast<int>(m_height);
        // Below this level only the support learns the size. From it on, the viewer itself is
        // resized, but only when the size differs, so a run of records of equal size causes no
        // resizing.
        if (m_level < kResizesViewer)
            support.SetWidthAndHeight(m_width, m_height);
        else if (support.GetWidth() != width || support.GetHeight() != height)
            m_viz.Resize(width, height);
    }

    void Deliver(QORDeviceEvent& event) {
        // The viewer is made current first, so code that runs during the delivery and asks for the
        // current viewer finds this one.
        QORViewer::SetCurrentViewer(&m_viewer);
        m_viewer.Deliver(event);
    }

    bool Key() {
        QORKeybdEvent key;
        key.SetHeader(Read<unsigned>());
        if (Read<int>() != 0)
            key.SetText(m_stream.ReadText().c_str());
        key.SetKeyCode(Read<unsigned>());
        key.SetModifiers(Read<unsigned>());
        key.SetKind(Read<unsigned>());
        key.SetRepeatCount(Read<int>());
        if (!IsSound())
            return false;
        m_viewer.InterpretKeybdEvent(QORGraphicWindow::KEYBD_EVENT(), &m_viz.GetSupport(), &key, nullptr, 0);
        return true;
    }

    bool Update() {
        const auto header = Read<unsigned>();
        // Save writes three zeros here. They must be read past to reach the draw job and the frame
        // number.
        for (int unused = 0; unused < 3; ++unused)
            Read<float>();
        // Below kReadsDrawJob the record is not asked whether a frame was drawn, and the replay
        // draws one. From that level on it draws only if both the job and the frame number are
        // real.
        bool drew = true;
        if (m_level >= kReadsDrawJob) {
            const auto job = Read<int>(), frame = Read<int>();
            drew = job != QORUpdateEvent::kNoDrawJob && frame != QORUpdateEvent::kNoDrawJob;
        }
        if (!IsSound())
            return false;
        if (drew) {
            // Lives to the end of this block, so it covers the draw job and is over before the
            // update is published.
            const QORNotifier::Suspension outsideTransactions;
            QORVisualizationScheduler::GetInstance()->DoDrawJob();
        }
        m_viewer.PublishUpdate(header);
        return true;
    }

    // Does not go through Finish, because the button state may follow the size and has to be read
    // before the record is judged.
    bool Motion() {
        QORMotionEvent motion;
        ReadHead(motion, OwnDevices());
        // Declarators are initialized from left to right, so x is read before y. Two reads as
        // arguments of one call would have no fixed order.
        const float x = ReadCoordinate(), y = ReadCoordinate();
        motion.SetPosition(x, y);
        ReadSize();
        if (m_level >= kReadsButtonState || m_readsButtonState)
            motion.SetButtonState(Read<int>());
        if (!IsSound())
            return false;
        ApplySize();
        // Done before the delivery, so the support already holds the recorded position while the
        // event is handled.
        if (m_level >= kMovesPointer)
            m_viz.GetSupport().SetReplayMousePosition(static_cast<int>(x), static_cast<int>(y));
        Deliver(motion);
        if (m_pointerShown)
            ShowReplayedPointer(m_viewer, motion);
        return true;
    }

    /// A drag may leave the window, but not the neighbourhood of any screen.
    float ReadCoordinate() {
        // Negative values pass, as a drag may go left of or above the window. The limit also keeps
        // the later casts to int in range: 1e6 fits, while a float such as 1e20 would make the
        // cast undefined.
        constexpr float kFarthest = 1e6f;
        const float value = ReadFinite();
        m_sound &= std::abs(value) < kFarthest;
        return value;
    }

    template <class Event>
    bool Button() {
        // Presses and releases may also come from the position device. It stands last, so the
        // viewer's own devices are matched first.
        Devices devices = OwnDevices();
        devices.push_back(&m_viewer.GetPositionDevice());
        return ButtonOf(devices, Event());
    }

    bool DoubleClick() { return ButtonOf({&m_viz.GetMouseDevice(), &m_viz.GetKeyboardDevice()}, QORDoubleClick()); }

    // The event is a temporary of the caller and lives until this call returns, which covers its
    // delivery in Finish.
    bool ButtonOf(const Devices& devices, QORButtonEvent&& event) {
        ReadHead(event, devices);
        event.SetButton(Read<int>());
        return Finish(event);
    }

    bool Position() {
        QORPositionEvent position;
        ReadHead(position, {&m_viewer.GetPositionDevice()});
        // The order matters: both matrices are plain blocks of the same length, and swapping the
        // two reads would go unnoticed.
        position.SetModelMatrix(ReadMatrix());
        position.SetTrackerMatrix(ReadMatrix());
        position.SetScaleFactor(ReadFinite());
        return Finish(position);
    }

    /// For a record that ends with the size.
    bool Finish(QORDeviceEvent& event) {
        ReadSize();
        if (!IsSound())
            return false;
        ApplySize();
        Deliver(event);
        return true;
    }

    bool Increment() {
        QORIncrementEvent increment;
        ReadHead(increment, {&m_viz.GetSpaceDevice()});
        increment.SetMatrix(ReadMatrix());
        increment.SetMovesViewpoint(Read<unsigned char>());
        // The size is optional in this record, and only the end of the stream tells. The question
        // must therefore come after the flag, the last item that is required.
        const bool hasSize = !m_stream.IsAtEnd();
        if (hasSize)
            ReadSize();
        if (!IsSound())
            return false;
        // Unlike ApplySize, this leaves the viewer's own size alone at every level.
        if (hasSize)
            m_viz.GetSupport().SetWidthAndHeight(m_width, m_height);
        // The six-axis controller follows the scene graph's current viewer, so that one is left as it is.
        QORViewer::_currentViewer = &m_viewer;
        m_viewer.Deliver(increment);
        return true;
    }

    QORViewer& m_viewer;
    QORVizViewer& m_viz;
    QORMarshal& m_stream;
    int m_level = 0;
    // The size is to be trusted only after ReadSize and a true IsSound; until then it is zero or
    // unchecked.
    float m_width = 0;
    float m_height = 0;
    // Only ever goes from true to false, so one bad value condemns the record however good the
    // later ones are.
    bool m_sound = true;
    const bool m_pointerShown;
    /// `ByPassPbRecord`: a motion reads its button state below that level too.
    const bool m_readsButtonState;
};

int InputRecord::Save(const QORNotification& event, QORMarshal& stream) const {
    if (const auto* key = Exactly<QORKeybdEvent>(event)) {
        WriteKey(stream, *key);
        return QORCommand::RecordDone;
    }
    if (const auto* update = Exactly<QORUpdateEvent>(event)) {
        // The draw job and the frame number are written at every level; it is the replay that
        // skips them below kReadsDrawJob.
        stream << update->GetHeader() << 0.f << 0.f << 0.f << update->GetDrawJob() << update->GetFrameNumber();
        return QORCommand::RecordDone;
    }
    // This cast lets subclasses through, but WriteDeviceEvent then asks for the exact class, so
    // those end as RecordNotSaved too.
    const auto* deviceEvent = QORKindCast<QORDeviceEvent>(&event);
    return deviceEvent && WriteDeviceEvent(stream, *deviceEvent, m_viewer.GetSupport()) ? QORCommand::RecordDone
                                                                                        : QORCommand::RecordNotSaved;
}

int InputRecord::Restore(const QORNotification& record, QORMarshal& stream) {
    const char* className = record.IsA();
    // Holds a reference for the length of the replay, since handling an event may make others let
    // go of the viewer while Replay still uses it.
    const QORRef<QORViewer> alive(&m_viewer);
    return className && Replay(m_viewer, stream).Run(className) ? QORCommand::RecordDone
                                                                : QORCommand::RecordNotRestored;
}

}  // namespace qor
