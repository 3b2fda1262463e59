// The folder the running program's file lies in, from /proc/self/exe (which
// the kernel sets), never from the current directory or argv[0]: where the
// program finds what it installed beside itself. "" when the kernel does
// not say.
#pragma once

#include <string>

namespace tessal {

std::string programFolder();

}  // namespace tessal
