// SDL_ttf text rendering. Font objects are per (size, outline): SDL_ttf flushes its glyph cache
// whenever a font's size or outline changes, so switching one object back and forth would
// re-rasterise every glyph each frame.
#include "platform/render/FontRasterizer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#ifdef OINK_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unordered_map>
#include <vector>

namespace oink {

namespace {

// Finds a font file, loads it into memory and turns strings into images through two caches, one of
// open fonts and one of rendered texts. Open must succeed before anything can be measured or
// drawn. The metric methods and Render get their font from Impl::Font, which opens it on first use
// and closes the least recently used one at this limit. Both caches stamp entries with a shared
// frame counter that EndFrame advances after trimming the texts, so EndFrame has to be called once
// per frame for the ages to mean anything.
constexpr std::size_t MAX_FONT_OBJECTS = 24;
constexpr const char* KNOWN_FONTS[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
    "/usr/share/fonts/dejavu/DejaVuSans-Bold.ttf",
    "/usr/local/share/fonts/DejaVuSans-Bold.ttf",
};

void SetError(std::string* error, std::string text) {
    if (error != nullptr) *error = std::move(text);
}

bool IsFile(const std::string& path) {
    // The error_code overload makes a missing or unreadable path return false instead of throwing.
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

#ifdef OINK_HAVE_FONTCONFIG
// One question at start-up; fontconfig is shut down again after it, since nothing else in the
// game uses it and its library state would otherwise stay allocated for the whole run.
std::string FontconfigMatch(const char* pattern) {
    std::string found;
    if (FcInit() == FcFalse) return found;
    FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(pattern));
    if (pat == nullptr) {
        FcFini();
        return found;
    }
    // Both substitutions must run before FcFontMatch: they apply the configured rules and fill in
    // defaults. The match is the closest font installed, so it may belong to another family than
    // the one asked for.
    FcConfigSubstitute(nullptr, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult result = FcResultNoMatch;
    if (FcPattern* match = FcFontMatch(nullptr, pat, &result)) {
        FcChar8* file = nullptr;
        // The file string belongs to match, so it is copied into found before match is destroyed.
        if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file != nullptr)
            found = reinterpret_cast<const char*>(file);
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pat);
    FcFini();
    return found;
}
#endif

struct TextKey {
    std::string text;
    int px;
    int outline;
};

// Borrowed form of TextKey for lookups, so a cache hit builds no std::string. It must not outlive
// the text it points to.
struct TextKeyView {
    std::string_view text;
    int px;
    int outline;
};

struct TextKeyHash {
    using is_transparent = void;
    std::size_t operator()(const TextKeyView& k) const {
        std::size_t h = std::hash<std::string_view>{}(k.text);
        return h ^ (static_cast<std::size_t>(k.px) * 0x9e3779b97f4a7c15ull) ^ (static_cast<std::size_t>(k.outline) << 20);
    }
    // Hashing goes through the view so that a TextKey and an equal TextKeyView get the same value;
    // the transparent lookup in Render would miss entries otherwise.
    std::size_t operator()(const TextKey& k) const { return (*this)(TextKeyView{k.text, k.px, k.outline}); }
};

struct TextKeyEqual {
    using is_transparent = void;
    static TextKeyView View(const TextKey& k) { return {k.text, k.px, k.outline}; }
    static TextKeyView View(const TextKeyView& k) { return k; }
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
        const TextKeyView x = View(a), y = View(b);
        return x.px == y.px && x.outline == y.outline && x.text == y.text;
    }
};

struct CachedText {
    std::shared_ptr<SpriteImage> image;  // nullptr for text with nothing to draw
    std::uint64_t lastUsed = 0;
};

// Holds a raw handle with no destructor of its own: whoever removes an entry from the map must
// close the font first, as Font and ~Impl do.
struct FontObject {
    TTF_Font* font = nullptr;
    std::uint64_t lastUsed = 0;
};

}  // namespace

struct FontRasterizer::Impl {
    std::string path;
    std::vector<std::uint8_t> data;  // SDL_ttf reads glyphs from this as needed: it must outlive every font
    std::unordered_map<std::uint64_t, FontObject> fonts;  // by (px << 16 | outline)
    std::unordered_map<TextKey, CachedText, TextKeyHash, TextKeyEqual> texts;
    std::string scratch;  // SDL_ttf wants NUL-terminated strings
    std::uint64_t frame = 1;

