#pragma once

#include "qor/contract/QORModelNotification.h"

/// A batch of changes begins. Its clone is a plain QORModelNotification.
class QOR_VIS_API QORBeginTransaction : public QORModelNotification {
    QOR_DECLARE_CLASS(QORBeginTransaction)
};

/// An object is about to be taken apart and rebuilt: its highlights and manipulators are set aside.
class QOR_VIS_API QORBeginTransactionOn : public QORBeginTransaction {
    QOR_DECLARE_CLASS(QORBeginTransactionOn)

public:
    /// The pointer is kept as given.
    explicit QORBeginTransactionOn(QORBaseUnknown* object) : m_object(object) {}

    QORBaseUnknown* GetObject() const { return m_object; }

    QORModelNotification* Clone() const override;

private:
    QORBaseUnknown* m_object;
};

/// A batch of changes has ended. Its clone is a plain QORModelNotification.
class QOR_VIS_API QOREndTransaction : public QORModelNotification {
    QOR_DECLARE_CLASS(QOREndTransaction)
};

/// The object is whole again: its highlights and manipulators come back.
class QOR_VIS_API QOREndTransactionOn : public QOREndTransaction {
    QOR_DECLARE_CLASS(QOREndTransactionOn)

public:
    /// The pointer is kept as given.
    explicit QOREndTransactionOn(QORBaseUnknown* object) : m_object(object) {}

    QORBaseUnknown* GetObject() const { return m_object; }

    QORModelNotification* Clone() const override;

private:
    QORBaseUnknown* m_object;
};
