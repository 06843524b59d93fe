// The one owner of everything a run makes again and again: falling bodies, background shots,
// coins and effects. Nothing pooled is destroyed in play; it is parked and handed out again. Also
// the pigs' oink sets. Sounds play through the sound player (SoundPlayer), which it holds.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "entities/FXObject.h"
#include "entities/Oink.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Prefab.h"
#include "platform/core/RefList.h"
#include "platform/math/AnimationCurve.h"
#include "platform/math/Vector.h"
#include "platform/wiring/ReferenceCheck.h"
#include "play/PhysicsBody.h"
#include "play/PigIDList.h"

namespace oink {

class BackgroundObject;
class Coink;
class AudioSource;
class SoundPlayer;

/// One reported bounce: the body that bounced and the one it bounced off (none for the boat).
struct VFXRequest {
    VFXRequest(PhysicsBody* a, PhysicsBody* b) : bodyA(a), bodyB(b) {}
    [[nodiscard]] PhysicsBody* BodyA() const { return bodyA.Get(); }
    [[nodiscard]] PhysicsBody* BodyB() const { return bodyB.Get(); }
    Ref<PhysicsBody> bodyA;
    Ref<PhysicsBody> bodyB;
};

class EntityManager : public Component, public WiredComponent {
public:
    // Set with the scene.
    PigIDListRef pigList;
    std::shared_ptr<OinkList> oinkList;
    Prefab melonTemplate, crateTemplate, smallMelonTemplate, bigMelonTemplate;
    Prefab backgroundMelonTemplate, backgroundCrateTemplate, backgroundSmallMelonTemplate, backgroundBigMelonTemplate;
    Prefab basicImpactFX, melonImpactFX, melonExplodeVFX, crateExplodeVFX, splashVFX, cannonVFX, coinkVFX;
    Vec2 splashOffset{0.0f, 2.7f};
    Vec3 melonFXSize{0.7f, 0.7f, 0.7f};
    Vec3 bigMelonFXSize{1.0f, 1.0f, 1.0f};
    Vec3 smallMelonFXSize{0.4f, 0.4f, 0.4f};
    Prefab coinkTemplate;
    Ref<SoundPlayer> soundPlayer;
    std::vector<AudioClipRef> splashSounds;
    AnimationCurve backgroundObjSlowdownCurve = AnimationCurve::Constant(1.0f);

    /// The registered manager (set on its first frame), or nullptr.
    [[nodiscard]] static EntityManager* Instance();

    [[nodiscard]] Vec3 SplashOffset() const { return {splashOffset.x, splashOffset.y, 0.0f}; }
    [[nodiscard]] const std::vector<AudioClipRef>& SplashSounds() const { return splashSounds; }
    [[nodiscard]] const AnimationCurve& BackgroundObjSlowdownCurve() const { return backgroundObjSlowdownCurve; }
    [[nodiscard]] RefList<PhysicsBody>& PhysicsBodies() { return physicsBodies; }
    [[nodiscard]] RefList<PhysicsBody>& PhysicsBodiesInUse() { return physicsBodiesInUse; }
    [[nodiscard]] RefList<BackgroundObject>& BackgroundObjects() { return backgroundObjects; }
    [[nodiscard]] RefList<BackgroundObject>& BackgroundObjectsInUse() { return backgroundObjectsInUse; }
    [[nodiscard]] RefList<Coink>& Coinks() { return coinks; }
    [[nodiscard]] RefList<FXObject>& FXObjects() { return fxObjects; }
    [[nodiscard]] const std::vector<oink::VFXRequest>& VFXRequests() const { return vfxRequests; }

    // Pools. What the getters hand out is not in use yet: its own Initialize/Activate puts it in play.
    PhysicsBody* GetMelon();
    PhysicsBody* GetCrate();
    PhysicsBody* GetSmallMelon();
    PhysicsBody* GetBigMelon();
    BackgroundObject* GetBackgroundMelon();
    BackgroundObject* GetBackgroundCrate();
    BackgroundObject* GetBackgroundSmallMelon();
    BackgroundObject* GetBackgroundBigMelon();
    BackgroundObject* GetBackgroundObject(PhysicsBodyType type, const Prefab& objectTemplate);
    Coink* GetCoink();
    void ClearPhysicsBodiesInUse();
    void NukePhysicsBodies();
    void ClearBackgroundObjectsInUse();
    void NukeBackgroundObjects();
    void ClearCoinks();
    void NukeFX();

    // Effects.
    void VFXRequest(PhysicsBody* a, PhysicsBody* b);
    void PlayVFX(FXType type, Vec3 position, bool silent, PhysicsBodyType physicsBodyType);
    FXObject* GetVFX(FXType type, Vec3 position, PhysicsBodyType physicsBodyType);

    // Sounds and oinks.
    /// The sound player's PlaySFX (SoundPlayer.h), where the game's rules name it.
    void PlaySFX(const AudioClipRef& sound, bool randomPitch, float minPitch, float maxPitch);
    void SetOinks();
    [[nodiscard]] AudioClipRef GetOinkByPigID(std::string_view id) const;
    [[nodiscard]] OinkRef GetOinkObjectByPigID(std::string_view id) const;

    /// After the game controller's first frame, which initialises the catalogue that SetOinks reads.
    [[nodiscard]] int ExecutionOrder() const override { return 10; }

    void ListEmptyReferences(ReferenceList& out) const override;

protected:
    void Start() override;
    void Update() override;

private:
    PhysicsBody* GetObject(PhysicsBodyType type, const Prefab& bodyTemplate);
    [[nodiscard]] const Prefab& EffectTemplate(FXType type) const;
    [[nodiscard]] Vec3 EffectScale(PhysicsBodyType type) const;
    void ProcessVFXRequests();
    Routine HitPigSlowdownRoutine();
    Routine PrewarmVFX();
    [[nodiscard]] Vec3 OffscreenPosition() const;

    RefList<PhysicsBody> physicsBodies;
    RefList<PhysicsBody> physicsBodiesInUse;
    RefList<BackgroundObject> backgroundObjects;
    RefList<BackgroundObject> backgroundObjectsInUse;
    RefList<Coink> coinks;
    std::vector<oink::VFXRequest> vfxRequests;
    RefList<FXObject> fxObjects;
};

}  // namespace oink
