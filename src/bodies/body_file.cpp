/*
 * Turns the text of a body file into points, edges and a magnification, or into one problem with
 * its line and column. readBodyFile cuts the text into lines and hands them in order to a single
 * Reader, whose counters and vertex list carry over from line to line, so an edge can name only
 * points that stand before it. The first failure ends the reading and leaves in the BodyFile
 * whatever was read up to there. The counts, and a magnification the file did not give, enter the
 * body only in finish(), after the last line.
 */
#include "bodies/body_file.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "base/message_catalog.h"
#include "numbers/exact_real_text.h"

namespace tessal {

namespace {

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view ownComment = "tessalvorkantion:";
constexpr std::string_view magnificationWord = "Vergroesserungsfaktor";
constexpr std::string_view magnificationWordUmlauts = "Vergrößerungsfaktor";
constexpr std::string_view originWord = "Ursprung";
// Bounds the magnification times the largest coordinate. The 50.0 in defaultMagnification starts
// its search from the same figure, so the two must change together.
constexpr float largestFittingProduct = 50.0f;

bool isBlank(char character) {
    return character == ' ' || character == '\t' || character == '\f' || character == '\v';
}

bool isDigit(char character) {
    return character >= '0' && character <= '9';
}

// ASCII letters in either case; other bytes (umlauts) as they are.
bool sameWord(std::string_view a, std::string_view b) {
    // The sizes are compared first because this form of std::equal reads as many characters of b
    // as a has.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
               return lower(x) == lower(y);
           });
}

// A word of a line and where it starts.
struct Word {
    // A view into the line, valid only as long as the line's text is.
    std::string_view text;
    std::size_t at = 0;  // byte offset in the line
};

// The words of one line, split at blanks, with their places for messages.
class LineWords {
public:
    // `comments`: a word that begins with "#" ends the line's statement.
    LineWords(std::string_view line, std::size_t from, bool comments)
        : line_(line), next_(from), comments_(comments) {}

    std::optional<Word> next() {
        while (next_ < line_.size() && isBlank(line_[next_])) {
            ++next_;
        }
        // Only a "#" at the start of a word counts: "3 #x" ends after 3, while "3#x" is one word.
        // Moving to the line's end makes every later call come back empty too.
        if (next_ >= line_.size() || (comments_ && line_[next_] == '#')) {
            next_ = line_.size();
            return std::nullopt;
        }
        const std::size_t start = next_;
        while (next_ < line_.size() && !isBlank(line_[next_])) {
            ++next_;
        }
        return Word{line_.substr(start, next_ - start), start};
    }
    // The rest of the line from the next word, blanks at its end left off.
    std::string_view rest() {
        std::optional<Word> first = next();
        if (!first) {
            return {};
        }
        // Cut from the line rather than joined from words, so that the blanks inside a name stay
        // as written.
        std::string_view text = line_.substr(first->at);
        while (!text.empty() && isBlank(text.back())) {
            text.remove_suffix(1);
        }
        return text;
    }
    // The column just after the last word (where a missing one would stand).
    std::size_t end() const { return line_.size(); }

private:
    std::string_view line_;
    std::size_t next_;
    bool comments_;
};

class Reader {
public:
    Reader(BodyFile& file, BodyFileProblem& problem) : file_(file), problem_(problem) {}

    bool readLine(std::string_view line, std::size_t lineNumber);
    bool finish();

private:
    // The result is always false, so that a caller can report and leave in one return statement.
    // The place comes in as a byte offset into the current line.
    bool fail(std::size_t at, std::string what) {
        problem_ = {lineNumber_, columnOf(at), std::move(what)};
        return false;
    }
    // Counts characters, not bytes: a UTF-8 continuation byte adds nothing. In "ü x" the x is at
    // byte offset 3, and its column is 3.
    std::size_t columnOf(std::size_t at) const {
        std::size_t column = 1;
        for (std::size_t i = 0; i < at && i < line_.size(); ++i) {
            column += (static_cast<unsigned char>(line_[i]) & 0xC0) != 0x80 ? 1 : 0;
        }
        return column;
    }
    bool readComment(std::size_t from);
    bool readPoint(LineWords& words);
    bool readNumber(const Word& word, float& value);
    bool readIndex(const Word& word, int& point);
    bool readEdges(LineWords& words, std::size_t keywordAt, bool closed);
    bool addEdge(int start, int end, const Word& at, bool once);
    void ignore(std::string_view keyword);

