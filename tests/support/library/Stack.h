/*
 * Fixture with three overlapping cubes that records what the pointer finds and activates. A
 * notification reaches the callback made by On, Ask gets the path from the sender, and the handler
 * updates the preselection and the noted names.
 */
#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "qor/input/QORManipulator.h"
#include "qor/manager/QORPSO.h"
#include "tests/support/Environment.h"
#include "tests/support/library/Desk.h"

namespace qor::test {

/// Something to drill through: "front" hides "middle" and "back" in the middle of a viewer of 400 x 300 pixels. The
/// application preselects what the pointer is on, and notes what is activated.
template <class Viewer>
struct Stack : testing::Test, FreshSettings, Desk<Viewer> {
    using Desk<Viewer>::user;

    Stack() : Desk<Viewer>(0, 400, 300) {
        this->Attach(root);
        QORVisManager::GetVisManager()->AttachPSOTo(&preselection, &this->viewer.GetMainViewpoint());
        for (const char* kind : {QORManipulator::GetQORPreactivate(), QORManipulator::GetQORMove()})
            On(kind, [this](QORPathElement* path) {
                preselection.Empty();
                if (path)
                    preselection.AddElement(path);
                pointed = NameOf(path);
            });
        On(QORManipulator::GetQOREndPreactivate(), [this](QORPathElement*) {
            preselection.Empty();
            pointed = NameOf(nullptr);
        });
        On(QORManipulator::GetQORActivate(), [this](QORPathElement* path) { activated.push_back(NameOf(path)); });
        // Comes last, so that the callbacks above note what this first hover finds.
        user.Hover(kMiddle);
    }
    ~Stack() override { preselection.Empty(); }

    template <class Handler>
    void On(const char* kind, Handler handler) {
        // The handler is copied, as it outlives this call. The reference to the path ends once the
        // handler returns, so a handler must not keep the raw pointer.
        this->command.AddAnalyseNotificationCB(nullptr, kind, [handler](QORCommand* sender, QORNotification* sent) {
            handler(Ask<QORPathElement>(sender, sent).Get());
        });
    }

    /// Such as "2/3"; "closed" without a drill.
    std::string Position() const {
        const QORUnicodeString* text = this->viewer.GetNumberForStatusBar();
        // Drops five characters around the position: a text of 8 leaves 3, enough for "2/3".
        return text ? text->SubString(2, text->GetLengthInChar() - 5).Str() : "closed";
    }
    void Keys(std::initializer_list<unsigned> keys) {
        for (const unsigned key : keys)
            user.Key(key);
    }

    static inline const Pixel kMiddle{200, 150};

    // The camera looks down -z, so a larger z is nearer. The cubes span z from 8 to 16, -2 to 2
    // and -15 to -9, and front's x range of -4 to 4 covers middle's -1 to 3 and back's -4 to 2.
    ModelNode& front = this->model.Part("front", kRed, {0, 0, 12}, 8);
    ModelNode& middle = this->model.Part("middle", kGreen, {1, 1, 0}, 4);
    ModelNode& back = this->model.Part("back", kBlue, {-1, 0, -12}, 6);
    ModelNode& stack = this->model.Group("stack", {&back, &middle, &front});
    ModelNode& root = this->model.Group("root", {&stack});
    QORPSO preselection;
    std::string pointed;
    std::vector<std::string> activated;
};

}  // namespace qor::test
