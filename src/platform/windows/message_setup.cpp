// On Windows the settings are those of the user's display language, unless
// LANGUAGE, LC_ALL, LC_MESSAGES or LANG says otherwise, as in a console
// where a teacher set it; the catalog is the one compiled in.
#include "platform/message_setup.h"

#include <windows.h>

#include <cstdlib>
#include <string_view>

#include "base/embedded_catalog.h"
#include "base/message_catalog.h"
#include "base/message_language.h"

namespace tessal {

namespace {

std::string_view environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

}  // namespace

void useMessagesOfTheLocale() {
    LocaleSettings settings{environment("LANGUAGE"), environment("LC_ALL"),
                            environment("LC_MESSAGES"), environment("LANG")};
    if (settings.language.empty() && settings.all.empty() && settings.messages.empty() &&
        settings.lang.empty()) {
        settings.lang = PRIMARYLANGID(GetUserDefaultUILanguage()) == LANG_GERMAN ? "de" : "en";
    }
    if (chooseMessageLanguage(settings) == MessageLanguage::German) {
        useMessageCatalog(germanCatalog, germanCatalogSize);
    }
}

}  // namespace tessal
