// The notice that progress is not being kept: a small dark banner under the top of the screen,
// over every menu, the HUD and the splash, catching no pointer.
#pragma once

#include "platform/core/Ref.h"
#include "scene/SceneParts.h"

namespace oink {

class SaveManager;
class SaveNotice;

struct SaveNoticeScreen {
    Ref<Object> canvas;
    Ref<SaveNotice> notice;
    Ref<Object> panel;
    Ref<Text> title;
    Ref<Text> reason;
};

SaveNoticeScreen BuildSaveNotice(SceneContext& ctx, SaveManager& save);

}  // namespace oink
