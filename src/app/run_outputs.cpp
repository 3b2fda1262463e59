/*
 * Gets a run's output files ready and words their failures. openRunOutputs first compares the
 * paths of all the file options with each other, then opens the outputs that were asked for one
 * after another and stops at the first that fails. outputFailure builds the line for such a
 * failure from a translated sentence, the output's path and its reason.
 */
#include "app/run_outputs.h"

#include <cstring>

#include "app/shown_text.h"
#include "base/message_catalog.h"

namespace tessal {

namespace {

struct NamedPath {
    const char* option;
    std::string path;
};

}  // namespace

std::string outputFailure(const char* what, const OutputFile& output) {
    // An output without a reason of its own still gets some words after the colon.
    const std::string reason =
        output.failure().empty() ? tr("the file could not be completed") : output.failure();
    // Each whole, so that a translation can put the words where they go.
    const struct {
        const char* what;
        const char* pattern;
    } patterns[] = {
        {"screenshot", tr("cannot write the screenshot %s: %s")},
        {"recording", tr("cannot write the recording %s: %s")},
        {"worksheet", tr("cannot write the worksheet %s: %s")},
        {"body", tr("cannot write the body %s: %s")},
        {"table of lengths", tr("cannot write the table of lengths %s: %s")},
    };
    // A name that is not in the table falls back to the screenshot's sentence, so a new kind of
    // output needs a row above.
    const char* pattern = patterns[0].pattern;
    for (const auto& known : patterns) {
        if (std::strcmp(what, known.what) == 0) {
            pattern = known.pattern;
        }
    }
    return filled(pattern, {shownText(output.path()), reason});
}

bool openRunOutputs(const Options& options, RunOutputs& outputs, std::string& error) {
    // The options --keys and --body name files that are read; they are listed so that no output
    // can take the place of an input. A key script from standard input, "-", becomes an empty
    // path, which the comparison passes over.
    const NamedPath named[] = {
        {"--screenshot", options.screenshotPath},
        {"--record", options.recordPath},
        {"--worksheet", options.worksheetPath},
        {"--lengths", options.lengthsPath},
        {"--keys", options.keysPath == "-" ? std::string() : options.keysPath},
        {"--save-body", options.saveBodyPath},
        {"--body", options.bodyPath},
    };
    // Starting the second index at first + 1 compares each pair once and no entry with itself: 21
    // pairs for the seven entries.
    for (std::size_t first = 0; first < std::size(named); ++first) {
        for (std::size_t second = first + 1; second < std::size(named); ++second) {
            if (!named[first].path.empty() && !named[second].path.empty() &&
                sameFile(named[first].path, named[second].path)) {
                error = filled(
                    tr("%s and %s name the same file: %s"),
                    {named[first].option, named[second].option, shownText(named[second].path)});
                return false;
            }
        }
    }
    // Opening starts only when no two names collide. If a later output fails, those opened before
    // it stay in `outputs`, which belongs to the caller.
    if (!options.screenshotPath.empty() && !outputs.screenshot.open(options.screenshotPath)) {
        error = outputFailure("screenshot", outputs.screenshot);
        return false;
    }
    if (!options.recordPath.empty() && !outputs.recording.open(options.recordPath)) {
        error = outputFailure("recording", outputs.recording);
        return false;
    }
    if (!options.worksheetPath.empty() && !outputs.worksheet.open(options.worksheetPath)) {
        error = outputFailure("worksheet", outputs.worksheet);
        return false;
    }
    if (!options.saveBodyPath.empty() && !outputs.body.open(options.saveBodyPath)) {
        error = outputFailure("body", outputs.body);
        return false;
    }
    if (!options.lengthsPath.empty() && !outputs.lengths.open(options.lengthsPath)) {
        error = outputFailure("table of lengths", outputs.lengths);
        return false;
    }
    return true;
}

}  // namespace tessal
