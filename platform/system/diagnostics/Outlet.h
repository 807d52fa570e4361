#pragma once

#include <mutex>
#include <utility>

#include "qor/system/QORErrorReport.h"

namespace qor {

/// A replaceable destination of diagnostic text, which threads use one at a time.
class Outlet {
public:
    QORTextSink Replace(QORTextSink sink) {
        const std::lock_guard lock(m_mutex);
        return std::exchange(m_sink, std::move(sink));
    }

    /// False when there is no sink to take the text.
    bool Send(std::string_view text) {
        const std::lock_guard lock(m_mutex);
        if (!m_sink)
            return false;
        const QORTextSink sink = m_sink;  // It may replace itself.
        sink(text);
        return true;
    }

private:
    std::recursive_mutex m_mutex;
    QORTextSink m_sink;
};

}  // namespace qor
