// A pig's trail in the menus: wavy bands in the trail's colours streaming out behind the pig's
// picture, with sparkles drifting off them. The showcase and the upgrade preview make copies.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Prefab.h"
#include "platform/math/Color.h"

namespace oink {

class ArtLibrary;

/// The template; the picture is drawn once, when the scene is built.
Prefab ShowcaseTrailPrefab(ArtLibrary& art, const std::string& pigId, const std::vector<Color>& colours);

}  // namespace oink
