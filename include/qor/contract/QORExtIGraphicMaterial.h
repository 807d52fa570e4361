#pragma once

#include <vector>

#include "qor/contract/QORIGraphicMaterial.h"
#include "qor/contract/QORModifyAttribut.h"

/// The standard QORIGraphicMaterial, where its operations are described. A change of the top material is announced
/// through the object's QORIModelEvents. No object has it until an application binds a subclass to its own type.
class QOR_VIS_API QORExtIGraphicMaterial : public QORBaseUnknown {
    QOR_DECLARE_PLAIN_CLASS(QORExtIGraphicMaterial)

public:
    QORExtIGraphicMaterial() = default;
    QORExtIGraphicMaterial(const QORExtIGraphicMaterial&) = delete;
    QORExtIGraphicMaterial& operator=(const QORExtIGraphicMaterial&) = delete;
    /// Destroys the materials that nobody else holds.
    ~QORExtIGraphicMaterial() override;

    static QORBaseUnknown* CreateItself() { return new QORExtIGraphicMaterial; }
    QORMetaClass* GetMetaObject() const override { return MetaObject(); }

    /// Pushing a material again under the same owner moves its entry. Null is ignored, here and below.
    virtual void AddGraphicMaterial(QORGraphicMaterial* material, int inheritance, QORString owner);
    virtual void RemoveGraphicMaterial(QORGraphicMaterial* material, QORString owner, int keep);
    virtual void RemoveAll(QORString owner, int keep);
    virtual void Lock() { m_locked = true; }
    virtual void Unlock() { m_locked = false; }
    virtual QORGraphicMaterial* GetGraphicMaterial() { return m_stack.empty() ? nullptr : m_stack.back().material; }
    virtual int GetInheritanceMode() { return m_stack.empty() ? 0 : m_stack.back().inheritance; }
    virtual void SetInheritanceMode(int inheritance, QORGraphicMaterial* material);
    /// Pushes under the owner "OldStuff".
    virtual void SetGraphicMaterial(QORGraphicMaterial* material);
    virtual void SetApplicativeMaterial(QORGraphicMaterial* material) { SetGraphicMaterial(material); }
    virtual QORGraphicMaterial* GetApplicativeMaterial() { return GetGraphicMaterial(); }

    /// What is subscribed to the top material.
    void InterpreteMaterialNotification(const char* event, void* publisher, QORNotification* notification, void* data,
                                        int id);

protected:
    virtual void InitMaterial(QORGraphicMaterial* material, int inheritance, QORString owner);
    virtual int IsInStack(QORGraphicMaterial* material);

private:
    struct Entry {
        QORGraphicMaterial* material;
        int inheritance;
        QORString owner;
    };

    std::vector<Entry>::iterator Find(const QORGraphicMaterial* material, const QORString& owner);
    void ListenToTop();
    void Announce(QORAttributKind kind);

    std::vector<Entry> m_stack;  ///< Bottom first.
    int m_subscription = 0;
    bool m_locked = false;
};
