/*
 * Changes the contents of sets and passes notifications on to the highlighting. Adding and
 * removing run through `SetChange`, which makes the set current in its registry and then acts on
 * it; a `Channel` supplies the trace texts and the one result in which highlight and preselection
 * differ. `SomethingHappensInSO` is the other half: it turns a notification into calls that light,
 * remove or empty reps, and then rebuilds both global views. Emptying a set does both halves in
 * one call.
 */
#include "manager/diagnostics/Traces.h"
#include "manager/selection/SelectionState.h"
#include "qor/contract/QORCsoNotifications.h"
#include "qor/manager/QORXSO.h"
#include "qor/manager/l_QORVisManager.h"
#include "qor/scene/QORPathElement.h"

namespace {

/// The trace lines of an operation on one path. The last three take the path and the set.
struct PathTexts {
    // A null text is legal and traces nothing, as for a null path on removal.
    const char* nullPath;
    const char* unknownSet;
    const char* done;
    const char* absent;
};

/// The trace lines of an operation on a batch. `begun` and `done` take the batch and the set.
struct BatchTexts {
    const char* unknownSet;
    const char* begun;
    const char* nullBatch;
    const char* changed;
    const char* unchanged;
    const char* done;
};

/// All that tells highlight from preselection when a set changes.
struct Channel {
    QORTrace* (*trace)();
    int traceLevel;
    // What a null batch returns once the set has been found: failure for highlight, success for
    // preselection.
    HRESULT nullBatchResult;
    PathTexts addPath;
    PathTexts removePath;
    BatchTexts addBatch;
    BatchTexts removeBatch;

    template <class... Arguments>
    void Trace(const char* format, const Arguments&... arguments) const {
        if (format)
            traprint(trace(), traceLevel, format, arguments...);
    }
};

constexpr Channel kHighlight{
    &qor::HighlightTrace,
    qor::kDetailTraceLevel,
    E_FAIL,
    {":-< AddInHSO KO, element is NULL \n", ":-< AddInHSO KO for element %x in HSO %x \n",
     ":-> AddInHSO OK for element %x in HSO %x \n", nullptr},
    {nullptr, ":-< RemoveFromHSO KO for element %x in HSO %x for SetCurrentXSO failed\n",
     ":-> RemoveFromHSO OK for element %x in HSO %x \n",
     ":-< RemoveFromHSO KO for element %x in HSO %x (dans GlobalHSO) \n"},
    {":-< AddInHSO KO because SetCurrentXSO failed \n", "... AddInHSO with SO %x in HSO %x ... \n",
     ":-< AddInHSO KO because SO is null \n", "      > PathElement ajoute dans GlobalHSO",
     "      < PathElement non ajoute dans GlobalHSO", ":-> AddInHSO OK with SO  %x in HSO %x \n"},
    {":-< RemoveFromHSO KO because SetCurrentXSO failed \n", "...RemoveFromHSO with SO %x in HSO %x ...\n",
     ":-< RemoveFromHSO KO because SO is null \n", "      > PathElement supprime du GlobalHSO",
     "      < PathElement non supprime du GlobalHSO", ":-> RemoveFromHSO OK with SO  %x in HSO %x \n"},
};

constexpr Channel kPreselection{
    &qor::PreselectionTrace,
    qor::kTraceLevel,
    S_OK,
    {":-< AddInPSO KO, element is NULL \n", ":-< AddInPSO KO for element %x in PSO for SetCurrentXSO failed %x \n",
     ":-> AddInPSO OK for element %x in PSO %x \n", nullptr},
    {nullptr, ":-< RemoveFromPSO KO for element %x in PSO %x because SetCurrentXSO failed\n",
     ":-> RemoveFromPSO OK for element %x in PSO %x \n",
     ":-< RemoveFromPSO KO for element %x in PSO %x (dans GlobalPSO) \n"},
    {":-< AddInPSO KO because SetCurrentXSO failed \n", "... AddInPSO with SO %x in PSO %x ...\n",
     ":-< AddInPSO KO because SO is null \n", "      > PathElement ajoute dans GlobalPSO",
     "      < PathElement non ajoute dans GlobalPSO", ":-> AddInPSO OK with SO  %x in PSO %x \n"},
    {":-< RemoveFromPSO KO because SetCurrentXSO failed \n", "... RemoveFromPSO with SO %x in PSO %x ... \n",
     ":-< RemoveFromPSO KO because SO is null \n", "      > PathElement supprime du GlobalPSO",
     "      < PathElement non supprime du GlobalPSO", ":-> RemoveFromPSO OK with SO  %x in PSO %x \n"},
};

/// One change of one set in its registry.
struct SetChange {
    // Made for one call. It holds references to the channel and the registry and a plain pointer
    // to the set, so it must not outlive them.
    const Channel& channel;
    QORGlobalXSO& registry;
    QORXSO* set;

