/*
 * Answers boxes from a queue of expected steps and turns a mismatch into a test failure. g_current
 * repeats what is installed in the message service, so that a script can put the earlier responder
 * back when it ends; nested scripts must therefore end in reverse order.
 */
#include "tests/support/scripted_boxes.h"

#include <gtest/gtest.h>

namespace {
MessageResponder* g_current = nullptr;

std::string Describe(const BoxRequest& r) {
    return std::string(BoxKind_Name(r.kind)) + " box \"" + r.title + "\": " + r.text;
}
}  // namespace

ScriptedBoxes::ScriptedBoxes() : previous_(g_current) {
    g_current = this;
    Message_Service_Install(this);
}

ScriptedBoxes::~ScriptedBoxes() {
    for (const Step& s : steps_)
        ADD_FAILURE() << "expected " << BoxKind_Name(s.kind) << " box containing \"" << s.text_part
                      << "\" never appeared";
    g_current = previous_;
    Message_Service_Install(previous_);
}

ScriptedBoxes& ScriptedBoxes::Expect(BoxKind kind, const std::string& text_part, BoxAnswer answer) {
    steps_.push_back({kind, text_part, std::move(answer)});
    return *this;
}

ScriptedBoxes& ScriptedBoxes::Expect_Input(BoxKind kind, const std::string& text_part, const std::string& typed,
                                           bool ok) {
    return Expect(kind, text_part, BoxAnswer{ok, typed});
}

BoxAnswer ScriptedBoxes::Answer(const BoxRequest& request) {
    shown.push_back(request);
    if (steps_.empty()) {
        ADD_FAILURE() << "unexpected " << Describe(request);
        return BoxAnswer{false, {}};
    }
    // The step is used up even when the box does not match, so the next box is held against the
    // next step and the destructor does not report this one again.
    Step s = steps_.front();
    steps_.pop_front();
    if (s.kind != request.kind || request.text.find(s.text_part) == std::string::npos) {
        ADD_FAILURE() << "expected " << BoxKind_Name(s.kind) << " box containing \"" << s.text_part << "\", got "
                      << Describe(request);
    }
    return s.answer;
}

BoxAnswer StrictNoBoxes::Answer(const BoxRequest& request) {
    ADD_FAILURE() << "a box appeared that no test script expects: " << Describe(request);
    return BoxAnswer{false, {}};
}

// The static object lives until the program ends, so a script can keep it as its previous
// responder.
void Install_Strict_Responder() {
    static StrictNoBoxes strict;
    g_current = &strict;
    Message_Service_Install(g_current);
}
