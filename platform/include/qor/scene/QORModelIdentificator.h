#pragma once

#include <cstdint>

#include "qor/system/QORBaseUnknown.h"
#include "qor/system/QORRef.h"

/// Says which model object a rep stands for: an object, a number, or nothing. It does not keep the object alive.
class QOR_PLATFORM_API QORModelIdentificator : public QORBaseUnknown {
    QOR_DECLARE_CLASS(QORModelIdentificator)

public:
    QORModelIdentificator() = default;
    /// 0 makes an empty identificator.
    QORModelIdentificator(int number) : m_number(number) {}
    /// An extension or an adapter stands for the object that it extends. Null makes an empty identificator.
    QORModelIdentificator(const QORBaseUnknown* object);

    /// Null for a number, and once the object has died.
    QORBaseUnknown* GetId() const;
    /// The number, or one that stands for the object; 0 only when empty.
    std::intptr_t GetIntId() const { return m_number; }

    bool operator==(const QORModelIdentificator& other) const {
        return m_number == other.m_number && GetId() == other.GetId();
    }

private:
    QORWeak<QORBaseUnknown> m_object;
    std::intptr_t m_number = 0;
};
