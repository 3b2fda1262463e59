/*
 * Keeps a text panel in step with the drawing. Each event method records what has changed and
 * calls redraw, which rebuilds the whole panel from that state; hiddenEdgesShown alone leaves the
 * redrawing to the event after it. The stage decides whether the lower rows describe a sweep
 * frame, a further picture or nothing. Hidden edges must be noted before the viewShown or
 * frameDrawn of the same picture, because those two hand the list on as shown.
 */
#include "explain/explanation_panel.h"

#include <cstdio>
#include <cstring>

#include "screen/text_cell.h"

namespace tessal {

namespace {

// The font is code page 437: 0x84 is ä, 0x94 ö, 0x81 ü, 0xC4 a horizontal
// line and 0xF8 the degree sign.
constexpr const char* heading = " Erkl\x84rungen";
constexpr const char* rule =
    " \xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4"
    "\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4";

// No value means a body the user typed. In such strings a hexadecimal escape takes in every
// hexadecimal digit after it: "\x94r" ends at the r, but a digit or a letter from a to f there
// would need the string split, as in the rule above.
const char* bodyName(std::optional<BuiltInBody> builtIn) {
    return builtIn ? builtInBodyName(*builtIn) : "eigener K\x94rper";
}

struct ViewRow {
    const char* quarter;
    const char* name;
};

// In the order of the View enumeration.
constexpr ViewRow viewRows[4] = {
    {"Oben links:  ", "Aufriss"},
    {"Unten links: ", "Grundriss"},
    {"Oben rechts: ", "Kreuzriss"},
    {"Unten rechts:", "Axonometrie"},
};

const char* kindText(AxonometryKind kind) {
    switch (kind) {
        case AxonometryKind::Isometric:
            return " isometrisch: alle drei gleich";
        case AxonometryKind::Dimetric:
            return " dimetrisch: zwei gleich";
        case AxonometryKind::Trimetric:
            return " trimetrisch: alle verschieden";
    }
    // Reached only by a value outside the enumerators; the empty text leaves the row blank.
    return "";
}

// Rows count from 1. The views fill 6 to 9, headings stand one row above anglesRow and ratiosRow,
// and rows 18 and 19 hold the sum of squares and the note on oblique pictures, so 20 is the next
// one free.
constexpr int bodyRow = 4;
constexpr int firstViewRow = 6;
constexpr int frameRow = 11;
constexpr int anglesRow = 14;
constexpr int ratiosRow = 17;
constexpr int kindRow = 20;
constexpr int stageRow = 23;

}  // namespace

// Everything noted for the previous body is dropped, so that no view or hidden edge of it appears
// under the new name.
void ExplanationPanel::bodyShown(std::optional<BuiltInBody> builtIn) {
    bodyKnown_ = true;
    body_ = builtIn;
    std::memset(viewShown_, 0, sizeof viewShown_);
    stage_ = SweepStage::NotStarted;
    hiddenEdges_ = {};
    redraw();
}

void ExplanationPanel::hiddenEdgesShown(View view, const Body& body, const BodyHull& hull,
                                        const EdgeVisibility& visibility) {
    // The viewShown or frameDrawn that follows at once redraws.
    noteHiddenEdges(view, body, hull, visibility, hiddenEdges_);
}

void ExplanationPanel::viewShown(View view) {
    viewShown_[static_cast<int>(view)] = true;
    if (view != View::Axonometry) {  // the sweep's list comes with each frame
        pictureShown(view, hiddenEdges_);
    }
    redraw();
}

// The frame's values are kept in frame_, from which later redraws for a halt, a continuation or
// the end write the same figures again.
void ExplanationPanel::frameDrawn(const SweepFrame& frame, float lastStep) {
    frame_ = explainFrame(frame, lastStep);
    pictureShown(View::Axonometry, hiddenEdges_);
    stage_ = SweepStage::Turning;
    redraw();
}

void ExplanationPanel::halted(const SweepFrame& /*frame*/) {
    // The frame halted on is the one last drawn, whose values stand already.
    stage_ = SweepStage::Halted;
    redraw();
}

// Only the stage row changes here; the figures stay until the next frame is drawn.
void ExplanationPanel::continued() {
    stage_ = SweepStage::Turning;
    redraw();
}

void ExplanationPanel::sweepEnded() {
    stage_ = SweepStage::Ended;
    redraw();
}

// From here on redraw writes the further picture's rows in place of the frame's. The fourth view
// row appears only if the axonometry was marked as shown before.
void ExplanationPanel::furtherPictureShown(const FurtherProjection& projection) {
    further_ = explainFurtherPicture(projection);
    stage_ = SweepStage::FurtherPicture;
    redraw();
}

// With no body known and the sweep not started, redraw leaves just the heading and the rule. The
// old frame_ and further_ may stay, since no row reads them in this stage.
void ExplanationPanel::viewsLeft() {
    bodyKnown_ = false;
    std::memset(viewShown_, 0, sizeof viewShown_);
    stage_ = SweepStage::NotStarted;
    hiddenEdges_ = {};
    redraw();
}

// Writes from the first column and cuts at the panel's width. Cells beyond the text keep what they
// held, so the panel must be blanked beforehand.
void ExplanationPanel::writeRow(int row, const char* text) {
    const std::size_t length = std::strlen(text);
    for (std::size_t column = 0; column < length && column < panelColumns; ++column) {
        // The cast keeps codes above 0x7F, such as the umlauts, as 128 to 255 where char is
        // signed.
        panel_.text[row - 1][column] = static_cast<std::uint8_t>(text[column]);
    }
}

void ExplanationPanel::writeViewRows() {
    char line[64];  // writeRow keeps the first 40
    for (int view = 0; view < 4; ++view) {
        // The index is the value of the View, for the flags and for viewRows alike.
        if (viewShown_[view]) {
            // An oblique further picture in the last quarter is no axonometry.
            const bool oblique = view == static_cast<int>(View::Axonometry) &&
                                 stage_ == SweepStage::FurtherPicture && !further_.normalAxonometry;
            std::snprintf(line, sizeof line, " %s %s", viewRows[view].quarter,
                          oblique ? "Schr\x84griss" : viewRows[view].name);
            writeRow(firstViewRow + view, line);
        }
    }
}

// Needs a frame explained by frameDrawn; redraw calls it only in stages that follow one.
void ExplanationPanel::writeFrameRows() {
    char line[64];  // writeRow keeps the first 40
    // Numbered as the sweep counts them, so that "<wait 12>h" halts on Bild 12.
    std::snprintf(line, sizeof line, " Normale Axonometrie, Bild %d (0 bis %d)", frame_.frameNumber,
                  frame_.lastFrame);
    writeRow(frameRow, line);
    writeRow(anglesRow - 1, " Winkel zwischen den Achsenbildern:");
    std::snprintf(line, sizeof line, "   xz: %3d\xF8   yz: %3d\xF8   xy: %3d\xF8", frame_.angleXZ,
                  frame_.angleYZ, frame_.angleXY);
    writeRow(anglesRow, line);
    writeRow(ratiosRow - 1, " Verk\x81rzung der Achsen:");
    // German text writes a decimal comma.
    const int* r = frame_.ratioThousandths;
    // Quotient and remainder split the thousandths, and %03d keeps the zeros: 45 becomes "0,045"
    // and 1005 becomes "1,005".
    std::snprintf(line, sizeof line, "   x: %d,%03d   y: %d,%03d   z: %d,%03d", r[0] / 1000,
                  r[0] % 1000, r[1] / 1000, r[1] % 1000, r[2] / 1000, r[2] % 1000);
    writeRow(ratiosRow, line);
    const int sum = frame_.squareSumThousandths;
    std::snprintf(line, sizeof line, "   Summe der Quadrate: %d,%03d (immer 2)", sum / 1000,
                  sum % 1000);
    writeRow(ratiosRow + 1, line);
    writeRow(kindRow, kindText(frame_.kind));
    switch (stage_) {
        case SweepStage::Halted:
            writeRow(stageRow, " Angehalten. Weiter mit w.");
            break;
        case SweepStage::Ended:
            writeRow(stageRow, " Letztes Bild. Zum Men\x81 mit m.");
            break;
        // Serves the turning sweep, as redraw does not come here before the sweep or for a further
        // picture.
        default:
            writeRow(stageRow, " Der K\x94rper dreht sich. Halt mit h.");
            break;
    }
}

void ExplanationPanel::writeFurtherPictureRows() {
    char line[64];  // writeRow keeps the first 40
    const FurtherPictureExplanation& e = further_;
    std::snprintf(line, sizeof line, " %s", furtherPictureName(e.picture));
    writeRow(frameRow, line);
    writeRow(anglesRow - 1, " Achsenbilder unter der Waagrechten:");
    // The angles are whole hundredths of a degree: 705 is written as " 7.05", with the width of 2
    // keeping the columns aligned.
    std::snprintf(line, sizeof line, "   x: %2d.%02d\xF8   y: %2d.%02d\xF8",
                  e.alphaHundredths / 100, e.alphaHundredths % 100, e.betaHundredths / 100,
                  e.betaHundredths % 100);
    writeRow(anglesRow, line);
    writeRow(ratiosRow - 1, " Verk\x81rzung der Achsen:");
    const int* r = e.ratioThousandths;
    std::snprintf(line, sizeof line, "   x: %d.%03d   y: %d.%03d   z: %d.%03d", r[0] / 1000,
                  r[0] % 1000, r[1] / 1000, r[1] % 1000, r[2] / 1000, r[2] % 1000);
    writeRow(ratiosRow, line);
    const int sum = e.squareSumThousandths;
    // The remark that the sum is always 2 holds for normal axonometry only, so an oblique picture
    // gets the bare sum and a note in the row below.
    std::snprintf(line, sizeof line, "   Summe der Quadrate: %d.%03d%s", sum / 1000, sum % 1000,
                  e.normalAxonometry ? " (immer 2)" : "");
    writeRow(ratiosRow + 1, line);
    if (!e.normalAxonometry) {
        writeRow(ratiosRow + 2, " Schr\x84griss: keine normale Axonometrie");
    }
    writeRow(kindRow, kindText(e.kind));
    writeRow(stageRow, " Weitere Risse: K T I D F. Men\x81: M");
}

void ExplanationPanel::redraw() {
    // Blanking comes first, because writeRow does not clear what a longer earlier text left
    // behind.
    std::memset(panel_.text, ' ', sizeof panel_.text);
    writeRow(1, heading);
    writeRow(2, rule);
    if (bodyKnown_) {
        char line[64];  // writeRow keeps the first 40
        std::snprintf(line, sizeof line, " K\x94rper: %s", bodyName(body_));
        writeRow(bodyRow, line);
        writeViewRows();
    }
    if (stage_ == SweepStage::FurtherPicture) {
        writeFurtherPictureRows();
    } else if (stage_ != SweepStage::NotStarted) {
        writeFrameRows();
    }
    // Written last, straight into the panel's text, but still ahead of the loop below, which draws
    // the picture from that text.
    if (bodyKnown_) {
        writeHiddenEdgeRows(hiddenEdges_, stage_ != SweepStage::NotStarted, panel_);
    }
    for (int row = 1; row <= panelRows; ++row) {
        for (int column = 1; column <= panelColumns; ++column) {
            // Cells are addressed from 1 for drawing and from 0 in the array, hence the two
            // subtractions.
            drawTextCell(panel_.picture, row, column, panel_.text[row - 1][column - 1],
                         CellLook::Normal);
        }
    }
    // Goes up with every redraw, even one that yields the same text, and only after text and
    // picture are complete.
    ++panel_.version;
}

}  // namespace tessal
