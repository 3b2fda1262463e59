// The web page's link: the key script and the aspect read from the URL
// fragment, and the lines that name a part that does not parse.
#include "app/page_link.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/scripted_screen.h"

namespace tessal {

namespace {

// Feeds URL fragments to readPageLink and checks the key script, aspect and visibility it fills
// in, and the error lines it adds. read() starts each time from a fresh PageLink, so a part the
// fragment does not name shows its default. itemsOf copies a script into a vector that can be
// counted and indexed. The tests begin with percent-decoding alone, go on to whole fragments, and
// end with parts that fail while their neighbours still count.
struct Read {
    PageLink link;
    std::vector<std::string> errors;
};

std::vector<ScriptItem> itemsOf(const KeyScript& script) {
    return {script.begin(), script.end()};
}

Read read(std::string_view fragment) {
    Read result;
    readPageLink(fragment, result.link, result.errors);
    return result;
}

TEST(PercentDecoded, EscapesBecomeTheirBytesAndALoneSignStays) {
    const struct {
        const char* encoded;
        // A std::string and not a C string, because the "%00" row expects one zero byte, which
        // would otherwise read as empty text.
        std::string decoded;
    } cases[] = {
        {"x1%3CEnter%3E", "x1<Enter>"},
        {"%3cwait%2061%3e", "<wait 61>"},
        {"%C3%A4", "\xC3\xA4"},
        {"50%", "50%"},
        {"5%2", "5%2"},
        {"%zz%41", "%zzA"},
        {"a+b", "a+b"},  // a fragment is not a form: "+" is no blank
        {"%00", std::string(1, '\0')},
    };
    for (const auto& c : cases) {
        // In "%zz%41" the first sign has no hex digits after it and stays, and decoding goes on
        // behind it: %41 becomes A.
        EXPECT_EQ(percentDecoded(c.encoded), c.decoded) << c.encoded;
    }
}

TEST(PageLink, KeysAreTheScriptAsAKeyScriptFileWouldGiveIt) {
    const Read result = read("#keys=x1%3CEnter%3E2%3CEnter%3Eab%3Cwait%2012%3Eh");
    EXPECT_TRUE(result.errors.empty());
    const KeyScript expected = testing::parsedScript("x1<Enter>2<Enter>ab<wait 12>h");
    const std::vector<ScriptItem> got = itemsOf(result.link.script);
    const std::vector<ScriptItem> want = itemsOf(expected);
    // Must stop the test on a mismatch, as the loop indexes both lists by the wanted size.
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(got[i].kind, want[i].kind) << i;
        EXPECT_EQ(got[i].key, want[i].key) << i;
        EXPECT_EQ(got[i].polls, want[i].polls) << i;
    }
    EXPECT_EQ(result.link.aspect, Aspect::Square);
}

TEST(PageLink, AspectJoinsWithAnAmpersandInEitherOrder) {
    // Besides the order, the rows vary the spelling: the colon may come as %3A, and the leading
    // "#" may be absent.
    for (const char* fragment :
         {"#keys=x&aspect=4:3", "#aspect=4%3A3&keys=x", "aspect=4:3&keys=x"}) {
        const Read result = read(fragment);
        EXPECT_TRUE(result.errors.empty()) << fragment;
        EXPECT_EQ(result.link.aspect, Aspect::Tall) << fragment;
        // The script "x" is one item; more would mean that text of the aspect part had leaked into
        // the keys.
        EXPECT_EQ(itemsOf(result.link.script).size(), 1u) << fragment;
    }
    EXPECT_EQ(read("#aspect=square").link.aspect, Aspect::Square);
}

TEST(PageLink, VisibilityIsOneOrZeroBesideTheOtherParts) {
    const struct {
        const char* fragment;
        bool visibility;
    } cases[] = {
        {"#keys=x&visibility=1", true},
        {"#visibility=1&aspect=4:3&keys=x", true},
        {"#keys=x&visibility=0", false},
        {"#keys=x", false},
    };
    for (const auto& c : cases) {
        const Read result = read(c.fragment);
        EXPECT_TRUE(result.errors.empty()) << c.fragment;
        EXPECT_EQ(result.link.visibility, c.visibility) << c.fragment;
        EXPECT_EQ(itemsOf(result.link.script).size(), 1u) << c.fragment;
    }
}

TEST(PageLink, AnAmpersandInTheScriptIsWrittenEncoded) {
    // The fragment is split at "&" before its parts are decoded, so %26 reaches the script as a
    // key: a, & and b make three items.
    const Read result = read("#keys=a%26b");
    EXPECT_TRUE(result.errors.empty());
    const std::vector<ScriptItem> items = itemsOf(result.link.script);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[1].key, Key::character('&'));
}

TEST(PageLink, NoFragmentIsNoScript) {
    // Empty parts, as between the signs of "#&&", are passed over without an error.
    for (const char* fragment : {"", "#", "#&&"}) {
        const Read result = read(fragment);
        EXPECT_TRUE(result.errors.empty()) << fragment;
        EXPECT_TRUE(result.link.script.empty()) << fragment;
    }
}

TEST(PageLink, APartThatDoesNotParseIsLeftOutWithTheLineTheCommandLineWouldSay) {
    const struct {
        const char* fragment;
        // Script errors give line and column in the decoded text. "x%3CNope%3E" is x<Nope>, so its
        // "<" stands at 1:2; in "ab%0A%3C" the line break puts it at 2:1.
        const char* error;
        // A faulty script is dropped whole, even the good x before <Nope>, while a fault in
        // another part leaves the keys in place.
        bool keysKept;
        Aspect aspect;
    } cases[] = {
        {"#keys=x%3CNope%3E&aspect=4:3", "#keys:1:2: unknown key <Nope>", false, Aspect::Tall},
        {"#keys=ab%0A%3C", "#keys:2:1: \"<\" without its \">\" (write <lt> for the key <)", false,
         Aspect::Square},
        {"#keys=%FF",
         "#keys:1:1: not UTF-8 (a byte that begins no character, or a malformed or overlong "
         "sequence)",
         false, Aspect::Square},
        {"#keys=x&aspect=wide", "bad value for #aspect: wide (square or 4:3)", true,
         Aspect::Square},
        {"#keys=x&frame=12",
         "unknown part of the link: #frame (keys=..., aspect=... or visibility=1)", true,
         Aspect::Square},
        {"#keys=x&visibility=yes", "bad value for #visibility: yes (1 or 0)", true, Aspect::Square},
    };
    for (const auto& c : cases) {
        const Read result = read(c.fragment);
        // Exactly one line for each faulty part, and the guard for errors[0] below.
        ASSERT_EQ(result.errors.size(), 1u) << c.fragment;
        EXPECT_EQ(result.errors[0], c.error) << c.fragment;
        EXPECT_EQ(result.link.script.empty(), !c.keysKept) << c.fragment;
        EXPECT_EQ(result.link.aspect, c.aspect) << c.fragment;
    }
}

}  // namespace

}  // namespace tessal
