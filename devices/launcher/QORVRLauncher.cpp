/*
 * Decides whether the application uses a device broker that is already running or starts one in
 * its own threads, then starts the daemons. Creating the launcher does all this: it counts the
 * daemons wanted, probes for a broker, starts one if needed and then the daemons. The outcome is
 * kept in m_activated and in the global QORVRBrokerPort. Stopping goes the other way, daemons
 * first and broker last.
 */
#include "qor/devices/QORVRLauncher.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "devices/space/QORSpaceThread.h"
#include "qor/devices/QORVRSettings.h"
#include "qor/input/QORISpaceDriver.h"
#include "qor/os/QORSockets.h"
#include "qor/system/QOREnvironment.h"
#include "qor/system/QORErrorReport.h"
#include "qor/system/QORICreateInstance.h"
#include "qor/system/QORPaths.h"
#include "qor/system/QORString.h"
#include "qor/system/QORTrace.h"
#include "qor/vr/QORVRProtocol.h"
#include "qor/vr/QORVRThreadedBroker.h"

namespace {

/// The name of the service, and of the variable that overrides its port.
constexpr const char* kBrokerService = "QORDeviceBroker";
constexpr std::chrono::milliseconds kProbePatience{QORVRProtocol::kAnswerMilliseconds};

QORTrace* const trace = traopen("VRDaemon");

bool started = false;

/// A replay runs without devices unless it asks for them.
bool IsSwitchedOff() {
    // The presence of a variable is what counts, not its value: QORVRLauncher set to "0" still
    // switches devices off, unless QORVRRQT is set.
    return !QORGetEnv("QORVRRQT") && (QORGetEnv("KMV_RQT_IN") || QORGetEnv("QORVRLauncher"));
}

std::string ConfigurationPath(const QORUnicodeString& name) {
    const std::string realPath = QORGetRealPath(name.Str());
    // A name without a real path is used as it was given.
    const std::string& path = realPath.empty() ? name.Str() : realPath;
    const char* replayFolder = QORGetEnv("KMV_RQT_IN");
    // A replay that asks for devices looks for the file in its own folder and drops the original
    // directory, unless QORKeepVRConfigPathSetting is set.
    if (replayFolder && QORGetEnv("QORVRRQT") && !QORGetEnv("QORKeepVRConfigPathSetting"))
        return replayFolder + ("/" + QORSplitPath(path).file);
    return path;
}

int ParsePort(const char* text) {
    // Digits are read up to the first other character: "7001x" gives 7001. A text without digits
    // gives 0, which is out of range like 70000.
    const long port = std::strtol(text, nullptr, 10);
    return port >= 1 && port <= USHRT_MAX ? static_cast<int>(port) : QORVRNoBroker;
}

/// Offers a new daemon of each class to `take`, until that answers true.
template <class Take>
void OfferDaemons(Take take) {
    for (const char* className : QORMetaClass::ListOfSupportedClass(QORIVRDaemon::ClassName())) {
        // A class that yields no daemon is skipped. A daemon outlives its turn only if `take`
        // keeps a reference.
        if (const auto daemon = QORInstantiate<QORIVRDaemon>(className); daemon && take(daemon))
            return;
    }
}

bool IsAskedFor(QORIVRDaemon& daemon) {
    return QORGetAutoDaemon(daemon.GetName()) == 1;
}

/// What a program at the broker's port did with the probe.
enum class ProbeResult { Answered, NobodyThere, Silent, HungUp, WrongAnswer };

std::chrono::milliseconds TimeLeft(std::chrono::steady_clock::time_point deadline) {
    // Rounding up keeps 0.4 ms from becoming 0, so zero means that the deadline has really passed.
    // Probe relies on this to tell a late answer from a bad one.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    return std::max(left, std::chrono::milliseconds::zero());
}

/// Sends the probe and reads the answer, all within one frame: the user waits meanwhile.
ProbeResult Probe(unsigned short port) {
    // One deadline serves all the steps, and each gets what the earlier ones left. If the patience
    // were 100 ms and connecting took 30, the wait would get at most 70.
    const auto deadline = std::chrono::steady_clock::now() + kProbePatience;
    QORSockets sockets(-1, nullptr);
    sockets.SetProtocol(QORSockets::kTcp);
    sockets.SetTimeOut(kProbePatience);
    if (sockets.Connect(port, QORLoopbackAddress) != 0)
        return ProbeResult::NobodyThere;
    sockets.SetOptions(0);
    sockets.SetTimeOut(TimeLeft(deadline));
    // The probe is sent in the first part of the switch, before the wait for its answer begins.
    switch (sockets << QORVRProtocol::kPing; sockets.Wait(static_cast<int>(TimeLeft(deadline).count()))) {
        case QORSockets::kQuiet: return ProbeResult::Silent;
        case QORSockets::kBroken: return ProbeResult::HungUp;
        default: break;
    }
    sockets.SetTimeOut(TimeLeft(deadline));
    std::string reply;
    if ((sockets >> reply).IsGood())
        return reply == QORVRProtocol::kOk ? ProbeResult::Answered : ProbeResult::WrongAnswer;
    // An answer that trickles in counts as none.
    return TimeLeft(deadline).count() == 0 ? ProbeResult::Silent : ProbeResult::WrongAnswer;
}

/// Why a program that is there is not taken for the broker; nothing for a port where nothing listens, which only
/// means that there is no broker.
void ReportFailedProbe(int port, ProbeResult result) {
    std::string reason;
    switch (result) {
        case ProbeResult::Silent:
            reason = QORFormat("it did not answer \"PING\" within %d ms", QORVRProtocol::kAnswerMilliseconds);
            break;
        case ProbeResult::HungUp: reason = "it hung up without answering \"PING\""; break;
        case ProbeResult::WrongAnswer: reason = "its answer to \"PING\" was not \"OK\""; break;
        default: return;
    }
    QORReportError(QORFormat("The program at port %d is not used as the device broker: %s.", port, reason.c_str()));
}

}  // namespace

