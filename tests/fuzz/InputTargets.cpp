// What steers a viewer: replayed records, the values of settings, and the frames that device daemons send to a broker.

#include <sys/socket.h>
#include <unistd.h>

#include <bit>
#include <cstdint>
#include <functional>
#include <optional>
#include <set>

#include "devices/picking/QORPositionDevice.h"
#include "platform/vr/BrokerConnection.h"
#include "platform/vr/BrokerNews.h"
#include "qor/commands/QORRecord.h"
#include "qor/devices/QORPositionEvent.h"
#include "qor/input/QORManipulator.h"
#include "qor/system/QORMarshal.h"
#include "qor/system/QORSettingRepository.h"
#include "qor/viewers/QORLightSourceRepository.h"
#include "qor/vr/QORVRProtocol.h"
#include "tests/fuzz/Target.h"
#include "tests/support/library/Desk.h"

namespace qor::fuzz {
namespace {

using namespace test;

// The seeds of Record are captured in this scene and replayed in it, so the part and its place
// have to be the same each time: with another scene, the pixels in the records would hit something
// else.
struct Sitting : Desk<QOR3DViewer> {
    Sitting() {
        viewer.GetVizViewer()->SetLocalTransformation(1);
        Attach(model.Group("root", {&model.Part("part", kRed, {0, 0, 0}, 3)}));
    }
};

class Record : public Target {
    std::vector<std::string> Seeds() override {
        const auto move = QOR4x4Matrix::Translation({3, 0, 0});
        return {Capture([](Sitting& s) {
                    s.user.DoubleClick({100, 50});
                }),
                Capture([](Sitting& s) {
                    s.user.Drag({100, 20}, {130, 35}, QORRightButton);
                }),
                Capture([](Sitting& s) {
                    s.user.Drag({100, 50}, {90, 35}, QORMiddleButton);
                }),
                Capture([](Sitting& s) { s.user.Key(QORKeyLeft, QORControlModifier); }),
                Capture([&](Sitting& s) { s.viewer.GetSupport().HandleSpaceEvent(move, 0, 0, 1); }),
                Capture([](Sitting& s) {
                    QORPositionEvent position;
                    position.SetDevice(&s.viewer.GetPositionDevice());
                    QORRecord::GetMain()->SaveState(&s.viewer, &position);
                })};
    }

    /// A record that replays in full replays the same way again, in a viewer like the first.
    bool Read(std::string_view bytes) override {
        const std::string path = Store("record", bytes);
        const std::optional<std::string> first = Replay(path);
        if (!first)
            return false;
        // A second replay that stops gives an empty optional, which differs from the first as
        // well, so it need not be asked about by itself.
        Require(Replay(path) == first, "a record replays the same every time");
        return true;
    }

    /// Where the replay leaves the viewer: its size and its camera. Nothing when the replay stops on an error.
    static std::optional<std::string> Replay(const std::string& path) {
        Sitting sitting;
        QORRecord record;
        if (!record.StartReplay(path) || !record.ReplayAll())
            return std::nullopt;
        const QORSupport& support = sitting.viewer.GetSupport();
        const QOR4x4Matrix camera = sitting.viewer.GetMain3DViewpoint().GetMatrix();
        // The matrix is compared as its 64 raw bytes, not as printed numbers, so a camera that is
        // off in the last bit counts as different, and a NaN equals itself when its bits do.
        return std::to_string(support.GetWidth()) + 'x' + std::to_string(support.GetHeight()) +
               std::string(reinterpret_cast<const char*>(camera.GetMatrix()), 16 * sizeof(float));
    }

