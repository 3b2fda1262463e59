/*
 * Converts a body to its link form and back. Writing lists the points and then chains edges into
 * runs while each starts where the last one ended. Reading cuts the text at its "~" marks, then
 * splits each part into ever smaller pieces that remember their place in the whole text, so that a
 * failure deep inside can report its column. Points must be read before edges, because edge
 * numbers are checked against the points read so far. The body is filled during reading, so a
 * failed read can leave it partly filled.
 */
#include "bodies/body_link.h"

#include <algorithm>
#include <optional>

#include "base/message_catalog.h"
#include "bodies/body_file.h"
#include "bodies/body_file_writer.h"

namespace tessal {

namespace {

// The parts of a text between separators, each with where it starts.
struct Piece {
    std::string_view text;
    std::size_t at = 0;
};

// Visits the pieces from left to right and stops at the first one the visitor refuses. Empty
// pieces are visited too: "1,,2" gives three, and an empty text gives one. Adding whole.at keeps
// positions relative to the full link even when calls are nested.
template <typename Visit>
bool forEachPiece(Piece whole, char separator, Visit visit) {
    std::size_t start = 0;
    for (;;) {
        // Without a further separator find gives npos, which min turns into the end of the text,
        // marking the last piece.
        const std::size_t end = std::min(whole.text.find(separator, start), whole.text.size());
        if (!visit(Piece{whole.text.substr(start, end - start), whole.at + start})) {
            return false;
        }
        if (end == whole.text.size()) {
            return true;
        }
        start = end + 1;
    }
}

class LinkReader {
public:
    LinkReader(Body& body, std::size_t& column, std::string& what)
        : body_(body), column_(column), what_(what) {}

    bool read(std::string_view text) {
        const std::size_t first = text.find('~');
        if (first == std::string_view::npos) {
            return fail(text.size(), tr("the edges are missing: points~edges~magnification"));
        }
        // When the second "~" is absent this is the text's end, so the edges take all that
        // remains.
        const std::size_t second = std::min(text.find('~', first + 1), text.size());
        const Piece points{text.substr(0, first), 0};
        const Piece edges{text.substr(first + 1, second - first - 1), first + 1};
        // An empty part has to be skipped here, as forEachPiece would pass on one empty piece and
        // a body without points would be refused.
        if (!points.text.empty() &&
            !forEachPiece(points, '_', [&](const Piece& piece) { return point(piece); })) {
            return false;
        }
        if (!edges.text.empty() &&
            !forEachPiece(edges, '_', [&](const Piece& piece) { return run(piece); })) {
            return false;
        }
        body_.pointCount = static_cast<float>(points_);
        body_.edgeCount = static_cast<float>(edges_);
        // True both for a missing second "~" and for one with nothing after it. The rule looks at
        // points up to the count, so pointCount must be set by now.
        if (second + 1 >= text.size()) {
            body_.magnification = defaultMagnification(body_);
            return true;
        }
        return number({text.substr(second + 1), second + 1}, body_.magnification);
    }

private:
    // Takes a position from 0 and reports it from 1. The result is false so that callers can
    // return the call itself.
    bool fail(std::size_t at, std::string what) {
        column_ = at + 1;
        what_ = std::move(what);
        return false;
    }

    bool number(const Piece& piece, float& value) {
        const std::string why = readBodyNumber(piece.text, value);
        return why.empty() || fail(piece.at, why);
    }

    bool point(const Piece& piece) {
        float coordinates[3] = {};
        int count = 0;
        const bool read = forEachPiece(piece, ',', [&](const Piece& value) {
            // A fourth value is refused at its own place, while a point with too few is reported
            // below at its start.
            return count < 3 ? number(value, coordinates[count++])
                             : fail(value.at, tr("a point has three coordinates, x,y,z"));
        });
        if (!read) {
            return false;
        }
        if (count < 3) {
            return fail(piece.at, tr("a point has three coordinates, x,y,z"));
        }
        // Checked before the increment, so points_ stays within the last slot, mostPoints.
        if (points_ == mostPoints) {
            return fail(piece.at, tr("more than 20 points (the program holds 20)"));
        }
        ++points_;
        body_.pointX[points_] = coordinates[0];
        body_.pointY[points_] = coordinates[1];
        body_.pointZ[points_] = coordinates[2];
        return true;
    }

    // Two digits at most keep stoi within 0 to 99: "07" is read as 7, "007" and "-1" are refused.
    // Number 0 passes even without points, being the origin.
    bool pointNumber(const Piece& piece, int& point) {
        if (piece.text.empty() || piece.text.size() > 2 ||
            piece.text.find_first_not_of("0123456789") != std::string_view::npos) {
            return fail(piece.at, filled(tr("not a point number: %s"), {piece.text}));
        }
        point = std::stoi(std::string(piece.text));
        if (point > points_) {
            return fail(
                piece.at,
                points_ == 0
                    ? filled(tr("no point %s (the points are none, and 0 is the origin)"),
                             {std::to_string(point)})
                    : filled(tr("no point %s (the points are 1 to %s, and 0 is the origin)"),
                             {std::to_string(point), std::to_string(points_)}));
        }
        return true;
    }

    bool run(const Piece& piece) {
        int corners = 0;
        int previous = 0;
        const bool read = forEachPiece(piece, '-', [&](const Piece& number) {
            int point = 0;
            if (!pointNumber(number, point)) {
                return false;
            }
            // The first number of a run only sets previous. In "1-2-3" the 2 then stores the edge
            // 1 to 2, and the 3 the edge 2 to 3.
            if (corners++ > 0) {
                if (edges_ == mostEdges) {
                    return fail(number.at, tr("more than 40 edges (the program holds 40)"));
                }
                ++edges_;
                body_.edgeStart[edges_] = static_cast<float>(previous);
                body_.edgeEnd[edges_] = static_cast<float>(point);
            }
            previous = point;
            return true;
        });
        // If a piece already failed, the short circuit keeps its column and reason. A lone "4"
        // reads well but makes no edge, so it is refused here.
        return read && (corners > 1 || fail(piece.at, tr("an edge needs two point numbers, a-b")));
    }

    Body& body_;
    std::size_t& column_;
    std::string& what_;
    int points_ = 0;
    int edges_ = 0;
};

}  // namespace

std::string bodyLinkText(const Body& body) {
    std::string text;
    for (int point = 1; point <= pointsToWrite(body); ++point) {
        if (point > 1) {
            text += '_';
        }
        appendCoordinates(text, body, point, ',');
    }
    text += '~';
    // Empty until the first edge is written. An empty optional differs from every number, 0
    // included, so the first edge opens a run, without a "_" before it.
    std::optional<int> runEnd;
    forEachNumber(body.edgeCount, edgeSlots, [&](int edge) {
        const int start = pointSlot(body.edgeStart[edge]).value_or(0);
        const int end = pointSlot(body.edgeEnd[edge]).value_or(0);
        // Edges 1 to 2, 2 to 3 and 0 to 3 give "1-2-3_0-3": the third does not start at 3, so a
        // new run begins.
        if (runEnd != start) {
            if (runEnd) {
                text += '_';
            }
            text += std::to_string(start);
        }
        text += '-';
        text += std::to_string(end);
        runEnd = end;
    });
    text += '~';
    appendExactNumber(text, body.magnification);
    return text;
}

bool readBodyLink(std::string_view text, Body& body, std::size_t& column, std::string& what) {
    // Starting from a fresh record keeps the points and edges of an earlier body out of this one.
    body = Body{};
    LinkReader reader(body, column, what);
    return reader.read(text);
}

}  // namespace tessal
