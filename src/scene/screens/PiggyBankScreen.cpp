// The piggy bank's card, top to bottom: back, title and odds; the tap prompt; the bank (or, once
// broken, the result on the same stage); the not-enough text or the pig's name and description;
// equip and roll again. piggy_bank.json plays the bank's shakes, its breaking and the result.
#include "scene/screens/PiggyBankScreen.h"

#include "model/Wallet.h"
#include "piggybank/GachaManager.h"
#include "piggybank/PiggyBank.h"
#include "platform/animation/Animator.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScreenKeys.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiParticleSystem.h"
#include "scene/art/ArtLibrary.h"
#include "scene/art/BankSounds.h"
#include "scene/content/Content.h"
#include "scene/screens/ChunkyButton.h"
#include "scene/screens/MenuKit.h"
#include "ui/GenericButton.h"
#include "ui/UIScript.h"

namespace oink {

namespace {
constexpr int CANVAS_ORDER = 34;  // over the menu panel and the showcase
constexpr Color BACKDROP = Color::FromHex(0x0b1a2a, 0.82f);
// The card's top edge stays below the coin counter, which shows in front of it while it is open.
constexpr Vec2 CARD{1000.0f, 2030.0f};
constexpr float CARD_Y = -45.0f;
// From the card's centre.
constexpr Vec2 ROUND{150.0f, 150.0f};
constexpr Vec2 ROUND_ICON{90.0f, 90.0f};
constexpr float ROUND_ICON_FONT = 72.0f;
constexpr Vec2 BACK_AT{-390.0f, 905.0f};
constexpr Vec2 ODDS_AT{390.0f, 905.0f};
constexpr Vec2 TITLE_AT{0.0f, 888.0f};  // clear of the paper's top edge
constexpr Vec2 TITLE{560.0f, 130.0f};
constexpr float TITLE_FONT = 76.0f;
constexpr float PROMPT_Y = 625.0f;
constexpr float PROMPT_JUMP = 110.0f;
// One line, never wrapped, no wider than the card's paper at the largest tap_prompt.json grows it
// to (1.35 times while it urges, 0.95 times as the breaking tap's phrase of up to 16 letters pops).
constexpr Vec2 PROMPT{880.0f, 170.0f};
constexpr float PROMPT_FONT = 84.0f;
constexpr Vec2 SHORT_OF{860.0f, 130.0f};  // "99 more coinks" fits inside the card
constexpr float SHORT_OF_FONT = 84.0f;
constexpr Vec2 STAGE_AT{0.0f, 205.0f};
constexpr Vec2 STAGE{900.0f, 900.0f};
// From the stage's centre.
constexpr Vec2 BANK{690.0f, 598.0f};
constexpr Vec2 SLOT_AT{46.0f, 172.0f};  // the coin slot on the bank's back
constexpr Vec2 PRICE_AT{260.0f, -220.0f};
constexpr Vec2 PRICE{300.0f, 120.0f};
// On the tag, from its centre: the coin right of the string hole, the price right of the coin.
constexpr Vec2 PRICE_COIN_AT{-56.0f, 0.0f};
constexpr Vec2 PRICE_COIN{62.0f, 62.0f};
constexpr Vec2 PRICE_TEXT_AT{58.0f, 0.0f};
constexpr Vec2 PRICE_TEXT{150.0f, 90.0f};
constexpr float PRICE_FONT = 52.0f;
// The rays turn: at this size their corners stay on a 1080-wide screen even at the reveal's
// overshoot (a turned picture crossing the screen edge is drawn wrongly by the software renderer).
constexpr Vec2 RAYS{640.0f, 640.0f};
constexpr Vec2 PICTURE{460.0f, 460.0f};
constexpr Vec2 HEADLINE_AT{0.0f, 420.0f};
constexpr Vec2 RARITY_AT{0.0f, -395.0f};
constexpr Vec2 NAME_AT{0.0f, -500.0f};
constexpr Vec2 DESC_AT{0.0f, -625.0f};
constexpr Vec2 EQUIP_AT{0.0f, -790.0f};
constexpr Vec2 ROLL_AGAIN_AT{0.0f, -960.0f};
constexpr Vec2 WIDE{480.0f, 150.0f};
constexpr float EQUIP_FONT = 56.0f;
// The equip button's "Equipped", from its centre.
constexpr Vec2 EQUIPPED_TICK_AT{-160.0f, 0.0f};
constexpr Vec2 EQUIPPED_TICK{72.0f, 72.0f};
constexpr Vec2 EQUIPPED_TEXT_AT{40.0f, 0.0f};
constexpr float EQUIPPED_FONT = 52.0f;
constexpr float ROLL_AGAIN_FONT = 54.0f;
// From the card's centre again.
constexpr Vec2 SHORT_AT{0.0f, -305.0f};
constexpr Vec2 CHANCES_AT{0.0f, -890.0f};  // clear of the card's inner rim
constexpr Vec2 CHANCES{820.0f, 60.0f};
constexpr Vec2 ODDS_PANEL{880.0f, 900.0f};
constexpr Vec2 ODDS_PANEL_AT{0.0f, 300.0f};
// The odds table: its lines kept well inside the panel's paper.
constexpr Vec2 ODDS_TEXT_AT{0.0f, -50.0f};
constexpr Vec2 ODDS_TEXT{700.0f, 640.0f};
constexpr float ODDS_FONT = 48.0f;

// The last prompt's jump: up and back to its resting height, in scaled seconds.
AnimationCurve PromptJump() {
    return AnimationCurve({{0.0f, PROMPT_Y, 0.0f, 0.0f},
                           {0.12f, PROMPT_Y + PROMPT_JUMP, 0.0f, 0.0f},
                           {0.3f, PROMPT_Y, 0.0f, 0.0f},
                           {0.4f, PROMPT_Y + PROMPT_JUMP * 0.3f, 0.0f, 0.0f},
                           {0.5f, PROMPT_Y, 0.0f, 0.0f}});
}

Button& RoundButton(SceneContext& ctx, Object& parent, const char* name, Vec2 at, const char* icon,
                    std::function<void()> onClick) {
    return *MakeChunkyButton(ctx, parent, name, CENTER, at, ROUND, RoundButtonFaces(ctx.art, ROUND),
                             {.icon = icon, .iconSize = ROUND_ICON}, std::move(onClick))
                .button;
}

void BuildBank(SceneContext& ctx, Object& stage, PiggyBank& bank, PiggyBankScreen& screen) {
    const Economy& prices = ctx.wallet->Prices();
    World& w = ctx.world;
    Object& body = MakeUiAt(w, stage, "Bank", CENTER, {}, BANK);
    Image& picture = AddImage(body, ctx.art.UiSprite("piggybank", BANK));
    bank.piggyBankFull = &picture;
    PiggyBank* owner = &bank;
    Button& tap = body.AddComponent<Button>();
    tap.onClick.Subscribe([owner] { owner->TapPig(); });
    bank.tapPigButton = &tap;
    screen.tapBank = &tap;
    MenuPicture(w, body, "Crack1", CENTER, {}, BANK, ctx.art.UiSprite("piggybank_crack1", BANK));
    MenuPicture(w, body, "Crack2", CENTER, {}, BANK, ctx.art.UiSprite("piggybank_crack2", BANK));

    Object& price = MakeUiAt(w, stage, "PriceGroup", CENTER, PRICE_AT, PRICE);
    MenuPicture(w, price, "Tag", CENTER, {}, PRICE, ctx.art.UiSprite("price_tag", PRICE));
    MenuPicture(w, price, "Coin", CENTER, PRICE_COIN_AT, PRICE_COIN, ctx.art.UiSprite("coin_icon", PRICE_COIN));
    MenuLabel(w, price, "Price", CENTER, PRICE_TEXT_AT, PRICE_TEXT, std::to_string(prices.rollPrice), PRICE_FONT,
              MenuColors::DARK_BROWN);
    Animator& swing = price.AddComponent<Animator>();
    swing.SetStateMachine(ctx.content.animations.Machine("price_tag"));
    bank.priceGroupAnimator = &swing;

    // Paying: sparks gather round the bank and coins pour into the slot.
    Object& charge = MakeUiAt(w, stage, "Charge", CENTER, {}, {10.0f, 10.0f});
    bank.chargeParticles.emplace_back(&AddUiParticles(
        charge, {.loop = true, .rate = 26.0f, .lifetime = 0.9f, .speedMin = 40.0f, .speedMax = 120.0f, .sizeMin = 28.0f,
                 .sizeMax = 46.0f, .radius = 320.0f, .start = MenuColors::GOLD, .end = Color::White().WithAlpha(0.0f)},
        ctx.art.UiSprite("particle_star", {46.0f, 46.0f})));
    bank.chargeParticles.emplace_back(&AddUiParticles(
        charge, {.loop = true, .rate = 18.0f, .lifetime = 1.2f, .speedMin = 20.0f, .speedMax = 60.0f, .sizeMin = 50.0f,
                 .sizeMax = 90.0f, .radius = 260.0f, .start = Color::FromHex(0xffe9a8, 0.6f),
                 .end = Color::FromHex(0xffb000, 0.0f)},
        nullptr));
    Object& slot = MakeUiAt(w, stage, "Slot", CENTER, SLOT_AT, {10.0f, 10.0f});
    Object& above = MakeUiAt(w, stage, "CoinSource", CENTER, {SLOT_AT.x, SLOT_AT.y + 330.0f}, {10.0f, 10.0f});
    bank.coinStream = &AddUiParticles(
        above, {.loop = false, .duration = 0.55f, .rate = 40.0f, .lifetime = 0.45f, .speedMin = 700.0f, .speedMax = 760.0f,
                .sizeMin = 56.0f, .sizeMax = 64.0f, .spread = 6.0f, .direction = {0.0f, -1.0f}, .radius = 20.0f,
                .end = Color::White()},
        ctx.art.UiSprite("coin_icon", {64.0f, 64.0f}));
    bank.coinSparkle = &AddUiParticles(
        slot, {.loop = false, .duration = 0.6f, .rate = 30.0f, .lifetime = 0.5f, .speedMin = 150.0f, .speedMax = 320.0f,
               .sizeMin = 20.0f, .sizeMax = 36.0f, .spread = 120.0f, .gravity = 600.0f, .start = Color::White()},
        ctx.art.UiSprite("particle_star", {36.0f, 36.0f}));
    bank.coinGlow = &AddUiParticles(
        slot, {.loop = false, .duration = 0.6f, .rate = 20.0f, .lifetime = 0.5f, .speedMin = 0.0f, .speedMax = 20.0f,
               .sizeMin = 120.0f, .sizeMax = 180.0f, .start = Color::FromHex(0xfff0a0, 0.7f),
               .end = Color::FromHex(0xffc000, 0.0f)},
        nullptr);

    // Breaking: shards of the bank, its coins and confetti fly out.
    Object& burst = MakeUiAt(w, stage, "Burst", CENTER, {}, {10.0f, 10.0f});
    bank.burstParticles.emplace_back(&AddUiParticles(
        burst, {.loop = false, .duration = 0.1f, .rate = 0.0f, .burst = 30, .lifetime = 1.3f, .speedMin = 600.0f,
                .speedMax = 1500.0f, .sizeMin = 40.0f, .sizeMax = 90.0f, .radius = 120.0f, .gravity = 2200.0f,
                .end = Color::White().WithAlpha(0.0f)},
        ctx.art.UiSprite("bank_shard", {90.0f, 90.0f})));
    bank.burstParticles.emplace_back(&AddUiParticles(
        burst, {.loop = false, .duration = 0.1f, .rate = 0.0f, .burst = 20, .lifetime = 1.2f, .speedMin = 500.0f,
                .speedMax = 1200.0f, .sizeMin = 50.0f, .sizeMax = 70.0f, .spread = 140.0f, .gravity = 1800.0f,
                .end = Color::White().WithAlpha(0.0f)},
        ctx.art.UiSprite("coin_icon", {70.0f, 70.0f})));
    bank.burstParticles.emplace_back(&AddConfetti(ctx, burst, 60));
}

void BuildResult(SceneContext& ctx, Object& stage, PiggyBank& bank, PiggyBankScreen& screen) {
    const Economy& prices = ctx.wallet->Prices();
    World& w = ctx.world;
    Object& result = MakeUiAt(w, stage, "Result", CENTER, {}, STAGE);
    screen.result = &result;
    PiggyBank* owner = &bank;
    const PigStage pig = MakePigStage(ctx, result, "UnlockedPig",
                                      {.position = {}, .size = RAYS, .picture = PICTURE, .wavesAt = {260.0f, 60.0f},
                                       .wave = {150.0f, 210.0f}, .buttonAt = {250.0f, -230.0f}, .button = ROUND,
                                       .raysAlpha = 1.0f},
                                      [owner] { owner->UnlockScreenOinkButton(); });
    bank.sunburstRenderer = pig.rays;
    bank.goldSunburst = ctx.art.UiSprite("sunburst_gold", RAYS);
    bank.graySunburst = ctx.art.UiSprite("sunburst_gray", RAYS);
    pig.rays->sprite = bank.goldSunburst;
    bank.pigUnlockImage = pig.picture;
    bank.unlockScreenOinkAnimator = pig.bounce;
    bank.unlockScreenSoundWavesAnimator = pig.waves;
    bank.unlockScreenOinkButton = pig.oinkButton;
    screen.oink = pig.oinkButton;

    bank.newPigText = &MenuLabel(w, result, "NewPigText", CENTER, HEADLINE_AT, {880.0f, 140.0f}, "New pig!", 110.0f,
                                 MenuColors::GOLD, TextAlign::Center, MenuColors::INK)
                           .GetObject();
    bank.dupePigText =
        &MenuLabel(w, result, "DupePigText", CENTER, HEADLINE_AT, {880.0f, 170.0f},
                   "Already yours!\n<size=60%>" + std::to_string(prices.duplicateRefund) + " coinks back</size>",
                   96.0f, MenuColors::CREAM, TextAlign::Center, MenuColors::INK)
             .GetObject();
    bank.pigUnlockName = &MenuLabel(w, result, "PigUnlockName", CENTER, NAME_AT, {860.0f, 120.0f}, "", 80.0f,
                                    MenuColors::DARK_BROWN);
    bank.pigUnlockRarity = &MenuLabel(w, result, "PigUnlockRarity", CENTER, RARITY_AT, {600.0f, 80.0f}, "", 56.0f,
                                      MenuColors::CREAM, TextAlign::Center, MenuColors::INK);
    bank.tierColours = {Color::FromHex(0xd8f0ff), Color::FromHex(0x6fdc6a), Color::FromHex(0xd58cff)};
    bank.pigUnlockDesc = &MenuLabel(w, result, "PigUnlockDesc", CENTER, DESC_AT, {860.0f, 150.0f}, "", 48.0f,
                                    MenuColors::PAPER_TEXT);

    const ChunkyButton equip = MakeChunkyButton(
        ctx, result, "PiggyEquipButton", CENTER, EQUIP_AT, WIDE, WideButtonFaces(ctx.art, WIDE),
        {.text = "Equip",
         .fontSize = EQUIP_FONT,
         .selected = SelectedMark{"Equipped", EQUIPPED_FONT, EQUIPPED_TEXT_AT, EQUIPPED_TICK_AT, EQUIPPED_TICK}},
        [owner] { owner->EquipButton(); });
    bank.equipButtonScript = equip.look;
    screen.equip = equip.button;

    const ChunkyButton again =
        MakeChunkyButton(ctx, result, "RollAgainButton", CENTER, ROLL_AGAIN_AT, WIDE, WideButtonFaces(ctx.art, WIDE),
                         {.text = "Roll again", .fontSize = ROLL_AGAIN_FONT, .withShine = true},
                         [owner] { owner->RollAgainButton(); });
    bank.rollAgainButton = &again.button->GetObject();
    screen.rollAgain = again.button;
}

void BuildOdds(SceneContext& ctx, Object& card, PiggyBank& bank) {
    World& w = ctx.world;
    Object& panel = MakeUiAt(w, card, "OddsPanel", CENTER, ODDS_PANEL_AT, ODDS_PANEL);
    AddImage(panel, ctx.art.UiSprite("popup_panel", ODDS_PANEL));
    PiggyBank* owner = &bank;
    // A tap anywhere on the table puts it away.
    panel.AddComponent<Button>().onClick.Subscribe([owner] { owner->ToggleOdds(); });
    MenuLabel(w, panel, "Title", CENTER, {0.0f, 340.0f}, {780.0f, 100.0f}, "What's inside?", 70.0f, MenuColors::GOLD,
              TextAlign::Center, MenuColors::INK);
    bank.oddsText =
        &MenuLabel(w, panel, "OddsText", CENTER, ODDS_TEXT_AT, ODDS_TEXT, "", ODDS_FONT, MenuColors::DARK_BROWN);
    panel.SetActive(false);
    bank.oddsPanel = &panel;
}
}  // namespace

PiggyBankScreen BuildPiggyBank(SceneContext& ctx, UIScript& menu) {
    const Economy& prices = ctx.wallet->Prices();
    World& w = ctx.world;
    PiggyBankScreen screen;
    Object& canvas = MakeCanvas(w, "PiggyBankCanvas", Layers::UI, CANVAS_ORDER);
    PiggyBank& bank = canvas.AddComponent<PiggyBank>();
    bank.wallet = ctx.wallet;
    bank.sounds = ctx.sounds;
    screen.canvas = &canvas;
    screen.bank = &bank;
    bank.menu = &menu;
    bank.piggyBankCanvas = &canvas;
    AddImage(MakeUi(w, canvas, "Backdrop", {0.0f, 0.0f}, {1.0f, 1.0f}, CENTER, {}, {}), nullptr, BACKDROP);
    Object& card = MakeUiAt(w, canvas, "Card", CENTER, {0.0f, CARD_Y}, CARD);
    AddImage(card, ctx.art.UiSprite("menu_panel", CARD));

    UIScript* shell = &menu;
    PiggyBank* owner = &bank;
    Button& back = RoundButton(ctx, card, "PiggyBankBackButton", BACK_AT, "icon_back", [shell] { shell->ClosePiggyBankCanvas(); });
    bank.piggyBankBackButton = &back.GetObject();
    screen.back = &back;
    const ChunkyButton odds = MakeChunkyButton(ctx, card, "OddsButton", CENTER, ODDS_AT, ROUND,
                                               RoundButtonFaces(ctx.art, ROUND), {.text = "?", .fontSize = ROUND_ICON_FONT},
                                               [owner] { owner->ToggleOdds(); });
    screen.odds = odds.button;
    MenuLabel(w, card, "Title", CENTER, TITLE_AT, TITLE, "Piggy Bank", TITLE_FONT, MenuColors::DARK_BROWN);

    Object& stage = MakeUiAt(w, card, "BankStage", CENTER, STAGE_AT, STAGE);
    BuildResult(ctx, stage, bank, screen);
    BuildBank(ctx, stage, bank, screen);
    Animator& animator = stage.AddComponent<Animator>();
    animator.SetStateMachine(ctx.content.animations.Machine("piggy_bank"));
    bank.piggyBankAnimator = &animator;
    screen.bankAnimator = &animator;

    Object& prompt = MakeUiAt(w, card, "TapPigText", CENTER, {0.0f, PROMPT_Y}, PROMPT);
    bank.tapPigTextText = &AddText(prompt, "TAP PIG!", PROMPT_FONT, MenuColors::GOLD, TextAlign::Center, MenuColors::INK);
    bank.tapPigTextText->raycastTarget = false;
    bank.tapPigTextText->wrap = false;
    Animator& promptAnimator = prompt.AddComponent<Animator>();
    promptAnimator.SetStateMachine(ctx.content.animations.Machine("tap_prompt"));
    bank.tapPigText = &prompt;
    bank.tapPigTextRect = prompt.GetComponent<RectTransform>();
    bank.tapPigTextAnimator = &promptAnimator;
    bank.ohYeahCurve = PromptJump();
    bank.unlockStrings = ctx.content.unlockStrings;

    // A tap on the bank without the coinks says, in the prompt's place, how many are missing.
    Text& shortOf = MenuLabel(w, card, "ShortOfCoinks", CENTER, {0.0f, PROMPT_Y}, SHORT_OF, "", SHORT_OF_FONT,
                              MenuColors::GOLD, TextAlign::Center, MenuColors::INK);
    shortOf.raycastTarget = false;
    Animator& shortOfPop = shortOf.GetObject().AddComponent<Animator>();
    shortOfPop.SetStateMachine(ctx.content.animations.Machine("short_of_coinks"));
    bank.shortOfCoinksText = &shortOf;
    bank.shortOfCoinksAnimator = &shortOfPop;
    shortOf.GetObject().SetActive(false);

    bank.notAvailableDescription =
        &MenuLabel(w, card, "NotAvailableDescription", CENTER, SHORT_AT, {860.0f, 220.0f},
                   "Break the bank with " + std::to_string(prices.rollPrice) +
                       " coinks! Catch them at sea, or watch a video after a run.",
                   52.0f, MenuColors::PAPER_TEXT)
             .GetObject();
    // The chances, always in view; the odds button tells which pigs are still to win.
    std::string chances;
    for (auto it = GACHA_POOLS.rbegin(); it != GACHA_POOLS.rend(); ++it)
        chances += std::string(chances.empty() ? "" : "  \u00b7  ") + std::string(GachaPoolName(*it)) + " " +
                   std::to_string(static_cast<int>(GachaManager::Chance(*it) * 100.0f + 0.5f)) + "%";
    MenuLabel(w, card, "Chances", CENTER, CHANCES_AT, CHANCES, chances, 31.0f, MenuColors::PAPER_TEXT);
    BuildOdds(ctx, card, bank);

    const SoundLibrary& sounds = ctx.content.sounds;
    bank.tapPigSound = sounds.Find(BankSoundNames::TAP_PIG);
    bank.shakeSound = sounds.Find(BankSoundNames::SHAKE);
    bank.pigsplode = sounds.Find(BankSoundNames::PIGSPLODE);
    bank.pigshatter = sounds.Find(BankSoundNames::PIGSHATTER);
    bank.glassTinkle = sounds.Find(BankSoundNames::GLASS_TINKLE);
    bank.basicImpactSound = sounds.Find(BankSoundNames::BASIC_IMPACT);
    bank.twoNote = sounds.Find(BankSoundNames::TWO_NOTE);
    bank.newPigSound = sounds.Find(BankSoundNames::NEW_PIG);
    bank.dupePigSound = sounds.Find(BankSoundNames::DUPE_PIG);
    // Space and Enter tap the bank (once the result's controls are back, they go back); Esc is
    // the back button while it shows, and goes no further than this screen.
    ScreenKeys& keys = canvas.AddComponent<ScreenKeys>();
    keys.onCancel = [owner] { owner->BackKey(); };
    keys.defaultFocus = {screen.tapBank, screen.back};
    bank.coinkBar = menu.coinkBar;
    canvas.SetActive(false);
    return screen;
}

}  // namespace oink
