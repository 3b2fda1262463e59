/*
 * Turns a seed into one random key script for the program and notes beside the keys how and where
 * that script should end. A walk moves from screen to screen, and the method of the current screen
 * appends keys to a shared script, counts the features they exercise and returns the next screen.
 * Typed lines are chosen by a small model of what the menus, counts and point numbers take, then
 * spelled and typed in varied ways that leave the same line. The walk draws its length first, and
 * the screen it reaches last must end the script.
 */
#include "soak/script_generator.h"

#include <cmath>
#include <iterator>
#include <string_view>
#include <vector>

namespace tessal::soak {

// The count must not be zero, since it is used as a divisor. With a count of 100 the remainder of
// 2^32 is 96, so the limit is 4294967200, and the top 96 values are drawn again instead of
// favouring the results 0 to 95.
std::uint32_t Random::below(std::uint32_t count) {
    // Rejection keeps every value equally likely: only the whole multiples
    // of count below 2^32 are used.
    const std::uint64_t range = std::uint64_t{1} << 32;
    // This needs 64 bits: when count divides 2^32, the limit is 2^32 itself, which would wrap to 0
    // in 32 bits and make the loop endless.
    const std::uint64_t limit = range - range % count;
    for (;;) {
        const std::uint64_t value = engine_();
        if (value < limit) {
            return static_cast<std::uint32_t>(value % count);
        }
    }
}

// Both ends are included: between(-12, 12) draws below(25) and shifts 0 to 24 down by 12. A high
// end one below the low end would ask below for a count of zero.
int Random::between(int low, int high) {
    return low + static_cast<int>(below(static_cast<std::uint32_t>(high - low + 1)));
}

const char* featureName(Feature feature) {
    // The names stand in the order of the enumerators, because the value of the feature is the
    // index. Adding a feature needs its name at the same position; a name missing at the end would
    // leave a null pointer there.
    static constexpr const char* names[featureCount] = {
        "TitleKey",          "BuiltInBodies",     "FreeBodies",       "ProgramChoiceRefused",
        "Octahedron",        "Pyramid",           "Cuboid",           "BodyMenuBack",
        "BodyChoiceRefused", "NotANumber",        "Overflow",         "HugeNumber",
        "TinyNumber",        "Fraction",          "ExponentForm",     "EmptyLine",
        "EditingKeys",       "IgnoredKeys",       "FullLine",         "Views",
        "SweepWait",         "SweepWrongKey",     "SweepHalt",        "HaltWrongKey",
        "MenuKeyWrongKey",   "PointCountRefused", "EdgeCountRefused", "PointNumberRefused",
        "FractionalCount",   "TwentyPoints",      "FortyEdges",       "BreakCtrlC",
        "BreakCtrlBreak",    "BreakInFreeBody",   "KeysUsedUp",       "Finish",
    };
    return names[static_cast<std::size_t>(feature)];
}

namespace {

constexpr int pointSlots = 21;  // points 1 to 20
constexpr int edgeSlots = 41;   // edges 1 to 40
// The sweep uses one poll per frame, so this is also the number of polls a script has to use up
// before a key can reach the menu prompt.
constexpr int sweepFrames = 61;
constexpr std::size_t longestLine = 255;

// A typed line as the line input judges it. Exact values are small decimals
// (quarters, tenths away from any rounding boundary) whose float the
// generator knows; the others are judged by their kind alone.
struct Number {
    // A Number made without setting anything is an Exact zero, which anyNumber relies on for empty
    // lines.
    enum class Kind { Exact, Huge, Tiny, Overflow, NotANumber } kind = Kind::Exact;
    double value = 0.0;  // Exact: the value; Huge and Tiny: its sign
    std::string text;    // the finished line
};

// Halves go away from zero: 0.5 becomes 1, 2.5 becomes 3 and -0.5 becomes -1. The borders of the
// menu choices and point numbers depend on this.
double roundHalfAwayFromZero(double value) {
    return std::round(value);
}

// Huge and Tiny lines count as numbers here, so an entry that takes any real number goes on after
// them; the other two refused kinds make it ask again.
bool isNumber(const Number& number) {
    return number.kind != Number::Kind::Overflow && number.kind != Number::Kind::NotANumber;
}

// The menus take a whole number in range after rounding.
bool menuTakes(const Number& number, int highest, int& choice) {
    // The inexact kinds need no look at their value: a Tiny one rounds to 0, below the first
    // choice, and the Huge ones lie far above the last choice or below zero.
    if (number.kind != Number::Kind::Exact) {
        return false;
    }
    const double rounded = roundHalfAwayFromZero(number.value);
    // With three choices, 0.5 is taken as 1 and 3.4 as 3, while 3.5 rounds to 4 and is refused.
    // The choice is written only when the line is taken.
    if (rounded < 1 || rounded > highest) {
        return false;
    }
    choice = static_cast<int>(rounded);
    return true;
}

// A count is taken below the number of slots; its passes are its whole
// part, none below 1.
bool countTakes(const Number& number, int slots, int& passes) {
    // Unlike a menu, a count is compared before any rounding and then cut down to its whole part.
    // With 21 slots, 20.75 is taken and gives 20 passes, 21 is refused, and -3.5 is taken and
    // gives none.
    switch (number.kind) {
        case Number::Kind::Exact:
            if (number.value >= slots) {
                return false;
            }
            passes = number.value < 1 ? 0 : static_cast<int>(std::floor(number.value));
            return true;
        case Number::Kind::Huge:
            passes = 0;
            return number.value < 0;
        case Number::Kind::Tiny:
            passes = 0;
            return true;
        default:
            return false;
    }
}

// Point 0 is taken as well as 1 to 20. So -0.4 passes, as it rounds to zero, while -0.5 rounds to
// -1 and 20.5 to 21, and both are refused. A Tiny line of either sign means point 0.
bool pointNumberTakes(const Number& number) {
    if (number.kind == Number::Kind::Tiny) {
        return true;
    }
    if (number.kind != Number::Kind::Exact) {
        return false;
    }
    const double rounded = roundHalfAwayFromZero(number.value);
    return rounded >= 0 && rounded < pointSlots;
}

// One key each, none of them Enter or a break: what a slip of the finger
// leaves in a line.
constexpr std::string_view strayCharacters[] = {
    "a", "Z", "7", ".", ",", "-", "e", "%", "<lt>", "<Tab>", "\xc3\xa4", "\xc2\xa7", "?", " ",
};
// Leaving these out of the model is right only as long as none of them changes the line or moves
// its cursor, since lineKeys drops them in at random places.
constexpr std::string_view ignoredLineKeys[] = {
    "<Up>", "<Down>", "<Home>", "<F1>", "<F7>", "<F10>", "<wait 3>", "<wait 0>",
};
// These differ from the forms spellDigits writes: "12%3" goes on after its type mark, "1e1.5" has
// a point in its exponent, and "1 2x" is still spoiled by its letter once the blank is skipped.
constexpr std::string_view notNumbers[] = {
    "x",   "abc",  "1,2",  "1.2.3", "--2", "1e2e3", "12%3", "2a",
    "+-1", "1 2x", "Ende", "1%%",   "3!0", "1e1.5", "1/2",  "0x10",
};
// Together with the next list this puts the border between 1.7E38, still a number, and 1.71E38,
// refused. That is well below the largest IEEE single value of about 3.4E38, so a line must be
// filed by this border.
constexpr std::string_view overflows[] = {
    "1E39",    "-1E39",   "2E38",
    "1.71E38", "1D40",    "9E99",
    "-4e38",   "1E99999", "1000000000000000000000000000000000000000",
};
// The smallest entry, 99999, is far above the slot counts and the menu choices, which is why the
// kind and the sign are enough to judge such a line.
constexpr std::string_view hugeNumbers[] = {
    "1E30", "1.5E38", "1D20", "123456789012", "7E+10", "99999", "1.7E38",
};
// All of these round to zero and have a whole part of zero, so the exact value does not matter to
// the model.
constexpr std::string_view tinyNumbers[] = {
    "1E-30", "1E-40", "1E-45", "1E-50", ".000000000001", "3D-39",
};
// The empty entry is repeated to make whole numbers more frequent. An entry may have at most two
// digits, because spell writes no more than that.
constexpr std::string_view fractions[] = {"", "", "", "25", "4", "5", "6", "75"};

// One walk makes one script: the keys, counts and end marker pile up in its members and are not
// reset, so a second call of run on the same object would add nothing.
class Walk {
public:
    explicit Walk(std::uint32_t seed) : random_(seed) {}

