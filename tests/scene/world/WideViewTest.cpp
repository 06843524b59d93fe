// The world drawn past the play area's sides, on the real scene: on the widest view the scenery
// leaves no gap wherever its layers have scrolled to, and the gulls wait and set off out of sight.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "app/Session.h"
#include "environment/EnvironmentManager.h"
#include "environment/OceanScroller.h"
#include "harness/GameHarness.h"
#include "model/AnimatorParameters.h"
#include "platform/animation/Animator.h"
#include "platform/core/World.h"
#include "platform/device/Application.h"
#include "platform/io/Preferences.h"
#include "platform/render/Camera.h"
#include "platform/render/PlayArea.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/SdlDisplay.h"

namespace oink {
namespace {

// Nothing in the scene is this colour: a pixel of it is one nothing was drawn on.
constexpr Color GAP = Color::FromHex(0xff00ff);

int GapPixels(const SpriteImage& image) {
    int gaps = 0;
    for (std::size_t i = 0; i + 3 < image.rgba.size(); i += 4)
        gaps += image.rgba[i] == 255 && image.rgba[i + 1] == 0 && image.rgba[i + 2] == 255 ? 1 : 0;
    return gaps;
}

// The scene drawn offscreen on an output of the widest view's shape, its frames run against the
// play area in its middle as the headless screenshots do.
class WideScene {
public:
    WideScene(int width, int height) : folder(MakeTempFolder("oink-wide")) {
        std::string error;
        display = SdlDisplay::CreateOffscreen(width, height, &error);
        EXPECT_NE(display, nullptr) << error;
        const PlayArea area = FitPlayArea(width, height);
        SessionOptions s;
        s.dataFolder = folder;
        s.seed = 3;
        s.rasterizeArt = true;
        s.services.application = std::make_unique<Application>(folder);
        s.services.preferences = std::make_unique<MemoryPreferences>();
        s.services.render = std::make_unique<NullRenderBackend>(area.width, area.height, FitView(width, height).width);
        session = Session::Create(std::move(s), error);
        EXPECT_NE(session, nullptr) << error;
    }
    ~WideScene() {
        session.reset();
        display.reset();
        RemoveFolder(folder);
    }
    WideScene(const WideScene&) = delete;
    WideScene& operator=(const WideScene&) = delete;

    std::shared_ptr<SpriteImage> Draw() {
        display->Render(session->GetWorld());
        std::string error;
        auto image = display->Capture(&error);
        EXPECT_NE(image, nullptr) << error;
        return image;
    }

    LogCapture quiet;
    std::string folder;
    std::unique_ptr<SdlDisplay> display;
    std::unique_ptr<Session> session;
};

TEST(WideView, TheScenerySpansTheWidestViewWhereverItsLayersHaveScrolledTo) {
    constexpr int W = 1800, H = 900;  // 2:1, the widest view: no bars at all
    WideScene scene(W, H);
    ASSERT_NE(scene.session, nullptr);
    World& world = scene.session->GetWorld();
    for (int i = 0; i < 60 * 4; ++i) scene.session->Frame(1.0 / 60);  // past the splash
    Camera* camera = Camera::Main(world);
    ASSERT_NE(camera, nullptr);
    camera->background = GAP;

    std::vector<OceanScroller*> layers;
    world.ForEachObject([&](Object& o) {
        if (auto* scroller = o.GetComponent<OceanScroller>()) layers.push_back(scroller);
    });
    ASSERT_GE(layers.size(), 4u) << "the clouds and three sea bands";
    Transform* rig = camera->GetTransform().Parent();
    ASSERT_NE(rig, nullptr);
    for (const char* framing : {"MenuFraming", "GameFraming", "GameOverFraming"}) {
        const Object* at = nullptr;
        world.ForEachObject([&](Object& o) {
            if (o.Name() == framing) at = &o;
        });
        ASSERT_NE(at, nullptr) << framing;
        rig->SetPosition(at->GetTransform().Position());
        // Each layer where it starts, then where it is just before it jumps back.
        for (const bool atReset : {false, true}) {
            for (OceanScroller* layer : layers) {
                Vec3 p = layer->StartPos();
                if (atReset) p.x = layer->resetPosition;
                layer->GetTransform().SetLocalPosition(p);
            }
            const auto image = scene.Draw();
            ASSERT_NE(image, nullptr);
            EXPECT_EQ(image->width, W) << "the view is the whole output";
            EXPECT_EQ(GapPixels(*image), 0) << framing << (atReset ? ", layers about to jump back" : ", layers at their start");
        }
    }
}

struct GullCase {
    const char* name;
    int viewWidth;  // of a 675 x 900 play area (3:4)
};

// Every frame for a minute of the menu: a gull in sight is flying, and a flight sets off past the
// right edge of the view and ends past its left one.
TEST(WideView, GullsWaitOutOfSightAndSetOffPastTheEdgeOfTheView) {
    for (const GullCase& c : {GullCase{"a 3:4 screen", 675}, GullCase{"a 16:9 window", 1600},
                              GullCase{"the widest view", 1800}}) {
        SCOPED_TRACE(c.name);
        GameHarness h(OnScreen({c.name, 675, 900}));
        h.Screen().Resize(675, 900, c.viewWidth);
        ASSERT_TRUE(h.ReachMenu());
        const EnvironmentManager& environment = *EnvironmentManager::Instance();
        const Camera& camera = *h.GetSession().Scene().camera;
        // Where a gull begins to show, give or take the camera's shake and one frame's flight.
        const float sight = camera.HalfWidth(c.viewWidth, 900) + 0.8f;
        const float step = environment.seagullSpeed / 60.0f + 0.01f;
        std::vector<bool> wasFlying(environment.seagulls.size(), false);
        int flights = 0;
        for (int frame = 0; frame < 60 * 60; ++frame) {
            h.Frames(1);
            for (std::size_t g = 0; g < environment.seagulls.size(); ++g) {
                const Object& gull = *environment.seagulls[g];
                const float x = gull.GetTransform().Position().x;
                const bool flying = gull.GetComponent<Animator>()->GetBool(AnimParams::FLY);
                if (flying && !wasFlying[g]) {
                    ++flights;
                    EXPECT_GT(x + step, sight) << "a flight sets off out of sight on the right";
                }
                if (!flying) {
                    ASSERT_GT(std::fabs(x), sight) << "a waiting gull is out of sight";
                }
                wasFlying[g] = flying;
            }
        }
        EXPECT_GE(flights, 2) << "gulls called and flew past";
    }
}

}  // namespace
}  // namespace oink
