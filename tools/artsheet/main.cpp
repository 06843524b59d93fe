// artsheet: rasterises every sprite of data/art and every pig of data/pigs.json the way the game
// does, checks them, and lays them out on one contact-sheet PNG for a look by eye.
// Usage: artsheet [--data FOLDER] [--out FILE.png] [--pig-svgs FOLDER]; exits 1 if any picture
// fails a check. --pig-svgs also writes each pig's generated SVG there, to inspect one alone.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "ArtList.h"
#include "Sheet.h"
#include "platform/io/Files.h"
#include "platform/render/SvgRasterizer.h"
#include "scene/art/ArtLibrary.h"
#include "scene/content/Content.h"
#include "scene/content/ContentReader.h"
#include "scene/content/PigCatalogueFile.h"

namespace oink {
namespace {

std::vector<std::string> problems;

void Problem(const std::string& text) {
    problems.push_back(text);
    std::fprintf(stderr, "artsheet: %s\n", text.c_str());
}

// SDL2_image's SVG reader draws none of these; a picture using them would lose parts silently.
void CheckSubset(const std::string& name, const std::string& svg) {
    for (std::string_view tag : {"<text", "<filter", "<mask", "<clipPath", "<image", "<use", "href=", "<style"})
        if (svg.find(tag) != std::string::npos)
            Problem(name + ": uses " + std::string(tag) + ", which the rasteriser does not draw");
}

// The rasteriser reads bare numbers in a gradient's bounding-box units as pixels, not fractions,
// which flattens the gradient to its last colour; such coordinates must be percentages.
void CheckGradients(const std::string& name, const std::string& svg) {
    for (std::string_view kind : {"<linearGradient", "<radialGradient"}) {
        for (auto at = svg.find(kind); at != std::string::npos; at = svg.find(kind, at + 1)) {
            const std::string tag = svg.substr(at, svg.find('>', at) - at);
            if (tag.find("userSpaceOnUse") != std::string::npos) continue;
            for (std::string_view attr : {" x1=\"", " y1=\"", " x2=\"", " y2=\"", " cx=\"", " cy=\"", " r=\"", " fx=\"", " fy=\""}) {
                const auto a = tag.find(attr);
                if (a == std::string::npos) continue;
                const auto end = tag.find('"', a + attr.size());
                if (end != std::string::npos && tag[end - 1] != '%')
                    Problem(name + ": gradient coordinate" + std::string(attr.substr(0, attr.size() - 2)) +
                            " needs a percentage");
            }
        }
    }
}

// The sprite's bounds are its view box, so the box must have the sprite's aspect ratio.
void CheckViewBox(const std::string& name, const std::string& svg, Vec2 size) {
    const auto at = svg.find("viewBox=\"");
    float x = 0, y = 0, w = 0, h = 0;
    if (at == std::string::npos || std::sscanf(svg.c_str() + at + 9, "%f %f %f %f", &x, &y, &w, &h) != 4 || w <= 0 ||
        h <= 0) {
        Problem(name + ": no readable viewBox");
        return;
    }
    const float want = size.x / size.y, got = w / h;
    if (std::fabs(got - want) > 0.01f * want)
        Problem(name + ": viewBox aspect " + std::to_string(got) + " but the sprite is " + std::to_string(want));
}

bool Blank(const SpriteImage& image) {
    for (std::size_t i = 3; i < image.rgba.size(); i += 4)
        if (image.rgba[i] != 0) return false;
    return true;
}

// Mean difference (0..255) between the first and last pixel columns: a layer that tiles
// sideways has matching edges.
double EdgeMismatch(const SpriteImage& image) {
    double sum = 0;
    for (int y = 0; y < image.height; ++y)
        for (int c = 0; c < 4; ++c) {
            const auto row = static_cast<std::size_t>(y) * image.width * 4;
            sum += std::abs(image.rgba[row + c] - image.rgba[row + (image.width - 1) * 4 + c]);
        }
    return sum / (image.height * 4.0);
}

// Mean difference (0..255) of two same-sized images, colour weighted by coverage.
double Difference(const SpriteImage& a, const SpriteImage& b) {
    double sum = 0;
    for (std::size_t i = 0; i < a.rgba.size(); i += 4) {
        for (int c = 0; c < 3; ++c)
            sum += std::abs(a.rgba[i + c] * a.rgba[i + 3] / 255.0 - b.rgba[i + c] * b.rgba[i + 3] / 255.0);
        sum += std::abs(a.rgba[i + 3] - b.rgba[i + 3]);
    }
    return sum / (a.rgba.size());
}

std::shared_ptr<SpriteImage> Raster(const std::string& name, const std::string& svg, int w, int h) {
    std::string error;
    auto image = RasterizeSvg(svg, std::max(w, 1), std::max(h, 1), &error);
    if (!image) Problem(name + ": " + error);
    return image;
}

struct Art {
    ArtItem item;
    std::string svg;
};

// A still of the play area at 64 px a unit: sky, clouds, the enemy ship behind the back waves,
// the boat with a pig, shots in the air, borders. Sea layers are offset so their seams show.
void MockScene(Sheet& sheet, const std::map<std::string, Art, std::less<>>& art, const std::string& pigSvg,
               const std::string& goldPigSvg) {
    constexpr float PPU = 64.0f;
    constexpr float LEFT = -5.6f, TOP = 11.0f, WIDTH = 11.2f, HEIGHT = 14.5f;
    const Sheet::Spot origin = sheet.Place(static_cast<int>(WIDTH * PPU), static_cast<int>(HEIGHT * PPU));
    const auto put = [&](const std::string& key, const std::string& svg, float cx, float cy, float w, float h) {
        auto image = Raster(key, svg, static_cast<int>(std::lround(w * PPU)), static_cast<int>(std::lround(h * PPU)));
        if (!image) return;
        const float left = (cx - w / 2 - LEFT) * PPU, top = (TOP - (cy + h / 2)) * PPU;
        // Clip to the mock-up's frame so it does not spill over its neighbours.
        SpriteImage clipped = *image;
        for (int y = 0; y < clipped.height; ++y)
            for (int x = 0; x < clipped.width; ++x) {
                const float px = left + x, py = top + y;
                if (px < 0 || py < 0 || px >= WIDTH * PPU || py >= HEIGHT * PPU)
                    clipped.rgba[(static_cast<std::size_t>(y) * clipped.width + x) * 4 + 3] = 0;
            }
        sheet.Blit(clipped, origin.x + static_cast<int>(std::lround(left)), origin.y + static_cast<int>(std::lround(top)));
    };
    const auto sprite = [&](const std::string& name, float cx, float cy, float scale = 1.0f) {
        auto it = art.find(name);
        if (it == art.end() || it->second.svg.empty()) return;
        put(name, it->second.svg, cx, cy, it->second.item.size.x * scale, it->second.item.size.y * scale);
    };
    sprite("sky", 0.0f, 16.0f);
    sprite("sky", 10.0f, 16.0f);
    sprite("sky", -10.0f, 16.0f);
    sprite("cloud", -2.5f, 8.6f);
    sprite("cloud", 3.2f, 6.4f, 0.7f);
    sprite("sea_back", -3.0f, 0.9f);
    sprite("sea_back", 9.0f, 0.9f);
    sprite("enemy_boat", 2.4f, 2.3f);
    sprite("boar", 2.0f, 3.6f);
    sprite("sea_mid", 1.5f, 0.1f);
    sprite("sea_mid", -10.5f, 0.1f);
    sprite("wake", -1.9f, -0.35f);
    sprite("boat", 0.0f, 0.15f);
    put("pig", pigSvg, 0.0f, 1.45f, 1.25f, 1.25f);
    sprite("sea_front", -1.0f, -1.9f);
    sprite("sea_front", 11.0f, -1.9f);
    sprite("melon", -2.2f, 5.0f);
    sprite("melon_damaged", 1.4f, 5.8f, 0.7f);
    sprite("melon_broken", -0.4f, 7.4f, 1.4f);
    sprite("crate", 2.6f, 8.2f, 0.9f);
    sprite("crate_damaged", -3.0f, 2.6f, 0.9f);
    sprite("coin", 0.9f, 3.2f);
    sprite("coin", 3.4f, 4.4f);
    sprite("bubble", -1.2f, 3.1f);
    sprite("particle_star", -0.6f, 2.5f);
    sprite("particle_dot", 0.8f, 2.2f);
    sprite("particle_drop", -1.5f, 0.6f);
    sprite("particle_drop", -1.8f, 0.9f);
    sprite("particle_shard", 1.0f, 6.3f);
    sprite("particle_splinter", 3.2f, 7.6f);
    put("ghost", goldPigSvg, -2.8f, 9.6f, 1.25f, 1.25f);
    sprite("halo", -2.8f, 10.35f);
    sprite("horns", 2.6f, 10.0f);
    sprite("pointer", 0.6f, 10.4f);
    sprite("border_left", -5.0f, 0.0f);
    sprite("border_right", 5.0f, 0.0f);
}

int Run(int argc, char** argv) {
    std::string folder = Content::DefaultFolder();
    std::string out = "artsheet.png";
    std::string pigFolder;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if ((arg == "--data" || arg == "--out" || arg == "--pig-svgs") && i + 1 < argc) {
            (arg == "--data" ? folder : arg == "--out" ? out : pigFolder) = argv[++i];
        } else {
            std::fprintf(stderr, "usage: artsheet [--data FOLDER] [--out FILE.png] [--pig-svgs FOLDER]\n");
            return 2;
        }
    }

