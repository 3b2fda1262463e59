// Which language the program speaks outside its picture, chosen as gettext
// chooses: LC_ALL, else LC_MESSAGES, else LANG names the locale, and
// LANGUAGE, a list such as "de:en", takes precedence unless that locale is
// C or POSIX. The page passes the browser's navigator.language as the
// locale. German where it comes first; English otherwise.
#pragma once

#include <string_view>

namespace tessal {

enum class MessageLanguage { English, German };

struct LocaleSettings {
    std::string_view language;  // LANGUAGE
    std::string_view all;       // LC_ALL
    std::string_view messages;  // LC_MESSAGES
    std::string_view lang;      // LANG, or the browser's language
};

MessageLanguage chooseMessageLanguage(const LocaleSettings& settings);

}  // namespace tessal
