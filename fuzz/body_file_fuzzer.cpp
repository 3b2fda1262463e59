// Feeds arbitrary bytes to the body-file reader and to the reader of the
// links' short form. A text that reads gives a body within the program's
// limits, whose written form reads back to the very same body and is
// written again unchanged; a text refused names a place inside it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "bodies/body_file.h"
#include "bodies/body_file_writer.h"
#include "bodies/body_link.h"

namespace {

using tessal::Body;

void check(bool holds) {
    if (!holds) {
        std::abort();
    }
}

bool sameBody(const Body& a, const Body& b) {
    return std::memcmp(&a, &b, sizeof(Body)) == 0;
}

void checkLimits(const Body& body) {
    check(body.pointCount >= 0 && body.pointCount <= tessal::mostPoints);
    check(body.edgeCount >= 0 && body.edgeCount <= tessal::mostEdges);
    for (int edge = 1; edge <= static_cast<int>(body.edgeCount); ++edge) {
        for (const float end : {body.edgeStart[edge], body.edgeEnd[edge]}) {
            check(end >= 0 && end <= body.pointCount);
        }
    }
}

void checkFile(std::string_view text) {
    tessal::BodyFile file;
    tessal::BodyFileProblem problem;
    if (!tessal::readBodyFile(text, file, problem)) {
        std::size_t lines = 1;
        for (const char character : text) {
            lines += character == '\n' ? 1 : 0;
        }
        check(problem.line >= 1 && problem.line <= lines);
        check(problem.column >= 1 && problem.column <= text.size() + 1);
        check(!problem.what.empty());
        return;
    }
    checkLimits(file.body);
    const std::string written = tessal::writeBodyFile(file.body, "");
    tessal::BodyFile again;
    check(tessal::readBodyFile(written, again, problem));
    check(sameBody(file.body, again.body));
    check(tessal::writeBodyFile(again.body, "") == written);
}

void checkLink(std::string_view text) {
    Body body;
    std::size_t column = 0;
    std::string what;
    if (!tessal::readBodyLink(text, body, column, what)) {
        check(column >= 1 && column <= text.size() + 1 && !what.empty());
        return;
    }
    checkLimits(body);
    const std::string written = tessal::bodyLinkText(body);
    Body again;
    check(tessal::readBodyLink(written, again, column, what));
    check(sameBody(body, again));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    checkFile(text);
    checkLink(text);
    return 0;
}
