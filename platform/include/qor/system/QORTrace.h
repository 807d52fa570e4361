#pragma once

#include <atomic>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <type_traits>

#include "qor/QORExport.h"
#include "qor/system/QORErrorReport.h"

/// One argument of traprint. It remembers its type, so no format can misread it: "%x" prints a whole pointer.
struct QORTraceArgument {
    enum class Kind { Integer, Real, Pointer, Text };

    template <class T>
    requires std::integral<T> || std::is_enum_v<T> QORTraceArgument(T value)
        : kind(Kind::Integer), wide(sizeof(T) > sizeof(int)), integer(std::int64_t(value)) {}
    QORTraceArgument(double value) : kind(Kind::Real), real(value) {}
    QORTraceArgument(const void* value) : kind(Kind::Pointer), pointer(value) {}
    QORTraceArgument(std::nullptr_t) : kind(Kind::Pointer), pointer(nullptr) {}
    QORTraceArgument(const char* value) : kind(Kind::Text), pointer(value) {}
    QORTraceArgument(const std::string& value) : kind(Kind::Text), pointer(value.c_str()) {}

    Kind kind;
    bool wide = true;
    union {
        std::int64_t integer;
        double real;
        const void* pointer;
    };
};

/// A named stream of diagnostics, off unless somebody asks for it. It is never destroyed, and any thread may use it.
///
/// `QOR_TRACE=VisuEvents,VisuHSO:2` switches traces on from the start: the first whole, the second up to level 2.
/// The name `*` stands for every trace.
class QOR_PLATFORM_API QORTrace {
public:
    static constexpr int kOff = 0;
    static constexpr int kEveryLevel = 9;

    /// Prints the lines of the trace `name` up to `level` from now on, and answers the level it had.
    static int SetLevel(const char* name, int level);

    /// Sends the text of all traces to `sink` and answers the one it replaces. An empty sink restores their outputs.
    static QORTextSink SetSink(QORTextSink sink);

    /// Ask this first where the arguments of traprint cost something to gather.
    bool IsActive(int level = 1) const {
        const int limit = m_level.load(std::memory_order_relaxed);
        return limit != kOff && level <= limit;
    }

    /// What traprint calls once it knows that the trace is active.
    void Print(const char* format, std::initializer_list<QORTraceArgument> arguments) const;

protected:
    QORTrace() = default;

    std::atomic<int> m_level = kOff;
};

/// The trace of that name; opening it again answers the same one. `*active`, when given, is kept at 1 while the trace
/// is on and at 0 while it is off, so it must be static. `output` is "STDERR" or "STDOUT".
/// The description is printed when `QOR_TRACE` switches the trace on. The two numbers have no meaning on this system.
QOR_PLATFORM_API QORTrace* traopen(const char* name, int = 0, int* active = nullptr, const char* output = "STDERR",
                                   int = 300, const char* description = nullptr);

/// Prints in the manner of `printf` when the trace is active at `level`. Nothing is added, not even a line end, so
/// several calls can build one line.
template <class... Arguments>
void traprint(const QORTrace* trace, int level, const char* format, const Arguments&... arguments) {
    if (trace && trace->IsActive(level)) [[unlikely]]
        trace->Print(format, {QORTraceArgument(arguments)...});
}