    BodyFile& file_;
    BodyFileProblem& problem_;
    std::string_view line_;
    std::size_t lineNumber_ = 0;
    int points_ = 0;
    int edges_ = 0;
    // Every vertex of the file so far: the body's point it is, 0 for the origin.
    std::vector<int> vertices_;
    // Set by the origin comment and cleared by the next point. If it is still set at the end,
    // originLine_ says where the error belongs.
    bool originNext_ = false;
    std::size_t originLine_ = 0;
};

bool Reader::readLine(std::string_view line, std::size_t lineNumber) {
    line_ = line;
    lineNumber_ = lineNumber;
    // A blank line gives npos, which becomes the line's size here, so that no word is found and
    // the line passes.
    const std::size_t start = std::min(line.find_first_not_of(" \t\f\v"), line.size());
    // Whole-line comments are taken before LineWords can skip them, since some of them carry
    // settings.
    if (start < line.size() && line[start] == '#') {
        return readComment(start + 1);
    }
    LineWords words(line, start, true);
    const std::optional<Word> keyword = words.next();
    if (!keyword) {
        return true;
    }
    if (keyword->text == "v") {
        return readPoint(words);
    }
    if (keyword->text == "l" || keyword->text == "f") {
        return readEdges(words, keyword->at, keyword->text == "f");
    }
    if (keyword->text == "o") {
        // The first name that is not empty stays; later ones are passed over.
        if (file_.name.empty()) {
            file_.name = words.rest();
        }
        return true;
    }
    // An unknown statement is no error; it is collected for leftOutNote.
    ignore(keyword->text);
    return true;
}

bool Reader::readComment(std::size_t from) {
    LineWords words(line_, from, false);
    const std::optional<Word> mark = words.next();
    // Other comments are skipped, but one that begins with the program's mark must be complete, or
    // the file is refused.
    if (!mark || !sameWord(mark->text, ownComment)) {
        return true;
    }
    const std::optional<Word> what = words.next();
    if (what && (sameWord(what->text, magnificationWord) ||
                 sameWord(what->text, magnificationWordUmlauts))) {
        const std::optional<Word> value = words.next();
        if (!value) {
            return fail(words.end(),
                        filled(tr("the magnification is missing after %s"), {what->text}));
        }
        // Written straight into the body, so a later comment of this kind replaces the number of
        // an earlier one.
        if (!readNumber(*value, file_.body.magnification)) {
            return false;
        }
        if (const std::optional<Word> more = words.next()) {
            return fail(more->at, filled(tr("one number only after %s"), {what->text}));
        }
        file_.magnificationGiven = true;
        return true;
    }
    // Nothing is stored in the body yet: readPoint uses up the flag and checks the coordinates.
    if (what && sameWord(what->text, originWord) && !words.next()) {
        originNext_ = true;
        originLine_ = lineNumber_;
        return true;
    }
    return fail(what ? what->at : words.end(),
                tr("the program's comments are \"# tessalvorkantion: Vergroesserungsfaktor N\" "
                   "and \"# tessalvorkantion: Ursprung\""));
}

bool Reader::readNumber(const Word& word, float& value) {
    const std::string why = readBodyNumber(word.text, value);
    return why.empty() || fail(word.at, why);
}

bool Reader::readPoint(LineWords& words) {
    float coordinates[3] = {};
    for (float& coordinate : coordinates) {
        const std::optional<Word> word = words.next();
        if (!word) {
            return fail(words.end(), tr("a point needs three coordinates, x y z"));
        }
        if (!readNumber(*word, coordinate)) {
            return false;
        }
    }
    // A weight or a colour after the coordinates (some programs write
    // them) must be numbers too, but does not change the point.
    while (const std::optional<Word> word = words.next()) {
        float unused = 0.0f;
        if (!readNumber(*word, unused)) {
            return false;
        }
    }
    // The origin takes a number in the file but no slot in the body. Of three points with the
    // second as origin, vertices_ becomes 1, 0, 2, so the file's point 3 is the body's point 2. It
    // also does not count towards the limit below.
    if (originNext_) {
        originNext_ = false;
        if (coordinates[0] != 0.0f || coordinates[1] != 0.0f || coordinates[2] != 0.0f) {
            return fail(0, tr("the point after \"# tessalvorkantion: Ursprung\" must be 0 0 0"));
        }
        vertices_.push_back(0);
        return true;
    }
    // Tested before the count goes up, so that no slot beyond mostPoints is written.
    if (points_ == mostPoints) {
        return fail(0, tr("more than 20 points (the program holds 20)"));
    }
    ++points_;
    file_.body.pointX[points_] = coordinates[0];
    file_.body.pointY[points_] = coordinates[1];
    file_.body.pointZ[points_] = coordinates[2];
    vertices_.push_back(points_);
    return true;
}

