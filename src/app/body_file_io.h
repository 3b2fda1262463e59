// Body files on the command line: --body reads one before the run starts
// (what cannot be read or is refused gives one line naming the file, its
// line and column), --save-body writes the body the run showed last.
#pragma once

#include <optional>
#include <string>

#include "bodies/body_file.h"
#include "flow/program.h"
#include "output/output_file.h"

namespace tessal {

// False with one line naming the file, and for a refusal its line and column
// and the reason. `note` gets a line naming the statements the file holds
// that the program leaves out, or stays empty.
bool loadBodyFile(const std::string& path, BodyFile& file, std::string& error, std::string& note);

// The last body the views showed in the run, kept as it was then.
class LastShownBody final : public ShownBodyListener {
public:
    void bodyShown(const Body& body, std::optional<BuiltInBody> builtIn) override {
        body_ = body;
        builtIn_ = builtIn;
        any_ = true;
    }
    bool any() const { return any_; }
    const Body& body() const { return body_; }
    const std::optional<BuiltInBody>& builtIn() const { return builtIn_; }

private:
    Body body_;
    std::optional<BuiltInBody> builtIn_;
    bool any_ = false;
};

// The name a saved body gets: the built-in body's, the --body file's when
// the body is still that file's, else none.
std::string shownBodyName(const LastShownBody& shown, const BodyFile* given);

// Writes the body as a body file and puts it in place; false with the
// reason in `why` (no body shown in the run, or the file's failure).
bool saveShownBody(OutputFile& output, const LastShownBody& shown, const BodyFile* given,
                   std::string& why);

}  // namespace tessal
