/*
 * Keeps a list of hidden edges for each picture and writes the lists into the panel as pairs of
 * point numbers. A picture takes two calls in a fixed order: noteHiddenEdges fills its list and
 * raises justNoted, then pictureShown uses up that flag. writeHiddenEdgeRows later reads the
 * lists, the axonometry's during the sweep and the three views' otherwise. One refusal serves all
 * the pictures, and the latest note sets it.
 */
#include "explain/hidden_edge_rows.h"

#include <cstdio>
#include <cstring>

namespace tessal {

namespace {

// Before the sweep the frame's rows are empty; during it, rows 21 and 22.
constexpr int viewsHeadingRow = 11;
constexpr int firstViewListRow = 12;  // two rows for each view
constexpr int frameListRow = 21;

constexpr const char* viewNames[3] = {"Aufriss:", "Grundriss:", "Kreuzriss:"};

// Rows and columns count from 1. Text running past the last column is cut there, but the row must
// be one the panel has.
void writeText(Panel& panel, int row, int column, const char* text) {
    for (int c = column; *text != '\0' && c <= panelColumns; ++c, ++text) {
        panel.text[row - 1][c - 1] = static_cast<std::uint8_t>(*text);
    }
}

// The edges from `column` on, over `rowCount` rows, each next one where it
// fits whole; "..." ends a list that does not fit.
void writeEdgeList(Panel& panel, int row, int column, int rowCount, const HiddenEdgeList& list) {
    // A judged picture with nothing hidden says so, whereas one not judged gets no list at all.
    if (list.count == 0) {
        writeText(panel, row, column, "keine");
        return;
    }
    int at = column;
    const int lastRow = row + rowCount - 1;
    for (int i = 0; i < list.count; ++i) {
        char edge[16];
        std::snprintf(edge, sizeof edge, "%d-%d", list.start[i], list.end[i]);
        const int width = static_cast<int>(std::strlen(edge));
        // An edge ending at panelColumns - 4 moves `at` to panelColumns - 2, where the three dots
        // just fit. The last edge needs no such room.
        const int room = row == lastRow && i + 1 < list.count ? 4 : 0;  // for " ..."
        if (at + width - 1 > panelColumns - room) {
            if (row == lastRow) {
                writeText(panel, row, at, "...");
                return;
            }
            // The edge is written on the new row without a second width test, so `column` must
            // leave space for a whole edge and the dots.
            ++row;
            at = column;
        }
        writeText(panel, row, at, edge);
        at += width + 1;
    }
}

void writeRefusal(Panel& panel, int row, VisibilityRefusal refusal) {
    writeText(panel, row, 1, " Sichtbarkeit: alle Kanten durchgezogen,");
    writeText(panel, row + 1, 4, refusalText(refusal));
}

}  // namespace

void noteHiddenEdges(View view, const Body& body, const BodyHull& hull,
                     const EdgeVisibility& visibility, HiddenEdgeRows& rows) {
    HiddenEdgeList& list = rows.views[static_cast<int>(view)];
    rows.justNoted = true;
    list.judged = true;
    list.count = 0;
    rows.refusal = hull.refusal;
    // The list is packed: if only edges 2 and 5 are hidden, they become entries 0 and 1. An edge
    // with an end outside the point slots is passed over without using an entry.
    forEachNumber(body.edgeCount, edgeSlots, [&](int k) {
        const auto start = pointSlot(body.edgeStart[k]);
        const auto end = pointSlot(body.edgeEnd[k]);
        if (visibility.hidden[k] && start && end) {
            list.start[list.count] = *start;
            list.end[list.count] = *end;
            ++list.count;
        }
    });
}

void pictureShown(View view, HiddenEdgeRows& rows) {
    if (!rows.justNoted) {
        rows.views[static_cast<int>(view)].judged = false;
    }
    // One note serves one picture. If the flag stayed up, a later picture drawn without dashes
    // would keep the list from its earlier drawing.
    rows.justNoted = false;
}

void writeHiddenEdgeRows(const HiddenEdgeRows& rows, bool sweeping, Panel& panel) {
    if (sweeping) {
        const HiddenEdgeList& frame = rows.views[static_cast<int>(View::Axonometry)];
        if (!frame.judged) {
            return;
        }
        if (rows.refusal != VisibilityRefusal::None) {
            writeRefusal(panel, frameListRow, rows.refusal);
            return;
        }
        writeText(panel, frameListRow, 1, " Verdeckt:");
        writeEdgeList(panel, frameListRow, 12, 2, frame);
        return;
    }
    // The first view decides for the heading and for a refusal. The others join as they are
    // judged: with two views done, rows 12 to 15 are in use and row 16 is left alone.
    if (!rows.views[0].judged) {
        return;
    }
    if (rows.refusal != VisibilityRefusal::None) {
        writeRefusal(panel, viewsHeadingRow, rows.refusal);
        return;
    }
    writeText(panel, viewsHeadingRow, 1, " Verdeckte Kanten, gestrichelt:");
    for (int view = 0; view < 3; ++view) {
        if (rows.views[view].judged) {
            const int row = firstViewListRow + 2 * view;
            writeText(panel, row, 4, viewNames[view]);
            writeEdgeList(panel, row, 15, 2, rows.views[view]);
        }
    }
}

}  // namespace tessal
