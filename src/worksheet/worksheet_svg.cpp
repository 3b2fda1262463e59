#include "worksheet/worksheet_svg.h"

#include <charconv>
#include <cmath>

namespace tessal {

namespace {

// Line widths after ISO 128, of the group 0.5 (wide) and 0.25 (narrow):
// visible edges wide and solid; hidden edges narrow and dashed, 12 widths
// of dash and 3 of gap; axes, arrowheads, Ordner and the frame narrow.
constexpr const char* visibleStyle = R"( stroke="black" stroke-width="0.5" stroke-linecap="round")";
constexpr const char* hiddenStyle =
    R"( stroke="black" stroke-width="0.25" stroke-dasharray="3 0.75")";
constexpr const char* narrowStyle = R"( stroke="black" stroke-width="0.25")";

// A whole number's digits (integers only: the web's C++ library has no
// floating-point to_chars).
void appendWhole(std::string& out, long long value) {
    char digits[16];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    out.append(digits, result.ptr);
}

constexpr double farOff = 1e6;  // mm

// Millimetres to three decimals, without trailing zeros, in any locale:
// rounded to whole thousandths, then written as digits.
void appendNumber(std::string& out, double value) {
    // A typed body can lie far off the sheet, or beyond any float: such a
    // point is kept at a kilometre, and one that is no number at 0.
    if (!(value == value)) {
        value = 0.0;
    }
    value = std::fmax(-farOff, std::fmin(farOff, value));
    long long thousandths = std::llround(value * 1000.0);
    if (thousandths < 0) {
        out += '-';
        thousandths = -thousandths;
    }
    appendWhole(out, thousandths / 1000);
    const int fraction = static_cast<int>(thousandths % 1000);
    if (fraction == 0) {
        return;
    }
    char digits[4] = {static_cast<char>('0' + fraction / 100),
                      static_cast<char>('0' + fraction / 10 % 10),
                      static_cast<char>('0' + fraction % 10), '\0'};
    int length = 3;
    while (length > 1 && digits[length - 1] == '0') {
        --length;
    }
    out += '.';
    out.append(digits, static_cast<std::size_t>(length));
}

void appendAttribute(std::string& out, const char* name, double value) {
    out += ' ';
    out += name;
    out += "=\"";
    appendNumber(out, value);
    out += '"';
}

// The coordinates and end of a <line> whose start and other attributes are written.
void appendEnds(std::string& out, const SheetLine& line) {
    appendAttribute(out, "x1", line.from.x);
    appendAttribute(out, "y1", line.from.y);
    appendAttribute(out, "x2", line.to.x);
    appendAttribute(out, "y2", line.to.y);
    out += "/>\n";
}

void appendLine(std::string& out, const SheetLine& line, const char* attributes) {
    out += "<line";
    out += attributes;
    appendEnds(out, line);
}

// The position, size, text and end of a <text> whose start is written.
void appendTextRest(std::string& out, const SheetText& text) {
    if (text.fromLeft) {
        appendAttribute(out, "x", text.box.centre.x - text.box.halfWidth);
    } else {
        appendAttribute(out, "x", text.box.centre.x);
        out += R"( text-anchor="middle")";
    }
    appendAttribute(out, "y", text.box.centre.y + textHeight * text.size / 2.0);
    appendAttribute(out, "font-size", text.size);
    out += '>';
    out += text.text;  // the program's own texts: nothing to escape
    out += "</text>\n";
}

void appendText(std::string& out, const SheetText& text, const char* attributes) {
    out += "<text";
    out += attributes;
    appendTextRest(out, text);
}

void appendTitle(std::string& out, const WorksheetDrawing& drawing) {
    out += "<g id=\"rahmen\" fill=\"none\"";
    out += narrowStyle;
    out += ">\n<rect x=\"10\" y=\"6\" width=\"277\" height=\"198\"/>\n";
    appendLine(out, {{10.0, 19.0}, {287.0, 19.0}}, "");
    out += "</g>\n<g id=\"titel\" font-family=\"sans-serif\" fill=\"black\">\n";
    appendText(out, drawing.title, " class=\"koerper\"");
    out += "<text x=\"140\" y=\"15\" font-size=\"4\">Name:</text>\n";
    out += "<text x=\"222\" y=\"15\" font-size=\"4\">Datum:</text>\n";
    out += "</g>\n<g id=\"felder\"";
    out += narrowStyle;
    out += ">\n";
    appendLine(out, {{153.0, 15.5}, {215.0, 15.5}}, " class=\"feld\" data-feld=\"name\"");
    appendLine(out, {{236.0, 15.5}, {276.0, 15.5}}, " class=\"feld\" data-feld=\"datum\"");
    out += "</g>\n";
}

void appendOrdner(std::string& out, const WorksheetDrawing& drawing) {
    out += "<g id=\"ordner\">\n";
    for (int i = 0; i < drawing.ordnerCount; ++i) {
        const SheetOrdner& ordner = drawing.ordner[i];
        out += "<line class=\"ordner\" data-point=\"";
        appendWhole(out, ordner.point);
        out += "\" data-views=\"";
        out += pictureId(ordner.from);
        out += ' ';
        out += pictureId(ordner.to);
        out += '"';
        out += narrowStyle;
        appendEnds(out, ordner.line);
    }
    out += "</g>\n";
}

void appendPicture(std::string& out, const WorksheetDrawing& drawing, View view) {
    const SheetPicture& picture = drawing.pictures[static_cast<int>(view)];
    out += "<g id=\"";
    out += pictureId(view);
    out += picture.blank ? "\" class=\"leer\"" : "\"";
    out += " font-family=\"sans-serif\" fill=\"black\">\n";
    appendText(out, picture.name, " class=\"bildname\"");
    for (int i = 0; i < picture.axisLineCount; ++i) {
        out += "<line class=\"achse\"";
        out += narrowStyle;
        appendEnds(out, picture.axes[i]);
    }
    for (int i = 0; i < picture.axisNameCount; ++i) {
        appendText(out, picture.axisNames[i], " class=\"achsenname\" font-style=\"italic\"");
    }
    for (int i = 0; i < picture.edgeCount; ++i) {
        out += "<line data-edge=\"";
        appendWhole(out, picture.edgeNumber[i]);
        out += picture.hidden[i] ? "\" class=\"verdeckt\"" : "\" class=\"sichtbar\"";
        out += picture.hidden[i] ? hiddenStyle : visibleStyle;
        appendEnds(out, picture.edges[i]);
    }
    if (!picture.blank) {
        for (int point = 1; point <= picture.labelledPoints; ++point) {
            out += "<text class=\"punkt\" data-point=\"";
            appendWhole(out, point);
            out += '"';
            appendTextRest(out, picture.labels[point]);
        }
    }
    if (view == View::Axonometry) {
        appendText(out, drawing.caption[0], " class=\"bildangabe\"");
        appendText(out, drawing.caption[1], " class=\"bildangabe\"");
    }
    out += "</g>\n";
}

}  // namespace

std::string worksheetSvg(const WorksheetDrawing& drawing) {
    std::string out;
    out.reserve(worksheetSvgRoom);
    writeWorksheetSvg(drawing, out);
    return out;
}

void writeWorksheetSvg(const WorksheetDrawing& drawing, std::string& out) {
    out.clear();
    out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    out +=
        "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"297mm\" "
        "height=\"210mm\" viewBox=\"0 0 297 210\">\n";
    out += "<title>Arbeitsblatt: ";
    out += drawing.title.text;
    out +=
        "</title>\n<rect id=\"papier\" x=\"0\" y=\"0\" width=\"297\" height=\"210\" "
        "fill=\"white\"/>\n";
    appendTitle(out, drawing);
    appendOrdner(out, drawing);
    for (int view = 0; view < pictureCount; ++view) {
        appendPicture(out, drawing, static_cast<View>(view));
    }
    out += "</svg>\n";
}

}  // namespace tessal
