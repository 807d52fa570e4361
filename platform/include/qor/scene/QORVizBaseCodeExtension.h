#pragma once

#include <string>

#include "qor/scene/QORVizBaseIUnknown.h"
#include "qor/system/QORRef.h"

class QORVizBaseCodeExtensionID;

/// Behaviour that another library adds to the scene graph, found through its identifier.
class QOR_PLATFORM_API QORVizBaseCodeExtension : public QORVizBaseIUnknown {
    QOR_DECLARE_CLASS(QORVizBaseCodeExtension)

public:
    virtual const QORVizBaseCodeExtensionID& ClassID() const = 0;

    /// The object that this extension was made for, while it lives; null for one made by name.
    QORBaseUnknown* GetImpl(int flag = 0) const override;

private:
    friend class QORVizBaseCodeExtensionID;

    QORWeak<QORBaseUnknown> m_extended;
};

/// Names a kind of code extension, or registers one extension of a kind for as long as it lives. Usually a static.
class QOR_PLATFORM_API QORVizBaseCodeExtensionID {
public:
    using Creator = QORVizBaseCodeExtension* (*)();

    explicit QORVizBaseCodeExtensionID(const char* kind);
    /// `extendedClass` may be null for an extension that is only made by name.
    QORVizBaseCodeExtensionID(const char* name, const char* extendedClass, const char* kind, Creator create);
    QORVizBaseCodeExtensionID(const QORVizBaseCodeExtensionID&) = delete;
    QORVizBaseCodeExtensionID& operator=(const QORVizBaseCodeExtensionID&) = delete;
    ~QORVizBaseCodeExtensionID();

    const std::string& GetName() const { return m_name; }

    /// A new extension of this kind with that name, or null.
    QORRef<QORVizBaseCodeExtension> Create(const char* name) const;
    /// A new extension of this kind for the most derived class of `object` that has one, or null.
    QORRef<QORVizBaseCodeExtension> CreateFor(QORBaseUnknown& object) const;

private:
    std::string m_name;
    std::string m_extendedClass;
    std::string m_kind;
    Creator m_create = nullptr;
};
