// A path or value in a message line as it can be read: where it holds a line
// break or another control character, which would split the line or hide
// what it is, it is shown quoted with escapes ("a\nb.png"); else as it is.
#pragma once

#include <string>
#include <string_view>

namespace tessal {

std::string shownText(std::string_view text);

}  // namespace tessal
