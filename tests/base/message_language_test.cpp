// The language of the messages from the locale settings, as gettext picks
// its catalog: LC_ALL before LC_MESSAGES before LANG, LANGUAGE first unless
// the locale is C; the browser's language in LANG's place.
#include "base/message_language.h"

#include <gtest/gtest.h>

namespace tessal {

namespace {

// Rows of locale settings go one at a time through chooseMessageLanguage, and its answer is held
// against the language written in the row. German and English are the two answers expected,
// English also wherever no setting leads to German.
constexpr MessageLanguage de = MessageLanguage::German;
constexpr MessageLanguage en = MessageLanguage::English;

// The four strings of a row are LANGUAGE, LC_ALL, LC_MESSAGES and LANG, in that order, and an
// empty one counts as not set. With fr:de:en in LANGUAGE, French has no catalog and is passed
// over, so German is taken; with en:de the search ends at English although German follows.
TEST(MessageLanguage, ChosenAsGettextChoosesItsCatalog) {
    const struct {
        const char* name;
        LocaleSettings settings;
        MessageLanguage expected;
    } cases[] = {
        {"nothing set", {}, en},
        {"LANG German", {"", "", "", "de_DE.UTF-8"}, de},
        {"LANG Austrian", {"", "", "", "de_AT.UTF-8"}, de},
        {"LANG Swiss with a modifier", {"", "", "", "de_CH@euro"}, de},
        {"LANG English", {"", "", "", "en_GB.UTF-8"}, en},
        {"LANG French, no catalog", {"", "", "", "fr_FR.UTF-8"}, en},
        {"LC_MESSAGES before LANG", {"", "", "de_DE.UTF-8", "en_US.UTF-8"}, de},
        {"LC_MESSAGES English over a German LANG", {"", "", "C", "de_DE.UTF-8"}, en},
        {"LC_ALL before everything", {"", "C.UTF-8", "de_DE.UTF-8", "de_DE.UTF-8"}, en},
        {"LC_ALL German", {"", "de_DE.UTF-8", "en_US.UTF-8", ""}, de},
        {"LANGUAGE before the locale", {"de", "", "", "en_US.UTF-8"}, de},
        {"LANGUAGE's first language with a catalog", {"fr:de:en", "", "", "fr_FR.UTF-8"}, de},
        {"LANGUAGE naming English first", {"en:de", "", "", "de_DE.UTF-8"}, en},
        {"LANGUAGE unheard under the C locale", {"de", "", "", "C"}, en},
        {"LANGUAGE unheard with no locale", {"de", "", "", ""}, en},
        {"the browser's German", {"", "", "", "de-DE"}, de},
        {"the browser's plain German", {"", "", "", "de"}, de},
        {"the browser's English", {"", "", "", "en-US"}, en},
        {"Lower Sorbian in Germany: the country is not the language",
         {"", "", "", "dsb_DE.UTF-8"},
         en},
        {"a code that only begins with de", {"", "", "", "del"}, en},
    };
    for (const auto& c : cases) {
        // An expectation, not an assertion: a failing row is named and the rows after it still
        // run.
        EXPECT_EQ(chooseMessageLanguage(c.settings), c.expected) << c.name;
    }
}

}  // namespace

}  // namespace tessal