QORVRLauncher* QORVRLauncher::_launcher = nullptr;

void QORVRLauncher::Instantiate() {
    if (!_launcher)
        _launcher = new QORVRLauncher;
}

void QORVRLauncher::Uninstantiate() {
    // The pointer is cleared before the destructor runs, so IsVRActivated already answers 0 during
    // the shutdown.
    delete std::exchange(_launcher, nullptr);
}

int QORVRLauncher::IsVRActivated() {
    return _launcher && _launcher->m_activated;
}

QORVRLauncher::QORVRLauncher() {
    // The exchange tests and sets the flag in one step. It is set even when devices are switched
    // off, and the destructor clears it.
    if (std::exchange(started, true))
        traprint(trace, 1, "QORVRLauncher: VR already started\n");
    else if (!IsSwitchedOff())
        Start();
}

QORVRLauncher::~QORVRLauncher() {
    Stop();
    started = false;
}

void QORVRLauncher::Start() {
    QORVRBrokerPort = QORVRNoBroker;
    int daemonCount = GetThreadedDaemonNumber();
    LoadConfiguration();
    daemonCount += GetConfiguredDaemons().Size();

    // A valid port named in the environment is kept even if no broker answers there; only the
    // other branch falls back to QORVRBrokerInApplication.
    if (const char* chosenPort = QORGetEnv(kBrokerService)) {
        QORVRBrokerPort = ParsePort(chosenPort);
        m_activated = IsBrokerHere(QORVRBrokerPort) != 0;
    } else {
        QORVRBrokerPort = IsBrokerHere(0);
        m_activated = QORVRBrokerPort != QORVRNoBroker;
        if (!m_activated && daemonCount > 0)
            QORVRBrokerPort = QORVRBrokerInApplication;
    }
    // Without daemons no broker is started, but one that answered the probe leaves m_activated
    // set.
    if (daemonCount == 0)
        return;
    if (!m_activated)
        StartBroker();
    if (m_activated && QORVRBrokerPort != QORVRNoBroker) {
        traprint(trace, 1, "QORVRLauncher:: Starting daemons\n");
        StartingDaemons();
    }
}

void QORVRLauncher::Stop() {
    // The daemons have to end first, while the broker they send to still exists.
    if (!m_daemons.empty()) {
        traprint(trace, 1, "QORVRLauncher:: Stopping daemons\n");
        StoppingDaemons();
    }
    if (m_broker) {
        traprint(trace, 1, "Killing broker\n");
        m_broker->Destroy();
        m_broker.reset();
    }
    m_activated = false;
}

void QORVRLauncher::LoadConfiguration() {
    QORUnicodeString name;
    QORGetActiveVRConfig(name);
    if (name.IsEmpty())
        return;
    m_configurationPresence.emplace();
    m_configuration = QORIVrcInfo::Instantiate();
    if (!m_configuration)
        return;
    m_configuration->Load(ConfigurationPath(name));
    if (QORUnicodeString file; m_configuration->IsActive(0) && SUCCEEDED(m_configuration->GetFileWithoutDisplay(file)))
        std::fputs("QORVRLauncher > No HXT Configuration defined.\n", stdout);
}

