// Checks the game's vector art at load, in every mode, without rasterising it: a file that is
// empty, cut short or draws nothing stops start-up instead of showing as an invisible sprite.
#pragma once

#include <string>
#include <string_view>

namespace oink {

struct SvgProblem {
    std::string where;   // "line 3, column 7", or "drawing" when it is about the whole file
    std::string reason;  // empty: the drawing is fine
};

/// Parses one SVG drawing: well-formed UTF-8 XML within ContentLimits (bytes, elements, nesting),
/// an <svg> root with a positive size of sane extent (a viewBox, or width and height), at least
/// one shape outside <defs>, path and point data that read as whole commands, and no reference
/// outside the file (every href and url() is "#id" of one of its elements; no outside document
/// type, entity or style sheet). The reason is empty when all of that holds.
[[nodiscard]] SvgProblem CheckSvg(std::string_view text);

/// CheckSvg as a ContentError naming file, for a reader that stops at a bad drawing.
void RefuseBadDrawing(const std::string& file, std::string_view text);

/// Checks every art/*.svg of the content folder, in name order; the first bad one throws
/// ContentError naming the file, the line or "drawing", and the reason. A folder without art/
/// passes: the pictures it lacks fail where the scene asks for them.
void CheckArtFolder(const std::string& contentFolder);

}  // namespace oink