    HRESULT Add(QORPathElement* path, QORBaseUnknown** added) const {
        if (!Begin(channel.addPath, path))
            return E_FAIL;
        // A path that the set did not take is no error: the result is `S_OK` and `*added` stays
        // untouched, which is how a caller can tell.
        if (!registry.AddElement(path))
            return S_OK;
        channel.Trace(channel.addPath.done, path, set);
        // The caller gets a reference of its own and has to release it.
        if (added)
            *added = QORRef(path).Detach();
        return S_OK;
    }

    HRESULT Remove(QORPathElement* path, QORBaseUnknown** removed) const {
        if (!Begin(channel.removePath, path))
            return E_FAIL;
        // Looked up before the removal, after which the registry could no longer find it, and held
        // so that it survives until the end. The stored path may be another object than `path`,
        // and it is the stored one that the caller gets.
        QORRef<QORPathElement> stored(registry.GetStoredPath(*path));
        registry.RemoveElement(path);
        channel.Trace(stored ? channel.removePath.done : channel.removePath.absent, path, set);
        if (stored && removed)
            *removed = stored.Detach();
        // Success uses up one reference of the caller to `path`, whether or not the set held it.
        // After `E_FAIL` the caller still has it.
        path->Release();
        return S_OK;
    }

    HRESULT Add(QORSO* paths, list<QORBaseUnknown>** added) const {
        // If `added` or the list it points to is null, nothing is collected, but the paths are
        // added all the same.
        const auto add = [&](QORBaseUnknown* path) {
            const bool isNew = registry.AddElements(path);
            if (isNew && added && *added)
                (*added)->Append(QORRef(path).Detach());
            return isNew;
        };
        return Apply(channel.addBatch, paths, add, &QORGlobalXSO::EndAddElements);
    }

    HRESULT Remove(QORSO* paths, list<QORBaseUnknown>** removed) const {
        const auto remove = [&](QORBaseUnknown* path) {
            QORPathElement* stored = registry.RemoveElements(path);
            if (stored && removed && *removed)
                (*removed)->Append(stored);
            return stored != nullptr;
        };
        return Apply(channel.removeBatch, paths, remove, &QORGlobalXSO::EndRemoveElements);
    }

    bool Begin(const PathTexts& texts, const QORPathElement* path) const {
        if (!path) {
            channel.Trace(texts.nullPath);
            return false;
        }
        // The registry acts on its current set, so this has to precede the change. The set stays
        // current afterwards.
        if (FAILED(registry.SetCurrentXSO(set))) {
            channel.Trace(texts.unknownSet, path, set);
            return false;
        }
        return true;
    }

    template <class Step>
    HRESULT Apply(const BatchTexts& texts, QORSO* paths, Step step, void (QORGlobalXSO::*end)()) const {
        // The set is tested before the batch: a null batch with an unknown set fails in both
        // channels, while with a known set it fails only for highlight.
        if (FAILED(registry.SetCurrentXSO(set))) {
            channel.Trace(texts.unknownSet);
            return E_FAIL;
        }
        channel.Trace(texts.begun, paths, set);
        if (!paths) {
            channel.Trace(texts.nullBatch);
            return channel.nullBatchResult;
        }
        // `step` makes the change itself and runs whether or not tracing is on. `end` is called
        // once, after the last path, even if nothing changed.
        for (QORBaseUnknown* path : *paths) {
            channel.Trace(step(path) ? texts.changed : texts.unchanged);
            qor::TracePath(channel.trace(), channel.traceLevel, path);
        }
        (registry.*end)();
        channel.Trace(texts.done, paths, set);
        // The batch is released on this way out alone; after an early return it still belongs to
        // the caller.
        paths->Release();
        return S_OK;
    }
};

}  // namespace

