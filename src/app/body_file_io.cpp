/*
 * Connects body files with a run: loading parses a file's text into a BodyFile, and saving writes
 * out the body that a LastShownBody has kept. Naming sits between the two, since a body that is
 * not built in takes the loaded file's name only while it still matches that file bit for bit.
 * Failures come back as false with a finished message for the user.
 */
#include "app/body_file_io.h"

#include "app/key_script_file.h"
#include "base/message_catalog.h"
#include "bodies/body_file_writer.h"
#include "numbers/exact_real_text.h"

namespace tessal {

namespace {

// Bit for bit: -0 is not 0.
bool sameValue(float a, float b) {
    return floatBits(a) == floatBits(b);
}

// The same counts, magnification, points and edges, bit for bit.
bool sameBody(const Body& a, const Body& b) {
    bool same = sameValue(a.pointCount, b.pointCount) && sameValue(a.edgeCount, b.edgeCount) &&
                sameValue(a.magnification, b.magnification);
    // When the counts differ, same is already false and the && stops before any element of b is
    // read, so walking by a's counts is enough.
    forEachNumber(a.pointCount, pointSlots, [&](int point) {
        same = same && sameValue(a.pointX[point], b.pointX[point]) &&
               sameValue(a.pointY[point], b.pointY[point]) &&
               sameValue(a.pointZ[point], b.pointZ[point]);
    });
    forEachNumber(a.edgeCount, edgeSlots, [&](int edge) {
        same = same && sameValue(a.edgeStart[edge], b.edgeStart[edge]) &&
               sameValue(a.edgeEnd[edge], b.edgeEnd[edge]);
    });
    return same;
}

}  // namespace

bool loadBodyFile(const std::string& path, BodyFile& file, std::string& error, std::string& note) {
    std::string text;
    std::string why;
    if (!readTextFile(path, text, why)) {
        error = filled(tr("%s: the body file cannot be read: %s"), {path, why});
        return false;
    }
    BodyFileProblem problem;
    if (!readBodyFile(text, file, problem)) {
        // Gives, for example, "cube.obj:12:7: " followed by the reason.
        error = path + ":" + std::to_string(problem.line) + ":" + std::to_string(problem.column) +
                ": " + problem.what;
        return false;
    }
    note = leftOutNote(file, path);
    return true;
}

std::string shownBodyName(const LastShownBody& shown, const BodyFile* given) {
    if (shown.builtIn()) {
        return builtInBodyName(*shown.builtIn());
    }
    // One changed bit in a single coordinate is enough to lose the file's name.
    if (given != nullptr && sameBody(shown.body(), given->body)) {
        return given->name;
    }
    return {};
}

bool saveShownBody(OutputFile& output, const LastShownBody& shown, const BodyFile* given,
                   std::string& why) {
    if (!shown.any()) {
        why =
            filled(tr("cannot write the body %s: no body was shown in this run"), {output.path()});
        return false;
    }
    const std::string text = writeBodyFile(shown.body(), shownBodyName(shown, given));
    // The file counts as saved only once commit succeeds as well; a failure that left no reason of
    // its own gets the general text below.
    if (!output.write(text.data(), text.size()) || !output.commit()) {
        why =
            filled(tr("cannot write the body %s: %s"),
                   {output.path(), output.failure().empty() ? tr("the file could not be completed")
                                                            : output.failure()});
        return false;
    }
    return true;
}

}  // namespace tessal
