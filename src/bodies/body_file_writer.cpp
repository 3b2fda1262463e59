/*
 * Builds the OBJ text of a body and supplies the number and coordinate formatting that the link
 * form shares. The edges are looked at before anything is written, because they settle how many
 * points are needed and whether the origin must be added.
 */
#include "bodies/body_file_writer.h"

#include <algorithm>

#include "numbers/exact_real_text.h"

namespace tessal {

void appendExactNumber(std::string& text, float value) {
    const ExactRealText number = exactRealText(value);
    text.append(number.text, number.length);
}

void appendCoordinates(std::string& text, const Body& body, int point, char separator) {
    appendExactNumber(text, body.pointX[point]);
    text += separator;
    appendExactNumber(text, body.pointY[point]);
    text += separator;
    appendExactNumber(text, body.pointZ[point]);
}

int pointsToWrite(const Body& body) {
    int points = 0;
    forEachNumber(body.pointCount, pointSlots, [&](int point) { points = point; });
    // With a count of 5 and an edge to slot 7 the result is 7, so slots 6 and 7 are both written
    // and slot numbers still match file numbers.
    forEachNumber(body.edgeCount, edgeSlots, [&](int edge) {
        points = std::max({points, pointSlot(body.edgeStart[edge]).value_or(0),
                           pointSlot(body.edgeEnd[edge]).value_or(0)});
    });
    return points;
}

std::string writeBodyFile(const Body& body, std::string_view name) {
    const int points = pointsToWrite(body);
    bool origin = false;
    forEachNumber(body.edgeCount, edgeSlots, [&](int edge) {
        origin = origin || pointSlot(body.edgeStart[edge]).value_or(0) == 0 ||
                 pointSlot(body.edgeEnd[edge]).value_or(0) == 0;
    });
    std::string text = "# tessalvorkantion: Vergroesserungsfaktor ";
    appendExactNumber(text, body.magnification);
    text += '\n';
    if (!name.empty()) {
        text += "o ";
        text += name;
        text += '\n';
    }
    for (int point = 1; point <= points; ++point) {
        text += "v ";
        appendCoordinates(text, body, point, ' ');
        text += '\n';
    }
    // The origin follows the points, since placed earlier it would shift their numbers.
    if (origin) {
        text += "# tessalvorkantion: Ursprung\nv 0 0 0\n";
    }
    forEachNumber(body.edgeCount, edgeSlots, [&](int edge) {
        text += 'l';
        for (const float number : {body.edgeStart[edge], body.edgeEnd[edge]}) {
            const int slot = pointSlot(number).value_or(0);
            text += ' ';
            // With 4 points the origin is the fifth "v", so an edge from 0 to 3 becomes "l 5 3".
            text += std::to_string(slot == 0 ? points + 1 : slot);
        }
        text += '\n';
    });
    return text;
}

}  // namespace tessal