    // Runs act between the start and the stop of a capture and returns the file. Each seed uses
    // the same file name, so its bytes are read out before the next capture begins.
    std::string Capture(const std::function<void(Sitting&)>& act) const {
        Sitting sitting;
        QORRecord record;
        record.SetSoftwareRecordLevel("ZRFRecordLevel", QORRecord::kFullRecordLevel);
        record.StartCapture(folder / "record");
        act(sitting);
        record.Stop();
        return folder.Read("record");
    }
};

/// The input is what somebody does at a viewer, a few bytes an action: where the pointer goes, which buttons and keys,
/// and the turns of a six-axis controller. What was captured of it, replayed in a viewer like the first, leaves that
/// viewer as the user left theirs. The wheel is left out, as it is not recorded, and so is the drill, which takes the
/// events that it is given before they are recorded.
class UserInput : public Target {
    std::vector<std::string> Seeds() override {
        return {
            Script({kClick, 60, 50, 0, kClick, 140, 50, 0}),
            Script({kDrag, 100, 20, 130, 35, 2, 1, kKey, 0, 4, kSpace, 1, 7}),
            Script({kPress, 60, 50, 0, kHover, 80, 60, kHover, 10, 10, kRelease, 0, kDoubleClick, 140, 50, 1}),
            Script({kKey, 4, 0, kKey, 5, 0, kLeave, kDrag, 100, 50, 90, 35, 1, 2}),
            Script({kHold, 2, kClick, 60, 50, 0, kClick, 140, 50, 0, kHold, 2, kResize, 150, 30, 60, 20, kWait, 50})};
    }

    static std::string Script(std::initializer_list<int> bytes) {
        std::string script;
        for (const int byte : bytes)
            script += static_cast<char>(byte);
        return script;
    }

    // Plays the bytes in one viewer while capturing, then replays the capture in another and
    // compares. Unlike in Record, a replay that fails is a broken promise here, because the file
    // comes from the capture and not from the fuzzer.
    bool Read(std::string_view bytes) override {
        const std::string path = folder / "input";
        std::string live;
        {
            Scene scene;
            QORRecord record;
            record.SetSoftwareRecordLevel("ZRFRecordLevel", QORRecord::kFullRecordLevel);
            Require(record.StartCapture(path), "what the user does can be captured");
            Play(bytes, scene);
            record.Stop();
            live = scene.Outcome();
        }
        Scene fresh;
        QORRecord record;
        Require(record.StartReplay(path) && record.ReplayAll(), "what was captured replays");
        Require(fresh.Outcome() == live, "the replay leaves the viewer as the user left it");
        return !bytes.empty();
    }

    // A byte of the input picks an action by its remainder on division by kActions, which is 12
    // and so must stay last: 13 picks kPress. Moving or inserting an action gives the inputs
    // already collected another meaning; the seeds follow along, as they are spelled with the
    // names.
    enum Action : int {
        kHover,
        kPress,
        kRelease,
        kClick,
        kDoubleClick,
        kDrag,
        kKey,
        kSpace,
        kLeave,
        kResize,
        kWait,
        kHold,
        kActions
    };

    /// Two parts to choose between, and a list of what was chosen.
    struct Scene : Desk<QOR3DViewer> {
        Scene() {
            viewer.GetVizViewer()->SetLocalTransformation(1);
            viewer.SetDrillSelectorOn(0);
            Attach(model.Group("root",
                               {&model.Part("left", kRed, {-4, 0, 0}, 3), &model.Part("right", kBlue, {4, 0, 0}, 3)}));
            command.AddAnalyseNotificationCB(nullptr, QORManipulator::GetQORActivate(),
                                             [this](QORCommand* sender, QORNotification* sent) {
                                                 chosen += NameOf(Ask<QORPathElement>(sender, sent).Get()) + ';';
                                             });
        }

        /// The viewer's size, its camera and what was chosen.
        std::string Outcome() const {
            const QORSupport& support = viewer.GetSupport();
            const QOR4x4Matrix camera = viewer.GetMain3DViewpoint().GetMatrix();
            return std::to_string(support.GetWidth()) + 'x' + std::to_string(support.GetHeight()) + chosen +
                   std::string(reinterpret_cast<const char*>(camera.GetMatrix()), 16 * sizeof(float));
        }

        std::string chosen;
    };

    /// Some pixels lie a little outside the window.
    static Pixel TakePixel(std::string_view& bytes) {
        // x runs from -10 to 209 and y from -10 to 109; the seeds' 60, 50 is the pixel (50, 40).
        // The braces see to it that x is taken before y, which the arguments of a function call
        // would not.
        return {static_cast<float>(Take(bytes) % 220) - 10, static_cast<float>(Take(bytes) % 120) - 10};
    }

    static QORMouseButton TakeButton(std::string_view& bytes) {
        return static_cast<QORMouseButton>(QORLeftButton + Take(bytes) % 3);
    }

