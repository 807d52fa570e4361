#pragma once

#include "qor/system/QORList.h"
#include "qor/system/QORNotification.h"

class QORPathElement;

/// The base of what selection sets send. None of these holds a reference.
class QOR_VIS_API QORCsoNotification : public QORNotification {
    QOR_DECLARE_CLASS(QORCsoNotification)

public:
    explicit QORCsoNotification(QORBaseUnknown* object = nullptr) : m_object(object) {}

    QORBaseUnknown* GetObject() const { return m_object; }

private:
    QORBaseUnknown* m_object;
};

class QOR_VIS_API QORAddElement : public QORCsoNotification {
    QOR_DECLARE_CLASS(QORAddElement)

public:
    explicit QORAddElement(QORBaseUnknown* object) : QORCsoNotification(object) {}
};

class QOR_VIS_API QORRemoveElement : public QORCsoNotification {
    QOR_DECLARE_CLASS(QORRemoveElement)

public:
    explicit QORRemoveElement(QORBaseUnknown* object) : QORCsoNotification(object) {}
};

/// A notification about a batch of paths, which has no object.
class QOR_VIS_API QORCsoBatchNotification : public QORCsoNotification {
public:
    /// Filled by the sender.
    list<QORPathElement> elements;
};

// Sent by one highlight or preselection set.

class QOR_VIS_API QORAddElements : public QORCsoBatchNotification {
    QOR_DECLARE_CLASS(QORAddElements)
};

class QOR_VIS_API QORRemoveElements : public QORCsoBatchNotification {
    QOR_DECLARE_CLASS(QORRemoveElements)
};

class QOR_VIS_API QOREmptyElements : public QORCsoBatchNotification {
    QOR_DECLARE_CLASS(QOREmptyElements)
};

// Sent for the process-wide highlight and preselection.

class QOR_VIS_API QORAddEltNotif : public QORCsoBatchNotification {
    QOR_DECLARE_CLASS(QORAddEltNotif)
};

class QOR_VIS_API QORRemEltNotif : public QORCsoBatchNotification {
    QOR_DECLARE_CLASS(QORRemEltNotif)
};

class QOR_VIS_API QOREmptyEltNotif : public QORCsoNotification {
    QOR_DECLARE_CLASS(QOREmptyEltNotif)
};