bool Reader::readIndex(const Word& word, int& point) {
    // Only the part before the first slash counts: "7/2/3" names point 7.
    const std::string_view index = word.text.substr(0, word.text.find('/'));
    std::size_t at = index.empty() || (index[0] != '-' && index[0] != '+') ? 0 : 1;
    long value = 0;
    // An empty index or a lone sign has no digits. Leaving here also makes index[0] valid further
    // down.
    if (at == index.size()) {
        return fail(word.at, filled(tr("not a point number: %s"), {word.text}));
    }
    for (; at < index.size(); ++at) {
        if (!isDigit(index[at])) {
            return fail(word.at, filled(tr("not a point number: %s"), {word.text}));
        }
        // Capped after each digit, so the sum never exceeds 10,000,009 and a long row of digits
        // cannot overflow.
        value = std::min(value * 10 + (index[at] - '0'), 1'000'000L);
    }
    const long count = static_cast<long>(vertices_.size());
    // A negative number counts back from the latest point: with 5 points so far, -1 is 5, -5 is 1,
    // and -6 gives 0, which is refused.
    const long vertex = index[0] == '-' ? count - value + 1 : value;
    if (value == 0 || vertex < 1 || vertex > count) {
        return fail(word.at, count == 0
                                 ? filled(tr("no point %s: no point comes before it"), {index})
                                 : filled(tr("no point %s: the points before it are 1 to %s"),
                                          {index, std::to_string(count)}));
    }
    // From the file's numbering to the body's, where 0 is the origin.
    point = vertices_[static_cast<std::size_t>(vertex - 1)];
    return true;
}

// Joins each point to the one before it: "l 1 2 3" gives 1-2 and 2-3, and "f 1 2 3" also 3-1.
// Edges are added while the line is read, before it is known whether there are enough corners.
bool Reader::readEdges(LineWords& words, std::size_t keywordAt, bool closed) {
    std::optional<Word> first;
    std::optional<Word> last;
    int firstPoint = 0;
    int lastPoint = 0;
    int corners = 0;
    while (const std::optional<Word> word = words.next()) {
        int point = 0;
        if (!readIndex(*word, point)) {
            return false;
        }
        if (corners == 0) {
            first = word;
            firstPoint = point;
        } else if (!addEdge(lastPoint, point, *word, closed)) {
            return false;
        }
        last = word;
        lastPoint = point;
        ++corners;
    }
    if (corners < (closed ? 3 : 2)) {
        // With no corner at all the message points at the keyword, otherwise to the end of the
        // line, where the next number would stand.
        return fail(corners == 0 ? keywordAt : words.end(),
                    closed ? tr("a face needs at least three points")
                           : tr("a line needs at least two points"));
    }
    // At least three corners were read, so `last` is set; it gives the closing edge a place should
    // the body be full.
    return !closed || addEdge(lastPoint, firstPoint, *last, true);
}

bool Reader::addEdge(int start, int end, const Word& at, bool once) {
    // Faces share sides, so theirs are added once, in whichever direction they run: the six faces
    // of a cube name 24 sides and leave 12 edges. Lines skip this search and keep their repeats.
    // It comes before the limit, so that a face whose sides are all there still passes in a full
    // body.
    if (once) {
        for (int edge = 1; edge <= edges_; ++edge) {
            const int a = static_cast<int>(file_.body.edgeStart[edge]);
            const int b = static_cast<int>(file_.body.edgeEnd[edge]);
            if ((a == start && b == end) || (a == end && b == start)) {
                return true;
            }
        }
    }
    if (edges_ == mostEdges) {
        return fail(at.at, tr("more than 40 edges (the program holds 40)"));
    }
    ++edges_;
    file_.body.edgeStart[edges_] = static_cast<float>(start);
    file_.body.edgeEnd[edges_] = static_cast<float>(end);
    return true;
}