    ~Impl() {
        // Fonts are closed before TTF_Quit, and in the destructor's body, while data still exists
        // because members are destroyed only afterwards.
        for (auto& [key, f] : fonts) TTF_CloseFont(f.font);
        fonts.clear();
        TTF_Quit();
    }

    // The returned font stays owned by the map and may be closed by a later call that opens
    // another, so callers fetch it, use it at once and do not store it.
    TTF_Font* Font(int px, int outline) {
        px = std::clamp(px, 1, 2048);
        // The size sits above the low 16 bits, which hold the outline: px 32 with outline 2 gives
        // 32 * 65536 + 2 = 2097154.
        const std::uint64_t key = (static_cast<std::uint64_t>(px) << 16) | static_cast<std::uint64_t>(outline & 0xffff);
        if (auto it = fonts.find(key); it != fonts.end()) {
            it->second.lastUsed = frame;
            return it->second.font;
        }
        if (fonts.size() >= MAX_FONT_OBJECTS) {
            auto oldest = std::min_element(fonts.begin(), fonts.end(), [](const auto& a, const auto& b) {
                return a.second.lastUsed < b.second.lastUsed;
            });
            TTF_CloseFont(oldest->second.font);
            fonts.erase(oldest);
        }
        SDL_RWops* rw = SDL_RWFromConstMem(data.data(), static_cast<int>(data.size()));
        // The 1 hands rw over to SDL_ttf, which closes it with the font and also when opening
        // fails.
        TTF_Font* font = rw != nullptr ? TTF_OpenFontRW(rw, 1, px) : nullptr;
        if (font == nullptr) return nullptr;
        TTF_SetFontOutline(font, outline);
        TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
        fonts[key] = {font, frame};
        return font;
    }

    const char* Terminated(std::string_view s) {
        // A string_view need not end in NUL, so it is copied. The pointer is valid until the next
        // call, which overwrites scratch.
        scratch.assign(s.data(), s.size());
        return scratch.c_str();
    }
};

std::string FontRasterizer::FindFontFile(const std::string& fontPath, std::string* error) {
    if (!fontPath.empty()) {
        if (IsFile(fontPath)) return fontPath;
        SetError(error, "font file " + fontPath + " does not exist");
        return {};
    }
    // A variable that is set but empty counts as not set, and the search goes on.
    if (const char* env = std::getenv("OINKAHOY_FONT"); env != nullptr && *env != '\0') {
        if (IsFile(env)) return env;
        SetError(error, std::string("OINKAHOY_FONT names ") + env + ", which does not exist");
        return {};
    }
#ifdef OINK_HAVE_FONTCONFIG
    if (std::string match = FontconfigMatch("DejaVu Sans:bold"); !match.empty() && IsFile(match)) return match;
#endif
    for (const char* known : KNOWN_FONTS)
        if (IsFile(known)) return known;
    SetError(error,
             "no font found: set OINKAHOY_FONT to a .ttf file, or install a font (Debian: fonts-dejavu-core)");
    return {};
}

std::unique_ptr<FontRasterizer> FontRasterizer::Open(const std::string& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        SetError(error, "cannot read font file " + path);
        return nullptr;
    }
    if (TTF_Init() != 0) {
        SetError(error, std::string("cannot start the font library: ") + TTF_GetError());
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();  // from here on its destructor balances TTF_Init
    impl->path = path;
    impl->data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // Opening one size proves that the data is a font; an empty file fails here too. The message
    // is built before impl is destroyed, and the opened size stays in the cache.
    if (impl->Font(32, 0) == nullptr) {
        SetError(error, "font file " + path + " is not a font SDL_ttf can read: " + TTF_GetError());
        return nullptr;
    }
    // The constructor is private, out of reach of make_unique, hence the plain new.
    return std::unique_ptr<FontRasterizer>(new FontRasterizer(std::move(impl)));
}

FontRasterizer::FontRasterizer(std::unique_ptr<Impl> i) : impl(std::move(i)) {}
// Defined here because Impl is an incomplete type in the header, where unique_ptr could not delete
// it.
FontRasterizer::~FontRasterizer() = default;

