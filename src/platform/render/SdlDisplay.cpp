// SDL2 window, renderer and events. The scene is turned into triangles by SceneDrawer, textures
// come from the TextureCache, the OverdrawCuller trims what cannot show, and the batches go to
// SDL_RenderGeometryRaw (opaque ones as plain copies).
#include "platform/render/SdlDisplay.h"

#include <SDL.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/audio/SdlAudioBackend.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/io/Log.h"
#include "platform/render/DrawList.h"
#include "platform/render/FontRasterizer.h"
#include "platform/render/FullscreenToggle.h"
#include "platform/render/OverdrawCuller.h"
#include "platform/render/SceneDrawer.h"
#include "platform/render/TextureCache.h"
#include "platform/render/SvgRasterizer.h"

namespace oink {

// Runs the game's screen on SDL, in a window or on an offscreen surface, and turns SDL events into
// calls on Input. Render fits the view, has SceneDrawer fill the list and calls Execute, which
// culls, fetches textures and draws; Present then shows a window's frame. Impl owns the SDL
// objects and keeps the last list, culler output and view, which the statistics and
// ReplayLastFrame read afterwards. A null window marks an offscreen display, for which pumping
// events and presenting do nothing.
static_assert(sizeof(DrawVertex) == sizeof(SDL_Vertex));
// DrawOne gives SDL pointers into the DrawVertex array and reads its colour bytes as SDL_Color,
// with no conversion; a reordered member stops the build here.
static_assert(offsetof(DrawVertex, r) == offsetof(SDL_Vertex, color));
static_assert(offsetof(DrawVertex, u) == offsetof(SDL_Vertex, tex_coord));

namespace {

// Keys that move the UI's focus or its lists, and repeat while held.
std::optional<KeyEvent::Key> MovingKey(SDL_Keycode key) {
    // PumpEvents asks this table before its repeat check and ActingKey after it, so moving a key
    // from one to the other changes whether holding it repeats.
    switch (key) {
        case SDLK_TAB: return KeyEvent::Key::Tab;
        case SDLK_UP: return KeyEvent::Key::Up;
        case SDLK_DOWN: return KeyEvent::Key::Down;
        case SDLK_LEFT: return KeyEvent::Key::Left;
        case SDLK_RIGHT: return KeyEvent::Key::Right;
        case SDLK_PAGEUP: return KeyEvent::Key::PageUp;
        case SDLK_PAGEDOWN: return KeyEvent::Key::PageDown;
        default: return std::nullopt;
    }
}

// Keys that act once per press.
std::optional<KeyEvent::Key> ActingKey(SDL_Keycode key) {
    switch (key) {
        case SDLK_ESCAPE: return KeyEvent::Key::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return KeyEvent::Key::Enter;
        case SDLK_SPACE: return KeyEvent::Key::Space;
        default: return std::nullopt;
    }
}

void SetError(std::string* error, std::string text) {
    if (error != nullptr) *error = std::move(text);
}

using GlFlush = void (*)();

// SDL's offscreen video driver draws a window into an EGL pbuffer, and swapping a pbuffer does
// nothing, not even the flush a swap implies: Mesa's software GL then keeps binning frame after
// frame into one scene until that is full (35 MB more in a few seconds of play). Flushed after
// each present, the window's frames are drawn as they come, as a real window's are.
GlFlush FlushAfterPresent(SDL_Renderer* renderer) {
#ifdef __EMSCRIPTEN__
    (void)renderer;
    return nullptr;
#else
    const char* driver = SDL_GetCurrentVideoDriver();
    SDL_RendererInfo info;
    if (driver == nullptr || std::strcmp(driver, "offscreen") != 0 || SDL_GetRendererInfo(renderer, &info) != 0 ||
        std::strncmp(info.name, "opengl", 6) != 0)
        return nullptr;
    // Needs the GL context the renderer brought with it. A null result is the same as no need to
    // flush: Present skips the call.
    return reinterpret_cast<GlFlush>(SDL_GL_GetProcAddress("glFlush"));
#endif
}

SDL_BlendMode ToSdl(DrawBlend blend) { return blend == DrawBlend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND; }

// Lets FullscreenToggle work on an SDL window. It borrows the window and is built for one call of
// ToggleFullscreen, so it must not outlive Impl's window.
class SdlToggledWindow final : public ToggledWindow {
public:
    explicit SdlToggledWindow(SDL_Window* window) : window(window) {}
    [[nodiscard]] WindowPlace Place() const override {
        WindowPlace p;
        SDL_GetWindowPosition(window, &p.x, &p.y);
        SDL_GetWindowSize(window, &p.width, &p.height);
        return p;
    }
    [[nodiscard]] WindowPlace Desktop() const override {
        SDL_Rect r{0, 0, 0, 0};
        const int display = SDL_GetWindowDisplayIndex(window);
        if (display < 0 || SDL_GetDisplayBounds(display, &r) != 0) return Place();
        return {r.x, r.y, r.w, r.h};
    }
    [[nodiscard]] bool IsFullscreen() const override {
        // The desktop fullscreen flag contains this bit, so the test is true for both kinds of
        // fullscreen.
        return (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0;
    }
    void MoveTo(const WindowPlace& p) override {
#ifdef __EMSCRIPTEN__
        // The page sizes its canvas itself.
        (void)p;
#else
        SDL_SetWindowSize(window, p.width, p.height);
        SDL_SetWindowPosition(window, p.x, p.y);
#endif
    }
    void SetFullscreen(bool on) override { SDL_SetWindowFullscreen(window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0); }

private:
    SDL_Window* window;
};

}  // namespace

// Pointers start out null and the destructor tests them, so a creation that fails half way can
// just drop its Impl. Render fills list, culler and lastView in one go; together they describe one
// frame.
struct SdlDisplay::Impl {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Surface* surface = nullptr;  // offscreen target
    bool videoStarted = false;
    std::unique_ptr<FontRasterizer> font;
    std::unique_ptr<TextureCache> textures;  // made with the renderer
    SceneDrawer drawer;
    DrawList list;
    OverdrawCuller culler;
    std::vector<SDL_Texture*> batchTextures;  // per batch of list, for those that may show
    std::uint64_t frame = 0;
    PlayArea lastView;  // where the last frame was drawn
    // Set by the first Render that gets through and not cleared again; until then there are no
    // pixels to read and no culler output to measure.
    bool drawn = false;
    bool screenshotPending = false;
    bool focusLost = false;
    FullscreenToggle fullscreen;
    int screenshotNumber = 0;
    std::string screenshotFolder = ".";
    // Set when presenting does not hand the frame to the GL driver by itself (see FlushAfterPresent).
    GlFlush glFlush = nullptr;

