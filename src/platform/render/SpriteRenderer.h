// Draws a sprite at its object's transform, tinted, with a shared material, on a sorting layer.
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/math/Color.h"
#include "platform/render/Sprite.h"

namespace oink {

class SpriteRenderer : public Component {
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(SpriteRef s) : sprite(std::move(s)) {}

    SpriteRef sprite;
    Color color = Color::White();
    Material material = Material::Normal;
    std::string sortingLayer = "Default";
    int sortingOrder = 0;
    bool flipX = false;
    bool flipY = false;
};

}  // namespace oink
