/*
 * Keeps one trace per name for the whole process, made at the first SetLevel or traopen with the
 * level that the environment requests. Level changes are copied into flags owned by the callers,
 * who can then test them without taking the lock. Printed text goes to the common sink or, without
 * one, to the trace's standard stream.
 */
#include "qor/system/QORTrace.h"

#include <charconv>
#include <cstdio>
#include <map>
#include <mutex>
#include <set>
#include <string_view>
#include <utility>

#include "platform/system/diagnostics/Outlet.h"
#include "platform/system/diagnostics/TraceFormat.h"
#include "platform/system/text/Words.h"
#include "qor/system/QOREnvironment.h"

namespace {

/// The level that `QOR_TRACE` asks for. Of several entries that match, the last holds.
int RequestedLevel(std::string_view name) {
    const char* requests = QORGetEnv("QOR_TRACE");
    int level = QORTrace::kOff;
    for (const std::string_view request : qor::Split(requests ? requests : "", ", ")) {
        const auto parts = qor::Split(request, ":");
        if (request.empty() || (parts[0] != name && parts[0] != "*"))
            continue;
        // An entry without a number asks for every level, and so does one whose number can't be
        // read, since from_chars then leaves the level alone. With "*:2, Draw:5", Draw gets 5 and
        // other names 2.
        level = QORTrace::kEveryLevel;
        if (parts.size() > 1)
            std::from_chars(parts[1].data(), parts[1].data() + parts[1].size(), level);
    }
    return level;
}

struct NamedTrace : QORTrace {
    explicit NamedTrace(std::string_view name) { m_level = RequestedLevel(name); }

    int Switch(int level) {
        const int previous = m_level.exchange(level);
        UpdateFlags();
        return previous;
    }

    void UpdateFlags() const {
        // The flags are never unregistered, so each must live as long as the traces do. The atomic
        // store allows other threads to read them atomically meanwhile.
        for (int* flag : flags)
            std::atomic_ref(*flag).store(IsActive(), std::memory_order_relaxed);
    }

    std::set<int*> flags;
    std::atomic<bool> toStandardOutput = false;
};

struct Traces {
    std::mutex mutex;
    std::map<std::string, NamedTrace> byName;
    qor::Outlet outlet;

    /// The trace, and whether it had to be made.
    std::pair<NamedTrace&, bool> Get(const char* name) {
        const std::string key = name ? name : "";
        // An existing trace is left as it is. Map entries don't move, so the pointer that traopen
        // returns stays valid as others are added.
        const auto [entry, isNew] = byName.try_emplace(key, key);
        return {entry->second, isNew};
    }
};

Traces& AllTraces() {
    static auto* traces = new Traces;
    return *traces;
}

}  // namespace

int QORTrace::SetLevel(const char* name, int level) {
    const std::lock_guard lock(AllTraces().mutex);
    // Works before the trace is opened: the entry made here keeps its level, and traopen later
    // copies the state to its flag.
    return AllTraces().Get(name).first.Switch(level);
}

QORTextSink QORTrace::SetSink(QORTextSink sink) {
    return AllTraces().outlet.Replace(std::move(sink));
}

void QORTrace::Print(const char* format, std::initializer_list<QORTraceArgument> arguments) const {
    const std::string text = qor::FormatTrace(format ? format : "", arguments);
    if (AllTraces().outlet.Send(text))
        return;
    std::FILE* output = static_cast<const NamedTrace*>(this)->toStandardOutput ? stdout : stderr;
    std::fwrite(text.data(), 1, text.size(), output);
    // Flushed each time, so the text is not lost in a buffer if the program then fails.
    std::fflush(output);
}

QORTrace* traopen(const char* name, int, int* active, const char* output, int, const char* description) {
    std::unique_lock lock(AllTraces().mutex);
    const auto [trace, isNew] = AllTraces().Get(name);
    // Each opening chooses the stream again; a null or different output means stderr.
    trace.toStandardOutput = output && std::string_view(output) == "STDOUT";
    if (active)
        trace.flags.insert(active);
    trace.UpdateFlags();
    // Released before printing, because a sink may call SetLevel or traopen and this mutex is not
    // recursive.
    lock.unlock();

    if (isNew && description)
        traprint(&trace, 1, "Trace %s: %s\n", name, description);
    return &trace;
}
