/*
 * Passes the manager's decoding calls on to `PickDecoder`. Calls that start from a whole pick or
 * path give no cell, the single steps add `m_currentCell`, and the searches use static methods
 * that need just a cell or the table.
 */
#include "manager/decoding/PickDecoder.h"
#include "qor/manager/l_QORVisManager.h"

// The model objects that decode themselves or build their part of a rep path call back here, as do the manager's
// other parts, for the cell that is current: that is where the decoder is told its cell.

HRESULT l_QORVisManager::GeneratePathElementFromPickPath(const QORPickPath& pick, QORPathElement& path) {
    return m_decoder->Decode(pick, path);
}

HRESULT l_QORVisManager::DecodeNextGraphicElement(const QORPickPath& pick, QORPathElement& path) {
    return m_decoder->DecodeNext(m_currentCell, pick, path);
}

HRESULT l_QORVisManager::DecodeGraphic(const QORPickPath& pick, QORPathElement& path) {
    return m_decoder->DecodeFrom(m_currentCell, pick, path);
}

// Any prepare value other than 0 asks for the validity check, 2 as well as 1.
HRESULT l_QORVisManager::GenerateRepPathFromPathElement(QORPathElement& path, QORViewpoint* viewpoint,
                                                        QORRepPath& repPath, QORInteractiveContext context,
                                                        QORGenerativeAttribute attribute, int prepare) {
    return m_decoder->Generate(path, viewpoint, repPath, {context, attribute}, prepare != 0);
}

QORRepPath* l_QORVisManager::CreateOperationElementRepresentation(QORPathElement* path, QORInteractiveContext context,
                                                                  QORGenerativeAttribute attribute) {
    // The decoder takes both by reference, so a null path or the lack of a current cell must be
    // answered here. The path returned was detached from its holder, so the caller has to release
    // it.
    return path && m_currentCell ? m_decoder->CreateRepPath(*m_currentCell, *path, {context, attribute}) : nullptr;
}

// Differs from `BuildHighlightLook` only in the attribute, by which `Extend` chooses the method to
// call on the object's QORIVisu.
HRESULT l_QORVisManager::BuildRepPath(QORRep& rep, const QORPathElement& path, QORRepPath& repPath) {
    return m_decoder->Extend(m_currentCell, rep, path, repPath, QORGenerateRepPath);
}

HRESULT l_QORVisManager::BuildHighlightLook(QORRep& rep, const QORPathElement& path, QORRepPath& repPath) {
    return m_decoder->Extend(m_currentCell, rep, path, repPath, QORGenerateHighlightLook);
}

// The step taken is remembered in the path's own cursor, so repeated calls with the same path go
// down it object by object.
QORRep* l_QORVisManager::FindNextRep(const QORPathElement& path, int& ok) {
    return m_decoder->FindNextRep(m_currentCell, path, ok);
}

QORSO* l_QORVisManager::GetFathersTillRoot(QORRep* rep) {
    return qor::PickDecoder::FathersTillRoot(m_currentCell, rep);
}

list<QORRepPath>* l_QORVisManager::p_RecursiveFind(QORBaseUnknown* object, QORRep* rep) {
    return qor::PickDecoder::RecursiveFind(m_currentCell, object, rep);
}

void l_QORVisManager::p_ReverseGenerateTree(QORRep* rep, list<QORRepPath>& paths) {
    qor::PickDecoder::ReverseGenerateTree(m_currentCell, rep, paths);
}

// Depends on the table and the viewpoint alone, so it works without a current cell.
QORRep* l_QORVisManager::GetGraphicModel(QORViewpoint* viewpoint) {
    return qor::PickDecoder::GatherBags(*m_table, viewpoint);
}