    GeneratedScript run();

private:
    enum class Screen { Title, ProgramSelection, BodySelection, FreeBodyEntry, Views, Sweep };

    void count(Feature feature) { ++script_.features[static_cast<std::size_t>(feature)]; }
    void put(std::string_view keys) { script_.keys += keys; }
    // The walk treats a newline as layout and not as a key, so it takes no account of it. It is
    // put only after a finished item, never inside angle brackets.
    void putLayoutBreak() {
        if (random_.percent(30)) {
            put("\n");
        }
    }

    // Numbers and their spelling.
    Number exact(double value);
    std::string spell(double value);
    std::string spellDigits(bool negative, const std::string& whole, const std::string& fraction);
    Number anyNumber();
    Number fromList(Number::Kind kind, std::string_view text, double sign);

    // Typing lines.
    std::vector<std::string> lineKeys(const std::string& text);
    void typeLine(const std::string& text);
    void enter(const Number& number) {
        typeLine(number.text);
        put("<Enter>");
        putLayoutBreak();
    }
    void endAtLineEntry();

    // The screens; each returns the next, or ends the script.
    Screen title(bool last);
    Screen programSelection(bool last);
    Screen bodySelection(bool last);
    Screen freeBodyEntry(bool last);
    Screen views(bool last);
    Screen sweep(bool last);