    // The order matters: textures belong to the renderer, the renderer draws on the surface or
    // window, and the video subsystem carries the window, so the dependent thing goes first.
    ~Impl() {
        textures.reset();
        font.reset();
        if (renderer != nullptr) SDL_DestroyRenderer(renderer);
        if (surface != nullptr) SDL_FreeSurface(surface);
        if (window != nullptr) SDL_DestroyWindow(window);
        if (videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    // Sizes are drawable pixels, which can exceed the window's points on high-DPI screens; without
    // a renderer both come out 0, which FitPlayArea turns into an empty area.
    void Output(int& w, int& h) const {
        w = h = 0;
        if (renderer != nullptr) SDL_GetRendererOutputSize(renderer, &w, &h);
    }

    PlayArea Area() const {
        int w = 0, h = 0;
        Output(w, h);
        return FitPlayArea(w, h);
    }

    // For a 1920 x 1080 output the play area is 810 wide at x = 555 and the view takes all 1920;
    // at 3000 x 1080 the view stops at 2160, twice the height, and starts at x = 420.
    PlayArea View() const {
        int w = 0, h = 0;
        Output(w, h);
        return FitView(w, h);
    }

    void Execute(const PlayArea& view) {
        const std::vector<DrawBatch>& in = list.Batches();
        textures->BeginFrame(drawer.WorldPixelsPerUnit(), drawer.CanvasScale());
        // Stays null for a batch the culler does not ask about; such a batch is not in its output,
        // so the gap is not read below.
        batchTextures.assign(in.size(), nullptr);
        // Pictures are made only for batches that may show: under an opaque splash, none else.
        Impl* self = this;
        culler.Run(
            list,
            [self](std::size_t i) {
                const DrawBatch& b = self->list.Batches()[i];
                BatchLook look;
                // One lookup gives two things: the texture, kept here for drawing, and the look,
                // returned so the culler knows its opacity and covered part.
                self->batchTextures[i] = self->textures->Get(b.image, b.desaturate, look);
                return look;
            },
            view.width, view.height);
        // Only after Run is it known whether an opaque picture covers the view and the background
        // fill can be dropped.
        BeginDraw(view, !culler.CoversScreen());
        const std::vector<DrawBatch>& out = culler.Batches();
        for (std::size_t i = 0; i < out.size(); ++i) {
            // Dropped batches shift the output: with batch 0 hidden, output 0 comes from batch 1,
            // and its texture is at that index.
            const auto from = static_cast<std::size_t>(culler.Sources()[i]);
            const Rect& c = culler.Clips()[i];
            // The culler has already rounded clips outwards to whole pixels, so the casts lose
            // nothing. SDL takes the rectangle relative to the viewport, which BeginDraw placed at
            // the view's corner.
            const SDL_Rect clip{static_cast<int>(c.x), static_cast<int>(c.y), static_cast<int>(c.width),
                                static_cast<int>(c.height)};
            SDL_RenderSetClipRect(renderer, &clip);
            DrawOne(culler.Vertices(), culler.Indices(), out[i], batchTextures[from], culler.Opaque()[i] != 0);
        }
        EndDraw();
    }

    // Blackens the whole output for the bars, then moves the origin to the view's corner, so
    // vertices and clips counted from there land in place. EndDraw must follow.
    void BeginDraw(const PlayArea& view, bool clearView) {
        SDL_RenderSetViewport(renderer, nullptr);
        SDL_RenderSetClipRect(renderer, nullptr);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        const SDL_Rect viewport{view.x, view.y, view.width, view.height};
        const SDL_Rect clip{0, 0, view.width, view.height};
        SDL_RenderSetViewport(renderer, &viewport);
        SDL_RenderSetClipRect(renderer, &clip);
        if (!clearView) return;  // an opaque picture covers it all
        const Color bg = list.background;
        SDL_SetRenderDrawColor(renderer, ColorByte(bg.r), ColorByte(bg.g), ColorByte(bg.b), 255);
        // A fill stays inside the viewport; SDL_RenderClear ignores it and would colour the bars
        // as well.
        SDL_RenderFillRect(renderer, nullptr);
    }

    void EndDraw() {
        // Read counts its rectangle from the output's corner, so no view or clip may stay behind.
        SDL_RenderSetClipRect(renderer, nullptr);
        SDL_RenderSetViewport(renderer, nullptr);
    }

    void DrawOne(const std::vector<DrawVertex>& vertices, const std::vector<int>& indices, const DrawBatch& batch,
                   SDL_Texture* texture, bool opaque) {
        if (batch.indexCount == 0) return;
        // An image that cannot be uploaded (no pixels, too large) is left out rather than drawn
        // as a solid block of its tint.
        if (batch.image != nullptr && texture == nullptr) return;
        // Copying skips reading the target. The culler marks a batch opaque only when texture and
        // tint are solid and the blend is alpha, so both ways give the same pixels.
        const SDL_BlendMode blend = opaque ? SDL_BLENDMODE_NONE : ToSdl(batch.blend);
        if (texture != nullptr) {
            // SDL takes the mode from the texture when there is one and otherwise from the
            // renderer. It is set per batch because one texture can serve both alpha and additive
            // batches.
            SDL_SetTextureBlendMode(texture, blend);
        } else {
            SDL_SetRenderDrawBlendMode(renderer, blend);
        }
        // Indices count from the batch's first vertex, so the base pointer moves there: with
        // firstVertex 8, index 2 reads vertex 10.
        const DrawVertex& first = vertices[static_cast<std::size_t>(batch.firstVertex)];
        SDL_RenderGeometryRaw(renderer, texture, &first.x, sizeof(DrawVertex), reinterpret_cast<const SDL_Color*>(&first.r),
                              sizeof(DrawVertex), texture != nullptr ? &first.u : nullptr, sizeof(DrawVertex),
                              batch.vertexCount, &indices[static_cast<std::size_t>(batch.firstIndex)], batch.indexCount,
                              sizeof(int));
    }

    // rect is in output pixels, and null means all of the output. Returns null with the reason in
    // error when nothing was drawn, the area is empty or SDL fails.
    std::shared_ptr<SpriteImage> Read(const SDL_Rect* rect, std::string* error) {
        if (!drawn) {
            SetError(error, "nothing has been drawn yet");
            return nullptr;
        }
        int w = 0, h = 0;
        Output(w, h);
        const int width = rect != nullptr ? rect->w : w;
        const int height = rect != nullptr ? rect->h : h;
        if (width <= 0 || height <= 0) {
            SetError(error, "the screen has no area");
            return nullptr;
        }
        auto image = std::make_shared<SpriteImage>();
        image->width = width;
        image->height = height;
        image->id = NewSpriteImageId();
        image->rgba.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
        // A row pitch of width * 4 leaves no padding, matching the image's layout; RGBA32 means
        // bytes in the order r, g, b, a on any machine.
        if (SDL_RenderReadPixels(renderer, rect, SDL_PIXELFORMAT_RGBA32, image->rgba.data(), width * 4) != 0) {
            SetError(error, std::string("cannot read the frame: ") + SDL_GetError());
            return nullptr;
        }
        // The frame is opaque; some renderers leave the alpha of the read-back undefined.
        for (std::size_t i = 3; i < image->rgba.size(); i += 4) image->rgba[i] = 255;
        return image;
    }

    // Counts on from the last number tried and skips names already on disk: with 001 and 002
    // there, a fresh run gets 003. The counter is kept, so the next search does not start over.
    std::string NextScreenshotPath() {
        std::error_code ec;
        std::filesystem::create_directories(screenshotFolder, ec);
        for (;;) {
            char name[32];
            std::snprintf(name, sizeof name, "oinkahoy-%03d.png", ++screenshotNumber);
            const std::filesystem::path path = std::filesystem::path(screenshotFolder) / name;
            if (!std::filesystem::exists(path, ec)) return path.string();
        }
    }
};

namespace {

// Holds a plain pointer, so the display must outlive the backend made from it.
class SdlRenderBackend final : public RenderBackend {
public:
    explicit SdlRenderBackend(SdlDisplay& d) : display(&d) {}
    void Render(World& world) override { display->Render(world); }
    // A minimised window has no area; the game still gets a screen to divide by.
    [[nodiscard]] int ScreenWidth() const override { return std::max(1, display->Area().width); }
    [[nodiscard]] int ScreenHeight() const override { return std::max(1, display->Area().height); }
    [[nodiscard]] int ViewWidth() const override { return std::max(1, display->View().width); }

private:
    SdlDisplay* display;
};

// An empty path from the search ends it before Open is tried. Both Create methods call this before
// they start video or make a surface, so without a font they return with nothing to undo.
std::unique_ptr<FontRasterizer> OpenFont(const std::string& fontPath, std::string* error) {
    const std::string path = FontRasterizer::FindFontFile(fontPath, error);
    if (path.empty()) return nullptr;
    return FontRasterizer::Open(path, error);
}

}  // namespace

SdlDisplay::SdlDisplay(std::unique_ptr<Impl> i) : impl(std::move(i)) {}
SdlDisplay::~SdlDisplay() = default;

// An early return drops impl, whose destructor undoes the steps done so far.
std::unique_ptr<SdlDisplay> SdlDisplay::CreateWindow(const DisplayOptions& options, std::string* error) {
    auto impl = std::make_unique<Impl>();
    impl->font = OpenFont(options.fontPath, error);
    if (impl->font == nullptr) return nullptr;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        SetError(error, std::string("cannot open a window: ") + SDL_GetError());
        return nullptr;
    }
    impl->videoStarted = true;
    int width = options.width, height = options.height;
    if (width <= 0 || height <= 0) {
        SDL_Rect usable{0, 0, 0, 0};
        // The fallback of 1280 x 800 leads to a window of 314 x 680: 85% of the height, then
        // 9:19.5.
        if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.h <= 0) usable = {0, 0, 1280, 800};
        DefaultWindowSize(usable.w, usable.h, width, height);
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    impl->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                    height, flags);
    if (impl->window == nullptr) {
        SetError(error, std::string("cannot open a window: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetWindowMinimumSize(impl->window, 180, 320);
    const Uint32 vsync = options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    impl->renderer = SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_ACCELERATED | vsync);
    if (impl->renderer == nullptr) impl->renderer = SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_SOFTWARE);
    if (impl->renderer == nullptr) {
        SetError(error, std::string("cannot draw in the window: ") + SDL_GetError());
        return nullptr;
    }
    impl->textures = std::make_unique<TextureCache>(impl->renderer);
    impl->glFlush = FlushAfterPresent(impl->renderer);
    return std::unique_ptr<SdlDisplay>(new SdlDisplay(std::move(impl)));
}

// Leaves window null and videoStarted false, so the destructor stops no video subsystem, and
// Present and PumpEvents return at once.
std::unique_ptr<SdlDisplay> SdlDisplay::CreateOffscreen(int width, int height, std::string* error,
                                                        const std::string& fontPath) {
    if (width <= 0 || height <= 0) {
        SetError(error, "offscreen size must be positive, got " + std::to_string(width) + " x " + std::to_string(height));
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    impl->font = OpenFont(fontPath, error);
    if (impl->font == nullptr) return nullptr;
    // A software renderer on a plain surface needs no video driver at all.
    impl->surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (impl->surface == nullptr) {
        SetError(error, std::string("cannot make an offscreen surface: ") + SDL_GetError());
        return nullptr;
    }
    impl->renderer = SDL_CreateSoftwareRenderer(impl->surface);
    if (impl->renderer == nullptr) {
        SetError(error, std::string("cannot draw offscreen: ") + SDL_GetError());
        return nullptr;
    }
    impl->textures = std::make_unique<TextureCache>(impl->renderer);
    return std::unique_ptr<SdlDisplay>(new SdlDisplay(std::move(impl)));
}

std::unique_ptr<RenderBackend> SdlDisplay::MakeRenderBackend() { return std::make_unique<SdlRenderBackend>(*this); }

std::unique_ptr<AudioBackend> SdlDisplay::MakeAudioBackend() {
    if (impl->window == nullptr) return std::make_unique<NullAudioBackend>();
    return SdlAudioBackend::Open();
}

void SdlDisplay::Render(World& world) {
    ++impl->frame;
    const PlayArea area = impl->Area();
    // A minimised window has no area. Leaving here keeps the last frame's data whole and a pending
    // screenshot waiting for a frame that is drawn.
    if (area.width <= 0 || area.height <= 0) return;
    const PlayArea view = impl->View();
    impl->drawer.Build(world, view, area, impl->list, impl->font.get());
    impl->lastView = view;
    impl->Execute(view);
    impl->font->EndFrame();
    impl->textures->EndFrame();
    impl->drawn = true;
    // The software renderer batches commands; the surface holds the frame only after a flush.
    if (impl->surface != nullptr) SDL_RenderFlush(impl->renderer);
    if (impl->screenshotPending) {
        // Cleared first, so a failed save is logged once instead of being tried again with the
        // next frame. The picture is taken before Present, after which SDL no longer promises what
        // the back buffer holds.
        impl->screenshotPending = false;
        const std::string path = impl->NextScreenshotPath();
        std::string error;
        if (SaveScreenshot(path, &error)) {
            Log::Line("screenshot saved to " + path);
        } else {
            Log::Line("screenshot failed: " + error);
        }
    }
}

void SdlDisplay::Present() {
    if (impl->window == nullptr) return;
    SDL_RenderPresent(impl->renderer);
    if (impl->glFlush != nullptr) impl->glFlush();
}

// Returns false when the window or the application is asked to close, but still handles the rest
// of the queue. Sizes are read once, before the loop.
bool SdlDisplay::PumpEvents(Input& input) {
    if (impl->window == nullptr) return true;
    int outW = 0, outH = 0, winW = 0, winH = 0;
    impl->Output(outW, outH);
    SDL_GetWindowSize(impl->window, &winW, &winH);
    const PlayArea area = FitPlayArea(outW, outH);
    // Mouse positions come in window points, touches as fractions of the window; the play area
    // is in drawable pixels, which differ on high-DPI screens.
    const float pointScaleX = winW > 0 ? static_cast<float>(outW) / static_cast<float>(winW) : 1.0f;
    // A drawable of 1688 pixels for 844 points gives 2, so a click at point 100 is pixel 200. The
    // fallback of 1 avoids a division by zero.
    const float pointScaleY = winH > 0 ? static_cast<float>(outH) / static_cast<float>(winH) : 1.0f;
    bool running = true;
    SDL_Event e;
    while (SDL_PollEvent(&e) != 0) {
        switch (e.type) {
            case SDL_QUIT:
                running = false;
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_CLOSE) running = false;
                // A hidden or minimised window (a browser tab sent to the back) has lost focus too.
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST || e.window.event == SDL_WINDOWEVENT_MINIMIZED ||
                    e.window.event == SDL_WINDOWEVENT_HIDDEN) {
                    // The release of a key or button held now may go to another window; without
                    // this it could stay held after the focus comes back.
                    input.ReleaseAll();
                    impl->focusLost = true;
                }
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERUP: {
                // With a 1920 pixel output and the area at x = 555, a finger at 0.5 is pixel 960
                // and area pixel 405, the middle. Points over the bars come out negative or past
                // the size and are passed on.
                const Vec2 at = area.FromOutput({e.tfinger.x * static_cast<float>(outW), e.tfinger.y * static_cast<float>(outH)});
                const bool down = e.type == SDL_FINGERDOWN;
                down ? input.TouchDown(e.tfinger.fingerId) : input.TouchUp(e.tfinger.fingerId);
                input.PushPointer({down ? PointerEvent::Type::Down : PointerEvent::Type::Up, at, e.tfinger.fingerId});
                break;
            }
            case SDL_FINGERMOTION: {
                const Vec2 at = area.FromOutput({e.tfinger.x * static_cast<float>(outW), e.tfinger.y * static_cast<float>(outH)});
                input.PushPointer({PointerEvent::Type::Move, at, e.tfinger.fingerId});
                break;
            }
            case SDL_MOUSEMOTION: {
                // SDL also reports touches as mouse events under this id; let through, one finger
                // would count twice.
                if (e.motion.which == SDL_TOUCH_MOUSEID) break;
                const Vec2 at = area.FromOutput({static_cast<float>(e.motion.x) * pointScaleX,
                                                 static_cast<float>(e.motion.y) * pointScaleY});
                input.PushPointer({PointerEvent::Type::Move, at, PointerEvent::MOUSE});
                break;
            }
            case SDL_MOUSEWHEEL: {
                if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
                // Flipped means the system has reversed the scroll direction; the sign is turned
                // back, so 1.5 becomes -1.5 and the same turn of the wheel has one meaning.
                const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
                const Vec2 at = area.FromOutput({static_cast<float>(e.wheel.mouseX) * pointScaleX,
                                                 static_cast<float>(e.wheel.mouseY) * pointScaleY});
                input.PushPointer({PointerEvent::Type::Wheel, at, PointerEvent::MOUSE,
                                   {e.wheel.preciseX * flip, e.wheel.preciseY * flip}});
                break;
            }
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
                const bool down = e.type == SDL_MOUSEBUTTONDOWN;
                const Vec2 at = area.FromOutput({static_cast<float>(e.button.x) * pointScaleX,
                                                 static_cast<float>(e.button.y) * pointScaleY});
                input.SetMouseHeld(down);
                input.PushPointer({down ? PointerEvent::Type::Down : PointerEvent::Type::Up, at, PointerEvent::MOUSE});
                break;
            }
            case SDL_KEYDOWN: {
                // Moving keys repeat while held; keys that act do not.
                const bool shift = (e.key.keysym.mod & KMOD_SHIFT) != 0;
                if (const std::optional<KeyEvent::Key> moving = MovingKey(e.key.keysym.sym))
                    input.PushKey({*moving, shift});
                // Auto-repeat ends here: what follows happens once per press, so a held F11 does
                // not flip back and forth.
                if (e.key.repeat != 0) break;
                if (const std::optional<KeyEvent::Key> acting = ActingKey(e.key.keysym.sym)) input.PushKey({*acting, shift});
                // Space is also a held key: the event above marks the press, and this lasts until
                // the key comes up or input is released.
                if (e.key.keysym.sym == SDLK_SPACE) input.SetKeyHeld(true);
                if (e.key.keysym.sym == SDLK_F11) ToggleFullscreen();
                // Taken by the next Render that draws, since the pixels can be read only once they
                // are there.
                if (e.key.keysym.sym == SDLK_F12) impl->screenshotPending = true;
                break;
            }
            case SDL_KEYUP:
                if (e.key.keysym.sym == SDLK_SPACE) input.SetKeyHeld(false);
                break;
            default:
                break;
        }
    }
    return running;
}

void SdlDisplay::ToggleFullscreen() {
    if (impl->window == nullptr) return;
    SdlToggledWindow window(impl->window);
    impl->fullscreen.Toggle(window);
}

// Reports a loss once; several losses between two calls count as one.
bool SdlDisplay::TakeFocusLost() {
    const bool lost = impl->focusLost;
    impl->focusLost = false;
    return lost;
}

bool SdlDisplay::IsHidden() const {
    return impl->window != nullptr &&
           (SDL_GetWindowFlags(impl->window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

bool SdlDisplay::SaveScreenshot(const std::string& path, std::string* error) {
    std::shared_ptr<SpriteImage> image = Capture(error);
    return image != nullptr && SavePng(*image, path, error);
}

std::shared_ptr<SpriteImage> SdlDisplay::Capture(std::string* error) {
    // The current view, not the last drawn one; it leaves the black bars out, while CaptureOutput
    // keeps them.
    const PlayArea view = impl->View();
    const SDL_Rect rect{view.x, view.y, view.width, view.height};
    return impl->Read(&rect, error);
}

std::shared_ptr<SpriteImage> SdlDisplay::CaptureOutput(std::string* error) { return impl->Read(nullptr, error); }

void SdlDisplay::SetScreenshotFolder(std::string folder) {
    impl->screenshotFolder = folder.empty() ? "." : std::move(folder);
}

PlayArea SdlDisplay::Area() const { return impl->Area(); }

PlayArea SdlDisplay::View() const { return impl->View(); }

int SdlDisplay::OutputWidth() const {
    int w = 0, h = 0;
    impl->Output(w, h);
    return w;
}

int SdlDisplay::OutputHeight() const {
    int w = 0, h = 0;
    impl->Output(w, h);
    return h;
}

bool SdlDisplay::IsOffscreen() const { return impl->window == nullptr; }

std::size_t SdlDisplay::CachedTextures() const { return impl->textures->Size(); }

void SdlDisplay::DrawnSize(const SpriteImage& image, int& width, int& height) const {
    impl->textures->DrawnSize(image, width, height);
}

DrawStats SdlDisplay::LaidOutStats() const {
    return MeasureDrawing(impl->list, impl->lastView.width, impl->lastView.height);
}

DrawStats SdlDisplay::DrawnStats() const {
    // Before the first frame the culler has no list, and its Vertices would follow a null pointer.
    if (!impl->drawn) return {};
    return MeasureDrawing(impl->culler.Vertices(), impl->culler.Indices(), impl->culler.Batches(), impl->lastView.width,
                          impl->lastView.height, &impl->culler.Clips());
}

// Draws the last list again without the culler: no triangle is left out, batches are blended even
// where opaque, and the background is filled in full. The list holds plain image pointers, so its
// pictures must still exist.
void SdlDisplay::ReplayLastFrame() {
    if (!impl->drawn) return;
    impl->BeginDraw(impl->lastView, true);
    const std::vector<DrawBatch>& batches = impl->list.Batches();
    for (std::size_t i = 0; i < batches.size(); ++i) {
        BatchLook look;
        SDL_Texture* texture = impl->textures->Get(batches[i].image, batches[i].desaturate, look);
        impl->DrawOne(impl->list.Vertices(), impl->list.Indices(), batches[i], texture, false);
    }
    impl->EndDraw();
    if (impl->surface != nullptr) SDL_RenderFlush(impl->renderer);
}

}  // namespace oink
