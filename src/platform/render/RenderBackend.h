// Where frames go. The SDL backend draws to a window or an offscreen surface; the null backend
// draws nothing and reports a fixed screen, for headless runs and tests.
#pragma once

#include "platform/math/Rect.h"

namespace oink {

class World;

class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    /// Draws the world's current frame (bodies at the world's interpolation alpha).
    virtual void Render(World& world) = 0;
    /// The drawable screen in pixels.
    [[nodiscard]] virtual int ScreenWidth() const = 0;
    [[nodiscard]] virtual int ScreenHeight() const = 0;
    /// The width in pixels the world is drawn across, centred on the screen and as high as it:
    /// the screen's own, or more where the world goes on past its sides (the UI stays on the
    /// screen).
    [[nodiscard]] virtual int ViewWidth() const { return ScreenWidth(); }
    /// The part of the screen free of notches and rounded corners, in pixels from the bottom-left.
    [[nodiscard]] virtual Rect SafeArea() const {
        return {0.0f, 0.0f, static_cast<float>(ScreenWidth()), static_cast<float>(ScreenHeight())};
    }
};

class NullRenderBackend final : public RenderBackend {
public:
    /// A 9:19.5 phone screen by default. viewWidth: the world drawn wider than the screen (a
    /// headless frame that will be drawn into a wide output); 0 for the screen's width.
    explicit NullRenderBackend(int width = 1080, int height = 2340, int viewWidth = 0)
        : width(width), height(height), viewWidth(viewWidth) {}
    void Render(World& /*world*/) override {}
    [[nodiscard]] int ScreenWidth() const override { return width; }
    [[nodiscard]] int ScreenHeight() const override { return height; }
    [[nodiscard]] int ViewWidth() const override { return viewWidth > width ? viewWidth : width; }
    void Resize(int w, int h, int view = 0) {
        width = w;
        height = h;
        viewWidth = view;
    }

private:
    int width;
    int height;
    int viewWidth;
};

}  // namespace oink
