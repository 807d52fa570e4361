/*
 * Turns a mediator class name into a new object: a constant table pairs names with instantiations
 * of one template, and the factory walks it until a name matches.
 */
#include <string_view>

#include "viewers/mediators/Mediators.h"

namespace {

template <class Mediator>
QORVizBaseManipulatorMediator* Make() {
    return new Mediator;
}

constexpr struct {
    std::string_view name;
    QORVizBaseManipulatorMediator* (*make)();
} kMediators[] = {
    {"QORManipulatorMediator", Make<QORManipulatorMediator>},
    {"QOR3DManipulatorMediator", Make<QOR3DManipulatorMediator>},
    {"QOR2DManipulatorMediator", Make<QOR2DManipulatorMediator>},
    {"QORIndicatorMediator", Make<QORIndicatorMediator>},
    {"QOR3DIndicatorMediator", Make<QOR3DIndicatorMediator>},
    {"QOR2DIndicatorMediator", Make<QOR2DIndicatorMediator>},
    {"QORSelectorMediator", Make<QORSelectorMediator>},
};

}  // namespace

// Names are compared by content, and a null or unlisted name gives null. The result comes from a
// plain `new`, with nothing kept here.
QORVizBaseManipulatorMediator* QORManipulatorMediatorFactory::CreateMediator(const char* name) {
    for (const auto& mediator : kMediators)
        if (name && mediator.name == name)
            return mediator.make();
    return nullptr;
}