    /// What the pointer does; false for an action of another kind.
    static bool PlayPointer(int action, std::string_view& bytes, User& user) {
        switch (action) {
            case kHover: user.Hover(TakePixel(bytes)); return true;
            case kPress: {
                // The pixel is taken in a statement of its own, here and below, because the
                // arguments of a call may be evaluated in any order. Taken inside the call, one
                // input could press at different places in different builds.
                const Pixel at = TakePixel(bytes);
                user.Press(at, TakeButton(bytes));
                return true;
            }
            case kRelease: user.Release(TakeButton(bytes)); return true;
            case kClick: {
                const Pixel at = TakePixel(bytes);
                user.Click(at, TakeButton(bytes));
                return true;
            }
            case kDoubleClick: {
                const Pixel at = TakePixel(bytes);
                user.DoubleClick(at, TakeButton(bytes));
                return true;
            }
            case kDrag: {
                const Pixel from = TakePixel(bytes), to = TakePixel(bytes);
                const QORMouseButton button = TakeButton(bytes);
                user.Drag(from, to, button, 1 + Take(bytes) % 4);
                return true;
            }
            case kLeave: user.Leave(); return true;
            default: return false;
        }
    }

    // Takes two bytes, an axis and an amount, and makes one motion that moves and turns along the
    // same axis. The amount runs from -4 to 4: the seed's 1, 7 gives the y axis and 7 - 4 = 3, so
    // a shift of 3 and a rotation of 0.3. A second byte of 4 gives no motion.
    static void PlaySpace(std::string_view& bytes, Scene& scene) {
        const int axis = Take(bytes) % 3;
        const QORMathVectorf along(axis == 0, axis == 1, axis == 2);
        const auto turn = static_cast<float>(Take(bytes) % 9) - 4;
        const QOR4x4Matrix motion = QOR4x4Matrix::Translation({turn * along.x, turn * along.y, turn * along.z}) *
                                    QOR4x4Matrix::Rotation(turn / 10, along);
        scene.viewer.GetSupport().HandleSpaceEvent(motion, 0, 0, 1);
        QORClock::RunUntilIdle();
    }

    // Takes an action and then its arguments until the input is used up. The pointer's actions are
    // tried first; PlayPointer returns false without taking a byte for the others, so they find
    // their arguments untouched.
    static void Play(std::string_view bytes, Scene& scene) {
        static constexpr unsigned kKeys[] = {QORKeyLeft,  QORKeyRight, QORKeyUp,     QORKeyDown, QORKeyEscape,
                                             QORKeyEnter, QORKeyF11,   QORKeyHome,   QORKeyEnd,  'a',
                                             ' ',         QORKeyShift, QORKeyControl};
        User& user = scene.user;
        // Holds a bit for each modifier that kHold has left pressed. The same byte given twice
        // toggles the key down and up again, as in the last seed, and what lies between is done
        // with it held.
        unsigned held = 0;
        while (!bytes.empty()) {
            const int action = Take(bytes) % kActions;
            if (PlayPointer(action, bytes, user))
                continue;
            switch (action) {
                case kKey: {
                    const unsigned key = kKeys[Take(bytes) % std::size(kKeys)];
                    user.Key(key, Take(bytes) & (QORAltModifier | QORShiftModifier | QORControlModifier));
                    break;
                }
                case kSpace: PlaySpace(bytes, scene); break;
                // A new size is recorded with the event that follows it.
                case kResize: {
                    const int width = 20 + Take(bytes) * 2, height = 20 + Take(bytes) * 2;
                    scene.viewer.GetSupport().Resize(width, height);
                    user.Hover(TakePixel(bytes));
                    break;
                }
                case kWait: scene.clock.Advance(Take(bytes) * 10); break;
                case kHold: {
                    const unsigned key = QORModifierKeys[Take(bytes) % std::size(QORModifierKeys)];
                    held ^= QORModifierOfKey(key);
                    if (held & QORModifierOfKey(key))
                        user.KeyDown(key);
                    else
                        user.KeyUp(key);
                    break;
                }
                default: break;
            }
        }
    }
};

/// A file that is well formed may still hold any number.
class ViewerSettings : public Target {
    std::vector<std::string> Seeds() override {
        return {
            "NbLight = integer 2\nGlobalAmbient = real 1e0 0 0\nDiffuse = real 1e-1 1 1\nDirection = real 1e9 0 1 0 0 "
            "0",
            "OtherSelectionTimeoutActivity = integer 1\nOtherSelectionTimeout = real 1e-1\nFaceHLDrill = integer 1\n"
            "AuxiliaryDrillViewer = integer 1\nPreselectedElementRGB = integer 1 2 3\nMaxSelectionMove = integer 9",
            "Gravity = integer 1\nOcclusionCullingMode = integer 1\n3DFixedAccuracy = real 2e-1"};
    }

