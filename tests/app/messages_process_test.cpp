// The program's messages outside its picture in the language of the locale:
// German where LANG, LC_MESSAGES, LC_ALL or LANGUAGE asks for it, English
// otherwise, from the catalog the build made from po/de.po.
#include <gtest/gtest.h>

#include <string>

#include "support/program_process.h"

namespace tessal::testing {
namespace {

// Every locale variable set, so that the test's own environment counts for nothing.
std::string locale(const char* language, const char* all, const char* messages, const char* lang) {
    return std::string("LANGUAGE='") + language + "' LC_ALL='" + all + "' LC_MESSAGES='" +
           messages + "' LANG='" + lang + "'";
}

TEST_F(ProgramProcess, HelpIsInTheLanguageOfTheLocale) {
    const struct {
        const char* name;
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
        EXPECT_EQ(help.out.substr(0, help.out.find('\n')), c.firstLine) << c.name;
    }
    // The German text names every option the English one does.
    const ProcessResult german = run("--help", locale("", "", "", "de_DE.UTF-8"));
    const ProcessResult english = run("--help", locale("", "", "", "C"));
    for (std::size_t at = english.out.find("  --"); at != std::string::npos;
         at = english.out.find("  --", at + 1)) {
        const std::string option =
            english.out.substr(at + 2, english.out.find(' ', at + 2) - at - 2);
        EXPECT_NE(german.out.find("  " + option), std::string::npos) << option;
    }
}

TEST_F(ProgramProcess, ErrorLinesAreInTheLanguageOfTheLocaleWithTheSameStatus) {
    const std::string keys = writeKeys("x1<Enter>\n2<Entr>").string();
    const struct {
        std::string arguments;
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
    auto firstLine = [&](const std::string& text) {
        std::string line = text.substr(0, text.find('\n') + 1);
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
    writeKeys("<Nope>");
    const ProcessResult german =
        run("--headless --keys -", locale("", "", "", "de_DE.UTF-8"), file("keys.txt").string());
    EXPECT_EQ(german.exitStatus, 2);
    EXPECT_EQ(german.err, "tessalvorkantion: Standardeingabe:1:1: unbekannte Taste <Nope>\n");
}

}  // namespace
}  // namespace tessal::testing
