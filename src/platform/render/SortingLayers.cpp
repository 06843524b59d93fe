// The sorting layer list. One list for the program: the scene sets it once at start-up.
#include "platform/render/SortingLayers.h"

#include <algorithm>

namespace oink {

namespace {
std::vector<std::string>& Layers() {
    // "UI" after "Default" so canvases cover the world until the scene sets its own list.
    static std::vector<std::string> layers{"Default", "UI"};
    return layers;
}
}  // namespace

void SortingLayers::Set(std::vector<std::string> namesBackToFront) { Layers() = std::move(namesBackToFront); }

int SortingLayers::IndexOf(std::string_view name) {
    const auto& layers = Layers();
    auto it = std::find(layers.begin(), layers.end(), name);
    if (it == layers.end()) it = std::find(layers.begin(), layers.end(), std::string_view("Default"));
    return it == layers.end() ? 0 : static_cast<int>(it - layers.begin());
}

const std::vector<std::string>& SortingLayers::Names() { return Layers(); }

}  // namespace oink