    bool Read(std::string_view bytes) override {
        const std::string paths[] = {Store("VisualizationRepository.settings", bytes),
                                     Store("LightSourceRepository.settings", bytes)};
        QORSettingRepository::ReloadAll();
        QORInitializeLightSourceRepository(0);
        // A file of lights that is gone after loading tells that the input was refused. What was
        // put aside under the name .damaged is removed, so that it does not pile up beside the
        // files of later inputs.
        if (!std::filesystem::exists(paths[1])) {
            for (const std::string& path : paths)
                std::filesystem::remove(path + ".damaged");
            return false;
        }
        // The snapshot is taken before anything is saved, and the repositories are reloaded after,
        // so that the comparison is between two loadings of files. Without the second loading it
        // would only compare memory with itself.
        const std::string loaded = Snapshot();
        QORSaveLightSourceRepository();
        Visualization().SaveRepository();
        QORSettingRepository::ReloadAll();
        QORInitializeLightSourceRepository(0);
        Require(Snapshot() == loaded, "what is loaded, saved and loaded again is the same");

        Sitting sitting;
        sitting.user.Hover({99, 50});
        sitting.user.Hover({100, 50});
        sitting.clock.Advance(1000);
        sitting.user.Click({100, 50});
        return true;
    }

    static QORSettingRepository& Visualization() {
        return *QORSettingRepository::GetRepository("VisualizationRepository");
    }

    /// The lighting that new viewers get, exactly, and the viewers' settings as their file would hold them.
    std::string Snapshot() const {
        std::string all = std::to_string(QORGetLightNumber());
        // The bits of a float are written instead of its digits, since std::to_string stops after
        // six decimals and would show 1e-9 and 0 alike; 1.0 becomes 1065353216. A null pointer
        // adds just the semicolon, so a light that has no values still differs from one that has.
        const auto add = [&](const float* values, int count) {
            for (int index = 0; values && index < count; ++index)
                all += ' ' + std::to_string(std::bit_cast<std::uint32_t>(values[index]));
            all += ';';
        };
        add(QORGetGlobalAmbientCoefficient(), 3);
        for (const int light : {1, 2}) {
            add(QORGetAmbientCoefficient(light), 4);
            add(QORGetDiffuseCoefficient(light), 4);
            add(QORGetSpecularCoefficient(light), 4);
            add(QORGetDirection(light), 3);
        }
        const std::string copy = folder / "copy.settings";
        Visualization().SaveRepository(copy.c_str());
        return all + '\n' + folder.Read("copy.settings");
    }

    // The base class makes folder before this member, so its path is there to be used, and the
    // variable points to it for as long as the target lives.
    const ScopedEnv m_user{"QOR_SETTINGS_DIR", folder.Path().c_str()};
};

/// The two ends of a connection. Whoever takes `far` closes it.
struct Wire {
    Wire() {
        int ends[2];
        Require(socketpair(AF_UNIX, SOCK_STREAM, 0, ends) == 0, "there are descriptors to spare");
        near = ends[0];
        far = ends[1];
    }
    ~Wire() { close(near); }

    /// What comes until the far end hangs up.
    std::string Drain() const {
        std::string all;
        char bytes[4096];
        // read gives 0 when the far end hangs up and -1 on an error, and either ends the loop. As
        // long as the far end stays open, this waits.
        for (ssize_t count; (count = read(near, bytes, sizeof bytes)) > 0;)
            all.append(bytes, count);
        return all;
    }