    // Every sprite at the size the game asks for, through the game's own loader, drawn as a
    // display drawing a 1080 x 2340 screen would.
    ArtLibrary library(folder, true);
    const auto drawn = [](const SpriteRef& sprite, float scale) -> std::shared_ptr<SpriteImage> {
        if (!sprite->image || !sprite->image->art) return nullptr;
        const VectorArt& a = *sprite->image->art;
        return RasterizeSvg(a.Svg(), std::max(1, static_cast<int>(std::lround(a.Size().x * scale))),
                            std::max(1, static_cast<int>(std::lround(a.Size().y * scale))));
    };
    std::map<std::string, Art, std::less<>> art;
    std::vector<std::pair<std::string, SpriteRef>> loaded;
    for (const ArtItem& item : ART_ITEMS) {
        const std::string name(item.name);
        auto text = Files::ReadAll(Files::Join(folder, "art/" + name + ".svg"));
        art[name] = Art{item, text.value_or("")};
        if (!text) {
            Problem(name + ": art/" + name + ".svg is missing");
            continue;
        }
        CheckSubset(name, *text);
        CheckGradients(name, *text);
        CheckViewBox(name, *text, item.size);
        try {
            const bool inWorld = item.space == ArtSpace::World;
            SpriteRef sprite = inWorld ? library.Sprite(name, item.size) : library.UiSprite(name, item.size);
            const auto image = drawn(sprite, inWorld ? WORLD_PIXELS_PER_UNIT : 1.0f);
            if (!image || Blank(*image)) Problem(name + ": rasterises to nothing");
            else loaded.emplace_back(name, sprite);
            if (image && name.rfind("sea_", 0) == 0) {
                const double mismatch = EdgeMismatch(*image);
                std::printf("%-18s edges differ by %.1f / 255\n", name.c_str(), mismatch);
                if (mismatch > 8.0) Problem(name + ": left and right edges do not tile");
            }
        } catch (const ContentError& e) {
            Problem(e.what());
        }
    }