QORListValQORUnicodeString QORVRLauncher::GetConfiguredDaemons() const {
    QORListValQORUnicodeString entries;
    // Without an active configuration the list stays empty, so callers need no test of their own.
    if (m_configuration && m_configuration->IsActive(0))
        m_configuration->GetDaemons(entries);
    return entries;
}

int QORVRLauncher::GetThreadedDaemonNumber() {
    int count = IsSpaceMouseDriverInstalled();
    OfferDaemons([&](const QORRef<QORIVRDaemon>& daemon) {
        // Adds 1 for each daemon whose setting is 1. Answering false keeps the offers coming, so
        // that every class is counted.
        count += IsAskedFor(*daemon);
        return false;
    });
    return count;
}

int QORVRLauncher::IsSpaceMouseDriverInstalled() {
    return QORSpaceIsDriverInstalled() != 0;
}

void QORVRLauncher::StartBroker() {
    if (!m_broker) {
        m_broker = std::make_unique<QORVRThreadedBroker>();
        m_broker->Start(0);
    }
    // Waits for the broker's thread; Start goes on to the daemons only if this succeeds.
    m_activated = m_broker->WaitForBroker();
}

void QORVRLauncher::StartingDaemons() {
    OfferDaemons([this](const QORRef<QORIVRDaemon>& daemon) {
        const bool isSpaceDaemon = std::string_view(daemon->GetName()) == QORSpaceThread::kName;
        // The space daemon depends on its driver being installed, the others on their setting. All
        // must also report that they are manually activated.
        if (daemon->IsManuallyActivated() && (isSpaceDaemon ? IsSpaceMouseDriverInstalled() : IsAskedFor(*daemon))) {
            traprint(trace, 1, " Starting %s\n", daemon->GetName());
            StartDaemon(daemon);
        }
        return false;
    });
    for (const QORUnicodeString& entry : GetConfiguredDaemons()) {
        OfferDaemons([&](const QORRef<QORIVRDaemon>& daemon) {
            // An entry needs only to contain the daemon's name: "TabletDaemon2" selects
            // "TabletDaemon". The daemon then takes the whole entry as its name, which has to
            // happen before it starts.
            if (entry.Str().find(daemon->GetName()) == std::string::npos)
                return false;
            daemon->SetName(entry.CStr());
            // If the start fails, the answer is false and the remaining classes are tried for this
            // entry.
            return StartDaemon(daemon);
        });
    }
}

bool QORVRLauncher::StartDaemon(const QORRef<QORIVRDaemon>& daemon) {
    // A setting of 0 leaves the daemon at its own frequency.
    if (const int frequency = QORGetMaxFrequency())
        daemon->SetMaxFrequency(static_cast<float>(frequency));
    if (daemon->Start() != QORVRThreadedDaemon::kSuccess)
        return false;
    // Only daemons that started are kept, so only these are stopped later.
    m_daemons.push_back(daemon);
    return true;
}

void QORVRLauncher::StoppingDaemons() {
    // The list is emptied first; then each daemon is stopped and released before the next one is
    // touched.
    for (auto& daemon : std::exchange(m_daemons, {})) {
        daemon->Stop();
        daemon.Reset();
    }
}

int QORVRLauncher::IsBrokerHere(int port) {
    if (port == 0)
        port = QORFindServicePort(kBrokerService);
    // This also catches a service lookup that found nothing, since the port is then still 0.
    if (port <= 0 || port > USHRT_MAX)
        return 0;
    const ProbeResult result = Probe(static_cast<unsigned short>(port));
    ReportFailedProbe(port, result);
    return result == ProbeResult::Answered ? port : 0;
}

int QORVRLauncher::GetFreePort() {
    constexpr int kPortsToTry = 100;
    constexpr int kBacklog = 10;
    const int servicePort = QORFindServicePort(kBrokerService);
    if (servicePort == 0) {
        traprint(trace, 1, "Error !!! You should check your services file\n");
        return 0;
    }
    // Tries the 100 ports after the service's own but never goes past 65535: from 65500 on, only
    // 35 remain.
    for (int port = servicePort + 1; port <= std::min(servicePort + kPortsToTry, USHRT_MAX); ++port) {
        if (QORSocketConnector(static_cast<unsigned short>(port), kBacklog).Declare(nullptr) == 0)
            return port;
    }
    traprint(trace, 1, "Error !!! No free port within QORDeviceBroker and QORDeviceBroker+100\n");
    return 0;
}
