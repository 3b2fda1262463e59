/*
 * Hands text to the page's script object tessalPage. UTF8ToString turns it into JavaScript strings
 * before each call, so the page holds no pointer into the program's memory.
 */
#include "backends/web/web_page_bodies.h"

#include <emscripten/emscripten.h>

namespace tessal {

namespace {

EM_JS(void, pageLinkStart, (const char* body, const char* keys),
      { tessalPage.linkStart(UTF8ToString(body), UTF8ToString(keys)); });

EM_JS(void, pageBodyShown, (const char* bodyFile, const char* shortForm),
      { tessalPage.bodyShown(UTF8ToString(bodyFile), UTF8ToString(shortForm)); });

// The length bounds the read, so the text needs no closing zero.
EM_JS(void, pageKeysTyped, (const char* text, int length),
      { tessalPage.keysTyped(UTF8ToString(text, length)); });

}  // namespace

void tellPageLinkStart(const char* body, const char* keys) {
    pageLinkStart(body, keys);
}

void tellPageBodyShown(const char* bodyFile, const char* shortForm) {
    pageBodyShown(bodyFile, shortForm);
}

void tellPageKeysTyped(const char* text, std::size_t length) {
    pageKeysTyped(text, static_cast<int>(length));
}

}  // namespace tessal
