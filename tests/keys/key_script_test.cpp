// Reading key scripts: plain characters, named keys in angle brackets,
// <lt>, <wait N>, ignored line breaks, and the line and column of what does
// not parse.
#include "keys/key_script.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tessal {
namespace {

KeyScript parsed(std::string_view text) {
    KeyScript script;
    KeyScriptError error;
    EXPECT_TRUE(parseKeyScript(text, script, error))
        << text << ": " << error.what << " at " << error.line << ", " << error.column;
    return script;
}

std::vector<Key> pressedKeys(std::string_view text) {
    std::vector<Key> keys;
    for (const ScriptItem& item : parsed(text).items) {
        EXPECT_EQ(item.kind, ScriptItem::Kind::Press) << text;
        keys.push_back(item.key);
    }
    return keys;
}

TEST(KeyScript, EveryNamedKeyIsOneKey) {
    struct Named {
        const char* text;
        Key key;
    };
    const Named named[] = {
        {"<Enter>", Key::character(13)},     {"<Esc>", Key::character(27)},
        {"<Backspace>", Key::character(8)},  {"<Tab>", Key::character(9)},
        {"<Left>", Key::extended(75)},       {"<Right>", Key::extended(77)},
        {"<Up>", Key::extended(72)},         {"<Down>", Key::extended(80)},
        {"<Home>", Key::extended(71)},       {"<End>", Key::extended(79)},
        {"<Ins>", Key::extended(82)},        {"<Del>", Key::extended(83)},
        {"<Ctrl+End>", Key::extended(117)},  {"<Ctrl+C>", Key::character(3)},
        {"<Ctrl+Break>", Key::character(3)}, {"<lt>", Key::character('<')},
        {"<F1>", Key::extended(59)},         {"<F2>", Key::extended(60)},
        {"<F3>", Key::extended(61)},         {"<F4>", Key::extended(62)},
        {"<F5>", Key::extended(63)},         {"<F6>", Key::extended(64)},
        {"<F7>", Key::extended(65)},         {"<F8>", Key::extended(66)},
        {"<F9>", Key::extended(67)},         {"<F10>", Key::extended(68)},
    };
    for (const Named& key : named) {
        const std::vector<Key> keys = pressedKeys(key.text);
        ASSERT_EQ(keys.size(), 1u) << key.text;
        EXPECT_EQ(keys[0], key.key) << key.text;
    }
}

TEST(KeyScript, CharactersAreKeysAsTypedAndLineBreaksAreIgnored) {
    const std::vector<Key> expected = {
        Key::character('x'),  Key::character('B'), Key::character(' '), Key::character('1'),
        Key::character('<'),  Key::character('>'), Key::character(13),  Key::character('m'),
        Key::character(0x84),  // a-umlaut of the screen's code page
    };
    EXPECT_EQ(pressedKeys("xB 1<lt>><Enter>\r\nm\n\n\xC3\xA4\n"), expected);
    EXPECT_TRUE(pressedKeys("\n\r\n").empty());
}

TEST(KeyScript, WaitCountsPolls) {
    const KeyScript script = parsed("a<wait 61>\n<wait 0>m");
    ASSERT_EQ(script.items.size(), 4u);
    EXPECT_EQ(script.items[0].kind, ScriptItem::Kind::Press);
    EXPECT_EQ(script.items[1].kind, ScriptItem::Kind::Wait);
    EXPECT_EQ(script.items[1].polls, 61u);
    EXPECT_EQ(script.items[2].kind, ScriptItem::Kind::Wait);
    EXPECT_EQ(script.items[2].polls, 0u);
    EXPECT_EQ(script.items[3].key, Key::character('m'));
}

TEST(KeyScript, ErrorsNameTheLineAndColumn) {
    struct Broken {
        const char* text;
        std::size_t line, column;
    };
    const Broken broken[] = {
        {"<Foo>", 1, 1},
        {"ab\n c<Foo>d", 2, 3},
        {"<Enter><Entr>", 1, 8},
        {"\r\n<Foo>", 2, 1},
        {"abc<", 1, 4},
        {"a<Enter\n>", 1, 2},
        {"<wait x>", 1, 1},
        {"1\n2\n<wait>", 3, 1},
        {"<wait -1>", 1, 1},
        {"<wait 1x>", 1, 1},
        {"<F11>", 1, 1},
        {"<F0>", 1, 1},
        {"<>", 1, 1},
        {"\xC3\xA4\xC3\xB6<Foo>", 1, 3},  // columns count characters, not bytes
    };
    for (const Broken& script : broken) {
        KeyScript parsedScript;
        KeyScriptError error;
        EXPECT_FALSE(parseKeyScript(script.text, parsedScript, error)) << script.text;
        EXPECT_EQ(error.line, script.line) << script.text;
        EXPECT_EQ(error.column, script.column) << script.text;
        EXPECT_FALSE(error.what.empty()) << script.text;
    }

    KeyScript parsedScript;
    KeyScriptError error;
    ASSERT_FALSE(parseKeyScript("<Foo>", parsedScript, error));
    EXPECT_NE(error.what.find("Foo"), std::string::npos) << error.what;
}

}  // namespace
}  // namespace tessal
