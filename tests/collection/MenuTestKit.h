// What the menu tests share: a harness on a returning player's save, pigs picked from the
// catalogue by rarity, and the menu's parts.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "collection/PigSelectMenu.h"
#include "collection/Showcase.h"
#include "collection/UIListEntry.h"
#include "harness/GameHarness.h"
#include "play/Pig.h"
#include "platform/ui/ScrollView.h"
#include "save/SaveFile.h"
#include "save/SaveManager.h"
#include "scene/content/Content.h"
#include "ui/UIScript.h"

namespace oink {

/// Adds an owned pig at a rank to a save record.
inline void Own(SaveFile& save, const std::string& id, int rank = 1) {
    PigSaveData pig;
    pig.PigID = id;
    pig.PigLevel = rank;
    save.pigsUnlocked.push_back(pig);
}

/// The content's pigs, read once, for choosing test pigs by rarity.
inline const std::vector<PigEntry>& CataloguePigs() {
    static const std::vector<PigEntry> pigs = [] {
        std::string error;
        ContentOptions options;
        options.folder = Content::DefaultFolder();
        auto content = Content::Load(options, error);
        return content ? content->pigs : std::vector<PigEntry>{};
    }();
    return pigs;
}

/// The nth pig (0 = first) of a rarity in catalogue order, or "" if there is none.
inline std::string PigOf(Rarity rarity, int nth = 0) {
    for (const PigEntry& p : CataloguePigs())
        if (p.rarity == rarity && nth-- == 0) return p.id;
    return "";
}

/// The first pig of a rarity that has a unique trail.
inline std::string PigWithTrail(Rarity rarity) {
    for (const PigEntry& p : CataloguePigs())
        if (p.rarity == rarity && p.trailColours) return p.id;
    return "";
}

/// A harness on a save changed by edit (a returning player: no how-to-play window), at the menu
/// with the panel at rest. With keepSave, the save already in dataFolder is played instead.
struct Menu {
    explicit Menu(const std::function<void(SaveFile&)>& edit = {}, std::string dataFolder = {}, bool keepSave = false)
        : h([&] {
              HarnessOptions options;
              options.dataFolder = std::move(dataFolder);
              if (!keepSave)
                  options.save = [edit](SaveFile& s) {
                      s.newGame = false;
                      if (edit) edit(s);
                  };
              return options;
          }()) {
        EXPECT_TRUE(h.ReachMenu());
        h.RunUntil([&] { return !ui().IsMoving(); }, 3.0);
    }
    UIScript& ui() { return h.GetUI(); }
    PigSelectMenu& page() { return *ui().PigSelect(); }
    Showcase& showcase() { return *ui().Showcase(); }
    SaveManager& save() { return h.GetSave(); }
    Pig& pig(const std::string& id) { return *ui().Pigs()->Find(id); }
    UIListEntry& entry(const std::string& id) { return *page().FindEntry(id); }
    /// Opens the pig-select page and waits for the panel.
    void OpenPage() {
        h.Tap(*h.Find("PigSelectTab"));
        h.RunUntil([&] { return !ui().IsMoving(); }, 3.0);
    }
    /// Scrolls the list so the entry is in view, and taps the middle of its plank.
    void TapPlank(const std::string& id) {
        page().listScroll->ScrollTo(entry(id).GetTransform());
        h.Frames(1);
        h.Tap(entry(id).GetObject());
    }
    /// The showcase opened on a pig as its magnifying glass does.
    void Inspect(const std::string& id) {
        entry(id).PigInspectButtonDown();
        h.Frames(1);
    }
    GameHarness h;
};

}  // namespace oink
