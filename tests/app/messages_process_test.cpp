// The program's messages outside its picture in the language of the locale:
// German where LANG, LC_MESSAGES, LC_ALL or LANGUAGE asks for it, English
// otherwise, from the catalog the build made from po/de.po.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>

#include "support/program_process.h"

namespace tessal::testing {
namespace {

// Every locale variable set, so that the test's own environment counts for nothing.
std::string locale(const char* language, const char* all, const char* messages, const char* lang) {
    // An empty value counts as unset when the locale is looked up, and LC_ALL goes before
    // LC_MESSAGES, which goes before LANG. The result looks like LANGUAGE='' LC_ALL='C'
    // LC_MESSAGES='' LANG='de_DE.UTF-8', with no space at its end, so whatever is appended has to
    // bring its own.
    return std::string("LANGUAGE='") + language + "' LC_ALL='" + all + "' LC_MESSAGES='" +
           messages + "' LANG='" + lang + "'";
}

TEST_F(ProgramProcess, HelpIsInTheLanguageOfTheLocale) {
    const struct {
        const char* name;
        // LANGUAGE is a list tried in order: with fr:de there is no French catalog, as the last
        // case shows, so German is taken although LANG is French.
        std::string environment;
        const char* firstLine;
    } cases[] = {
        {"German LANG", locale("", "", "", "de_DE.UTF-8"), "Aufruf: tessalvorkantion [Optionen]"},
        {"Austrian LC_MESSAGES", locale("", "", "de_AT.UTF-8", "en_US.UTF-8"),
         "Aufruf: tessalvorkantion [Optionen]"},
        {"LANGUAGE before the locale", locale("fr:de", "", "", "fr_FR.UTF-8"),
         "Aufruf: tessalvorkantion [Optionen]"},
        {"English LANG", locale("", "", "", "en_GB.UTF-8"), "Usage: tessalvorkantion [options]"},
        {"LC_ALL=C over a German LANG", locale("", "C", "", "de_DE.UTF-8"),
         "Usage: tessalvorkantion [options]"},
        {"no locale at all", locale("", "", "", ""), "Usage: tessalvorkantion [options]"},
        {"a language without a catalog", locale("", "", "", "fr_FR.UTF-8"),
         "Usage: tessalvorkantion [options]"},
    };
    for (const auto& c : cases) {
        const ProcessResult help = run("--help", c.environment);
        EXPECT_EQ(help.exitStatus, 0) << c.name;
        // Only the first line is compared, which is enough to tell the language and leaves the
        // list of options free to grow.
        EXPECT_EQ(help.out.substr(0, help.out.find('\n')), c.firstLine) << c.name;
    }
    // The German text names every option the English one does.
    const ProcessResult german = run("--help", locale("", "", "", "de_DE.UTF-8"));
    // The C locale gives the untranslated text, which serves as the list of options to look for.
    const ProcessResult english = run("--help", locale("", "", "", "C"));
    // An option is recognised by the two spaces before its dashes. Searching on from at + 1 moves
    // past the match just handled, and the loop ends when find returns npos.
    for (std::size_t at = english.out.find("  --"); at != std::string::npos;
         at = english.out.find("  --", at + 1)) {
        // Skips the two spaces and reads up to the next one: for "  --scale N" found at 10, the
        // name starts at 12, the space is at 19, and 19 - 10 - 2 = 7 characters give --scale.
        const std::string option =
            english.out.substr(at + 2, english.out.find(' ', at + 2) - at - 2);
        // Searched with the two spaces in front, so that a mention after a single space in a
        // German sentence does not count as the option's entry.
        EXPECT_NE(german.out.find("  " + option), std::string::npos) << option;
    }
}

TEST_F(ProgramProcess, ErrorLinesAreInTheLanguageOfTheLocaleWithTheSameStatus) {
    // The bad key is on the second line behind the 2, so its < stands in column 2 and the message
    // has to say 2:2.
    const std::string keys = writeKeys("x1<Enter>\n2<Entr>").string();
    const struct {
        std::string arguments;
        // The first line of the error output with its newline; KEYS stands where the program
        // prints the path of the key file.
        const char* english;
        const char* german;
    } cases[] = {
        {"--bogus", "tessalvorkantion: unknown option: --bogus\n",
         "tessalvorkantion: unbekannte Option: --bogus\n"},
        {"--scale 0", "tessalvorkantion: bad value for --scale: 0\n",
         "tessalvorkantion: falscher Wert f\xC3\xBCr --scale: 0\n"},
        {"--aspect wide", "tessalvorkantion: bad value for --aspect: wide (square or 4:3)\n",
         "tessalvorkantion: falscher Wert f\xC3\xBCr --aspect: wide (square oder 4:3)\n"},
        {"--headless --keys '" + keys + "'", "tessalvorkantion: KEYS:2:2: unknown key <Entr>\n",
         "tessalvorkantion: KEYS:2:2: unbekannte Taste <Entr>\n"},
        {"--headless --keys", "tessalvorkantion: option --keys needs a value\n",
         "tessalvorkantion: Option --keys braucht einen Wert\n"},
    };
    // Further lines, such as the hint to --help, are dropped. The + 1 keeps the newline; for text
    // without one, npos + 1 wraps to 0 and the line comes out empty, so an unfinished message
    // fails the comparison.
    auto firstLine = [&](const std::string& text) {
        std::string line = text.substr(0, text.find('\n') + 1);
        // The path depends on where the test's files lie, so it is replaced by a fixed word before
        // the comparison. The other cases do not contain it and pass through unchanged.
        if (const std::size_t at = line.find(keys); at != std::string::npos) {
            line.replace(at, keys.size(), "KEYS");
        }
        return line;
    };
    for (const auto& c : cases) {
        const ProcessResult english = run(c.arguments, locale("", "", "", "C.UTF-8"));
        const ProcessResult german = run(c.arguments, locale("", "", "", "de_DE.UTF-8"));
        EXPECT_EQ(english.exitStatus, 2) << c.arguments;
        EXPECT_EQ(german.exitStatus, 2) << c.arguments;
        EXPECT_EQ(firstLine(english.err), c.english) << c.arguments;
        EXPECT_EQ(firstLine(german.err), c.german) << c.arguments;
    }
}

TEST_F(ProgramProcess, AKeyScriptFromStandardInputIsNamedInGerman) {
    // The returned path is not needed: the file is handed to run as keys.txt to become the
    // standard input, and the option gets only the dash.
    writeKeys("<Nope>");
    const ProcessResult german =
        run("--headless --keys -", locale("", "", "", "de_DE.UTF-8"), file("keys.txt").string());
    EXPECT_EQ(german.exitStatus, 2);
    // Compared whole, so nothing may follow the message. The place is 1:1 because the unknown key
    // opens the script.
    EXPECT_EQ(german.err, "tessalvorkantion: Standardeingabe:1:1: unbekannte Taste <Nope>\n");
}

// The body file's refusals and notes, an output that cannot be written, and
// the reason why every edge stays solid: each line whole in both languages,
// with the file's place in front as it is, and the same exit status.
TEST_F(ProgramProcess, BodyFileAndOutputLinesAreInTheLanguageOfTheLocale) {
    // Binary mode keeps the line ends as given, which word.obj with its \r\n needs. The stream is
    // a temporary that closes at the end of its statement, so the text is on disk before the path
    // is returned.
    auto body = [&](const char* name, const char* text) {
        std::ofstream(file(name), std::ios::binary) << text;
        return file(name).string();
    };
    const std::string gap = body("gap.obj", "v 0 0 0\nv 1 0 0\nl 1 3\n");
    const std::string word = body("word.obj", "v 0 0 0\r\nv 1 zwei 0\r\n");
    // The third point is what is lacking, so the place is one past the end of the five characters
    // "f 1 2": column 6.
    const std::string face = body("face.obj", "v 0 0 0\nv 1 0 0\nf 1 2\n");
    // A square with z at 0 throughout: a valid body, but flat, so no edge can be hidden behind a
    // face and the run ends with a note.
    const std::string flat = body("flat.obj", "v 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\nf 1 2 3 4\n");
    // The vn line lies between the points without being counted as one, so l 1 2 3 still finds its
    // third point and the run succeeds.
    const std::string extra = body("extra.obj", "v 0 0 0\nvn 0 0 1\nv 1 0 0\nv 0 1 0\nl 1 2 3\n");
    const struct {
        std::string arguments;
        // 2 for a body or an option refused, 0 where the run only adds a note, 1 where the run
        // went through but had no body to save at its end.
        int exitStatus;
        std::string english;
        // Literals are split after \xA4 where a c follows: a hex escape takes in every hex digit
        // behind it, so the c would become part of the number.
        std::string german;
    } cases[] = {
        {"--body '" + gap + "'", 2,
         "tessalvorkantion: " + gap + ":3:5: no point 3: the points before it are 1 to 2\n",
         "tessalvorkantion: " + gap + ":3:5: kein Punkt 3: die Punkte davor sind 1 bis 2\n"},
        {"--body '" + word + "'", 2, "tessalvorkantion: " + word + ":2:5: not a number: zwei\n",
         "tessalvorkantion: " + word + ":2:5: keine Zahl: zwei\n"},
        {"--body '" + face + "'", 2,
         "tessalvorkantion: " + face + ":3:6: a face needs at least three points\n",
         "tessalvorkantion: " + face +
             ":3:6: eine Fl\xC3\xA4"
             "che braucht mindestens drei Punkte\n"},
        {"--body '" + extra + "'", 0,
         "tessalvorkantion: " + extra +
             ": left out (only v, l, f, o and comments make the body): vn\n",
         "tessalvorkantion: " + extra +
             ": ausgelassen (nur v, l, f, o und Kommentare ergeben den K\xC3\xB6rper): vn\n"},
        {"--visibility --body '" + flat + "'", 0,
         "tessalvorkantion: --visibility: every edge drawn solid: all points lie in one plane\n",
         "tessalvorkantion: --visibility: jede Kante durchgezogen gezeichnet: alle Punkte liegen "
         "in einer Ebene\n"},
        {"--save-body ''", 2,
         "tessalvorkantion: option --save-body needs a file name, not an empty one\n"
         "Try 'tessalvorkantion --help' for more information.\n",
         "tessalvorkantion: Option --save-body braucht einen Dateinamen, keinen leeren\n"
         "\xC2\xBBtessalvorkantion --help\xC2\xAB gibt weitere Auskunft.\n"},
        {"--save-body '" + file("saved.obj").string() + "'", 1,
         "tessalvorkantion: cannot write the body " + file("saved.obj").string() +
             ": no body was shown in this run\n",
         "tessalvorkantion: der K\xC3\xB6rper " + file("saved.obj").string() +
             " l\xC3\xA4sst sich nicht schreiben: in diesem Lauf wurde kein K\xC3\xB6rper "
             "gezeigt\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments);
        // No key script is given, so no body is ever shown in these runs; the last case depends on
        // that.
        const ProcessResult english = run("--headless " + c.arguments, locale("", "", "", "C"));
        const ProcessResult german =
            run("--headless " + c.arguments, locale("", "", "", "de_DE.UTF-8"));
        EXPECT_EQ(english.exitStatus, c.exitStatus);
        EXPECT_EQ(german.exitStatus, c.exitStatus);
        // The whole error output is compared, so a second message or a missing hint line fails
        // too.
        EXPECT_EQ(english.err, c.english);
        EXPECT_EQ(german.err, c.german);
    }
}

// Each kind of output names itself when its file cannot be made, in both
// languages: the folder the file would go into does not exist.
TEST_F(ProgramProcess, AnOutputThatCannotBeMadeIsNamedInTheLanguageOfTheLocale) {
    // Only the name of a folder; it must not be created, or the outputs below could be written.
    const std::string missing = file("missing").string();
    const struct {
        const char* option;
        const char* name;
        // English puts the path behind these words, German puts it between the name of the output
        // and the verb, so the two expectations are put together differently below.
        const char* english;
        const char* german;
    } cases[] = {
        {"--screenshot", "a.png", "cannot write the screenshot ", "das Bildschirmfoto "},
        {"--record", "a.gif", "cannot write the recording ", "die Aufnahme "},
        {"--worksheet", "a.svg", "cannot write the worksheet ", "das Arbeitsblatt "},
        {"--save-body", "a.obj", "cannot write the body ", "der K\xC3\xB6rper "},
        {"--lengths", "a.csv", "cannot write the table of lengths ", "die L\xC3\xA4ngentabelle "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.option);
        const std::string arguments =
            std::string("--headless ") + c.option + " '" + missing + "/" + c.name + "'";
        const ProcessResult english = run(arguments, locale("", "", "", "C"));
        const ProcessResult german = run(arguments, locale("", "", "", "de_DE.UTF-8"));
        // The status is 2, unlike the 1 of a body that merely was not shown.
        EXPECT_EQ(english.exitStatus, 2);
        EXPECT_EQ(german.exitStatus, 2);
        // rfind with position 0 tries the start of the text only, so 0 means that the line begins
        // this way. The reason after the colon is left open.
        EXPECT_EQ(
            english.err.rfind(
                std::string("tessalvorkantion: ") + c.english + missing + "/" + c.name + ": ", 0),
            0u)
            << english.err;
        EXPECT_EQ(german.err.rfind(std::string("tessalvorkantion: ") + c.german + missing + "/" +
                                       c.name + " l\xC3\xA4sst sich nicht schreiben: ",
                                   0),
                  0u)
            << german.err;
    }
}

// Why no window opens, said by the window's own code (a module of its own
// where the build has one), in the program's language: SDL's reason stays
// SDL's, around it the words are German.
TEST_F(ProgramProcess, WhyNoWindowOpensIsSaidInTheLanguageOfTheLocale) {
    // Goes between the locale's assignments and the program. The space in front separates it from
    // them, the one at the end lets a case add a variable, which env sets after its -u removals.
    // timeout ends a run that does open a window with a status other than 3, so the test fails
    // instead of hanging. print_suppressions=0 keeps the leak checker's list out of the compared
    // error output.
    const std::string noSession =
        " timeout 10 env -u SDL_VIDEODRIVER -u DISPLAY -u WAYLAND_DISPLAY -u WAYLAND_SOCKET "
        "-u XDG_RUNTIME_DIR LSAN_OPTIONS=suppressions=" TESSAL_SOURCE
        "/tests/app/window_libraries.supp:print_suppressions=0 ";
    const struct {
        const char* name;
        std::string environment;
        // A whole line in the first case, in the second only its beginning, because SDL's own
        // reason follows.
        const char* english;
        const char* german;
    } cases[] = {
        {"neither X nor Wayland", noSession,
         "tessalvorkantion: no window can be opened (neither an X server nor a Wayland "
         "compositor answered); use --headless to run without one\n",
         "tessalvorkantion: es l\xC3\xA4sst sich kein Fenster \xC3\xB6"
         "ffnen (weder ein X-Server "
         "noch ein Wayland-Compositor hat geantwortet); mit --headless l\xC3\xA4uft das Programm "
         "ohne\n"},
        {"the X driver without a display", noSession + "SDL_VIDEODRIVER=x11",
         "tessalvorkantion: no window can be opened (SDL could not start its video: ",
         "tessalvorkantion: es l\xC3\xA4sst sich kein Fenster \xC3\xB6"
         "ffnen (SDL kann seine "
         "Grafik nicht starten: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // No arguments, and above all no --headless, so the program has to try for a window.
        const ProcessResult english = run("", locale("", "", "", "C") + c.environment);
        const ProcessResult german = run("", locale("", "", "", "de_DE.UTF-8") + c.environment);
        EXPECT_EQ(english.exitStatus, 3);
        EXPECT_EQ(german.exitStatus, 3);
        // Cut to the length of the expected text, so only the beginning counts; a shorter output
        // is compared as it is and fails.
        EXPECT_EQ(english.err.substr(0, std::strlen(c.english)), c.english);
        EXPECT_EQ(german.err.substr(0, std::strlen(c.german)), c.german);
    }
}

}  // namespace
}  // namespace tessal::testing
