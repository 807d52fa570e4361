#pragma once

#include <string>

#include "qor/QORExport.h"

/// A piece of information that helps to explain an abnormal end of the process. It is part of Report() while it lives.
class QOR_PLATFORM_API QORAbendInfo {
public:
    explicit QORAbendInfo(int slot);
    QORAbendInfo(const QORAbendInfo&) = delete;
    QORAbendInfo& operator=(const QORAbendInfo&) = delete;
    virtual ~QORAbendInfo();

    /// Null or empty when there is nothing to say.
    virtual const char* GetInformation() const = 0;

    /// Gives a slot its heading, the number of its newest texts that a report shows, and whether it is shown at all.
    static void SetInformationSpecs(int slot, const char* title, int maxTexts, int enabled);

    /// Every slot that has something to say, for the application to log when it has to give up.
    static std::string Report();

private:
    int m_slot;
};
