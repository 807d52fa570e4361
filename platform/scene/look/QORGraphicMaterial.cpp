/*
 * Manages the lifetime of a shared material and tells listeners about its changes. Holders are
 * counted apart from the references: AddReference and SubReference only move that count, and
 * Destroy gives up the creator's reference once no holder is left. Changed parameters or textures
 * are stored before they are published, so callbacks read the new state.
 */
#include "qor/scene/QORGraphicMaterial.h"

#include <utility>

#include "qor/scene/QORPixelImage.h"
#include "qor/system/QORCallbackManager.h"

QOR_IMPLEMENT_CLASS(QORMaterialNotification, QORNotification)
QOR_IMPLEMENT_CLASS(QORGraphicMaterial, QORVizBaseIUnknown)
QOR_IMPLEMENT_CLASS(QORNeonMap, QORGraphicMaterial)

QORGraphicMaterial::QORGraphicMaterial() = default;
QORGraphicMaterial::~QORGraphicMaterial() = default;

void QORGraphicMaterial::AddReference() {
    // The holders share the creator's reference, which the last `Destroy` may have given up while a rep kept us alive.
    if (std::exchange(m_destroyed, false))
        AddRef();
    ++m_holders;
}

void QORGraphicMaterial::SubReference() {
    // Reaching zero releases nothing; that takes a call of Destroy.
    if (m_holders > 0)
        --m_holders;
}

void QORGraphicMaterial::Destroy() {
    // The flag is set only when there are no holders, and it keeps a repeated Destroy from
    // releasing twice. Touch no member after Release, which may delete the object.
    if (m_holders == 0 && !std::exchange(m_destroyed, true))
        Release();
}

void QORGraphicMaterial::SetParameters(const Parameters& parameters) {
    // The exchange returns the old values, so setting equal parameters publishes nothing.
    if (std::exchange(m_parameters, parameters) != parameters)
        Publish(QORMaterialNotification::ParametersChanged);
}

QORPixelImage* QORGraphicMaterial::GetTextureImage() const {
    return m_texture.Get();
}

void QORGraphicMaterial::SetTextureImage(QORPixelImage* image) {
    m_texture = QORRef(image);
    // Sent even when the image is the same as before.
    Publish(QORMaterialNotification::TextureChanged);
}

void QORGraphicMaterial::Publish(QORMaterialNotification::Type change) {
    // Lives on the stack, so callbacks must not keep the pointer.
    QORMaterialNotification notification(change);
    DispatchCallbacks(this, &notification);
}
