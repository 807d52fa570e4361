#pragma once

#include <string>
#include <utility>
#include <vector>

#include "qor/system/QORErrorReport.h"
#include "qor/system/QORTrace.h"

namespace qor::test {

/// Collects the error messages that would have reached the user, until the end of the scope.
class ErrorCapture {
public:
    ErrorCapture() : m_previous(QORSetErrorSink([this](std::string_view text) { m_messages.emplace_back(text); })) {}
    ErrorCapture(const ErrorCapture&) = delete;
    ErrorCapture& operator=(const ErrorCapture&) = delete;
    ~ErrorCapture() { QORSetErrorSink(std::move(m_previous)); }

    const std::vector<std::string>& Messages() const { return m_messages; }

private:
    std::vector<std::string> m_messages;
    QORTextSink m_previous;
};

/// Switches a trace on and collects what the active traces print, until the end of the scope.
class TraceCapture {
public:
    explicit TraceCapture(const char* name, int level = QORTrace::kEveryLevel)
        : m_name(name),
          m_previousSink(QORTrace::SetSink([this](std::string_view text) { m_text += text; })),
          m_previousLevel(QORTrace::SetLevel(name, level)) {}
    TraceCapture(const TraceCapture&) = delete;
    TraceCapture& operator=(const TraceCapture&) = delete;
    ~TraceCapture() {
        QORTrace::SetLevel(m_name.c_str(), m_previousLevel);
        QORTrace::SetSink(std::move(m_previousSink));
    }

    /// Not while another thread is printing.
    const std::string& Text() const { return m_text; }

private:
    std::string m_name;
    std::string m_text;
    QORTextSink m_previousSink;
    int m_previousLevel;
};

}  // namespace qor::test
