// The one function the window module offers the program, and how the
// program finds it: both sides include this header, so that a module built
// from other sources than the program refuses to open rather than crash.
#pragma once

#include <cstddef>

#include "backends/window/window_options.h"
#include "base/screen_backend.h"

namespace tessal {

// The module's file, and where the program looks for it: first where
// `cmake --install` puts it relative to the program, then next to the
// program as in the build directory. Both are paths of the program's own
// installation; neither the current directory nor the environment counts.
inline constexpr char windowModuleFile[] = "tessal-window.so";
inline constexpr char windowModuleEntryName[] = "tessalOpenWindow";

// Raised whenever WindowOptions, ScreenBackend or the entry change shape.
inline constexpr int windowModuleInterface = 3;

// Opens the window and hands it over (the caller deletes it), or returns
// null with the reason written to `reason`. `version` and `interface` must
// be the module's own, else it refuses. `catalog` is the program's message
// catalog (null: none), which the module speaks from too; it must outlive
// the window.
using WindowModuleEntry = ScreenBackend* (*)(const char* version, int interface,
                                             const WindowOptions& options,
                                             const unsigned char* catalog, std::size_t catalogSize,
                                             char* reason, std::size_t reasonSize);

}  // namespace tessal