    int menuChoice(int highest, int wanted, Feature refusedFeature);
    void readCount(int slots, int passes, Feature refusedFeature);
    void readPointNumber();
    void readReal();
    bool stopHere();
    void anyKey(const std::string_view* extra, std::size_t extraCount, bool waiting);

    // All choices come from this one stream in order. An extra draw anywhere changes everything
    // the same seed produces after it.
    Random random_;
    GeneratedScript script_;
    // Set by the body menu and cleared by the free body entry, then copied into the script when
    // the views appear.
    bool builtInBody_ = false;
    // Once this is set no more keys may be added, or the recorded ending and stopping place would
    // no longer fit the script.
    bool ended_ = false;
    int entriesBeforeStop_ = -1;  // in a free body entry that ends the script
};

// The value must be a decimal with at most two places, since the text is made from it by spell and
// the two have to agree.
Number Walk::exact(double value) {
    Number number;
    number.kind = Number::Kind::Exact;
    number.value = value;
    number.text = spell(value);
    if (value != std::floor(value)) {
        count(Feature::Fraction);
    }
    return number;
}

// Writes a small decimal (a whole part and at most two fraction digits) in
// one of the forms the line input takes.
std::string Walk::spell(double value) {
    const bool negative = value < 0;
    const double magnitude = std::fabs(value);
    const double whole = std::floor(magnitude);
    // to_string gives six rounded places, which also absorbs the error of the subtraction: 19.6
    // leaves about 0.6, printed as "0.600000". The two digits after the point are "60", and the
    // loop below cuts them to "6". A whole number ends up with an empty fraction.
    std::string fraction = std::to_string(magnitude - whole).substr(2, 2);
    while (!fraction.empty() && fraction.back() == '0') {
        fraction.pop_back();
    }
    return spellDigits(negative, std::to_string(static_cast<long long>(whole)), fraction);
}

std::string Walk::spellDigits(bool negative, const std::string& whole,
                              const std::string& fraction) {
    std::string text = negative ? "-" : (random_.percent(10) ? "+" : "");
    switch (random_.below(4)) {
        case 0:
        case 1: {  // plain, perhaps with zeros around it
            if (random_.percent(15)) {
                text += "00";
            }
            // A zero before the point may be left out only when a fraction follows, so 0.5 can
            // become ".5" but a plain 0 keeps its digit.
            if (whole != "0" || fraction.empty() || random_.percent(50)) {
                text += whole;
            }
            if (!fraction.empty()) {
                text += "." + fraction + (random_.percent(15) ? "00" : "");
            } else if (random_.percent(10)) {
                text += ".";
            }
            break;
        }
        case 2: {  // with an exponent: the point moved, the exponent makes up for it
            count(Feature::ExponentForm);
            const std::string digits = whole + fraction;
            // For 2.5 the digits are "25" with one fraction digit. Two digits after the point need
            // the exponent 1 and give ".25E1"; none after the point needs -1 and gives "25E-1".
            // Both are still 2.5.
            const int afterPoint = random_.between(0, static_cast<int>(digits.size()));
            const int exponent = afterPoint - static_cast<int>(fraction.size());
            text += digits.substr(0, digits.size() - afterPoint);
            if (afterPoint > 0) {
                text += "." + digits.substr(digits.size() - afterPoint);
            }
            text += random_.pick({"E", "e", "D", "d"});
            if (exponent < 0) {
                text += "-";
            } else if (random_.percent(40)) {
                text += "+";
            }
            text += (random_.percent(20) ? "0" : "") + std::to_string(std::abs(exponent));
            break;
        }
        // The mark does not alter the value the generator keeps: "2.5%" still counts as 2.5, not
        // as a whole number.
        default:  // a type mark after the digits
            text += whole;
            if (!fraction.empty()) {
                text += "." + fraction;
            }
            text += random_.pick({"%", "!", "#"});
            break;
    }
    // Blanks anywhere are skipped.
    for (int blanks = random_.between(0, 2); blanks > 0; --blanks) {
        const std::size_t at = random_.below(static_cast<std::uint32_t>(text.size() + 1));
        text = text.substr(0, at) + " " + text.substr(at);
    }
    return text;
}

// The value holds just the sign for Huge and Tiny lines and means nothing for the refused kinds.
Number Walk::fromList(Number::Kind kind, std::string_view text, double sign) {
    Number number;
    number.kind = kind;
    number.value = sign;
    number.text = std::string(text);
    return number;
}

// Any line at all: mostly small numbers, and every kind of line refused.
Number Walk::anyNumber() {
    const std::uint32_t roll = random_.below(100);
    if (roll < 50) {
        // Going up to 45 passes the limits of both counts, 20 points and 40 edges, so even plain
        // small numbers are sometimes refused.
        const double whole = random_.between(0, 45);
        const std::string fraction(random_.pick(fractions));
        const double value = whole + (fraction.empty() ? 0.0 : std::stod("0." + fraction));
        return exact(random_.percent(30) ? -value : value);
    }
    if (roll < 58) {
        count(Feature::EmptyLine);
        Number zero;
        // A blank line, a lone point and a lone sign all stand for an exact zero. A menu refuses
        // that, while a count takes it as no passes.
        zero.text = random_.pick({"", "", " ", ".", "+", "-0", "0.0"});
        return zero;
    }
    if (roll < 68) {
        count(Feature::HugeNumber);
        const bool negative = random_.percent(40);
        return fromList(Number::Kind::Huge,
                        (negative ? "-" : "") + std::string(random_.pick(hugeNumbers)),
                        negative ? -1.0 : 1.0);
    }
    if (roll < 78) {
        count(Feature::TinyNumber);
        const bool negative = random_.percent(40);
        return fromList(Number::Kind::Tiny,
                        (negative ? "-" : "") + std::string(random_.pick(tinyNumbers)),
                        negative ? -1.0 : 1.0);
    }
    if (roll < 88) {
        count(Feature::Overflow);
        return fromList(Number::Kind::Overflow, random_.pick(overflows), 0.0);
    }
    count(Feature::NotANumber);
    return fromList(Number::Kind::NotANumber, random_.pick(notNumbers), 0.0);
}

// The keys that leave `text` in the line, by one of the ways a person gets
// there: straight, or with a slip put right by the editing keys.
std::vector<std::string> Walk::lineKeys(const std::string& text) {
    // Each element is one whole key, such as "<Left>" or a character of two bytes, so that a key
    // inserted later cannot split another. The texts are cut into single characters, so they must
    // not contain an angle bracket or a character of several bytes.
    std::vector<std::string> keys;
    auto typeText = [&](const std::string& part) {
        for (char character : part) {
            keys.emplace_back(1, character);
        }
    };
    auto repeat = [&](std::string_view key, std::size_t times) {
        for (std::size_t i = 0; i < times; ++i) {
            keys.emplace_back(key);
        }
    };
    auto stray = [&]() { return std::string(random_.pick(strayCharacters)); };
    const std::size_t length = text.size();
    // An empty text gets only the first four plans. The later ones include some that pick a
    // character of the text, and with none there the draw would have a count of zero.
    const std::uint32_t plan = random_.below(length > 0 ? 10 : 4);
    if (plan >= 3) {
        count(Feature::EditingKeys);
    }
    switch (plan) {
        case 0:
        case 1:
            typeText(text);
            break;
        case 2: {  // filled to the 255 characters a line holds; more only beep
            count(Feature::FullLine);
            // The leading blanks are skipped when the number is read, so the value is unchanged.
            // The subtraction is unsigned, so the text must not be longer than 255 characters.
            typeText(std::string(longestLine - length, ' ') + text);
            repeat(stray(), static_cast<std::size_t>(random_.between(1, 3)));
            break;
        }
        case 3: {  // Esc erases a false start
            const std::size_t strays = static_cast<std::size_t>(random_.between(1, 5));
            for (std::size_t i = 0; i < strays; ++i) {
                keys.push_back(stray());
            }
            keys.emplace_back("<Esc>");
            typeText(text);
            break;
        }
        case 4:
        case 5: {  // a tail erased by Ctrl+End or by Backspace
            // Each stray key puts one character in the line, so the same number of steps left, or
            // of backspaces, gets back exactly to the end of the text.
            const std::size_t strays = static_cast<std::size_t>(random_.between(1, 4));
            typeText(text);
            for (std::size_t i = 0; i < strays; ++i) {
                keys.push_back(stray());
            }
            if (plan == 4) {
                repeat("<Left>", strays);
                keys.emplace_back("<Ctrl+End>");
            } else {
                repeat("<Backspace>", strays);
            }
            break;
        }
        case 6:
        case 7: {  // one wrong character, overwritten
            const std::size_t at = random_.below(static_cast<std::uint32_t>(length));
            typeText(text.substr(0, at));
            keys.push_back(stray());
            typeText(text.substr(at + 1));
            // For "12" with the first character wrong, the line holds the stray and "2", and two
            // steps left put the cursor on the stray. The right character then replaces it, which
            // needs the line to be in overwrite mode.
            repeat("<Left>", length - at);
            keys.emplace_back(1, text[at]);
            // An empty element adds no key. Half the time the cursor thus stays in the middle, and
            // the whole line must still count when Enter comes.
            keys.emplace_back(random_.percent(50) ? "<End>" : "");
            break;
        }
        case 8: {  // one character left out, inserted
            const std::size_t at = random_.below(static_cast<std::uint32_t>(length));
            typeText(text.substr(0, at));
            typeText(text.substr(at + 1));
            // For "125" without its "2" the line is "15", and one step left puts the cursor on the
            // "5", where the missing character belongs.
            repeat("<Left>", length - 1 - at);
            keys.emplace_back("<Ins>");
            keys.emplace_back(1, text[at]);
            // The second press turns insert mode off again, back to the overwriting that the entry
            // started with.
            keys.emplace_back("<Ins>");
            keys.emplace_back("<End>");
            break;
        }
        default: {  // one character too many, deleted
            // The extra character may also come after the last one, hence length plus one. For
            // "12" with a stray in the middle, two steps left bring the cursor onto the stray for
            // Del.
            const std::size_t at = random_.below(static_cast<std::uint32_t>(length + 1));
            typeText(text.substr(0, at));
            keys.push_back(stray());
            typeText(text.substr(at));
            repeat("<Left>", length + 1 - at);
            keys.emplace_back("<Del>");
            keys.emplace_back("<End>");
            break;
        }
    }
    // Keys a line entry ignores (with a beep) and waits, which it passes over.
    if (random_.percent(20)) {
        count(Feature::IgnoredKeys);
        for (int extra = random_.between(1, 3); extra > 0; --extra) {
            keys.insert(keys.begin() + random_.below(static_cast<std::uint32_t>(keys.size() + 1)),
                        std::string(random_.pick(ignoredLineKeys)));
        }
    }
    return keys;
}

void Walk::typeLine(const std::string& text) {
    for (const std::string& key : lineKeys(text)) {
        put(key);
    }
}

// The last line entry of the script: typed in part and left waiting, or
// broken off with Ctrl+C or Ctrl+Break.
void Walk::endAtLineEntry() {
    // No Enter follows, so the line is not judged and may be of any kind. The caller has already
    // recorded the stopping place.
    if (random_.percent(60)) {
        typeLine(anyNumber().text);
    }
    if (random_.percent(50)) {
        script_.ending = Ending::Break;
        const bool control = random_.percent(50);
        count(control ? Feature::BreakCtrlC : Feature::BreakCtrlBreak);
        put(control ? "<Ctrl+C>" : "<Ctrl+Break>");
    } else {
        script_.ending = Ending::KeysUsedUp;
        count(Feature::KeysUsedUp);
    }
    ended_ = true;
}

// Any key, or any but the one awaited; a wait for a key passes over the
// script's waits, a poll would not.
void Walk::anyKey(const std::string_view* extra, std::size_t extraCount, bool waiting) {
    // Ctrl+C is an ordinary key here and does not end the script; it breaks only at a line entry.
    // The letters h, w and m are left out in both cases, because one of them may be the awaited
    // key; callers add the harmless ones as extras.
    static constexpr std::string_view keys[] = {
        "x", "a", " ", "1", "<Enter>", "<Esc>", "<F1>", "<Left>", "<Ctrl+C>", "<lt>", "\xc3\xbc",
    };
    if (waiting && random_.percent(15)) {
        put("<wait " + std::to_string(random_.between(0, 100)) + ">");
    }
    // The draw runs over both lists joined: with the 11 shared keys and 4 extras, 11 means the
    // first extra. With no extras the pointer is not used and may be null.
    const std::uint32_t choice =
        random_.below(static_cast<std::uint32_t>(sizeof keys / sizeof keys[0] + extraCount));
    put(choice < sizeof keys / sizeof keys[0] ? keys[choice]
                                              : extra[choice - sizeof keys / sizeof keys[0]]);
}

// Refused lines first, then one the menu takes with the wanted choice.
int Walk::menuChoice(int highest, int wanted, Feature refusedFeature) {
    // A line the menu would take is dropped and another is drawn, since entering it would leave
    // the menu too early. The counter goes down only for lines really entered.
    for (int refused = random_.percent(50) ? random_.between(1, 3) : 0; refused > 0;) {
        const Number number = anyNumber();
        int choice = 0;
        if (!menuTakes(number, highest, choice)) {
            count(refusedFeature);
            enter(number);
            --refused;
        }
    }
    // The wanted choice as typed: whole, or a fraction that rounds to it.
    static constexpr double offsets[] = {0.0, 0.0, 0.0, 0.25, 0.4, -0.4, -0.5, -0.25};
    enter(exact(wanted + random_.pick(offsets)));
    return wanted;
}

Walk::Screen Walk::title(bool last) {
    if (last) {
        // A wait for a key passes over this, so the title is still the place where the script
        // ends. If the walk ends on its first screen the script may be empty.
        if (random_.percent(30)) {
            put("<wait 5>");
        }
        script_.stopPlace = StopPlace::Title;
        count(Feature::KeysUsedUp);
        ended_ = true;
        return Screen::Title;
    }
    count(Feature::TitleKey);
    anyKey(nullptr, 0, true);
    putLayoutBreak();
    return Screen::ProgramSelection;
}

Walk::Screen Walk::programSelection(bool last) {
    if (last) {
        if (random_.percent(40)) {
            count(Feature::Finish);
            menuChoice(3, 3, Feature::ProgramChoiceRefused);
            script_.ending = Ending::Finish;
            ended_ = true;
        } else {
            for (int refused = random_.between(0, 2); refused > 0; --refused) {
                Number number = anyNumber();
                int choice = 0;
                // Only refused lines are entered, because a taken one would leave this menu and
                // make the stopping place below wrong. A line the menu would take just uses up its
                // turn.
                if (!menuTakes(number, 3, choice)) {
                    enter(number);
                }
            }
            script_.stopPlace = StopPlace::ProgramSelection;
            endAtLineEntry();
        }
        return Screen::ProgramSelection;
    }
    if (random_.percent(60)) {
        menuChoice(3, 1, Feature::ProgramChoiceRefused);
        return Screen::BodySelection;
    }
    menuChoice(3, 2, Feature::ProgramChoiceRefused);
    return Screen::FreeBodyEntry;
}

Walk::Screen Walk::bodySelection(bool last) {
    if (last) {
        script_.stopPlace = StopPlace::BodySelection;
        endAtLineEntry();
        return Screen::BodySelection;
    }
    const int choice = menuChoice(4, random_.between(1, 4), Feature::BodyChoiceRefused);
    // The order follows the menu numbers 1 to 4, as the choice less one is the index.
    static constexpr Feature bodies[] = {Feature::Octahedron, Feature::Pyramid, Feature::Cuboid,
                                         Feature::BodyMenuBack};
    count(bodies[choice - 1]);
    if (choice == 4) {
        return Screen::ProgramSelection;
    }
    count(Feature::BuiltInBodies);
    builtInBody_ = true;
    return Screen::Views;
}

// In a free body entry that ends the script: true at the line entry where
// it ends.
bool Walk::stopHere() {
    // A negative value means no stop is planned. Starting from 2, the first two calls answer false
    // and the third ends the script, leaving -1 behind. A caller must ask before it enters a line
    // and add no keys after the answer true.
    if (entriesBeforeStop_ < 0) {
        return false;
    }
    if (entriesBeforeStop_-- > 0) {
        return false;
    }
    count(Feature::BreakInFreeBody);
    script_.stopPlace = StopPlace::FreeBodyEntry;
    endAtLineEntry();
    return true;
}

// Refused counts first, then one with the wanted number of passes.
void Walk::readCount(int slots, int passes, Feature refusedFeature) {
    for (int refused = random_.percent(30) ? random_.between(1, 2) : 0; refused > 0;) {
        if (stopHere()) {
            return;
        }
        const Number number =
            random_.percent(50) ? exact(slots + random_.pick({0.0, 0.5, 4.0, 59.0})) : anyNumber();
        int ignored = 0;
        if (!countTakes(number, slots, ignored)) {
            count(refusedFeature);
            enter(number);
            --refused;
        }
    }
    if (stopHere()) {
        return;
    }
    Number number;
    if (passes == 0) {
        // The parameter is reused as the result of the check, so the loop runs until a line is
        // both taken and worth no passes, such as 0.5, -3.5 or a Tiny number.
        do {
            number =
                random_.percent(50) ? exact(random_.pick({0.0, 0.5, -1.0, -3.5})) : anyNumber();
        } while (!countTakes(number, slots, passes) || passes != 0);
    } else {
        // The part stays below 1 because a count is cut and not rounded: 20.75 still means 20
        // points and stays below 21 slots.
        const double part = random_.pick({0.0, 0.0, 0.25, 0.5, 0.75, 0.4});
        if (part != 0) {
            count(Feature::FractionalCount);
        }
        number = exact(passes + part);
    }
    enter(number);
}

void Walk::readPointNumber() {
    if (random_.percent(15)) {
        Number refused =
            random_.percent(50) ? exact(random_.pick({21.0, 20.5, -0.5, -1.0, 25.0})) : anyNumber();
        // A draw that turns out to be a valid point is dropped, as entering it would use up this
        // entry and shift all later lines by one.
        if (!pointNumberTakes(refused)) {
            if (stopHere()) {
                return;
            }
            count(Feature::PointNumberRefused);
            enter(refused);
        }
    }
    if (stopHere()) {
        return;
    }
    Number number;
    do {
        static constexpr double offsets[] = {0.0, 0.0, 0.0, 0.25, 0.4, -0.4, -0.5};
        // The point may be any from 0 to 20, whatever number of points the body has. An offset of
        // -0.5 on 0 gives -0.5, which is refused, so the loop draws again.
        number = random_.percent(90) ? exact(random_.between(0, 20) + random_.pick(offsets))
                                     : anyNumber();
    } while (!pointNumberTakes(number));
    enter(number);
}

void Walk::readReal() {
    Number number;
    do {
        if (stopHere()) {
            return;
        }
        number = random_.percent(70) ? exact(random_.between(-12, 12) + random_.pick({0.0, 0.5}))
                                     : anyNumber();
        // Refused lines are entered as well, because the program asks for the same number again.
        // Each try counts as an entry at which the script may stop.
        enter(number);
    } while (!isNumber(number));
}

Walk::Screen Walk::freeBodyEntry(bool last) {
    count(Feature::FreeBodies);
    builtInBody_ = false;
    if (last) {
        entriesBeforeStop_ = random_.between(0, 14);
    }
    // One draw sets both sizes: below 5 gives 20 points with 40 edges, 5 to 9 gives 20 points with
    // at most 6 edges, up to 59 a small body, and the rest a larger one.
    const std::uint32_t size = random_.below(100);
    const int points =
        size < 10 ? 20 : (size < 60 ? random_.between(0, 4) : random_.between(5, 19));
    const int edges = size < 5 ? 40 : (size < 60 ? random_.between(0, 6) : random_.between(7, 39));
    if (points == 20) {
        count(Feature::TwentyPoints);
    }
    if (edges == 40) {
        count(Feature::FortyEdges);
    }
    readCount(pointSlots, points, Feature::PointCountRefused);
    if (ended_) {
        return Screen::FreeBodyEntry;
    }
    readCount(edgeSlots, edges, Feature::EdgeCountRefused);
    for (int point = 1; point <= points && !ended_; ++point) {
        for (int axis = 0; axis < 3 && !ended_; ++axis) {
            readReal();
        }
    }
    for (int edge = 1; edge <= edges && !ended_; ++edge) {
        readPointNumber();
        // Without this check the second number would still be typed after a stop at the first,
        // because stopHere answers false once it has ended the script.
        if (!ended_) {
            readPointNumber();
        }
    }
    if (ended_) {
        return Screen::FreeBodyEntry;
    }
    // The magnification: usually one that keeps the body in its quarter.
    if (last) {
        // A small body can be finished before the countdown runs out: with no points and no edges
        // there may be just two entries. Setting it to 0 makes the script end at the magnification
        // at the latest.
        entriesBeforeStop_ = 0;
    }
    Number magnification;
    do {
        if (stopHere()) {
            return Screen::FreeBodyEntry;
        }
        // Zero and negative values are taken too; only a line that is no number makes the entry
        // repeat.
        magnification = random_.percent(70)
                            ? exact(random_.pick({1.0, 2.5, 4.0, 10.0, 25.0, 0.0, -4.0, 0.25}))
                            : anyNumber();
        enter(magnification);
    } while (!isNumber(magnification));
    return Screen::Views;
}

Walk::Screen Walk::views(bool last) {
    count(Feature::Views);
    // This is set before the script can end here, so it also holds for a stop at either view, and
    // a later body overwrites it.
    script_.builtInBodyShown = builtInBody_;
    if (last && random_.percent(50)) {
        script_.stopPlace = StopPlace::FrontAndTopViews;
        count(Feature::KeysUsedUp);
        ended_ = true;
        return Screen::Views;
    }
    // The first key leads from the front and top views to the side view, and the second, further
    // down, starts the sweep.
    anyKey(nullptr, 0, true);
    if (last) {
        script_.stopPlace = StopPlace::SideView;
        count(Feature::KeysUsedUp);
        ended_ = true;
        return Screen::Views;
    }
    anyKey(nullptr, 0, true);
    putLayoutBreak();
    return Screen::Sweep;
}

// The sweep polls once per frame; the walk counts the polls its keys and
// waits use up, so that what follows lands after the sweep.
Walk::Screen Walk::sweep(bool last) {
    static constexpr std::string_view notHalt[] = {"w", "m", "H", "<Ctrl+Break>"};
    static constexpr std::string_view notOn[] = {"h", "m", "W", "<Ctrl+Break>"};
    static constexpr std::string_view notMenu[] = {"h", "w", "M", "<Ctrl+Break>"};
    int framesLeft = sweepFrames;
    while (framesLeft > 0 && random_.percent(70)) {
        const std::uint32_t action = random_.below(10);
        if (action < 4) {
            count(Feature::SweepWait);
            const int polls = random_.percent(10) ? 100000 : random_.between(0, framesLeft);
            put("<wait " + std::to_string(polls) + ">");
            // A wait of 100000 runs far beyond the sweep, so the count is held at zero instead of
            // going negative.
            framesLeft -= polls < framesLeft ? polls : framesLeft;
        } else if (action < 7) {
            count(Feature::SweepWrongKey);
            // No wait may be slipped in here: the sweep is polling, so a wait would use up polls
            // of its own, while just one is subtracted below.
            anyKey(notHalt, std::size(notHalt), false);
            --framesLeft;
        } else {
            count(Feature::SweepHalt);
            put("h");
            // Only the halt key itself costs a poll. While halted the program waits for a key, so
            // neither the wrong keys nor the "w" below are subtracted.
            --framesLeft;
            if (last && random_.percent(20)) {
                script_.stopPlace = StopPlace::SweepHalted;
                count(Feature::KeysUsedUp);
                ended_ = true;
                return Screen::Sweep;
            }
            for (int wrong = random_.between(0, 2); wrong > 0; --wrong) {
                count(Feature::HaltWrongKey);
                anyKey(notOn, std::size(notOn), true);
            }
            put("w");
        }
    }
    if (last) {
        // With no keys left the sweep polls nothing to its end.
        script_.stopPlace = StopPlace::SweepDone;
        count(Feature::KeysUsedUp);
        ended_ = true;
        return Screen::Sweep;
    }
    if (framesLeft > 0) {
        // This uses up the remaining polls, or the keys below would be swallowed by the running
        // sweep. With 39 frames left the wait is 39 to 42; the surplus is passed over at the menu
        // prompt.
        put("<wait " + std::to_string(framesLeft + random_.between(0, 3)) + ">");
    }
    for (int wrong = random_.between(0, 2); wrong > 0; --wrong) {
        count(Feature::MenuKeyWrongKey);
        anyKey(notMenu, std::size(notMenu), true);
    }
    put("m");
    putLayoutBreak();
    return Screen::ProgramSelection;
}

GeneratedScript Walk::run() {
    int screensLeft = random_.between(0, 16);
    Screen screen = Screen::Title;
    while (!ended_) {
        // A screen method called with this set must end the script. Otherwise the counter would go
        // below zero and the flag would not come again. The highest draw, 16, allows 17 screens.
        const bool last = screensLeft-- == 0;
        switch (screen) {
            case Screen::Title:
                screen = title(last);
                break;
            case Screen::ProgramSelection:
                screen = programSelection(last);
                break;
            case Screen::BodySelection:
                screen = bodySelection(last);
                break;
            case Screen::FreeBodyEntry:
                screen = freeBodyEntry(last);
                break;
            case Screen::Views:
                screen = views(last);
                break;
            case Screen::Sweep:
                screen = sweep(last);
                break;
        }
    }
    return script_;
}

}  // namespace

// A fresh walk is made for each call, so the script depends on the seed alone and not on scripts
// made before it.
GeneratedScript generateScript(std::uint32_t seed) {
    return Walk(seed).run();
}

}  // namespace tessal::soak
