// The catalogue must give each of the piggy bank's pools a pig; one that does not stops start-up.
#include <gtest/gtest.h>

#include "scene/content/ContentCopy.h"

namespace oink {
namespace {

TEST(GachaPoolContent, ACatalogueWithAnEmptyPoolIsRefusedNamingThePool) {
    struct Case {
        const char* removed;  // every pig of this rarity goes
        const char* becomes;  // ... and becomes this one
        const char* expected;
    };
    const Case cases[] = {
        {"Rare", "Common", "pigs.json: pigs: no pig for the piggy bank's rare pool (rarity Rare)"},
        {"Common", "PurchaseOnly", "no pig for the piggy bank's common pool (rarity Common)"},
    };
    for (const Case& c : cases) {
        ContentCopy content;
        content.Edit("pigs.json", [&](Json& json) {
            for (Json& pig : json["pigs"])
                if (pig["rarity"] == c.removed) pig["rarity"] = c.becomes;
        });
        EXPECT_NE(content.Load().find(c.expected), std::string::npos) << content.Load();
    }
    // Uncommon pigs gone but a NoRanks pig left: the pool still has a pig.
    ContentCopy noUncommon;
    noUncommon.Edit("pigs.json", [](Json& json) {
        for (Json& pig : json["pigs"])
            if (pig["rarity"] == "Uncommon") pig["rarity"] = "Rare";
    });
    EXPECT_EQ(noUncommon.Load(), "");
    noUncommon.Edit("pigs.json", [](Json& json) {
        for (Json& pig : json["pigs"])
            if (pig["rarity"] == "NoRanks") pig["rarity"] = "Rare";
    });
    EXPECT_NE(noUncommon.Load().find("uncommon pool (rarity Uncommon or NoRanks)"), std::string::npos);
}

TEST(GachaPoolContent, APigThePiggyBankCanGiveNeedsAnOinkSet) {
    ContentCopy content;
    content.Edit("oinks.json", [](Json& json) {
        for (Json& set : json["sets"]) {
            Json kept = Json::array();
            for (const Json& id : set["pigIDs"])
                if (id != "robopig") kept.push_back(id);
            set["pigIDs"] = kept;
        }
    });
    EXPECT_NE(content.Load().find("oinks.json: sets: the pig \"robopig\" can come out of the piggy bank but is in no set's pigIDs"),
              std::string::npos)
        << content.Load();
}

}  // namespace
}  // namespace oink
