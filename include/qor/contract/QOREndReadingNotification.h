#pragma once

#include <string>

#include "qor/system/QORNotification.h"

/// A file has been read to its end.
class QOR_VIS_API QOREndReadingNotification : public QORNotification {
    QOR_DECLARE_CLASS(QOREndReadingNotification)

public:
    /// Copies the name; null makes an empty one.
    explicit QOREndReadingNotification(const char* fileName)
        : QORNotification(-1), m_fileName(fileName ? fileName : "") {}

    const char* GetReadFileName() const { return m_fileName.c_str(); }

private:
    std::string m_fileName;
};
