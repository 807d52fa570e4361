/*
 * Carries out changes of a set in its registry and turns the registry's reports of them into
 * lighting and undrawing. AddPath, RemovePath and their batch forms build a SetChange, which makes
 * the set current, changes the registry, and settles traces and references. EmptySet empties the
 * registry and reports that itself. SomethingHappensInSO takes such reports, acts on the reps of
 * the current set and rebuilds both diagnostic views. A Channel table holds what differs between
 * highlight and preselection, so that the steps are written once.
 */
#include "manager/diagnostics/Traces.h"
#include "manager/highlight/Highlighting.h"
#include "qor/contract/QORCsoNotifications.h"
#include "qor/manager/QORXSO.h"
#include "qor/scene/QORPathElement.h"

namespace {

/// The trace lines of an operation on one path. The last three take the path and the set.
struct PathTexts {
    // A null text means that the case passes without a trace line.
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
    // A function and not a trace object, so that the tables can be constant expressions while the
    // trace is fetched at the time of writing.
    QORTrace* (*trace)();
    int traceLevel;
    // What a null batch answers: E_FAIL for highlight, S_OK for preselection. Callers can see the
    // difference, so the two must not be merged.
    HRESULT nullBatchResult;
    PathTexts addPath;
    PathTexts removePath;
    BatchTexts addBatch;
    BatchTexts removeBatch;
    /// Emptying a set: before the set is known, when it is not, and when it is.
    const char* emptyAnnounced;
    const char* emptyUnknownSet;
    const char* emptyBegun;

    template <class... Arguments>
    void Trace(const char* format, const Arguments&... arguments) const {
        // Lets a table leave out a line. Removing a null path, for example, answers E_FAIL without
        // a word, as `nullPath` is null there.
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
    nullptr,
    ":-< EmptyHSO KO because SetCurrentXSO failed \n",
    "... EmptyHSO ... \n",
};

// Unlike highlight, preselection announces an emptying before the set is looked up and writes
// nothing once it is found.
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
    "...  EmptyPSO ...\n",
    ":-< EmptyPSO KO because SetCurrentXSO failed \n",
    nullptr,
};

const Channel& ChannelOf(QORInteractiveContext context) {
    return context == QORPreselectionContext ? kPreselection : kHighlight;
}

/// One change of one set in its registry.
struct SetChange {
    // References and a plain pointer, so a SetChange is meant to live no longer than the call that
    // makes it.
    const Channel& channel;
    QORGlobalXSO& registry;
    QORXSO* set;

    HRESULT Add(QORPathElement* path, QORBaseUnknown** added) const {
        if (!Begin(channel.addPath, path))
            return E_FAIL;
        // A path that the registry does not take as new is still a success, but `added` is left
        // untouched, so the caller has to initialise it.
        if (!registry.AddElement(path))
            return S_OK;
        channel.Trace(channel.addPath.done, path, set);
        // Takes a reference of its own and gives it to the caller, who has to release it.
        if (added)
            *added = QORRef(path).Detach();
        return S_OK;
    }

    HRESULT Remove(QORPathElement* path, QORBaseUnknown** removed) const {
        if (!Begin(channel.removePath, path))
            return E_FAIL;
        // Fetched before the removal and held by reference, because the registry's stored path may
        // be a different object from `path` and may lose its last reference when it is removed.
        QORRef<QORPathElement> stored(registry.GetStoredPath(*path));
        registry.RemoveElement(path);
        channel.Trace(stored ? channel.removePath.done : channel.removePath.absent, path, set);
        if (stored && removed)
            *removed = stored.Detach();
        // Consumes the caller's reference to `path`, whether or not the set held it. A failure in
        // Begin returns earlier and leaves that reference alone; Add does not release `path` at
        // all.
        path->Release();
        return S_OK;
    }

