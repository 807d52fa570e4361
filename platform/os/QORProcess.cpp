/*
 * Gives process-level helpers: sleeping, formatting local time, printing the call stack and
 * comparing the kernel version. The stack trace passes each return address to DescribeCall, which
 * names it where dladdr can.
 */
#include "qor/os/QORProcess.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>
#include <sys/utsname.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iomanip>
#include <memory>
#include <sstream>
#include <thread>
#include <utility>

namespace {

std::string Demangle(const char* symbol) {
    // The demangler allocates with malloc, hence std::free. It returns null for names that are not
    // mangled, such as C functions, and those pass through unchanged.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(symbol, nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : symbol;
}

/// Only exported functions have a name here. The file and offset let a debugger find the others.
void DescribeCall(std::ostream& out, const void* address) {
    Dl_info info{};
    if (!dladdr(address, &info)) {
        out << address;
        return;
    }
    if (info.dli_sname)
        out << Demangle(info.dli_sname) << ' ';
    // Counted from where the binary was loaded, so the offset stays the same when the load address
    // changes between runs.
    const auto offset = static_cast<const char*>(address) - static_cast<const char*>(info.dli_fbase);
    out << '(' << info.dli_fname << "+0x" << std::hex << offset << std::dec << ')';
}

std::pair<int, int> KernelVersion() {
    std::pair version{0, 0};
    // A release of "5.15.0-generic" gives {5, 15}; if uname fails, the version stays {0, 0}.
    if (utsname system{}; uname(&system) == 0)
        std::sscanf(system.release, "%d.%d", &version.first, &version.second);
    return version;
}

}  // namespace

void QORSleep(int milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

std::string QORFormatLocalTime(const char* format, std::time_t time) {
    // localtime_r need not look at TZ again by itself, so a changed time zone is picked up here.
    tzset();
    std::tm local{};
    if (!format || !localtime_r(&time, &local))
        return {};
    std::ostringstream text;
    text << std::put_time(&local, format);
    return text.str();
}

std::string QORStackTrace() {
    std::array<void*, 128> calls;
    const int count = backtrace(calls.data(), int(calls.size()));
    std::ostringstream text;
    // Frame 0 is this function itself. Stacks deeper than the array are cut off.
    for (int depth = 1; depth < count; ++depth) {
        text << '#' << depth << ' ';
        DescribeCall(text, calls[depth]);
        text << '\n';
    }
    return text.str();
}

int QORAmIOnOS(int system, int major, int minor) {
    // Pairs compare the major number first, so 6.1 satisfies a request for 5.15.
    return system == QOROSLinux && KernelVersion() >= std::pair(major, minor);
}