void Reader::ignore(std::string_view keyword) {
    const std::string name(keyword);
    // Each keyword is kept once, in the order of first appearance.
    if (std::find(file_.ignored.begin(), file_.ignored.end(), name) == file_.ignored.end()) {
        file_.ignored.push_back(name);
    }
}

bool Reader::finish() {
    if (originNext_) {
        problem_ = {originLine_, 1, tr("no point follows \"# tessalvorkantion: Ursprung\"")};
        return false;
    }
    // The counts must be stored before defaultMagnification runs, since it visits only the points
    // they cover.
    file_.body.pointCount = static_cast<float>(points_);
    file_.body.edgeCount = static_cast<float>(edges_);
    if (!file_.magnificationGiven) {
        file_.body.magnification = defaultMagnification(file_.body);
    }
    return true;
}

}  // namespace

bool readBodyFile(std::string_view text, BodyFile& file, BodyFileProblem& problem) {
    // Nothing of an earlier reading remains in `file`; `problem` is written only on failure.
    file = BodyFile{};
    if (text.substr(0, byteOrderMark.size()) == byteOrderMark) {
        text.remove_prefix(byteOrderMark.size());
    }
    Reader reader(file, problem);
    std::size_t lineNumber = 1;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        // The last line may lack its line end, and remove_prefix must not go past the text.
        text.remove_prefix(end == text.size() ? end : end + 1);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);  // Windows line ends
        }
        if (!reader.readLine(line, lineNumber)) {
            return false;
        }
        ++lineNumber;
    }
    return reader.finish();
}

std::string leftOutNote(const BodyFile& file, std::string_view name) {
    std::string note;
    for (const std::string& statement : file.ignored) {
        // The first keyword fills the sentence and the others are appended behind it ("vn, vt"),
        // so a translation must keep the second value at its end. With nothing left out the note
        // is empty.
        note += note.empty()
                    ? filled(tr("%s: left out (only v, l, f, o and comments make the body): %s"),
                             {name, statement})
                    : ", " + statement;
    }
    return note;
}

// An empty result means success; otherwise it is the message to show.
std::string readBodyNumber(std::string_view text, float& value) {
    switch (readPlainNumber(text, value)) {
        case PlainNumberStatus::Valid:
            return {};
        case PlainNumberStatus::NotANumber:
            return filled(tr("not a number: %s"), {text});
        case PlainNumberStatus::TooLarge:
            break;
    }
    return filled(tr("too large for the program (at most about 1.7E+38): %s"), {text});
}

// The largest whole factor that keeps every coordinate within the limit, but at least 1. For a
// largest coordinate of 3, 50 / 3 gives 16, since 48 fits and 51 does not; for 80 the quotient is
// below 1 and the result is 1.
float defaultMagnification(const Body& body) {
    float largest = 0.0f;
    forEachNumber(body.pointCount, pointSlots, [&](int point) {
        for (const float coordinate :
             {body.pointX[point], body.pointY[point], body.pointZ[point]}) {
            largest = std::max(largest, std::fabs(coordinate));
        }
    });
    // No points, or all of them at the origin: there is nothing to divide by.
    if (largest == 0.0f) {
        return 1.0f;
    }
    // Factor times coordinate as the views multiply them, in single
    // precision: the quotient only gives the start.
    double factor = std::floor(50.0 / static_cast<double>(largest));
    auto fits = [&](double candidate) {
        return static_cast<float>(candidate) * largest <= largestFittingProduct;
    };
    for (int step = 0; step < 4 && factor > 1.0 && !fits(factor); ++step) {
        factor -= 1.0;
    }
    // Rounding can make one more step fit: 0.1 in single precision is slightly above a tenth, so
    // the quotient is floored to 499, yet 500 times it rounds to exactly 50 and is taken.
    for (int step = 0; step < 4 && fits(factor + 1.0); ++step) {
        factor += 1.0;
    }
    return factor < 1.0 ? 1.0f : static_cast<float>(factor);
}

}  // namespace tessal
