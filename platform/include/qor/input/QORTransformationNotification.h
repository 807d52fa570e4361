#pragma once

#include "qor/maths/QORMathTransformation.h"
#include "qor/maths/QORMathTransformation2D.h"
#include "qor/system/QORNotification.h"

/// What a dragged manipulator has made of the notification that drove it, which is not referenced.
class QOR_PLATFORM_API QORDragNotification : public QORNotification {
    QOR_DECLARE_CLASS(QORDragNotification)

public:
    explicit QORDragNotification(QORNotification* basic = nullptr) : m_basic(basic) {}

    QORNotification* GetBasicNotification() const { return m_basic; }

private:
    QORNotification* m_basic;
};

/// The move of a 3D manipulator since its last notification.
class QOR_PLATFORM_API QORTransformationNotification : public QORDragNotification {
    QOR_DECLARE_CLASS(QORTransformationNotification)

public:
    QORTransformationNotification(QORNotification* basic, const QORMathTransformation& transformation)
        : QORDragNotification(basic), m_transformation(transformation) {}

    const QORMathTransformation& GetTransformation() const { return m_transformation; }

private:
    QORMathTransformation m_transformation;
};

/// The move of a 2D manipulator since its last notification.
class QOR_PLATFORM_API QORTransformation2DNotification : public QORDragNotification {
    QOR_DECLARE_CLASS(QORTransformation2DNotification)

public:
    QORTransformation2DNotification(QORNotification* basic, const QORMathTransformation2D& transformation)
        : QORDragNotification(basic), m_transformation(transformation) {}

    const QORMathTransformation2D& GetTransformation() const { return m_transformation; }

private:
    QORMathTransformation2D m_transformation;
};
