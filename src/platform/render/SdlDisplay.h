// The game on screen: an SDL2 window (or an offscreen surface for screenshots and tests), its
// renderer, input events and screenshots. The app owns one and builds the world's render and
// audio backends from it; the display must outlive the world that uses those backends.
//
//   auto display = SdlDisplay::CreateWindow(options, &error);
//   Services services;  services.render = display->MakeRenderBackend();
//   services.audio = display->MakeAudioBackend();
//   World world(config, std::move(services));
//   while (display->PumpEvents(world.GetInput())) { world.Frame(dt); display->Present(); }
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/audio/AudioBackend.h"
#include "platform/render/DrawStats.h"
#include "platform/render/PlayArea.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/Sprite.h"

namespace oink {

class Input;
class World;

struct DisplayOptions {
    std::string title = "Oink Ahoy";
    /// Window size in screen points; 0 for the default (9:19.5 at 85% of the usable desktop height).
    int width = 0;
    int height = 0;
    bool fullscreen = false;  // desktop fullscreen
    bool vsync = true;
    /// A .ttf file; empty looks it up ($OINKAHOY_FONT, fontconfig, Debian's DejaVu paths).
    std::string fontPath;
};

class SdlDisplay {
public:
    /// A resizable, high-DPI-aware window. nullptr with error filled in when there is no display
    /// or no font (the game cannot show text without one).
    [[nodiscard]] static std::unique_ptr<SdlDisplay> CreateWindow(const DisplayOptions& options, std::string* error);
    /// An offscreen surface of width x height pixels drawn by the same code, without any display.
    [[nodiscard]] static std::unique_ptr<SdlDisplay> CreateOffscreen(int width, int height, std::string* error,
                                                                     const std::string& fontPath = {});
    ~SdlDisplay();
    SdlDisplay(const SdlDisplay&) = delete;
    SdlDisplay& operator=(const SdlDisplay&) = delete;

    /// A render backend that draws the world through this display. Its screen is the play area;
    /// the world is drawn across the view around it.
    [[nodiscard]] std::unique_ptr<RenderBackend> MakeRenderBackend();
    /// The sound card for a window (the null device, logged, when there is none); the null
    /// device offscreen.
    [[nodiscard]] std::unique_ptr<AudioBackend> MakeAudioBackend();

    /// Handles pending window events: touches, the left mouse button (a touch that SDL also
    /// reports as a mouse event counts once), Space, pointer events for the UI (down, up, finger and
    /// mouse motion, the mouse wheel), focus loss
    /// (releases everything), F11 (fullscreen), F12 (screenshot at the next frame), and the keys
    /// the UI uses as key events (Esc, Enter, Space, Tab, arrows, Page Up and Down). False once
    /// the window is closed.
    bool PumpEvents(Input& input);
    /// Fullscreen on the window's desktop, or back to the window it was (F11). Nothing offscreen.
    void ToggleFullscreen();
    /// True once after the window lost the keyboard focus, was minimised or was hidden.
    [[nodiscard]] bool TakeFocusLost();
    /// Minimised or hidden: nothing of the game can be seen (never offscreen).
    [[nodiscard]] bool IsHidden() const;
    /// Shows the frame drawn by the last render (waits for the vertical blank with vsync).
    void Present();

    /// Draws the world now (what the render backend does each frame).
    void Render(World& world);
    /// Writes the view of the last drawn frame (the play area and the world past its sides) as a
    /// PNG. In a window, call it between the frame (which draws) and Present; F12 does this by
    /// itself.
    [[nodiscard]] bool SaveScreenshot(const std::string& path, std::string* error);
    /// The view of the last drawn frame, or nullptr with error filled in.
    [[nodiscard]] std::shared_ptr<SpriteImage> Capture(std::string* error);
    /// The whole output, letterbox bars included (offscreen and tests).
    [[nodiscard]] std::shared_ptr<SpriteImage> CaptureOutput(std::string* error);

    /// Where F12 writes its screenshots (created on first use): oinkahoy-<n>.png.
    void SetScreenshotFolder(std::string folder);

    /// The play area and the view around it in output pixels, and the output's size.
    [[nodiscard]] PlayArea Area() const;
    [[nodiscard]] PlayArea View() const;
    [[nodiscard]] int OutputWidth() const;
    [[nodiscard]] int OutputHeight() const;
    [[nodiscard]] bool IsOffscreen() const;

    /// Images uploaded to the GPU and kept (for tests and tools).
    [[nodiscard]] std::size_t CachedTextures() const;
    /// The pixel size a picture drawn on demand was last rasterised at (0 x 0 if never).
    void DrawnSize(const SpriteImage& image, int& width, int& height) const;
    /// The last frame's triangles as the scene laid them out, and as the display drew them.
    [[nodiscard]] DrawStats LaidOutStats() const;
    [[nodiscard]] DrawStats DrawnStats() const;
    /// Draws the last frame's triangles again exactly as they were laid out, every batch with its
    /// own blend and none of the display's savings: what a plain replay costs (benchmarks).
    void ReplayLastFrame();

private:
    struct Impl;
    explicit SdlDisplay(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl;
};

}  // namespace oink
