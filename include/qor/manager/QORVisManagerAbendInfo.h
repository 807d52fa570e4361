#pragma once

#include <string>
#include <utility>

#include "qor/QORExport.h"
#include "qor/system/QORAbendInfo.h"

/// What the manager contributes to a crash report.
class QOR_VIS_API QORVisManagerAbendInfo : public QORAbendInfo {
public:
    /// Also declares the manager's slot of the report.
    QORVisManagerAbendInfo();

    /// Null until a text is set.
    const char* GetInformation() const override { return m_text.empty() ? nullptr : m_text.c_str(); }
    void SetInformation(std::string text) { m_text = std::move(text); }

private:
    std::string m_text;
};
