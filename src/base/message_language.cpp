/*
 * Settles on one locale string, lets the language list take its place where that is allowed, and
 * walks the entries from the front until a known code turns up.
 */
#include "base/message_language.h"

namespace tessal {

namespace {

// "de_AT.UTF-8", "de-CH" or "de" all say German.
std::string_view languageCode(std::string_view locale) {
    return locale.substr(0, locale.find_first_of("_-.@"));
}

}  // namespace

MessageLanguage chooseMessageLanguage(const LocaleSettings& settings) {
    std::string_view locale = !settings.all.empty()        ? settings.all
                              : !settings.messages.empty() ? settings.messages
                                                           : settings.lang;
    const bool plain = locale.empty() || locale == "C" || locale == "POSIX";
    // With the list "fr:de" and lang "en_US", "fr" is passed over and German is chosen; with lang
    // "C" the list is not read.
    std::string_view languages = !plain && !settings.language.empty() ? settings.language : locale;
    // The first language of the list the program has messages in.
    while (!languages.empty()) {
        const std::size_t end = languages.find(':');
        const std::string_view code = languageCode(languages.substr(0, end));
        if (code == "de") {
            return MessageLanguage::German;
        }
        if (code == "en" || code == "C" || code == "POSIX") {
            return MessageLanguage::English;
        }
        // After the last entry npos + 1 would wrap to 0 and the same text would be read again for
        // ever.
        languages = end == std::string_view::npos ? std::string_view() : languages.substr(end + 1);
    }
    return MessageLanguage::English;
}

}  // namespace tessal
