#pragma once

#include <array>

#include "qor/scene/QORVizBaseIUnknown.h"
#include "qor/system/QORNotification.h"
#include "qor/system/QORRef.h"

class QORPixelImage;

/// Published by a material when it changes, under this class's name.
class QOR_PLATFORM_API QORMaterialNotification : public QORNotification {
    QOR_DECLARE_CLASS(QORMaterialNotification)

public:
    enum Type : int { ParametersChanged = 0, TextureChanged = 1 };

    explicit QORMaterialNotification(Type type = ParametersChanged) : m_type(type) {}

    Type GetMaterialNotificationType() const { return m_type; }

private:
    Type m_type;
};

/// How a surface answers light. It replaces the surface's colour in the `QORViewMode::Material` view mode.
class QOR_PLATFORM_API QORGraphicMaterial : public QORVizBaseIUnknown {
    QOR_DECLARE_CLASS(QORGraphicMaterial)

public:
    /// All values lie in 0..1.
    struct Parameters {
        std::array<float, 3> ambient = {0.2f, 0.2f, 0.2f};
        std::array<float, 3> diffuse = {0.8f, 0.8f, 0.8f};
        std::array<float, 3> specular = {0.3f, 0.3f, 0.3f};
        std::array<float, 3> emissive = {0, 0, 0};
        float shininess = 0.3f;
        float opacity = 1;

        bool operator==(const Parameters&) const = default;
    };

    QORGraphicMaterial();
    QORGraphicMaterial(const QORGraphicMaterial&) = delete;
    QORGraphicMaterial& operator=(const QORGraphicMaterial&) = delete;
    ~QORGraphicMaterial() override;

    /// A holder calls `AddReference`, and later `SubReference` and `Destroy`. Only `Destroy` frees, and only when no
    /// holder is left. Reps keep their material alive by other means.
    void AddReference();
    void SubReference();
    int GetReferenceCount() const { return m_holders; }
    void Destroy();

    const Parameters& GetParameters() const { return m_parameters; }
    void SetParameters(const Parameters& parameters);

    QORPixelImage* GetTextureImage() const;
    /// Keeps a reference on `image`; null removes the texture.
    void SetTextureImage(QORPixelImage* image);

private:
    void Publish(QORMaterialNotification::Type change);

    Parameters m_parameters;
    QORRef<QORPixelImage> m_texture;
    int m_holders = 0;
    bool m_destroyed = false;
};

/// As a viewer's texture, it lights the scene as if by parallel neon tubes, whose reflections show a surface's quality.
class QOR_PLATFORM_API QORNeonMap : public QORGraphicMaterial {
    QOR_DECLARE_CLASS(QORNeonMap)
};
