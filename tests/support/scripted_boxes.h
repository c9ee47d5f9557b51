// Answers message boxes from a script. Every test runs with a strict responder installed: a box that no
// script expects fails the test at once, so no test ever waits on a window.
#pragma once
#include <deque>
#include <string>
#include <vector>

#include "core/message_service.h"

class ScriptedBoxes : public MessageResponder {
public:
    ScriptedBoxes();
    ~ScriptedBoxes() override;  // fails the test when an expected box did not appear
    ScriptedBoxes(const ScriptedBoxes&) = delete;
    ScriptedBoxes& operator=(const ScriptedBoxes&) = delete;

    // Expects the next box to be of `kind` with `text_part` in its text (empty: any text).
    ScriptedBoxes& Expect(BoxKind kind, const std::string& text_part, BoxAnswer answer = {});
    ScriptedBoxes& Expect_Input(BoxKind kind, const std::string& text_part, const std::string& typed, bool ok = true);

    BoxAnswer Answer(const BoxRequest& request) override;

    std::vector<BoxRequest> shown;

private:
    struct Step {
        BoxKind kind;
        std::string text_part;
        BoxAnswer answer;
    };
    std::deque<Step> steps_;
    MessageResponder* previous_;
};

// Installed for the whole test program; fails on every box.
class StrictNoBoxes : public MessageResponder {
public:
    BoxAnswer Answer(const BoxRequest& request) override;
};

// Makes the strict responder the current one (the test main does so before every test).
void Install_Strict_Responder();
