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

HRESULT l_QORVisManager::GenerateRepPathFromPathElement(QORPathElement& path, QORViewpoint* viewpoint,
                                                        QORRepPath& repPath, QORInteractiveContext context,
                                                        QORGenerativeAttribute attribute, int prepare) {
    return m_decoder->Generate(path, viewpoint, repPath, {context, attribute}, prepare != 0);
}

QORRepPath* l_QORVisManager::CreateOperationElementRepresentation(QORPathElement* path, QORInteractiveContext context,
                                                                  QORGenerativeAttribute attribute) {
    return path && m_currentCell ? m_decoder->CreateRepPath(*m_currentCell, *path, {context, attribute}) : nullptr;
}

// A model object that has appended its own reps goes on for the cell that is current.
HRESULT l_QORVisManager::BuildRepPath(QORRep& rep, const QORPathElement& path, QORRepPath& repPath) {
    return m_decoder->Extend(m_currentCell, rep, path, repPath, QORGenerateRepPath);
}

HRESULT l_QORVisManager::BuildHighlightLook(QORRep& rep, const QORPathElement& path, QORRepPath& repPath) {
    return m_decoder->Extend(m_currentCell, rep, path, repPath, QORGenerateHighlightLook);
}

QORRep* l_QORVisManager::FindNextRep(const QORPathElement& path, int& ok) {
    return m_decoder->FindNextRep(m_currentCell, path, ok);
}
