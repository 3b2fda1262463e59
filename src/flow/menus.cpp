/*
 * Draws the title and the two menus at fixed text positions and turns the user's answer into the
 * next FlowScreen. Each screen function clears the screen, prints from top to bottom, waits for
 * input and returns, leaving it to the caller to run the screen named. The number chosen stays in
 * the caller's menuChoice after the return.
 */
#include "flow/menus.h"

#include "bodies/built_in_body.h"
#include "screen/console.h"

namespace tessal {

namespace {

constexpr const char* underline = "______________________________________";

void printEmptyLines(GraphicsScreen& screen, int count) {
    for (int i = 0; i < count; ++i) {
        screen.endLine();
    }
}

// Each entry, a refused one too, overwrites the caller's menuChoice, but on return it lies between
// 1 and `highest`. With 3 as the highest, 0 and 4 are asked again.
std::int16_t readChoice(GraphicsScreen& screen, std::int16_t& menuChoice, int highest) {
    do {
        menuChoice = readInteger(screen, "Auswahl");
    } while (menuChoice < 1 || menuChoice > highest);
    return menuChoice;
}

}  // namespace

FlowScreen showTitleScreen(GraphicsScreen& screen) {
    screen.clearScreen();
    screen.placeCursor(9, 11);
    printLine(screen, "Tessalvorkantion");
    screen.placeCursor(14, 1);
    // 40 characters: the cursor passes to row 15 by itself, the end of the
    // line takes it to row 16.
    printLine(screen, "Mag. Quindolf Varl & Mag. Odvin Treskam ");
    printEmptyLines(screen, 1);
    printLine(screen, "       Tuskelo          Wimzet");
    // Ending the line on row 25 scrolls rows 1 to 24 up by one.
    screen.placeCursor(25, 3);
    printLine(screen, "weiter : beliebige Taste druecken");
    // Holds the title on screen; which key comes makes no difference.
    screen.waitKey();
    return FlowScreen::ProgramSelection;
}

FlowScreen runProgramSelection(GraphicsScreen& screen, std::int16_t& menuChoice) {
    screen.clearScreen();
    screen.placeCursor(2, 6);
    printLine(screen, "P R O G R A M M A U S W A H L ");
    printLine(screen, underline);
    // The heading takes row 2 and the line row 3, so five empty rows put the first entry on row 9.
    // The others follow on rows 12 and 15, and the prompt starts on row 18.
    printEmptyLines(screen, 5);
    printLine(screen, "Grundkoerper.........................1");
    printEmptyLines(screen, 2);
    printLine(screen, "Frei waehlbare Koerper...............2");
    printEmptyLines(screen, 2);
    printLine(screen, "Ende.................................3");
    printEmptyLines(screen, 2);
    switch (readChoice(screen, menuChoice, 3)) {
        case 1:
            return FlowScreen::BodySelection;
        case 2:
            return FlowScreen::FreeBodyEntry;
        // Only 3 can arrive here, since readChoice lets nothing else through.
        default:
            return FlowScreen::Finish;
    }
}

FlowScreen runBodySelection(GraphicsScreen& screen, std::int16_t& menuChoice, Body& body,
                            BuiltInData& data) {
    screen.clearScreen();
    // The read position outlives this call, so every visit puts it back before a choice can load
    // anything, even a visit that ends in choice 4.
    rewindBuiltInData(data);
    screen.placeCursor(2, 14);
    printLine(screen, "K O E R P E R");
    printLine(screen, underline);
    printEmptyLines(screen, 2);
    printLine(screen, "Oktaeder..............................1");
    printEmptyLines(screen, 1);
    printLine(screen, "Pyramide..............................2");
    printEmptyLines(screen, 1);
    printLine(screen, "Quader................................3");
    printEmptyLines(screen, 2);
    printLine(screen, "Programmauswahl.......................4");
    printEmptyLines(screen, 2);
    const std::int16_t choice = readChoice(screen, menuChoice, 4);
    // Leaves before the load, so the body of an earlier choice stays as it was.
    if (choice == 4) {
        return FlowScreen::ProgramSelection;
    }
    // The menu's order must match BuiltInBody: choice 3, the Quader, becomes the enumerator of
    // value 2.
    loadBuiltInBody(static_cast<BuiltInBody>(choice - 1), body, data, screen);
    return FlowScreen::AssignedViews;
}

}  // namespace tessal