    int near, far;
};

/// What a peer sends who writes these values.
std::string Frame(auto... values) {
    // Writes through a real connection, so the seeds are in the form that QORSockets gives them.
    // Close has to come before Drain, which would otherwise wait forever, and as nothing reads
    // until then, the values must fit into the socket's buffer.
    const Wire wire;
    QORSockets sockets(wire.far);
    (sockets << ... << values).Close();
    return wire.Drain();
}

/// The input is all that one peer sends.
class Broker : public Target, DriverListener {
    std::vector<std::string> Seeds() override {
        using P = QORVRProtocol;
        return {Frame(P::kDaemon, "Wand") + Frame(P::kBeginEvents, "MIXED", 1, 1, 1) + Frame("BARE", 0, 0, 0) +
                    Frame(P::kEndEvents, P::kPing) + Frame(0, 41.7, 5, 0.25f, 1),
                Frame(P::kBeginEvents, "A", 0, 0, 1, P::kEndEvents, 0, 0.5) + Frame(P::kListen)};
    }

    bool Read(std::string_view bytes) override {
        m_sampled = false;
        Switchboard switchboard;
        switchboard.AddListener(*this);
        {
            const Wire wire;
            const BrokerConnection connection(wire.far, switchboard);
            // Neither flag lets a send stop the run: a buffer that is full cuts the input short
            // instead of blocking, and a connection that has already hung up gives an error
            // instead of SIGPIPE.
            send(wire.near, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
            // Ends the input, so that the connection meets an end of file instead of waiting for
            // more. The near end can still read: Drain takes the replies and returns once the
            // connection has closed its end.
            shutdown(wire.near, SHUT_WR);
            wire.Drain();
        }
        Require(m_drivers == 0, "a driver goes with its peer");
        return m_sampled;
    }

    void OnDriver(const Driver&) override { ++m_drivers; }
    void OnSample(const QORVRDeviceEvent&) override { m_sampled = true; }
    void OnDriverGone(int) override { --m_drivers; }

    int m_drivers = 0;
    bool m_sampled = false;
};

/// The input is all that a broker in another process sends to the application that listens to it: the drivers that
/// are there, up to an "OK", and then what they do.
class BrokerLink : public Target, DriverListener {
    std::vector<std::string> Seeds() override {
        using P = QORVRProtocol;
        return {Frame(P::kDriver, 7, "Wand", 2, "POSITION", 0, 0, 3, "BUTTON", 1, 1, 0, P::kOk) +
                    Frame(P::kSample, 7, 0, 1.5, 2.5, -3.5) + Frame(P::kSample, 7, 1, 4, 1, P::kGone, 7),
                Frame(P::kDriver, 1, "A", 1, "X", 1, 0, 0, P::kSample, 1, 0, 9, P::kOk) +
                    Frame(P::kDriver, 2, "B", 0, P::kGone, 1, P::kSample, 2, 0)};
    }

    bool Read(std::string_view bytes) override {
        m_sampled = false;
        {
            const Wire wire;
            QORSockets sockets(wire.far);
            send(wire.near, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
            shutdown(wire.near, SHUT_WR);
            // Declared last, news is destroyed first, before the sockets, and by the closing brace
            // it has to have reported each remaining driver as gone: the check comes right after.
            BrokerNews news(*this);
            // The first call reads the drivers that are there. Only when it ends with kOk is there
            // a second, for what they do afterwards.
            if (news.Read(sockets) == QORVRProtocol::kOk)
                news.Read(sockets);
        }
        Require(m_drivers.empty(), "the drivers go with the broker");
        return m_sampled;
    }

    void OnDriver(const Driver& driver) override { Require(m_drivers.insert(driver.id).second, "a driver is new"); }
    void OnSample(const QORVRDeviceEvent& sample) override {
        Require(m_drivers.contains(sample.GetDeviceDriverID()), "a sample comes from a driver that is there");
        m_sampled = true;
    }
    void OnDriverGone(int driverId) override {
        Require(m_drivers.erase(driverId) == 1, "a driver that goes was there");
    }

    // The ids of the drivers now there. Broker makes do with a count, but a set also shows a
    // driver announced twice, a sample from none of them, and a driver that goes without having
    // come.
    std::set<int> m_drivers;
    bool m_sampled = false;
};

// The constructors enter the targets by name while the program starts, before the fuzzer looks one
// up. The name is what is typed on the command line and what the environment hands on to the
// fuzzer's further processes, so renaming one breaks the commands that use it.
const Registration<Record> record("record");
const Registration<UserInput> userInput("user-input");
const Registration<ViewerSettings> viewerSettings("viewer-settings");
const Registration<Broker> broker("broker");
const Registration<BrokerLink> brokerLink("broker-link");

}  // namespace
}  // namespace qor::fuzz
