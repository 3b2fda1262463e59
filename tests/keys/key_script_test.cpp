// Reading key scripts: plain characters, named keys in angle brackets,
// <lt>, <wait N>, ignored line breaks, and the line and column of what does
// not parse.
#include "keys/key_script.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "support/key_script_memory.h"

namespace tessal {
namespace {

// Checks the key-script reader by parsing short literal texts and comparing the items that come
// out, or the position and message of the failure. The helpers build on each other: pressedKeys
// takes its items from parsedItems, which takes its script from parsed; a text that unexpectedly
// fails is recorded there, and the script is handed on all the same. Tests of broken input call
// parseKeyScript themselves, because a refusal is the result they want. Further tests bound the
// time and the storage a long text may take, and the last one appends items directly, without any
// text.
KeyScript parsed(std::string_view text) {
    KeyScript script;
    KeyScriptError error;
    EXPECT_TRUE(parseKeyScript(text, script, error))
        << text << ": " << error.what << " at " << error.line << ", " << error.column;
    return script;
}

// The script needs a name here: begin and end must come from one object that is still alive while
// the vector copies the range.
std::vector<ScriptItem> parsedItems(std::string_view text) {
    const KeyScript script = parsed(text);
    return {script.begin(), script.end()};
}

// An item that is not a press fails the test, but its key is added all the same, so the result
// keeps one entry per item and positions stay comparable.
std::vector<Key> pressedKeys(std::string_view text) {
    std::vector<Key> keys;
    for (const ScriptItem& item : parsedItems(text)) {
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
    // Two names may share a key: <Ctrl+C> and <Ctrl+Break> both give character 3, so a key does
    // not lead back to a single name. The function keys run without a gap from 59 for F1 to 68 for
    // F10.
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
        // Has to stop the test, since keys[0] on an empty vector is undefined.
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
    // <lt> gives the "<" and the ">" after it, with no name open, stands for itself. <Enter> gives
    // 13, while the \r\n behind it gives nothing. The two bytes C3 A4 become the single key 0x84,
    // which makes nine keys in all.
    EXPECT_EQ(pressedKeys("xB 1<lt>><Enter>\r\nm\n\n\xC3\xA4\n"), expected);
    // A text of line breaks alone is a valid script without items, not an error.
    EXPECT_TRUE(pressedKeys("\n\r\n").empty());
}

TEST(KeyScript, WaitCountsPolls) {
    // Four items: the press of a, a wait of 61, a wait of 0 and the press of m. The line break
    // between the waits adds none, and a wait of 0 is kept rather than dropped.
    const std::vector<ScriptItem> items = parsedItems("a<wait 61>\n<wait 0>m");
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[0].kind, ScriptItem::Kind::Press);
    EXPECT_EQ(items[1].kind, ScriptItem::Kind::Wait);
    EXPECT_EQ(items[1].polls, 61u);
    EXPECT_EQ(items[2].kind, ScriptItem::Kind::Wait);
    EXPECT_EQ(items[2].polls, 0u);
    EXPECT_EQ(items[3].key, Key::character('m'));
}

TEST(KeyScript, RecordSwitchesAreItemsOfTheirOwnAndNoKey) {
    // The last two switches follow each other with no key between them, and both must be kept, in
    // order.
    const std::vector<ScriptItem> items = parsedItems("<record off>a\n<record on><record off>");
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[0].kind, ScriptItem::Kind::RecordOff);
    EXPECT_EQ(items[1].key, Key::character('a'));
    EXPECT_EQ(items[2].kind, ScriptItem::Kind::RecordOn);
    EXPECT_EQ(items[3].kind, ScriptItem::Kind::RecordOff);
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
        {"a<record>", 1, 2},
        {"<record of>", 1, 1},
        {"<record  on>", 1, 1},
        {"<Record off>", 1, 1},
        {"<record on >", 1, 1},
        {"\xC3\xA4\xC3\xB6<Foo>", 1, 3},  // columns count characters, not bytes
        {"ab\xEF\xBB\xBF", 1, 3},         // a byte-order mark after the start is no key
    };
    for (const Broken& script : broken) {
        // New objects for each text, so that a position left by the case before cannot pass for
        // this one's.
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

TEST(KeyScript, BytesThatAreNotUtf8AreRefusedWhereTheyStand) {
    struct Malformed {
        // A view rather than a const char*, because the last case holds a zero byte, at which a C
        // string would end.
        std::string_view text;
        const char* shows;
    };
    using namespace std::string_view_literals;
    const Malformed malformed[] = {
        {"\xC0\x8D"sv, "Enter written in two bytes"},
        {"\xC0\x83"sv, "Ctrl+C written in two bytes"},
        {"\xC0\xBC"sv, "a < without <lt>, written in two bytes"},
        {"\xC1\xBF"sv, "the highest overlong two-byte form"},
        {"\xE0\x80\x8D"sv, "Enter written in three bytes"},
        {"\xE0\x9F\xBF"sv, "the highest overlong three-byte form"},
        {"\xF0\x80\x80\x8D"sv, "Enter written in four bytes"},
        {"\xF0\x8F\xBF\xBF"sv, "the highest overlong four-byte form"},
        {"\xED\xA0\x80"sv, "the first surrogate"},
        {"\xED\xBF\xBF"sv, "the last surrogate"},
        {"\xF4\x90\x80\x80"sv, "just beyond U+10FFFF"},
        {"\xF5\x80\x80\x80"sv, "a lead byte beyond U+10FFFF"},
        {"\xFF"sv, "a byte no UTF-8 holds"},
        {"\x80"sv, "a continuation byte alone"},
        {"\xC3"sv, "a sequence cut off by the end"},
        {"\xE2\x82x"sv, "a sequence cut off by a character"},
        {"\xC3\xA4\x00"sv, "a zero byte"},
    };
    for (const Malformed& bytes : malformed) {
        // After a line and two characters, one of them two bytes long.
        const std::string text = "x\n\xC3\xA4y" + std::string(bytes.text) + "z";
        KeyScript script;
        KeyScriptError error;
        EXPECT_FALSE(parseKeyScript(text, script, error)) << bytes.shows;
        EXPECT_EQ(error.line, 2u) << bytes.shows;
        EXPECT_EQ(error.column, bytes.text.back() == '\0' ? 4u : 3u) << bytes.shows;
    }
}

TEST(KeyScript, AByteOrderMarkAtTheStartIsSkipped) {
    EXPECT_EQ(pressedKeys("\xEF\xBB\xBFx\n1"),
              (std::vector<Key>{Key::character('x'), Key::character('1')}));
    KeyScript script;
    KeyScriptError error;
    ASSERT_FALSE(parseKeyScript("\xEF\xBB\xBF<Foo>", script, error));
    // The mark takes no column: "<" is column 1 although three bytes precede it.
    EXPECT_EQ(error.column, 1u);
}

TEST(KeyScript, AWaitBeyondItsLimitSaysTheNumberIsTooLarge) {
    EXPECT_EQ(parsedItems("<wait 1000000000>")[0].polls, 1'000'000'000u);
    // The value decides, not the number of digits: leading zeros never make a wait too large.
    EXPECT_EQ(parsedItems("<wait 0000000000000000000007>")[0].polls, 7u);
    // The first is one above the limit. The second does not fit into 64 bits, so a total left to
    // wrap around could pass for a small number.
    for (const char* text : {"<wait 1000000001>", "<wait 99999999999999999999999999>"}) {
        KeyScript script;
        KeyScriptError error;
        ASSERT_FALSE(parseKeyScript(text, script, error)) << text;
        EXPECT_NE(error.what.find("too large"), std::string::npos) << error.what;
        EXPECT_EQ(error.what.find("unknown"), std::string::npos) << error.what;
    }
}

TEST(KeyScript, ALongLineTakesTimeInProportionToItsLength) {
    // Two MiB on one line; a reader that searches to the line's end from
    // every "<" takes minutes here, a linear one milliseconds.
    std::string line;
    for (int i = 0; i < 256 * 1024; ++i) {
        line += "<wait 0>";
    }
    // The steady clock never jumps when the system time is set, which could otherwise fail or pass
    // the limit by chance.
    const auto start = std::chrono::steady_clock::now();
    KeyScript script;
    KeyScriptError error;
    EXPECT_TRUE(parseKeyScript(line, script, error));
    // A loose limit on purpose: it has to tell linear from quadratic time even on a slow machine,
    // not measure speed.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));

    // An unclosed "<" at the start of a long line fails as quickly.
    const auto failStart = std::chrono::steady_clock::now();
    EXPECT_FALSE(parseKeyScript("<" + std::string(4 * 1024 * 1024, 'a'), script, error));
    EXPECT_NE(error.what.find("without"), std::string::npos) << error.what;
    // The unclosed name is four million characters long, so the message can only quote a part of
    // it.
    EXPECT_LT(error.what.size(), 200u) << "the message quotes the whole line";
    EXPECT_LT(std::chrono::steady_clock::now() - failStart, std::chrono::seconds(10));
}

TEST(KeyScript, PlainCharactersTakeOneByteEach) {
    const std::string text(1024 * 1024, 'a');
    KeyScript script;
    KeyScriptError error;
    ASSERT_TRUE(parseKeyScript(text, script, error));
    // One byte per character of text is the whole allowance, so a plain key has no room for a kind
    // or a wait count of its own.
    EXPECT_LE(KeyScriptMemory::storedBytes(script), text.size());
    std::size_t count = 0;
    for (const ScriptItem& item : script) {
        count += item.key == Key::character('a') ? 1 : 0;
    }
    EXPECT_EQ(count, text.size());
}

TEST(KeyScript, EveryKindOfItemComesBackAsItWasAppended) {
    // Waits of 0 and longestWait are the ends of the range, and 0x01020304 has four different
    // bytes, so a lost or swapped byte shows. Presses stand between the other kinds, so an item
    // read back with the wrong length would also upset those after it.
    const ScriptItem items[] = {
        {ScriptItem::Kind::Press, Key::character('a'), 0},
        {ScriptItem::Kind::Press, Key::extended(scancode::f1), 0},
        {ScriptItem::Kind::Wait, Key{}, 0},
        {ScriptItem::Kind::Press, Key::character(0xFF), 0},
        {ScriptItem::Kind::Wait, Key{}, longestWait},
        {ScriptItem::Kind::Press, Key::character(1), 0},
        {ScriptItem::Kind::Wait, Key{}, 0x01020304},
        {ScriptItem::Kind::RecordOff, Key{}, 0},
        {ScriptItem::Kind::Press, Key::character('z'), 0},
        {ScriptItem::Kind::RecordOn, Key{}, 0},
    };
    KeyScript script;
    for (const ScriptItem& item : items) {
        script.append(item);
    }
    const std::vector<ScriptItem> back(script.begin(), script.end());
    // Has to stop the test: the loop runs to the size of back and would read past the end of items
    // if there were more.
    ASSERT_EQ(back.size(), std::size(items));
    for (std::size_t i = 0; i < back.size(); ++i) {
        EXPECT_EQ(back[i].kind, items[i].kind) << i;
        // Compared for every kind: waits and switches must come back with the default key, and
        // presses and switches with 0 polls.
        EXPECT_EQ(back[i].key, items[i].key) << i;
        EXPECT_EQ(back[i].polls, items[i].polls) << i;
    }
}

}  // namespace
}  // namespace tessal