int FontRasterizer::Ascent(int px) {
    TTF_Font* f = impl->Font(px, 0);
    return f != nullptr ? TTF_FontAscent(f) : px;
}

int FontRasterizer::Descent(int px) {
    TTF_Font* f = impl->Font(px, 0);
    // SDL_ttf gives the descent as a negative offset from the baseline; -9 becomes 9.
    return f != nullptr ? -TTF_FontDescent(f) : 0;
}

int FontRasterizer::LineSkip(int px) {
    TTF_Font* f = impl->Font(px, 0);
    return f != nullptr ? TTF_FontLineSkip(f) : px;
}

int FontRasterizer::Width(std::string_view utf8, int px) {
    if (utf8.empty()) return 0;
    // Measured with the font without outline, so the width leaves out whatever an outline adds in
    // Render.
    TTF_Font* f = impl->Font(px, 0);
    int w = 0, h = 0;
    if (f == nullptr || TTF_SizeUTF8(f, impl->Terminated(utf8), &w, &h) != 0) return 0;
    return w;
}

// The image belongs to the cache. One returned in this frame survives this frame's EndFrame, but a
// later EndFrame may drop it unless Render is called for it again.
const SpriteImage* FontRasterizer::Render(std::string_view utf8, int px, int outlinePx) {
    outlinePx = std::max(0, outlinePx);
    const TextKeyView key{utf8, px, outlinePx};
    if (auto it = impl->texts.find(key); it != impl->texts.end()) {
        it->second.lastUsed = impl->frame;
        return it->second.image.get();
    }
    CachedText entry;
    entry.lastUsed = impl->frame;
    TTF_Font* f = impl->Font(px, outlinePx);
    // Also true of empty text. The entry is stored with a null image, so the next request for it
    // is a plain cache hit.
    const bool blank = utf8.find_first_not_of(' ') == std::string_view::npos;
    if (f != nullptr && !blank) {
        // Colour is not part of the key: the glyphs are always white, and one image serves every
        // colour.
        SDL_Surface* glyphs = TTF_RenderUTF8_Blended(f, impl->Terminated(utf8), SDL_Color{255, 255, 255, 255});
        SDL_Surface* rgba = glyphs != nullptr ? SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
        if (rgba != nullptr) {
            entry.image = CopyRgbaPixels(rgba->w, rgba->h, rgba->pitch, rgba->pixels);
        }
        SDL_FreeSurface(rgba);
        SDL_FreeSurface(glyphs);
    }
    // Taken before entry is moved from; the move passes on ownership without relocating the image.
    const SpriteImage* result = entry.image.get();
    impl->texts.emplace(TextKey{std::string(utf8), px, outlinePx}, std::move(entry));
    return result;
}

void FontRasterizer::EndFrame() {
    auto& texts = impl->texts;
    if (texts.size() > MAX_CACHED_TEXTS) {
        // Drop the least recently used down to three quarters, so this runs rarely.
        std::vector<std::uint64_t> ages;
        ages.reserve(texts.size());
        for (const auto& [k, v] : texts) ages.push_back(v.lastUsed);
        // With 300 texts this is 300 - 192 = 108. It is at least 65 whenever this branch runs, so
        // drop - 1 cannot wrap.
        const std::size_t drop = texts.size() - MAX_CACHED_TEXTS * 3 / 4;
        std::nth_element(ages.begin(), ages.begin() + static_cast<std::ptrdiff_t>(drop - 1), ages.end());
        const std::uint64_t cutoff = ages[drop - 1];
        // Entries sharing the cutoff age go together, so more than drop may be removed. Texts used
        // in the current frame stay even if that leaves the cache above its limit.
        std::erase_if(texts, [&](const auto& kv) { return kv.second.lastUsed <= cutoff && kv.second.lastUsed < impl->frame; });
    }
    // Advanced last, so that the trimming above can still recognise this frame's texts.
    ++impl->frame;
}

// Includes the entries that have no image.
std::size_t FontRasterizer::CachedTexts() const { return impl->texts.size(); }
const std::string& FontRasterizer::Path() const { return impl->path; }

}  // namespace oink
