/*
 * Turns a body into the key presses that would type it in by hand, appended to a key script in the
 * order counts, points, edges, magnification. Numbers become the characters of their exact text
 * plus Enter, and two recording marks bracket the whole sequence.
 */
#include "app/body_answers.h"

#include <string>

#include "numbers/exact_real_text.h"

namespace tessal {

namespace {

// The program-selection menu's choice for a body of one's own.
constexpr char freeBodyChoice = '2';

void press(KeyScript& script, Key key) {
    ScriptItem item;
    item.key = key;
    script.append(item);
}

void answer(KeyScript& script, float value) {
    const ExactRealText text = exactRealText(value);
    for (std::size_t i = 0; i < text.length; ++i) {
        press(script, Key::character(static_cast<std::uint8_t>(text.text[i])));
    }
    // Enter closes the answer; without it the characters of the next number would run on in the
    // same line.
    press(script, Key::character(keycode::enter));
}

void mark(KeyScript& script, ScriptItem::Kind kind) {
    ScriptItem item;
    item.kind = kind;
    script.append(item);
}

}  // namespace

void appendBodyAnswers(const Body& body, KeyScript& script) {
    // This mark has to come before the first key, and its counterpart after the last, or the
    // recording would catch part of the typing.
    mark(script, ScriptItem::Kind::RecordOff);
    press(script, Key::character('x'));  // any key leaves the title screen
    press(script, Key::character(freeBodyChoice));
    press(script, Key::character(keycode::enter));
    answer(script, body.pointCount);
    answer(script, body.edgeCount);
    forEachNumber(body.pointCount, pointSlots, [&](int point) {
        answer(script, body.pointX[point]);
        answer(script, body.pointY[point]);
        answer(script, body.pointZ[point]);
    });
    forEachNumber(body.edgeCount, edgeSlots, [&](int edge) {
        answer(script, body.edgeStart[edge]);
        answer(script, body.edgeEnd[edge]);
    });
    answer(script, body.magnification);
    mark(script, ScriptItem::Kind::RecordOn);
}

}  // namespace tessal
