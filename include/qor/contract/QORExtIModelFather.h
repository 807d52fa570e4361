#pragma once

#include <memory>
#include <unordered_set>

#include "qor/contract/QORIModelFather.h"

/// The fathers of one model object. Every component answers QORIModelFather through one of these.
class QOR_VIS_API QORExtIModelFather : public QORBaseUnknown {
    QOR_DECLARE_CLASS(QORExtIModelFather)

public:
    ~QORExtIModelFather() override;

    /// Going away releases the fathers.
    HRESULT ChangeComponentState(int from, int to, const void* context = nullptr) override;

    int IsFather(QORBaseUnknown* object) const;
    /// Keeps a reference on `father`. Null and repeated fathers are ignored.
    void AddFather(QORBaseUnknown* father);
    void RemoveFather(QORBaseUnknown* father);
    list<QORBaseUnknown>* GetFatherList();

private:
    /// Moves the only father into the list, which holds all of them from then on.
    list<QORBaseUnknown>& Listed();
    void ReleaseFathers();

    /// Most objects have one father and nobody asks for the list, so that father is kept here until somebody does or
    /// a second comes; the list stays empty meanwhile.
    QORBaseUnknown* m_only = nullptr;
    bool m_listed = false;
    list<QORBaseUnknown> m_fathers;
    /// The same fathers, once they are too many to search.
    std::unique_ptr<std::unordered_set<QORBaseUnknown*>> m_index;
};
