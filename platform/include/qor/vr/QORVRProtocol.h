#pragma once

/// The words and limits of the dialogue with a device broker, which docs/devices.md describes.
struct QORVRProtocol {
    static constexpr const char* kPing = "PING";
    static constexpr const char* kDaemon = "DAEMON";
    static constexpr const char* kBeginEvents = "EVENT";
    static constexpr const char* kEndEvents = "END_EVENT";
    static constexpr const char* kListen = "LISTEN";
    static constexpr const char* kDriver = "DRIVER";
    static constexpr const char* kSample = "SAMPLE";
    static constexpr const char* kGone = "GONE";
    static constexpr const char* kOk = "OK";
    static constexpr const char* kRefused = "REFUSED";

    static constexpr int kMaxValuesOfAKind = 256;
    static constexpr int kMaxEventsOfADriver = 256;
    static constexpr int kMaxEventNameBytes = 128;
    static constexpr int kMaxDriverNameBytes = 4096;

    /// The longest that the user-interface thread waits for a broker: one frame. A broker of this machine that is
    /// well answers far sooner; the rest of the dialogue happens on the threads of the daemons and of the link.
    static constexpr int kAnswerMilliseconds = 20;
};
