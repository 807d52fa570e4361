#pragma once

#include "qor/manager/QORVisuController.h"

class l_QORVisManager;
class QORCommand;
class QORFilter;

/// The controller of one model object. Once a subclass has linked it to the manager, it leaves all work on reps to
/// that; until then those operations answer 0.
class QOR_VIS_API ORVELObjectVisuController : public QORVisuController {
    QOR_DECLARE_CLASS(ORVELObjectVisuController)

public:
    /// Both keep `model`, with a reference, and `command`. Of the rest only an identifier is kept.
    ORVELObjectVisuController(QORBaseUnknown* model, const char* interfaceName, QORCommand* command = nullptr,
                              VisuType type = Tree, int lodMode = 0, QORFilter* filter = nullptr, int displayType = 0);
    ORVELObjectVisuController(QORBaseUnknown* model, const IID& interfaceId, QORCommand* command = nullptr,
                              VisuType type = Tree, int lodMode = 0, QORFilter* filter = nullptr, int displayType = 0);

    IID GetIID() const { return m_interfaceId; }
    QORBaseUnknown* GetModel() const { return m_model.Get(); }
    QORFilter* GetFilter() const { return m_filter; }

    /// Detaches whatever preselection set the main viewpoints of its viewers have.
    void DetachFromPSO(QORXSO* set) override;
    HRESULT BuildHighlightLook(QORRep& rep, const QORPathElement& path, QORRepPath& repPath) override;
    HRESULT BuildRepPath(QORRep& rep, const QORPathElement& path, QORRepPath& repPath) override;
    /// A copy of `object` if that is a path, else the path of it alone.
    QORPathElement GetModelLocalization(QORBaseUnknown* object) override;
    QORRep* GetGraphicModel() const override { return nullptr; }
    void SetGraphicModel(QORRep* /*rep*/) override {}
    /// All three build the rep if need be.
    QORRep* BuildRep(const QORModelIdentificator& model) override;
    QORRep* GetRep(const QORModelIdentificator& model) override;
    QORRep* IsRepExisting(const QORModelIdentificator& model) override;
    void UnreferenceRep(QORModelIdentificator& model) override;
    int Display(const QORModelIdentificator& /*model*/) override { return 1; }
    QORRep* FindNextRep(const QORPathElement& path, int& ok) override;
    HRESULT DecodeGraphic(const QORPickPath& pick, QORPathElement& path) override;
    virtual void DeconnectFromModel() {}

protected:
    // For subclasses; none is referenced.
    l_QORVisManager* m_manager = nullptr;
    QORFilter* m_filter = nullptr;
    QORCommand* m_command;

private:
    IID m_interfaceId;
    QORRef<QORBaseUnknown> m_model;
};
