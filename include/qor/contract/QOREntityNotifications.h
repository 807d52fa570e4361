#pragma once

#include "qor/contract/QORModelEntityNotification.h"

/// Where a new rep goes among its father's children.
enum QORVisCreationMode : int { QORVisCreateLast = 0, QORVisCreateFirst = 1 };

enum QORVisDrawMode : int {
    QORVisDrawStandard = 0,
    QORVisDrawFurtive = 1,  ///< Over a kept picture of the rest, which is quick while the object is being dragged.
};

/// An object has appeared under `father`.
class QOR_VIS_API QORCreate : public QORModelEntityNotification {
    QOR_DECLARE_CLASS(QORCreate)

public:
    QORCreate(QORBaseUnknown* object, QORBaseUnknown* father, QORVisCreationMode mode = QORVisCreateLast)
        : QORModelEntityNotification(object), m_mode(mode), m_father(QORImplOf(father)) {}
    QORCreate(void* modelId, void* fatherId, QORVisCreationMode mode = QORVisCreateLast)
        : QORModelEntityNotification(modelId), m_mode(mode), m_father(static_cast<QORBaseUnknown*>(fatherId)) {}

    QORBaseUnknown* GetFather() const { return m_father; }
    void* GetFatherModelId() const { return m_father; }
    QORVisCreationMode GetCreationMode() const { return m_mode; }

    QORModelNotification* Clone() const override;

private:
    QORVisCreationMode m_mode;
    QORBaseUnknown* m_father;
};

/// An object has gone. Send it while the object is still connected to its fathers.
class QOR_VIS_API QORDelete : public QORModelEntityNotification {
    QOR_DECLARE_CLASS(QORDelete)

public:
    using QORModelEntityNotification::QORModelEntityNotification;

    QORModelNotification* Clone() const override;
};

/// For applications to tell one another that an attachment is active again. The manager does nothing about it.
class QOR_VIS_API QORActivateCellNotif : public QORModelEntityNotification {
    QOR_DECLARE_CLASS(QORActivateCellNotif)

public:
    explicit QORActivateCellNotif(QORBaseUnknown* object) : QORModelEntityNotification(object) {}

    QORModelNotification* Clone() const override;
};

/// The opposite of QORActivateCellNotif.
class QOR_VIS_API QORDesactivateCellNotif : public QORModelEntityNotification {
    QOR_DECLARE_CLASS(QORDesactivateCellNotif)

public:
    explicit QORDesactivateCellNotif(QORBaseUnknown* object) : QORModelEntityNotification(object) {}

    QORModelNotification* Clone() const override;
};

/// Takes an object out of the ordinary display, or gives it back. It waits for the next commit.
class QOR_VIS_API QORModifyDrawMode : public QORModelEntityNotification {
    QOR_DECLARE_CLASS(QORModifyDrawMode)

public:
    QORModifyDrawMode(QORBaseUnknown* object, QORVisDrawMode mode) : QORModelEntityNotification(object), m_mode(mode) {}

    QORVisDrawMode GetDrawMode() const { return m_mode; }

    QORModelNotification* Clone() const override;

private:
    QORVisDrawMode m_mode;
};

/// What the show filter says of an object has changed.
class QOR_VIS_API QORModifyFilterShowAttribut : public QORModelEntityNotification {
    QOR_DECLARE_CLASS(QORModifyFilterShowAttribut)

public:
    explicit QORModifyFilterShowAttribut(QORBaseUnknown* object) : QORModelEntityNotification(object) {}

    QORModelNotification* Clone() const override;
};
