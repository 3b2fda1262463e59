// Body files: the Wavefront OBJ text that 3D programs read and write, as far
// as a wire-frame body needs it. "v x y z" is a point (numbered from 1 in
// order), "l a b c ..." joins points with an edge for each step, "f a b c ..."
// is a face whose outline gives edges (an edge two faces share, once),
// "o NAME" names the body; "#" starts a comment. Indices may be negative
// (counted back from the last point so far) and carry texture and normal
// indices ("1/1/1", "1//1"). Other statements are ignored and named.
//
// Two comments of the program's own, "# tessalvorkantion: ...":
// "Vergroesserungsfaktor 8" gives the magnification (without it, the largest
// whole factor for which no coordinate times it exceeds 50, at least 1), and
// "Ursprung" marks the next point, which must be 0 0 0, as the origin: an
// edge to it joins point 0, as an edge typed with point number 0 does. It is
// not one of the body's points, so files keep the numbering of the body.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "bodies/body.h"

namespace tessal {

inline constexpr int mostPoints = pointSlots - 1;
inline constexpr int mostEdges = edgeSlots - 1;

struct BodyFile {
    Body body;                         // counts, slots 1 up to them, magnification
    bool magnificationGiven = false;   // false: the rule chose it
    std::string name;                  // from "o", empty without one
    std::vector<std::string> ignored;  // the statements left out, each once, in order
};

struct BodyFileProblem {
    std::size_t line = 0;    // from 1
    std::size_t column = 0;  // from 1, in characters
    std::string what;
};

// False with the place and reason of the first problem: more than 20 points
// or 40 edges, a point number that names no point, a malformed line.
bool readBodyFile(std::string_view text, BodyFile& file, BodyFileProblem& problem);

// "NAME: left out (...): vt, vn" for the statements the file held that the
// body does not use; empty when there were none.
std::string leftOutNote(const BodyFile& file, std::string_view name);

// A number of a body file or link, read as the line entry would read it
// typed there; empty, or the reason it is refused (naming the text).
std::string readBodyNumber(std::string_view text, float& value);

// The largest whole factor for which no coordinate of the points 1 up to the
// count, times it, exceeds 50 in size; at least 1.
float defaultMagnification(const Body& body);

}  // namespace tessal
