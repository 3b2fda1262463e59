// A body in the short form a link to the web page carries after "#body=":
// the points' coordinates, the edges as runs of point numbers, and the
// magnification, in characters that links keep as they are:
//
//     0,0,0_4,0,0_4,3,0~1-2-3-1~10
//
// Points "x,y,z" are joined by "_"; then, after "~", the edges: each run
// "a-b-c" is an edge from a to b and one from b to c, runs joined by "_",
// and 0 is the origin; then, after a second "~", the magnification, which
// may be left off for the rule of body files. Numbers as the line entry
// takes them ("1.5", "-2", "1e-05").
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "bodies/body.h"

namespace tessal {

// The short form of the body: the edges in their order, each run as long as
// the next edge starts where the last one ended.
std::string bodyLinkText(const Body& body);

// False with the character (from 1) and the reason of the first problem.
bool readBodyLink(std::string_view text, Body& body, std::size_t& column, std::string& what);

}  // namespace tessal