HRESULT l_QORVisManager::AddInHSO(QORPathElement* path, QORXSO* set, QORBaseUnknown** added) {
    return SetChange{kHighlight, m_selection->highlightRegistry, set}.Add(path, added);
}

HRESULT l_QORVisManager::AddInPSO(QORPathElement* path, QORXSO* set, QORBaseUnknown** added) {
    return SetChange{kPreselection, m_selection->preselectionRegistry, set}.Add(path, added);
}

HRESULT l_QORVisManager::RemoveFromHSO(QORPathElement* path, QORXSO* set, QORBaseUnknown** removed) {
    return SetChange{kHighlight, m_selection->highlightRegistry, set}.Remove(path, removed);
}

HRESULT l_QORVisManager::RemoveFromPSO(QORPathElement* path, QORXSO* set, QORBaseUnknown** removed) {
    return SetChange{kPreselection, m_selection->preselectionRegistry, set}.Remove(path, removed);
}

HRESULT l_QORVisManager::AddInHSO(QORSO* paths, QORXSO* set, list<QORBaseUnknown>** added) {
    return SetChange{kHighlight, m_selection->highlightRegistry, set}.Add(paths, added);
}

HRESULT l_QORVisManager::AddInPSO(QORSO* paths, QORXSO* set, list<QORBaseUnknown>** added) {
    return SetChange{kPreselection, m_selection->preselectionRegistry, set}.Add(paths, added);
}

HRESULT l_QORVisManager::RemoveFromHSO(QORSO* paths, QORXSO* set, list<QORBaseUnknown>** removed) {
    return SetChange{kHighlight, m_selection->highlightRegistry, set}.Remove(paths, removed);
}

HRESULT l_QORVisManager::RemoveFromPSO(QORSO* paths, QORXSO* set, list<QORBaseUnknown>** removed) {
    return SetChange{kPreselection, m_selection->preselectionRegistry, set}.Remove(paths, removed);
}

HRESULT l_QORVisManager::EmptyHSO(QORXSO* set) {
    // `i_Empty` finds the cells through the current set, so without this the reps of another set
    // would go.
    if (FAILED(m_selection->highlightRegistry.SetCurrentXSO(set))) {
        kHighlight.Trace(":-< EmptyHSO KO because SetCurrentXSO failed \n");
        return E_FAIL;
    }
    kHighlight.Trace("... EmptyHSO ... \n");
    m_selection->highlightRegistry.Empty();
    // The reps can still be found after the registry is emptied, as they are filed by cell and not
    // looked up by path here. The notification lives on the stack, which works because
    // `SomethingHappensInSO` releases only those for adding and removing.
    QOREmptyEltNotif notification;
    SomethingHappensInSO(&notification, QORHighlightContext);
    return S_OK;
}

HRESULT l_QORVisManager::EmptyPSO(QORXSO* set) {
    kPreselection.Trace("...  EmptyPSO ...\n");
    if (FAILED(m_selection->preselectionRegistry.SetCurrentXSO(set))) {
        kPreselection.Trace(":-< EmptyPSO KO because SetCurrentXSO failed \n");
        return E_FAIL;
    }
    m_selection->preselectionRegistry.Empty();
    QOREmptyEltNotif notification;
    SomethingHappensInSO(&notification, QORPreselectionContext);
    return S_OK;
}

void l_QORVisManager::SomethingHappensInSO(QORNotification* notification, QORInteractiveContext context) {
    if (!notification)
        return;
    QORCsoBatchNotification* consumed = nullptr;
    if ((consumed = QORKindCast<QORRemEltNotif>(notification)))
        i_RemoveHighLight(consumed->elements, context);
    else if ((consumed = QORKindCast<QORAddEltNotif>(notification)))
        i_PutInHighLight(consumed->elements, context, nullptr);
    else if (QORKindCast<QOREmptyEltNotif>(notification))
        i_Empty(context);

    // Notifications of adding and removing come with a reference to each path and to themselves,
    // which are given up here. This has to wait until the highlighting is done, as that still uses
    // the paths.
    if (consumed) {
        for (QORPathElement* path : consumed->elements)
            path->Release();
        consumed->Release();
    }
    // Reached for any notification that is not null, whatever its kind or context, so both views
    // follow.
    RebuildGlobalHSO();
    RebuildGlobalPSO();
}
