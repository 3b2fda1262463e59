#include "worksheet/worksheet_svg.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <iterator>

namespace tessal {

namespace {

// Line widths after ISO 128, of the group 0.5 (wide) and 0.25 (narrow):
// visible edges wide and solid; hidden edges narrow and dashed, 12 widths
// of dash and 3 of gap; axes, arrowheads, Ordner and the frame narrow.
constexpr const char* visibleStyle = R"( stroke="black" stroke-width="0.5" stroke-linecap="round")";
constexpr const char* hiddenStyle =
    R"( stroke="black" stroke-width="0.25" stroke-dasharray="3 0.75")";
constexpr const char* narrowStyle = R"( stroke="black" stroke-width="0.25")";

// Millimetres to three decimals, without trailing zeros, in any locale.
void appendNumber(std::string& out, double value) {
    if (std::fabs(value) < 0.0005) {
        value = 0.0;
    }
    char digits[32];
    const auto result =
        std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, 3);
    char* end = result.ptr;
    while (end[-1] == '0') {
        --end;
    }
    if (end[-1] == '.') {
        --end;
    }
    out.append(digits, end);
}

void appendAttribute(std::string& out, const char* name, double value) {
    out += ' ';
    out += name;
    out += "=\"";
    appendNumber(out, value);
    out += '"';
}

void appendLine(std::string& out, const SheetLine& line, const char* attributes) {
    out += "<line";
    out += attributes;
    appendAttribute(out, "x1", line.from.x);
    appendAttribute(out, "y1", line.from.y);
    appendAttribute(out, "x2", line.to.x);
    appendAttribute(out, "y2", line.to.y);
    out += "/>\n";
}

void appendText(std::string& out, const SheetText& text, const char* attributes) {
    out += "<text";
    out += attributes;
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
        std::string attributes = " class=\"ordner\" data-point=\"" + std::to_string(ordner.point) +
                                 "\" data-views=\"" + pictureId(ordner.from) + " " +
                                 pictureId(ordner.to) + "\"";
        attributes += narrowStyle;
        appendLine(out, ordner.line, attributes.c_str());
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
        std::string attributes = " class=\"achse\"";
        attributes += narrowStyle;
        appendLine(out, picture.axes[i], attributes.c_str());
    }
    for (int i = 0; i < picture.axisNameCount; ++i) {
        appendText(out, picture.axisNames[i], " class=\"achsenname\" font-style=\"italic\"");
    }
    for (int i = 0; i < picture.edgeCount; ++i) {
        std::string attributes =
            " data-edge=\"" + std::to_string(picture.edgeNumber[i]) +
            (picture.hidden[i] ? "\" class=\"verdeckt\"" : "\" class=\"sichtbar\"");
        attributes += picture.hidden[i] ? hiddenStyle : visibleStyle;
        appendLine(out, picture.edges[i], attributes.c_str());
    }
    if (!picture.blank) {
        for (int point = 1; point <= picture.labelledPoints; ++point) {
            const std::string attributes =
                " class=\"punkt\" data-point=\"" + std::to_string(point) + "\"";
            appendText(out, picture.labels[point], attributes.c_str());
        }
    }
    if (view == View::Axonometry) {
        appendText(out, drawing.caption[0], " class=\"bildangabe\"");
        appendText(out, drawing.caption[1], " class=\"bildangabe\"");
    }
    out += "</g>\n";
}

// The table of true lengths, on a second A4 landscape page below the
// first: one row per edge, each value a <text> with the edge's number and
// the column's class, numbers to the right of their column's place, with a
// decimal comma as on the first page.
constexpr double lengthsPageTop = sheetHeight;
constexpr double lengthsRowHeight = 4.2;

struct LengthsColumn {
    const char* heading;
    const char* className;
    double right;  // where the column's texts end, mm
};

constexpr LengthsColumn lengthsColumns[] = {
    {"Kante", "kante", 32.0},
    {"Punkte", "punkte", 56.0},
    {"im Grundriss", "grundriss", 90.0},
    {"im Aufriss", "aufriss", 120.0},
    {"im Kreuzriss", "kreuzriss", 152.0},
    {"wahre L\xC3\xA4nge", "wahre-laenge", 188.0},
    {"Neigung zum Grundriss", "neigung-grundriss", 236.0},
    {"zum Aufriss", "neigung-aufriss", 272.0},
};

void appendCell(std::string& out, const LengthsColumn& column, double y, const char* text,
                int edge) {
    out += "<text class=\"";
    out += column.className;
    out += '"';
    if (edge > 0) {
        out += " data-edge=\"" + std::to_string(edge) + '"';
    }
    appendAttribute(out, "x", column.right);
    appendAttribute(out, "y", y);
    out += " text-anchor=\"end\">";
    out += text;
    out += "</text>\n";
}

// "2,449": `decimals` places, a decimal comma.
std::string withComma(double value, int decimals) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    std::string result(text);
    const std::size_t point = result.find('.');
    if (point != std::string::npos) {
        result[point] = ',';
    }
    return result;
}

void appendLengthsPage(std::string& out, const WorksheetDrawing& drawing) {
    const double top = lengthsPageTop;
    out += "<g id=\"wahre-laengen\" font-family=\"sans-serif\" font-size=\"3\" fill=\"black\">\n";
    out += "<rect x=\"0\"";
    appendAttribute(out, "y", top);
    out += " width=\"297\" height=\"210\" fill=\"white\"/>\n<rect x=\"10\"";
    appendAttribute(out, "y", top + 6.0);
    out += " width=\"277\" height=\"198\" fill=\"none\"";
    out += narrowStyle;
    out += "/>\n<text x=\"20\"";
    appendAttribute(out, "y", top + 15.0);
    out += " font-size=\"6\">Wahre L\xC3\xA4ngen und Neigungen: ";
    out += drawing.title.text;
    out += "</text>\n";
    double y = top + 27.0;
    for (const LengthsColumn& column : lengthsColumns) {
        appendCell(out, column, y, column.heading, 0);
    }
    appendLine(out, {{20.0, y + 1.5}, {277.0, y + 1.5}}, narrowStyle);
    for (int i = 0; i < drawing.lengths.edgeCount; ++i) {
        const EdgeLengths& e = drawing.lengths.edges[i];
        y += lengthsRowHeight;
        const std::string cells[] = {
            std::to_string(e.edge),
            std::to_string(e.startPoint) + "\xE2\x80\x93" + std::to_string(e.endPoint),
            withComma(e.topViewLength, 3),
            withComma(e.frontViewLength, 3),
            withComma(e.sideViewLength, 3),
            withComma(e.trueLength, 3),
            withComma(e.inclinationToTopPlane, 2) + "\xC2\xB0",
            withComma(e.inclinationToFrontPlane, 2) + "\xC2\xB0",
        };
        for (std::size_t column = 0; column < std::size(lengthsColumns); ++column) {
            appendCell(out, lengthsColumns[column], y, cells[column].c_str(), e.edge);
        }
    }
    out += "</g>\n";
}

}  // namespace

std::string worksheetSvg(const WorksheetDrawing& drawing) {
    std::string out;
    out.reserve(64 * 1024);
    out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    // With the table the document is two pages tall, the table's below.
    out += drawing.lengthsPage
               ? "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"297mm\" "
                 "height=\"420mm\" viewBox=\"0 0 297 420\">\n"
               : "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"297mm\" "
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
    if (drawing.lengthsPage) {
        appendLengthsPage(out, drawing);
    }
    out += "</svg>\n";
    return out;
}

}  // namespace tessal