    std::vector<PigEntry> pigs;
    try {
        pigs = ReadPigCatalogue(ContentNode::LoadFile(folder, "pigs.json"));
    } catch (const ContentError& e) {
        Problem(e.what());
    }
    std::vector<std::string> pigSvgs;
    std::vector<std::shared_ptr<SpriteImage>> pigSmall;
    for (const PigEntry& pig : pigs) {
        pigSvgs.push_back(PigSvg(pig.look, pig.round));
        CheckSubset("pig " + pig.id, pigSvgs.back());
        CheckGradients("pig " + pig.id, pigSvgs.back());
        std::string error;
        if (!pigFolder.empty() && !Files::WriteAll(Files::Join(pigFolder, pig.id + ".svg"), pigSvgs.back(), &error))
            Problem(error);
        try {
            const auto image = drawn(library.Pig(pig.id, pig.look, pig.round, 1.25f), WORLD_PIXELS_PER_UNIT);
            if (!image || Blank(*image)) Problem("pig " + pig.id + ": rasterises to nothing");
        } catch (const ContentError& e) {
            Problem(e.what());
        }
        pigSmall.push_back(Raster("pig " + pig.id, pigSvgs.back(), 64, 64));
    }
    // Two pigs a player could mix up in the list are a content fault.
    double closest = 1e9;
    std::string closestPair;
    for (std::size_t i = 0; i < pigs.size(); ++i)
        for (std::size_t j = i + 1; j < pigs.size(); ++j) {
            if (!pigSmall[i] || !pigSmall[j]) continue;
            const double d = Difference(*pigSmall[i], *pigSmall[j]);
            if (d < closest) {
                closest = d;
                closestPair = pigs[i].id + " / " + pigs[j].id;
            }
        }
    if (!closestPair.empty()) {
        std::printf("closest pigs: %s (%.1f / 255)\n", closestPair.c_str(), closest);
        if (closest < 3.0) Problem("pigs " + closestPair + " look almost the same");
    }

