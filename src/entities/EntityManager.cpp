// Pools: a linear walk of a short list, earliest registered free member first; growth one object
// at a time from the kind's template. Plus the effect queue and the sound player.
#include "entities/EntityManager.h"

#include "coins/Coink.h"
#include "entities/BackgroundObject.h"
#include "flow/Manager.h"
#include "model/SoundPlayer.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Singleton.h"
#include "platform/core/World.h"
#include "platform/math/Random.h"
#include "platform/particles/ParticleSystem.h"
#include "play/Boat.h"
#include "play/Pig.h"
#include "platform/physics/Collider.h"
#include "save/SaveManager.h"
#include "ui/UIScript.h"

namespace oink {

// Lends out bodies, background shots, coins and effects from lists of live objects and
// instantiates another when none is free. The getters mark nothing as taken: bodies and shots are
// taken while they stand in the in-use lists, coins while they say so themselves and effects while
// their particles play. Contacts are queued by VFXRequest and turned into effects by the next
// Update, which rests while the queue is empty. Start registers the manager, begins the effect
// warm-up and gives the pigs their oink sets. The Nuke calls destroy objects, where the Clear
// calls only put them back.
EntityManager* EntityManager::Instance() { return RegisteredSingleton<EntityManager>(); }

void EntityManager::Start() {
    // The last manager to start is the registered one; the scene holds one.
    RegisterSingleton(*this);
    StartRoutine(PrewarmVFX());
    SetOinks();
}

void EntityManager::Update() {
    if (!vfxRequests.empty()) ProcessVFXRequests();
    // Nothing to do until the next request, which wakes it.
    if (vfxRequests.empty()) RestUpdates();
}

Vec3 EntityManager::OffscreenPosition() const {
    Object* marker = Manager::Instance().Offscreen();
    return marker != nullptr ? marker->GetTransform().Position() : Vec3{0.0f, 20.0f, 0.0f};
}

// ---- Physics bodies ----

PhysicsBody* EntityManager::GetObject(PhysicsBodyType type, const Prefab& bodyTemplate) {
    // An entry is free when its Ref is still alive, its kind fits and it is not in use. Being
    // returned does not change that: the body has to enter the in-use list before the next request
    // for its kind, or the same one comes back.
    for (const Ref<PhysicsBody>& body : physicsBodies)
        if (body && body->PhysicsBodyType() == type && !Contains(physicsBodiesInUse, body.Get())) return body.Get();
    if (!bodyTemplate) return nullptr;
    // Not listed yet: the body registers itself two frames from now.
    Object& made = GetWorld().Instantiate(bodyTemplate, OffscreenPosition(), 0.0f);
    return made.GetComponent<PhysicsBody>();
}

PhysicsBody* EntityManager::GetMelon() { return GetObject(PhysicsBodyType::Melon, melonTemplate); }
PhysicsBody* EntityManager::GetCrate() { return GetObject(PhysicsBodyType::Crate, crateTemplate); }
PhysicsBody* EntityManager::GetSmallMelon() { return GetObject(PhysicsBodyType::SmallMelon, smallMelonTemplate); }
PhysicsBody* EntityManager::GetBigMelon() { return GetObject(PhysicsBodyType::BigMelon, bigMelonTemplate); }

void EntityManager::ClearPhysicsBodiesInUse() {
    // Uninitialize may not change the list we walk: walk a snapshot of it.
    const RefList<PhysicsBody> inUse = physicsBodiesInUse;
    for (const Ref<PhysicsBody>& body : inUse)
        if (body) body->Uninitialize();
    physicsBodiesInUse.clear();
}

void EntityManager::NukePhysicsBodies() {
    ClearPhysicsBodiesInUse();
    const RefList<PhysicsBody> all = physicsBodies;
    for (const Ref<PhysicsBody>& body : all)
        if (body) GetWorld().Destroy(body->GetObject());
    physicsBodies.clear();
}

// ---- Background objects ----

BackgroundObject* EntityManager::GetBackgroundObject(PhysicsBodyType type, const Prefab& objectTemplate) {
    // The object's own kind decides, not the template it came from. A template must therefore
    // carry the kind it is asked for; otherwise its objects would not match and each request would
    // make another.
    for (const Ref<BackgroundObject>& obj : backgroundObjects)
        if (obj && obj->ObjectType() == type && !Contains(backgroundObjectsInUse, obj.Get())) return obj.Get();
    if (!objectTemplate) return nullptr;
    Object& made = GetWorld().Instantiate(objectTemplate, OffscreenPosition(), 0.0f);
    return made.GetComponent<BackgroundObject>();
}

BackgroundObject* EntityManager::GetBackgroundMelon() {
    return GetBackgroundObject(PhysicsBodyType::Melon, backgroundMelonTemplate);
}
BackgroundObject* EntityManager::GetBackgroundCrate() {
    return GetBackgroundObject(PhysicsBodyType::Crate, backgroundCrateTemplate);
}
BackgroundObject* EntityManager::GetBackgroundSmallMelon() {
    return GetBackgroundObject(PhysicsBodyType::SmallMelon, backgroundSmallMelonTemplate);
}
BackgroundObject* EntityManager::GetBackgroundBigMelon() {
    return GetBackgroundObject(PhysicsBodyType::BigMelon, backgroundBigMelonTemplate);
}

void EntityManager::ClearBackgroundObjectsInUse() {
    // Every object, idle ones too: those are simply parked again.
    const RefList<BackgroundObject> all = backgroundObjects;
    for (const Ref<BackgroundObject>& obj : all)
        if (obj) obj->Uninitialize();
    backgroundObjectsInUse.clear();
}

void EntityManager::NukeBackgroundObjects() {
    // Cutting the flights short comes first: a flight that ran its course would hand over a body
    // after the pools were emptied.
    ClearBackgroundObjectsInUse();
    const RefList<BackgroundObject> all = backgroundObjects;
    for (const Ref<BackgroundObject>& obj : all)
        if (obj) GetWorld().Destroy(obj->GetObject());
    backgroundObjects.clear();
}

// ---- Coins ----

Coink* EntityManager::GetCoink() {
    // Each coin knows whether it is in use, so there is no in-use list to keep in step.
    for (const Ref<Coink>& coin : coinks)
        if (coin && !coin->IsInUse()) return coin.Get();
    if (!coinkTemplate) return nullptr;
    Object& made = GetWorld().Instantiate(coinkTemplate, GetTransform().Position(), 0.0f);
    Coink* coin = made.GetComponent<Coink>();
    // A coin lists itself when it wakes; make sure it is there exactly once.
    if (coin != nullptr && !Contains(coinks, coin)) coinks.emplace_back(coin);
    return coin;
}

void EntityManager::ClearCoinks() {
    const RefList<Coink> all = coinks;
    for (const Ref<Coink>& coin : all)
        if (coin) coin->Deactivate();
}

void EntityManager::NukeFX() {
    const RefList<FXObject> all = fxObjects;
    for (const Ref<FXObject>& fx : all)
        if (fx) GetWorld().Destroy(fx->GetObject());
    fxObjects.clear();
}

// ---- Effects ----

void EntityManager::VFXRequest(PhysicsBody* a, PhysicsBody* b) {
    vfxRequests.emplace_back(a, b);
    // Update puts itself to rest once the queue is empty; without this call the request would wait
    // unseen.
    WakeUpdates();
}

const Prefab& EntityManager::EffectTemplate(FXType type) const {
    switch (type) {
        case FXType::MelonImpact: return melonImpactFX;
        case FXType::MelonExplosion: return melonExplodeVFX;
        case FXType::CrateExplosion: return crateExplodeVFX;
        case FXType::Splash: return splashVFX;
        case FXType::Cannon: return cannonVFX;
        case FXType::CoinkCollect: return coinkVFX;
        case FXType::BasicImpact: break;
    }
    return basicImpactFX;
}

Vec3 EntityManager::EffectScale(PhysicsBodyType type) const {
    switch (type) {
        case PhysicsBodyType::Melon: return melonFXSize;
        case PhysicsBodyType::SmallMelon: return smallMelonFXSize;
        case PhysicsBodyType::BigMelon: return bigMelonFXSize;
        // Crates and the rest keep scale 1. Calls that do not depend on a body's size can
        // therefore pass Crate, as the contact and warm-up code does.
        default: return {1.0f, 1.0f, 1.0f};
    }
}

FXObject* EntityManager::GetVFX(FXType type, Vec3 position, PhysicsBodyType physicsBodyType) {
    for (const Ref<FXObject>& fx : fxObjects) {
        if (!fx || fx->GetFXType() != type) continue;
        const ParticleSystem* ps = fx->Particle();
        if (ps != nullptr && ps->IsPlaying()) continue;
        // Its scale stays what it was when it was made.
        fx->GetTransform().SetPosition(position);
        return fx.Get();
    }
    const Prefab& effectTemplate = EffectTemplate(type);
    if (!effectTemplate) return nullptr;
    Object& made = GetWorld().Instantiate(effectTemplate, position, 0.0f);
    made.GetTransform().SetLocalScale(EffectScale(physicsBodyType));
    return made.GetComponent<FXObject>();
}

void EntityManager::PlayVFX(FXType type, Vec3 position, bool silent, PhysicsBodyType physicsBodyType) {
    FXObject* fx = GetVFX(type, position, physicsBodyType);
    if (fx == nullptr) return;
    silent ? fx->PlaySilent() : fx->Play();
}

void EntityManager::ProcessVFXRequests() {
    // A contact that both bodies report as (A, B) and (B, A) keeps only its first request.
    for (std::size_t i = 0; i < vfxRequests.size(); ++i) {
        for (std::size_t j = 0; j < vfxRequests.size(); ++j) {
            if (vfxRequests[i].BodyA() == vfxRequests[j].BodyB() && vfxRequests[i].BodyA() != nullptr) {
                vfxRequests.erase(vfxRequests.begin() + static_cast<std::ptrdiff_t>(j));
            }
        }
    }
    const oink::Boat* boat = Manager::Instance().BoatScript();
    for (const oink::VFXRequest& request : vfxRequests) {
        PhysicsBody* a = request.BodyA();
        PhysicsBody* b = request.BodyB();
        // A request whose first body reads null is dropped, with neither an effect nor a slowdown.
        if (a == nullptr) continue;
        // A pig counts as hit only when there is a second body. A pig reported with b null takes
        // the boat branch below, and time keeps its speed.
        const bool pigHit = (a->PhysicsBodyType() == PhysicsBodyType::Pig && b != nullptr) ||
                            (b != nullptr && b->PhysicsBodyType() == PhysicsBodyType::Pig);
        if (pigHit) StartRoutine(HitPigSlowdownRoutine());
        const Vec3 pa = a->GetTransform().Position();
        // No second body stands for the boat: the effect goes halfway to its first collider. A
        // body at (2, 4, 0) and a collider at (0, 0, 0) give (1, 2, 0). Without a collider
        // boatPoint stays at pa and the effect sits on the body.
        if (b == nullptr) {
            Vec3 boatPoint = pa;
            if (boat != nullptr && !boat->Colliders().empty() && boat->Colliders()[0])
                boatPoint = boat->Colliders()[0]->GetTransform().Position();
            PlayVFX(FXType::BasicImpact, (pa + boatPoint) * 0.5f, false, PhysicsBodyType::Crate);
        } else {
            const Vec3 mid = (pa + b->GetTransform().Position()) * 0.5f;
            const bool melon = a->PhysicsBodyEffectType() != PhysicsBodyEffectType::Normal ||
                               b->PhysicsBodyEffectType() != PhysicsBodyEffectType::Normal;
            PlayVFX(melon ? FXType::MelonImpact : FXType::BasicImpact, mid, false, PhysicsBodyType::Crate);
        }
    }
    vfxRequests.clear();
}

// Game speed drops to 0.3, then 0.1, then 0.3 and returns to 1 after about 0.05 s of real time, in
// which about 0.013 s of game time pass. The waits use real time because scaled ones would stretch
// with the slowdown: 0.02 s at 0.3 would last about 0.067 s. Each wait is followed by a pause
// check, and once the game is paused the routine ends without touching the scale.
Routine EntityManager::HitPigSlowdownRoutine() {
    Time& time = GetWorld().GetTime();
    const Manager& manager = Manager::Instance();
    if (manager.Paused()) co_return;
    time.SetTimeScale(0.3f);
    co_await WaitForSecondsRealtime(0.02);
    if (manager.Paused()) co_return;
    time.SetTimeScale(0.1f);
    co_await WaitForSecondsRealtime(0.01);
    if (manager.Paused()) co_return;
    time.SetTimeScale(0.3f);
    co_await WaitForSecondsRealtime(0.02);
    if (!manager.Paused()) time.SetTimeScale(1.0f);
}

Routine EntityManager::PrewarmVFX() {
    const FXType order[] = {FXType::BasicImpact, FXType::CoinkCollect, FXType::MelonImpact,
                            FXType::CrateExplosion, FXType::MelonExplosion, FXType::Splash};
    // One kind per frame spreads the cost of making them. The kinds all differ, so none can reuse
    // the effect made just before it.
    for (FXType type : order) {
        PlayVFX(type, {0.0f, 0.0f, 0.0f}, true, PhysicsBodyType::Crate);
        co_await WaitForFrame();
    }
    // The catalogue the menu controller holds; the same asset as ours when the scene is whole.
    PigIDListRef catalogue = pigList;
    if (const oink::UIScript* ui = Manager::Instance().UIScript(); ui != nullptr && ui->Pigs()) catalogue = ui->Pigs();
    if (!catalogue) co_return;
    const std::vector<Ref<Pig>> pigs = catalogue->PigList;
    for (const Ref<Pig>& pig : pigs) {
        if (!pig || !pig->Trail() || !pig->Trail()->inGameTrail) continue;
        Object& trail = GetWorld().Instantiate(pig->Trail()->inGameTrail, {0.0f, 0.0f, 0.0f}, 0.0f);
        // The trail lives through one frame and may be gone by the end of it, so it is held across
        // the wait through a Ref and not by the plain reference.
        Ref<Object> made = &trail;
        co_await WaitForFrame();
        if (Object* t = made.Get()) GetWorld().Destroy(*t);
    }
}

// ---- Sounds and oinks ----

void EntityManager::PlaySFX(const AudioClipRef& sound, bool randomPitch, float minPitch, float maxPitch) {
    if (SoundPlayer* player = soundPlayer.Get()) player->PlaySFX(sound, randomPitch, minPitch, maxPitch);
}

void EntityManager::SetOinks() {
    if (!pigList || !oinkList || oinkList->oinks.empty()) return;
    SaveManager& save = SaveManager::Instance();
    const std::size_t count = pigList->PigDict.size();
    // The smaller of the two sizes bounds the walk, so a dictionary and a list of different
    // lengths cannot lead past the list's end.
    for (std::size_t i = 0; i < count && i < pigList->PigList.size(); ++i) {
        Pig* pig = pigList->PigList[i].Get();
        if (pig == nullptr) continue;
        const Rarity r = pig->Rarity();
        // A ranked pig needs a rank other than 1 and its oink switched on: rank 1 gives the
        // default set, rank 2 with the switch on gives its own. PurchaseOnly and NoRanks pigs skip
        // both conditions. The result is stored on the pig, so a later change in the save needs
        // another call to take effect.
        const bool own = (save.GetPigRank(pig->PigID()) != 1 && save.GetPigData(pig->PigID()).oinkOn) ||
                         r == Rarity::PurchaseOnly || r == Rarity::NoRanks;
        // A pig in no set of its own (the starting pigs are in none) keeps the default set.
        OinkRef set = own ? GetOinkObjectByPigID(pig->PigID()) : nullptr;
        pig->SetOink(set ? std::move(set) : oinkList->oinks[0]);
    }
}

AudioClipRef EntityManager::GetOinkByPigID(std::string_view id) const {
    if (!oinkList || oinkList->oinks.empty()) return nullptr;
    const PigSaveData& data = SaveManager::Instance().GetPigData(std::string(id));
    Rarity rarity = Rarity::Common;
    if (pigList)
        if (const Pig* pig = pigList->Find(id)) rarity = pig->Rarity();
    const OinkRef& fallback = oinkList->oinks[0];
    // The rule of SetOinks turned round, but read from the save at the moment of the call. Keep
    // the two in step, or a pig's stored set and the sound found here will differ.
    if ((!data.oinkOn || data.PigLevel == 1) && rarity != Rarity::PurchaseOnly && rarity != Rarity::NoRanks)
        return fallback && !fallback->oinks.empty() ? fallback->oinks[0] : nullptr;
    // The first set naming the pig wins, and its first clip is the answer. A matching set without
    // clips gives null and does not fall through to the default.
    for (const OinkRef& set : oinkList->oinks) {
        if (!set) continue;
        for (const std::string& pigId : set->pigIDs)
            if (pigId == id) return set->oinks.empty() ? nullptr : set->oinks[0];
    }
    // Listed in no set: the default set's oink rather than silence.
    return fallback && !fallback->oinks.empty() ? fallback->oinks[0] : nullptr;
}

OinkRef EntityManager::GetOinkObjectByPigID(std::string_view id) const {
    if (!oinkList) return nullptr;
    for (const OinkRef& set : oinkList->oinks) {
        if (!set) continue;
        for (const std::string& pigId : set->pigIDs)
            if (pigId == id) return set;
    }
    // Null tells the caller that no set names the pig; SetOinks then chooses the default itself.
    return nullptr;
}

void EntityManager::ListEmptyReferences(ReferenceList& out) const {
    out.Need(pigList, "pigList");
    // An empty oink list counts as missing, since its first entry serves as the default set.
    out.Need(oinkList && !oinkList->oinks.empty(), "oinkList");
    out.Need(melonTemplate, "melonTemplate");
    out.Need(crateTemplate, "crateTemplate");
    out.Need(smallMelonTemplate, "smallMelonTemplate");
    out.Need(bigMelonTemplate, "bigMelonTemplate");
    out.Need(backgroundMelonTemplate, "backgroundMelonTemplate");
    out.Need(backgroundCrateTemplate, "backgroundCrateTemplate");
    out.Need(backgroundSmallMelonTemplate, "backgroundSmallMelonTemplate");
    out.Need(backgroundBigMelonTemplate, "backgroundBigMelonTemplate");
    // A missing template does not stop play, as the getters then return null; this is where the
    // gap gets a name.
    out.Need(basicImpactFX, "basicImpactFX");
    out.Need(melonImpactFX, "melonImpactFX");
    out.Need(melonExplodeVFX, "melonExplodeVFX");
    out.Need(crateExplodeVFX, "crateExplodeVFX");
    out.Need(splashVFX, "splashVFX");
    out.Need(cannonVFX, "cannonVFX");
    out.Need(coinkVFX, "coinkVFX");
    out.Need(coinkTemplate, "coinkTemplate");
    out.Need(soundPlayer, "soundPlayer");
    out.NeedList(splashSounds, "splashSounds");
}

}  // namespace oink
