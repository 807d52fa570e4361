#pragma once

#include "qor/QORExport.h"
#include "qor/system/QORSysAllocator.h"

class QORRep;

/// Designates a rep without keeping it. `QORRep::GetRepWeakRef` hands out one counted reference.
class QOR_PLATFORM_API QORRepWeakRef final : public QORSysAllocator {
public:
    QORRepWeakRef(const QORRepWeakRef&) = delete;
    QORRepWeakRef& operator=(const QORRepWeakRef&) = delete;

    /// Null once the rep has been destroyed.
    QORRep* GetRep() const { return m_rep; }

    unsigned AddRef() const { return ++m_references; }
    unsigned Release() const;

private:
    friend class QORRep;

    explicit QORRepWeakRef(QORRep* rep) : m_rep(rep) {}
    ~QORRepWeakRef() = default;

    QORRep* m_rep;
    mutable unsigned m_references = 1;
};
