// The command line as the program reads it, in UTF-8, and the standard
// streams it writes to. On most platforms both are there as the process got
// them; backends/ has one file for each platform that must prepare them.
#pragma once

#include <string>
#include <vector>

namespace tessal {

class ProgramArguments {
public:
    ProgramArguments(int argc, char** argv);
    ProgramArguments(const ProgramArguments&) = delete;
    ProgramArguments& operator=(const ProgramArguments&) = delete;

    int count() const { return static_cast<int>(pointers_.size()) - 1; }
    char** values() { return pointers_.data(); }

private:
    void pointAtTexts() {
        for (std::string& text : texts_) {
            pointers_.push_back(text.data());
        }
        pointers_.push_back(nullptr);
    }

    std::vector<std::string> texts_;
    std::vector<char*> pointers_;  // into texts_, closed by a null as argv is
};

}  // namespace tessal
