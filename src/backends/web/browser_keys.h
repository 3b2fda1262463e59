// How the browser's key-down events become the program's keys: characters
// from KeyboardEvent.key (any layout, umlauts into the screen's code page),
// the keys without a character by their names, as the PC keyboard reports
// them. A pure function, so that it can be tested without a browser.
#pragma once

#include <string_view>

#include "base/key.h"

namespace tessal {

struct BrowserKeyEvent {
    std::string_view key;  // KeyboardEvent.key: the character typed, or the key's name
    bool control = false;
    bool alt = false;
    bool meta = false;
};

// Who a key belongs to. The page keeps the browser from acting on every key
// the program takes (Backspace going back a page, Tab moving the focus,
// Ctrl+C copying); the browser keeps the rest (F11, Ctrl+R, Cmd+Q).
enum class BrowserKeyUse { Browser, Program, Fullscreen };

struct BrowserKey {
    BrowserKeyUse use = BrowserKeyUse::Browser;
    Key key;  // for Program
};

BrowserKey translateBrowserKey(const BrowserKeyEvent& event);

}  // namespace tessal
