// Named drawing layers, back to front. Renderers and canvases sort by layer, then by order.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace oink {

class SortingLayers {
public:
    /// Replaces the list; the first name is drawn first.
    static void Set(std::vector<std::string> namesBackToFront);
    /// Index of the layer, or of "Default" (0 if absent) for an unknown name.
    [[nodiscard]] static int IndexOf(std::string_view name);
    [[nodiscard]] static const std::vector<std::string>& Names();
};

}  // namespace oink
