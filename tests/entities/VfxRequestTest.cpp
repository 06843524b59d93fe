// Impact effects are asked for from contacts and handled on the entity manager's next frame, even
// when it has been idle (at rest) for frames before.
#include <gtest/gtest.h>

#include "entities/EntityManager.h"
#include "harness/GameHarness.h"
#include "platform/core/World.h"
#include "play/PhysicsBody.h"

namespace oink {
namespace {

TEST(VfxRequest, ARequestAfterIdleFramesIsHandledOnTheNextFrame) {
    GameHarness h;
    ASSERT_TRUE(h.StartRun());
    EntityManager* em = EntityManager::Instance();
    ASSERT_NE(em, nullptr);
    PhysicsBody* body = h.GetWorld().FindFirst<PhysicsBody>();
    ASSERT_NE(body, nullptr);
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        h.Frames(5);  // idle: nothing asked for
        ASSERT_TRUE(em->VFXRequests().empty());
        em->VFXRequest(body, nullptr);
        h.Frames(1);
        EXPECT_TRUE(em->VFXRequests().empty()) << "the request waits for nothing";
    }
}

}  // namespace
}  // namespace oink