    HRESULT Add(QORSO* paths, list<QORBaseUnknown>** added) const {
        const auto add = [&](QORBaseUnknown* path) {
            const bool isNew = registry.AddElements(path);
            // The caller must supply the list itself: with a null `added` or `*added` the paths
            // are still added, but not reported. For 5 paths of which 2 are held already, the list
            // grows by 3.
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
        // Tested first, so a null path fails without moving the registry's current set.
        if (!path) {
            channel.Trace(texts.nullPath);
            return false;
        }
        if (FAILED(registry.SetCurrentXSO(set))) {
            channel.Trace(texts.unknownSet, path, set);
            return false;
        }
        return true;
    }

    template <class Step>
    HRESULT Apply(const BatchTexts& texts, QORSO* paths, Step step, void (QORGlobalXSO::*end)()) const {
        // The set is checked before the batch. A null batch for an unknown set therefore answers
        // E_FAIL even for preselection, where a null batch alone answers S_OK.
        if (FAILED(registry.SetCurrentXSO(set))) {
            channel.Trace(texts.unknownSet);
            return E_FAIL;
        }
        channel.Trace(texts.begun, paths, set);
        if (!paths) {
            channel.Trace(texts.nullBatch);
            return channel.nullBatchResult;
        }
        for (QORBaseUnknown* path : *paths) {
            // The step makes the change while its answer selects the text. As an argument it is
            // evaluated in any case, so the change does not depend on the trace being active.
            channel.Trace(step(path) ? texts.changed : texts.unchanged);
            qor::TracePath(channel.trace(), channel.traceLevel, path);
        }
        (registry.*end)();
        // Traced before the release below, which may destroy the batch.
        channel.Trace(texts.done, paths, set);
        // Consumes the caller's reference to the batch. The two early returns above do not, so
        // after them the batch is still the caller's.
        paths->Release();
        return S_OK;
    }
};

}  // namespace

namespace qor {

HRESULT Highlighting::AddPath(QORPathElement* path, QORXSO* set, QORBaseUnknown** added,
                              QORInteractiveContext context) {
    return SetChange{ChannelOf(context), Registry(context), set}.Add(path, added);
}

HRESULT Highlighting::RemovePath(QORPathElement* path, QORXSO* set, QORBaseUnknown** removed,
                                 QORInteractiveContext context) {
    return SetChange{ChannelOf(context), Registry(context), set}.Remove(path, removed);
}

HRESULT Highlighting::AddPaths(QORSO* paths, QORXSO* set, list<QORBaseUnknown>** added, QORInteractiveContext context) {
    return SetChange{ChannelOf(context), Registry(context), set}.Add(paths, added);
}

HRESULT Highlighting::RemovePaths(QORSO* paths, QORXSO* set, list<QORBaseUnknown>** removed,
                                  QORInteractiveContext context) {
    return SetChange{ChannelOf(context), Registry(context), set}.Remove(paths, removed);
}

HRESULT Highlighting::EmptySet(QORXSO* set, QORInteractiveContext context) {
    const Channel& channel = ChannelOf(context);
    channel.Trace(channel.emptyAnnounced);
    if (FAILED(Registry(context).SetCurrentXSO(set))) {
        channel.Trace(channel.emptyUnknownSet);
        return E_FAIL;
    }
    channel.Trace(channel.emptyBegun);
    // The registry can be emptied first because i_Empty works from the records of the cells and
    // not from the paths of the set.
    Registry(context).Empty();
    // Lives on the stack, which is allowed because SomethingHappensInSO releases only add and
    // remove notifications.
    QOREmptyEltNotif notification;
    SomethingHappensInSO(&notification, context);
    return S_OK;
}

void Highlighting::SomethingHappensInSO(QORNotification* notification, QORInteractiveContext context) {
    if (!notification)
        return;
    // The registry reports on its current set.
    QORXSO* set = Registry(context).GetCurrentXSO();
    // Taken once, so that the whole change sees the same answer on whether the reps will die.
    const Options options = OptionsFor(context);
    // Set for a removal or an addition, the two kinds that bring elements and pass ownership. It
    // stays null for an emptying and for unknown kinds.
    QORCsoBatchNotification* consumed = nullptr;
    if ((consumed = QORKindCast<QORRemEltNotif>(notification)))
        i_RemoveHighLight(consumed->elements, set, options);
    else if ((consumed = QORKindCast<QORAddEltNotif>(notification)))
        i_PutInHighLight(consumed->elements, set, options);
    else if (QORKindCast<QOREmptyEltNotif>(notification))
        i_Empty(set, options);

    if (consumed) {
        // The paths are released after the reps have been handled, since lighting and searching
        // still use them. The notification goes last, as it holds the list, and the sender must
        // not touch it after this call.
        for (QORPathElement* path : consumed->elements)
            path->Release();
        consumed->Release();
    }
    // Both views are rebuilt whatever the context, and even when the notification was of a kind
    // that changed no reps.
    RebuildGlobalHSO();
    RebuildGlobalPSO();
}

}  // namespace qor
