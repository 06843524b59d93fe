// Wires the scene's parts together under one build, so that every component wakes only once all
// references are set.
#include "scene/GameScene.h"

#include <memory>
#include <set>
#include <string_view>

#include "ads/AdManager.h"
#include "collection/PigSelectMenu.h"
#include "collection/Showcase.h"
#include "enemy/EnemyBoat.h"
#include "environment/CameraShake.h"
#include "entities/EntityManager.h"
#include "flow/CameraMovement.h"
#include "flow/CanvasFader.h"
#include "flow/Manager.h"
#include "flow/Score.h"
#include "model/RunState.h"
#include "model/SoundPlayer.h"
#include "model/UiSounds.h"
#include "model/Wallet.h"
#include "piggybank/GachaManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Selectable.h"
#include "play/Boat.h"
#include "play/Pig.h"
#include "save/SaveManager.h"
#include "scene/AdParts.h"
#include "scene/art/ArtLibrary.h"
#include "scene/world/Builders.h"
#include "scene/content/Content.h"
#include "scene/screens/KeyboardFrame.h"
#include "scene/screens/SaveNoticeScreen.h"
#include "platform/ui/ScreenKeys.h"
#include "scene/world/SceneryParts.h"
#include "scene/screens/CreditsScreen.h"
#include "scene/screens/GameOverScreen.h"
#include "scene/screens/LeaderboardScreen.h"
#include "scene/screens/HudScreen.h"
#include "scene/screens/MenuPanelScreen.h"
#include "scene/screens/PauseScreen.h"
#include "scene/screens/PiggyBankScreen.h"
#include "scene/screens/ShowcaseScreen.h"
#include "scene/screens/SplashScreen.h"
#include "scene/screens/TitleScreen.h"
#include "scene/screens/TutorialScreen.h"
#include "ui/FakeLeaderboard.h"
#include "ui/TutorialWindow.h"
#include "ui/UIScript.h"

