// The worksheet as an SVG document: A4 landscape, viewBox 0 0 297 210 in
// millimetres, black on white, fonts by generic family only. Its structure
// is for others to read too (the README describes it): each picture a
// group with the picture's id, each edge one <line data-edge="K"
// class="sichtbar|verdeckt">, each point label <text class="punkt"
// data-point="I">, the Ordner <line class="ordner"> in the group "ordner".
#pragma once

#include <string>

#include "worksheet/worksheet_drawing.h"

namespace tessal {

// The whole document, in UTF-8.
std::string worksheetSvg(const WorksheetDrawing& drawing);

}  // namespace tessal
