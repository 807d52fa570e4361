#pragma once

#include "qor/contract/QORModify.h"
#include "qor/contract/QORVisPropertiesValues.h"
#include "qor/scene/QORPathElement.h"

enum QORUndoRedoState : int { QORVisUndo = 0, QORVisRedo = 1, QORVisNoUndoRedo = 2 };

/// A visual property has changed. The values are applied to the object's rep in place.
class QOR_VIS_API QORModifyVisProperties : public QORModify {
    QOR_DECLARE_CLASS(QORModifyVisProperties)

public:
    QORModifyVisProperties(QORBaseUnknown* object, const QORPathElement& path, int geometryType,
                           QORVisPropertyType type, const QORVisPropertiesValues& values);

    QORPathElement GetPathElement() const { return m_path; }
    int GetGeomType() const { return m_geometryType; }
    QORVisPropertyType GetPropertyType() const { return m_type; }
    QORVisPropertiesValues GetPropertyValue() const { return m_values; }
    void GetUndoRedoState(QORUndoRedoState& state) const { state = m_undoRedo; }
    void SetUndoRedo(QORUndoRedoState state) { m_undoRedo = state; }

    QORModelNotification* Clone() const override;

private:
    QORPathElement m_path;
    int m_geometryType;
    QORVisPropertyType m_type;
    QORVisPropertiesValues m_values;
    QORUndoRedoState m_undoRedo = QORVisNoUndoRedo;
};
