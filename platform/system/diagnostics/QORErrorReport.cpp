/*
 * Passes error messages to a replaceable sink, or to stderr while none is set; replacing the sink
 * returns the former one, so a caller can restore it.
 */
#include "qor/system/QORErrorReport.h"

#include <cstdio>
#include <string>
#include <utility>

#include "platform/system/diagnostics/Outlet.h"

namespace {

qor::Outlet& ErrorOutlet() {
    static auto* outlet = new qor::Outlet;
    return *outlet;
}

}  // namespace

void QORReportError(std::string_view message) {
    if (!ErrorOutlet().Send(message))
        std::fprintf(stderr, "qor: %s\n", std::string(message).c_str());
}

QORTextSink QORSetErrorSink(QORTextSink sink) {
    return ErrorOutlet().Replace(std::move(sink));
}
