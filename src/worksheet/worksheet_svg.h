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

// The whole document, in UTF-8, in place of what `out` held. Nothing is
// allocated while `out` has room: 128 KiB holds the largest body's sheet.
void writeWorksheetSvg(const WorksheetDrawing& drawing, std::string& out);
inline constexpr std::size_t worksheetSvgRoom = 128 * 1024;

// The same as a new string.
std::string worksheetSvg(const WorksheetDrawing& drawing);

}  // namespace tessal
