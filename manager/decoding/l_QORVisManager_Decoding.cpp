#include "manager/decoding/PickDecoder.h"
#include "qor/manager/l_QORVisManager.h"

HRESULT l_QORVisManager::GeneratePathElementFromPickPath(const QORPickPath& pick, QORPathElement& path) {
    return m_decoder->Decode(pick, path);
}

// A model object that has decoded its own level goes on for the cell that is current.
HRESULT l_QORVisManager::DecodeNextGraphicElement(const QORPickPath& pick, QORPathElement& path) {
    return m_decoder->DecodeNext(m_currentCell, pick, path);
}

HRESULT l_QORVisManager::DecodeGraphic(const QORPickPath& pick, QORPathElement& path) {
    return m_decoder->DecodeFrom(m_currentCell, pick, path);
}
