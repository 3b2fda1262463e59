// On Windows the argv that main() gets is in the ANSI code page, which cannot
// spell every path: the arguments are read again from the wide command line.
// A program built for the window (no console of its own) also finds the
// console it was started from, so usage, version and errors still show there.
// windows.h first: shellapi.h builds on it.
// clang-format off
#include <windows.h>
#include <shellapi.h>
// clang-format on

#include "platform/program_arguments.h"

#include <fcntl.h>
#include <io.h>

#include <cstdio>

#include "platform/windows/wide_text.h"

namespace tessal {

namespace {

bool isOpen(DWORD which) {
    const HANDLE handle = GetStdHandle(which);
    return handle != nullptr && handle != INVALID_HANDLE_VALUE;
}

// Handles the caller set (a pipe, a file, a console) stay as they are; only
// streams with nothing behind them go to the parent's console, if it has one.
void connectStandardStreams() {
    const bool outputOpen = isOpen(STD_OUTPUT_HANDLE);
    const bool errorsOpen = isOpen(STD_ERROR_HANDLE);
    if ((!outputOpen || !errorsOpen) && AttachConsole(ATTACH_PARENT_PROCESS)) {
        if (!outputOpen) {
            std::freopen("CONOUT$", "w", stdout);
        }
        if (!errorsOpen) {
            std::freopen("CONOUT$", "w", stderr);
        }
    }
    // A key script read from standard input means the same bytes as one read
    // from a file: no line-end translation, no end at Ctrl+Z. A program
    // started from Explorer has no standard input (its number is -2), and
    // the C library's check of a bad number may end the program.
    const int input = _fileno(stdin);
    if (input >= 0) {
        _setmode(input, _O_BINARY);
    }
}

}  // namespace

ProgramArguments::ProgramArguments(int argc, char** argv) {
    connectStandardStreams();
    int wideCount = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &wideCount);
    bool converted = wide != nullptr;
    for (int i = 0; converted && i < wideCount; ++i) {
        converted = narrowToUtf8(wide[i], texts_.emplace_back());
    }
    if (wide != nullptr) {
        LocalFree(wide);
    }
    if (!converted) {
        texts_.assign(argv, argv + argc);
    }
    pointAtTexts();
}

}  // namespace tessal