namespace oink {

namespace {
// Creates the save, model services, manager, camera, playfield, boats, sound player, pools and
// screens in one world and links them by handing references around. BuildGameScene is the way in:
// it makes the shared services first and stores them in a SceneContext, which the builders then
// receive. Most builders return a struct of the parts they made, and the code here copies those
// handles into the Manager and into the returned GameScene. Order matters where one builder takes
// what an earlier one made.
void WireUiSounds(const SoundLibrary& sounds, UiSounds& ui) {
    ui.SetClip(UiSound::GameStart, sounds.Find(SoundNames::GAME_START));
    ui.SetClip(UiSound::CloseMenu, sounds.Find(SoundNames::CLOSE_MENU));
    ui.SetClip(UiSound::OpenMenu, sounds.Find(SoundNames::OPEN_MENU));
    ui.SetClip(UiSound::Select, sounds.Find(SoundNames::SELECT));
    ui.SetClip(UiSound::OptionBlip, sounds.Find(SoundNames::OPTION_BLIP));
    ui.SetClip(UiSound::Launch, sounds.Find(SoundNames::LAUNCH));
}
// The music is not set here, because BuildGameScene gives it a looping source of its own. A clip
// field added to the Manager needs its line here as well as a name in SoundNames.
void WireSounds(const SoundLibrary& sounds, Manager& manager) {
    manager.newHighScoreSound = sounds.Find(SoundNames::NEW_HIGH_SCORE);
    manager.newHighScoreApplause = sounds.Find(SoundNames::APPLAUSE);
    manager.pauseSound = sounds.Find(SoundNames::PAUSE);
    manager.unpauseSound = sounds.Find(SoundNames::UNPAUSE);
    manager.unpauseBeeps = sounds.Find(SoundNames::COUNTDOWN_BEEP);
}
// Copies the ids out of the content, so the save's check does not depend on the content staying
// alive. The shared pointer lets copies of the callback use one set, and std::less<> lets contains
// take a string_view without building a string. Duplicate ids collapse into one.
std::shared_ptr<const std::set<std::string, std::less<>>> PigIds(const Content& content) {
    auto ids = std::make_shared<std::set<std::string, std::less<>>>();
    for (const PigEntry& pig : content.pigs) ids->insert(pig.id);
    return ids;
}
// Makes a child object to carry the source, so one parent can hold several. The function sets the
// fields but does not start playback; the caller keeps the returned component and stores it where
// it is needed.
AudioSource& LoopingSource(World& world, Object& parent, const char* name, AudioClipRef clip, float volume) {
    AudioSource& source = MakeChild(world, &parent, name).AddComponent<AudioSource>();
    source.clip = std::move(clip);
    source.loop = true;
    source.volume = volume;
    return source;
}

// The screens: each builder hands back what it made, and the wiring happens here.
void BuildScreens(SceneContext& ctx, Manager& manager, Boat& boat, const PigIDListRef& catalogue, GameScene& scene) {
    Manager* m = &manager;
    // The HUD comes first because later steps use it: the game-over score text is stored in
    // hud.score, and the menu panel is built with the coin canvas.
    const HudScreen hud = BuildHudScreen(ctx);
    manager.scoreUI = hud.score;
    manager.pauseButtonCanvas = hud.pauseButtonCanvas;
    hud.pauseButton->onClick.Subscribe([m] { m->PauseGame(); });
    // During a run Esc pauses.
    hud.pauseButtonCanvas->AddComponent<ScreenKeys>().onCancel = [m] { m->PauseGame(); };
    manager.coinkText = hud.coins.text;
    manager.coinkAnimator = hud.coins.animator;
    manager.coinkCounter = hud.coins.view;
    manager.coinkIcon = hud.coins.iconTarget;

    const TitleScreen title = BuildTitleScreen(ctx);
    boat.moveRightText = title.moveRightText;
    boat.moveLeftText = title.moveLeftText;
    manager.logoAnimator = title.logo;

    const GameOverScreen over = BuildGameOverScreen(ctx);
    manager.gameOverCanvas = over.canvas;
    manager.gameOverCoinkCanvas = over.coinCanvas;
    manager.highScore = over.highScore;
    manager.highScoreStinger = over.newBest;
    manager.newHighScoreSparkle = over.sparkle;
    manager.newHighScoreDustCloud = over.dustCloud;
    // The game-over number is written through the HUD's score component, so this link crosses from
    // one screen to the other and needs both of them built.
    hud.score->gameOverScoreText = over.score;
    over.menu->onClick.Subscribe([m] { m->ResetGame(); });
    over.playAgain->onClick.Subscribe([m] { m->RestartGame(); });
    // Enter plays again; Esc goes home.
    ScreenKeys& overKeys = over.canvas->AddComponent<ScreenKeys>();
    overKeys.defaultFocus = {over.playAgain};
    overKeys.onCancel = [m] { m->ResetGame(); };

    const PauseScreen pause = BuildPauseScreen(ctx);
    manager.pauseCanvas = pause.canvas;
    manager.pauseIconOnScreen = pause.icon;
    manager.pauseScreenText = pause.tip;
    manager.unpauseAnimator = pause.countdown;
    // Resume calls the same PauseGame as the pause button, so that one method has to serve both
    // directions.
    pause.resume->onClick.Subscribe([m] { m->PauseGame(); });

    const TutorialScreen tutorial = BuildTutorialScreen(ctx);
    manager.tutorialWindow = tutorial.window;
    scene.tutorial = tutorial.window;
    scene.splash = BuildSplashScreen(ctx).fader;

    // The menu shell: switched on by the Manager's first frame.
    const MenuPanelScreen menu = BuildMenuPanel(ctx, catalogue, *hud.coins.canvas);
    // Showcase, credits and piggy bank take the menu's UIScript and the leaderboard takes the
    // menu's panel, so the menu panel must be built before all four. Their handles are then
    // written back into the UIScript.
    const ShowcaseScreen showcase = BuildShowcase(ctx, *menu.ui);
    menu.ui->showcase = showcase.showcase;
    const CreditsScreen credits = BuildCreditsScreen(ctx, *menu.ui);
    const LeaderboardScreen leaderboard = BuildLeaderboardScreen(ctx, *menu.panel);
    menu.ui->leaderboard = leaderboard.leaderboard;
    // The script wants the whole button object here, not the Button component, hence the GetObject
    // call.
    menu.ui->capitalistPigLeaderboardButton = &leaderboard.open->GetObject();
    // A plain pointer is taken out of the handle so that the click callback below can capture it
    // by value; the menu struct itself is gone once this function returns.
    UIScript* ui = menu.ui.Get();
    menu.ui->gameOverPigAnimator = over.pigAnimator;
    over.pig->onClick.Subscribe([ui] { ui->GameOverOinkButton(); });
    manager.uiScript = menu.ui;
    scene.ui = menu.ui;

    const PiggyBankScreen bank = BuildPiggyBank(ctx, *menu.ui);
    menu.ui->piggyBank = bank.bank;
    // The ads are built before the list of menu screens is filled, because that list holds the
    // reward popup and the house ad's cover.
    const AdParts ads = BuildAds(ctx, manager);
    scene.ads = ads.ads;
    // The screens that can be up over the menu (the menu knows the how-to-play window itself):
    // while one is, no run starts.
    menu.ui->menuScreens = {Ref<Object>(&showcase.showcase->GetObject()),
                            bank.canvas,
                            credits.canvas,
                            Ref<Object>(&leaderboard.leaderboard->GetObject()),
                            menu.pigSelect->upgradePopupNotice,
                            Ref<Object>(&ads.reward.animator->GetObject()),
                            ads.houseAd.cover};
}
}  // namespace

// Works in dependency order: save and wallet, model services, manager, camera, playfield and
// boats, figures, pig catalogue, sound player, entity pools, and the screens near the end. The
// screens need the manager, the boat and the catalogue, so a new part that they use belongs before
// the BuildScreens call.
GameScene BuildGameScene(World& world, const Content& content, ArtLibrary& art) {
    RegisterSortingLayers();
    SceneContext ctx{world, content, art};
    GameScene scene;
    // This local lives until the function returns, so it spans the helper builders too. That is
    // why a component made early, such as the UI sounds, may receive a reference to something made
    // much later.
    World::BuildScope build(world);

    // The save comes before the other services because it owns the wallet that they share.
    scene.save = &MakeChild(world, nullptr, "SaveManager").AddComponent<SaveManager>();
    // A stored current pig that the catalogue lacks could never be put on the boat.
    scene.save->knownPig = [ids = PigIds(content)](std::string_view id) { return ids->contains(id); };

    // The model's services, which every builder hands on: the wallet (its balance lives in the
    // save's record), the run's state and the interface sounds.
    Wallet& wallet = scene.save->GetWallet();
    // Prices are set before the wallet goes into the context, so a builder that reads one while
    // laying out its screen finds the tuned value.
    wallet.SetPrices(content.tuning.economy);
    Object& modelObject = MakeChild(world, nullptr, "Model");
    RunState& runState = modelObject.AddComponent<RunState>();
    UiSounds& uiSounds = modelObject.AddComponent<UiSounds>();
    WireUiSounds(content.sounds, uiSounds);
    // These three pointers must be filled before BuildCamera, the first builder to receive the
    // context.
    ctx.wallet = &wallet;
    ctx.sounds = &uiSounds;
    ctx.runState = &runState;
    scene.runState = &runState;
    scene.uiSounds = &uiSounds;

    Object& managerObject = MakeChild(world, nullptr, "Manager");
    Manager& manager = managerObject.AddComponent<Manager>();
    manager.runState = &runState;
    manager.wallet = &wallet;
    manager.uiSounds = &uiSounds;
    const Tuning& t = content.tuning;
    manager.gameOverScreenDelay = t.manager.gameOverScreenDelay;
    manager.ghostPigDelay = t.manager.ghostPigDelay;
    manager.stingerDelay = t.manager.stingerDelay;
    manager.belowScreen = t.manager.belowScreen;
    WireSounds(content.sounds, manager);
    manager.tips = content.tips;
    manager.bgm = &LoopingSource(world, managerObject, "Music", content.sounds.Find(SoundNames::MUSIC), 0.55f);
    scene.manager = &manager;

    // The camera rig is made early because BuildFigures takes it as an argument further down.
    const CameraRig rig = BuildCamera(ctx);
    manager.cameraMovement = rig.movement;
    manager.cameraShake = rig.shake;
    scene.camera = rig.camera;
    scene.cameraMovement = rig.movement;

    scene.environment = BuildSeaAndSky(ctx).environment;
    // The sound player later uses the playfield's offscreen object as the place for its sources,
    // so the playfield has to exist before it.
    const PlayfieldParts playfield = BuildPlayfield(ctx);
    manager.leftBorder = playfield.leftBorder;
    manager.rightBorder = playfield.rightBorder;
    manager.leftBorderGold = playfield.leftBorderGold;
    manager.rightBorderGold = playfield.rightBorderGold;
    manager.offscreen = playfield.offscreen;
    manager.offscreenPointer = playfield.offscreenPointer;
    // The index carries the meaning: 0 is the plain bubble effect, 1 the one stored as L and 2 the
    // one stored as R. Reordering the array in BuildPlayfield would swap them silently.
    manager.bubbleFX = playfield.bubbles[0];
    manager.bubbleFXL = playfield.bubbles[1];
    manager.bubbleFXR = playfield.bubbles[2];
    scene.enemy = &BuildEnemyBoat(ctx);
    manager.enemyBoat = scene.enemy;
    Boat& boat = BuildBoat(ctx);
    // The manager keeps the boat twice, once as its object and once as the Boat component, and
    // both must point at the same boat.
    manager.boat = &boat.GetObject();
    manager.boatScript = &boat;
    scene.boat = &boat;
    BuildBoatWater(ctx, boat);
    const FigureParts figures = BuildFigures(ctx, rig);
    manager.deadPig = figures.deadPig;
    manager.risingGhostPig = figures.risingGhostPig;
    // Built once and then given to the gacha manager, the entity manager and the menu panel, so
    // that all three work from the same list of pigs.
    const PigIDListRef catalogue = BuildCatalogue(ctx);
    GachaManager& gacha = MakeChild(world, nullptr, "GachaManager").AddComponent<GachaManager>();
    gacha.Pigs = catalogue;
    scene.gacha = &gacha;

    // The sound player, with a pool of sources and the ambience that starts when they are made.
    Object& soundObject = MakeChild(world, nullptr, "SoundPlayer");
    SoundPlayer& sounds = soundObject.AddComponent<SoundPlayer>();
    // A template is a name plus a function that fills a fresh root object; here a pooled source is
    // an object with one AudioSource.
    sounds.audioSourceTemplate = Prefab{"PooledAudioSource", [](Object& root) { root.AddComponent<AudioSource>(); }};
    sounds.defaultAudioSourceNumber = t.pools.defaultAudioSourceNumber;
    sounds.ambience = &LoopingSource(world, soundObject, "Ambience", content.sounds.Find(SoundNames::AMBIENCE), 0.35f);
    sounds.sourcesAt = playfield.offscreen;
    // Closes the loop left open above: the UI sounds were made before the player they play
    // through.
    uiSounds.player = &sounds;
    scene.sounds = &sounds;

    Object& entitiesObject = MakeChild(world, nullptr, "EntityManager");
    EntityManager& entities = entitiesObject.AddComponent<EntityManager>();
    entities.pigList = catalogue;
    entities.oinkList = content.oinks;
    entities.soundPlayer = &sounds;
    // The pools are built once the entity manager has its pig list, oink list and sound player.
    BuildPools(ctx, entities);
    scene.entities = &entities;

    BuildScreens(ctx, manager, boat, catalogue, scene);
    BuildKeyboardFrame(ctx);
    BuildSaveNotice(ctx, *scene.save);
    // Runs after the last builder, so that art requested by any of them is covered by the checks.
    art.FinishChecks();
    return scene;
}

}  // namespace oink
