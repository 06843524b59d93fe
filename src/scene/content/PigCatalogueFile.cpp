// pigs.json to PigEntry records.
#include "scene/content/PigCatalogueFile.h"

#include <algorithm>
#include <set>

#include "piggybank/GachaManager.h"
#include "scene/content/ContentReader.h"
#include "scene/content/ContentText.h"

namespace oink {

namespace {
// Turns the JSON list of pigs into records in file order, checking each value as it is read and
// the list as a whole afterwards. ReadPigCatalogue takes one pig at a time and leaves its
// appearance to ReadLook; both use ReadColours. The ids collected on the way serve the duplicate
// test and then the search for the named pigs. The first fault throws, so a caller gets a complete
// catalogue or none.
const std::set<std::string, std::less<>> PATTERNS{"none",    "spots",  "stripes",  "patches", "flag",  "chevron",
                                                  "eyepatch", "cracks", "stars",    "bolts",   "coinslot", "beard",
                                                  "mask"};
// Names match exactly, case included. "none" is a member because the kind is a required key: a pig
// without an accessory has to say so.
const std::set<std::string, std::less<>> ACCESSORIES{"none",      "tophat", "bow",    "sailorhat", "flower",
                                                     "piratehat", "sunglasses", "headphones", "horns", "beanie",
                                                     "crown",     "antenna", "halo",  "vikinghelmet", "bandana",
                                                     "chefhat"};

// An empty array gives an empty vector; whether that is allowed is left to the caller.
std::vector<Color> ReadColours(const ContentNode& n) {
    std::vector<Color> colours;
    for (std::size_t i = 0; i < n.Size(); ++i) colours.push_back(n.At(i).Colour());
    return colours;
}

PigLook ReadLook(const ContentNode& n) {
    PigLook look;
    n.OnlyKeys({"body", "snout", "gold", "pattern", "accessory"});
    look.body = n["body"].Colour();
    look.snout = n["snout"].Colour();
    if (n.Has("gold")) look.gold = n["gold"].Bool();
    const ContentNode pattern = n["pattern"];
    pattern.OnlyKeys({"kind", "colours", "colour"});
    look.pattern = pattern["kind"].String();
    if (!PATTERNS.contains(look.pattern)) pattern["kind"].Fail("unknown pattern \"" + look.pattern + "\"");
    // The two keys add up rather than exclude each other: two "colours" and a "colour" give three,
    // with the single one last.
    if (pattern.Has("colours")) look.patternColours = ReadColours(pattern["colours"]);
    if (pattern.Has("colour")) look.patternColours.push_back(pattern["colour"].Colour());
    if (look.pattern != "none" && look.patternColours.empty()) pattern.Fail("a pattern needs a colour");
    const ContentNode accessory = n["accessory"];
    accessory.OnlyKeys({"kind", "colour"});
    look.accessory = accessory["kind"].String();
    if (!ACCESSORIES.contains(look.accessory)) accessory["kind"].Fail("unknown accessory \"" + look.accessory + "\"");
    // With "none" the colour may be absent; if it is given it is not read, and the default black
    // stays.
    if (look.accessory != "none") look.accessoryColour = accessory["colour"].Colour();
    return look;
}
}  // namespace

std::vector<PigEntry> ReadPigCatalogue(const ContentNode& root) {
    root.OnlyKeys({"pigs"});
    const ContentNode list = root["pigs"];
    list.AtMost(ContentLimits::PIGS, "pigs");
    std::vector<PigEntry> pigs;
    std::set<std::string, std::less<>> seen;
    for (std::size_t i = 0; i < list.Size(); ++i) {
        const ContentNode n = list.At(i);
        PigEntry p;
        n.OnlyKeys({"id", "name", "description", "rarity", "shape", "shakeLength", "trail", "look"});
        p.id = n["id"].String();
        if (p.id.empty()) n["id"].Fail("must not be empty");
        // The insert both tests and records the id, so the error falls on the later of two equal
        // pigs.
        if (!seen.insert(p.id).second) n["id"].Fail("duplicate pig id \"" + p.id + "\"");
        p.name = n["name"].String();
        p.description = n["description"].String();
        const std::string rarity = n["rarity"].String();
        const auto r = RarityFromName(rarity);
        // Fail does not return, which is what makes reading *r below valid.
        if (!r) n["rarity"].Fail("unknown rarity \"" + rarity + "\"");
        p.rarity = *r;
        const std::string shape = n["shape"].String();
        if (shape != "regular" && shape != "round") n["shape"].Fail("expected \"regular\" or \"round\"");
        p.round = shape == "round";
        p.shakeLength = n["shakeLength"].Number(0.0f, 10.0f);
        const ContentNode trail = n["trail"];
        // The key is required, but null means no trail and leaves trailColours at nullopt. A trail
        // that is given must have a colour, so a set value is not an empty list.
        if (!trail.IsNull()) {
            trail.OnlyKeys({"colours"});
            p.trailColours = ReadColours(trail["colours"]);
            if (p.trailColours->empty()) trail["colours"].Fail("a trail needs at least one colour");
        }
        p.look = ReadLook(n["look"]);
        pigs.push_back(std::move(p));
    }
    // A named pig may stand anywhere in the file, so this waits until the list has been read. An
    // empty "pigs" array also ends here, with "pig" reported as missing.
    for (const std::string& id : NamedPigIds())
        if (!seen.contains(id)) list.Fail("the pig \"" + id + "\" is missing");
    // The piggy bank draws from each of its pools; an empty one would have nothing to give.
    for (const GachaPool pool : GACHA_POOLS) {
        const bool any = std::any_of(pigs.begin(), pigs.end(), [pool](const PigEntry& p) {
            return GachaManager::PoolOf(p.rarity) == pool;
        });
        if (!any) list.Fail(std::string("no pig for the piggy bank's ") + std::string(GachaPoolDescription(pool)));
    }
    return pigs;
}

}  // namespace oink
