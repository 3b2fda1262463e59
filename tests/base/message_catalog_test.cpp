// The message catalog: a .mo file as msgfmt writes it, in either byte
// order, looked up by the English text; a file that is not one is refused
// whole, and the English stays.
#include "base/message_catalog.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace tessal {

namespace {

// A .mo file of the given (original, translation) pairs, sorted as msgfmt
// sorts them, with the header entry an empty original has.
std::vector<unsigned char> moFile(std::vector<std::pair<std::string, std::string>> pairs,
                                  bool bigEndian = false) {
    // The empty original sorts before all others, so the header goes in front. The pairs
    // themselves are not sorted here: callers must pass them in order, or a lookup that relies on
    // it would miss some.
    pairs.insert(pairs.begin(), {"", "Content-Type: text/plain; charset=UTF-8\n"});
    const std::uint32_t count = static_cast<std::uint32_t>(pairs.size());
    // The header has seven words of 4 bytes, and each table entry takes 8, a length and an offset.
    // With five pairs and the header entry, the tables start at 28 and 76 and the strings at 124.
    const std::uint32_t originals = 28;
    const std::uint32_t translations = originals + 8 * count;
    std::vector<std::uint32_t> words = {0x950412DE, 0, count, originals, translations, 0, 0};
    std::string strings;
    std::uint32_t next = translations + 8 * count;
    std::vector<std::uint32_t> tables[2];
    for (int side = 0; side < 2; ++side) {
        for (const auto& pair : pairs) {
            const std::string& text = side == 0 ? pair.first : pair.second;
            // The length leaves out the closing NUL, but the offset of the next string counts it.
            tables[side].push_back(static_cast<std::uint32_t>(text.size()));
            tables[side].push_back(next);
            strings += text;
            strings.push_back('\0');
            next += static_cast<std::uint32_t>(text.size() + 1);
        }
    }
    for (const auto& table : tables) {
        words.insert(words.end(), table.begin(), table.end());
    }
    std::vector<unsigned char> bytes;
    for (const std::uint32_t word : words) {
        for (int byte = 0; byte < 4; ++byte) {
            // The highest byte goes first for big endian, with shifts 24, 16, 8, 0, and the lowest
            // first otherwise. The strings are plain bytes and stay the same in both.
            const int shift = bigEndian ? 24 - 8 * byte : 8 * byte;
            bytes.push_back(static_cast<unsigned char>(word >> shift));
        }
    }
    bytes.insert(bytes.end(), strings.begin(), strings.end());
    return bytes;
}

// Sorted by the English text, as moFile() needs it. The empty last translation stands for a
// message not translated yet, for which the English must be given.
const std::vector<std::pair<std::string, std::string>> german = {
    {"bad value for %s: %s%s", "falscher Wert f\xC3\xBCr %s: %s%s"},
    {"option %s needs a value", "Option %s braucht einen Wert"},
    {"standard input", "Standardeingabe"},
    {"unknown key %s", "unbekannte Taste %s"},
    {"untranslated yet", ""},
};

class MessageCatalogTest : public ::testing::Test {
protected:
    // The catalog in use belongs to the whole process, so it is dropped after each test. The test
    // without a catalog depends on this.
    void TearDown() override { useNoMessageCatalog(); }
};

TEST_F(MessageCatalogTest, EveryMessageIsFoundInEitherByteOrder) {
    for (const bool bigEndian : {false, true}) {
        const std::vector<unsigned char> file = moFile(german, bigEndian);
        ASSERT_TRUE(useMessageCatalog(file.data(), file.size())) << bigEndian;
        for (const auto& [english, translation] : german) {
            const std::string expected = translation.empty() ? english : translation;
            EXPECT_EQ(tr(english.c_str()), expected) << english << (bigEndian ? " big" : "");
        }
        // Before the first, between two and after the last.
        for (const char* absent : {"a", "option", "zzz", ""}) {
            // The empty text does have an entry, the header, but it must come back empty and not
            // as the header's text.
            EXPECT_STREQ(tr(absent), absent);
        }
    }
}

TEST_F(MessageCatalogTest, WithoutACatalogTheEnglishStays) {
    EXPECT_STREQ(tr("standard input"), "standard input");
}

TEST_F(MessageCatalogTest, AFileThatIsNoCatalogIsRefusedWholeAndTheEnglishStays) {
    const std::vector<unsigned char> good = moFile(german);
    struct Broken {
        const char* name;
        std::vector<unsigned char> bytes;
    };
    std::vector<Broken> cases;
    cases.push_back({"empty", {}});
    // 20 bytes end inside the header of 28.
    cases.push_back({"shorter than its header", {good.begin(), good.begin() + 20}});
    auto withByte = [&](std::size_t at, unsigned char value) {
        std::vector<unsigned char> bytes = good;
        bytes[at] = value;
        return bytes;
    };
    cases.push_back({"another magic number", withByte(0, 0x00)});
    // Byte 8 is the lowest of the entry count and turns 6 into 127. Each table would then take
    // 1016 bytes, more than the whole file.
    cases.push_back({"more entries than its tables hold", withByte(8, 0x7F)});
    // The second original's offset, past the end of the file.
    cases.push_back({"a string beyond the end", withByte(28 + 8 + 4 + 3, 0x7F)});
    // The last string's closing NUL gone.
    cases.push_back({"a string without its NUL", withByte(good.size() - 1, 'x')});
    cases.push_back({"cut off in its strings", {good.begin(), good.end() - 4}});
    for (const Broken& c : cases) {
        // A good catalog is in use before each broken one, so the English afterwards shows that a
        // refused file also puts an end to the catalog before it.
        ASSERT_TRUE(useMessageCatalog(good.data(), good.size()));
        EXPECT_FALSE(useMessageCatalog(c.bytes.data(), c.bytes.size())) << c.name;
        EXPECT_STREQ(tr("standard input"), "standard input") << c.name;
    }
}

// Values left over are ignored, and a place without a value keeps its %s. A %s inside a value is
// not filled again, and a percent sign without an s stays as it is.
TEST(Filled, EachPlaceTakesTheNextValueInOrder) {
    const struct {
        const char* pattern;
        std::initializer_list<std::string_view> values;
        std::string expected;
    } cases[] = {
        {"bad value for %s: %s%s", {"--scale", "0", ""}, "bad value for --scale: 0"},
        {"%s and %s name the same file: %s",
         {"--record", "--keys", "a.gif"},
         "--record and --keys name the same file: a.gif"},
        {"no place", {"left over"}, "no place"},
        {"%s %s", {"only one"}, "only one %s"},
        {"100% sure: %s", {"yes"}, "100% sure: yes"},
        {"%s", {"%s"}, "%s"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(filled(c.pattern, c.values), c.expected) << c.pattern;
    }
}

}  // namespace

}  // namespace tessal