    Sheet sheet(2600, 6000, 0x4a5866ffu);
    const std::string plainPig = pigs.empty() ? "" : pigSvgs.front();
    std::string goldPig = plainPig;
    for (std::size_t i = 0; i < pigs.size(); ++i)
        if (pigs[i].id == "capitalistpig") goldPig = pigSvgs[i];
    MockScene(sheet, art, plainPig, goldPig);

    // World sprites at the game's resolution, the tall ones shrunk to fit a row.
    const auto lay = [&](const std::string& name, const std::string& svg, Vec2 px) {
        const float fit = std::min(1.0f, 900.0f / std::max(px.x, px.y));
        const int w = std::max(1, static_cast<int>(std::lround(px.x * fit)));
        const int h = std::max(1, static_cast<int>(std::lround(px.y * fit)));
        auto image = Raster(name, svg, w, h);
        if (!image) return;
        const Sheet::Spot spot = sheet.Place(image->width, image->height);
        sheet.Checker(spot.x, spot.y, image->width, image->height);
        sheet.Blit(*image, spot.x, spot.y);
    };
    // The tall ones stand beside the mock-up; the rest follow in rows, tallest first.
    for (std::string name : {"sky", "border_left", "border_right", "border_left_gold", "border_right_gold"})
        if (!art[name].svg.empty()) lay(name, art[name].svg, art[name].item.size * 38.0f);
    if (!art["splash"].svg.empty()) lay("splash", art["splash"].svg, art["splash"].item.size * 0.4f);
    sheet.NewRow();
    std::vector<const Art*> rest;
    for (const auto& [name, a] : art)
        if (a.item.space == ArtSpace::World && !a.svg.empty() && name != "sky" && name.rfind("border", 0) != 0)
            rest.push_back(&a);
    std::stable_sort(rest.begin(), rest.end(), [](const Art* x, const Art* y) { return x->item.size.y > y->item.size.y; });
    for (const Art* a : rest) lay(std::string(a->item.name), a->svg, a->item.size * WORLD_PIXELS_PER_UNIT);
    sheet.NewRow();

    // Every pig large, then at the size of a list icon.
    for (const std::string& svg : pigSvgs) lay("pig", svg, {200.0f, 200.0f});
    sheet.NewRow();
    for (const std::string& svg : pigSvgs) lay("pig", svg, {72.0f, 72.0f});
    sheet.NewRow();

    // Screen art at 60% of its canvas size.
    for (const auto& [name, a] : art)
        if (a.item.space == ArtSpace::Canvas && !a.svg.empty() && name != "splash") lay(name, a.svg, a.item.size * 0.6f);
    sheet.NewRow();

    std::string error;
    if (!SavePng(sheet.Cropped(sheet.Bottom()), out, &error)) {
        std::fprintf(stderr, "artsheet: %s\n", error.c_str());
        return 1;
    }
    std::printf("%zu sprites, %zu pigs -> %s\n", loaded.size(), pigs.size(), out.c_str());
    if (!problems.empty()) {
        std::fprintf(stderr, "artsheet: %zu problem(s)\n", problems.size());
        return 1;
    }
    return 0;
}

}  // namespace
}  // namespace oink

int main(int argc, char** argv) { return oink::Run(argc, argv); }
