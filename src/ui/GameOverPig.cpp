// The equipped pig's picture, from the catalogue the menu controller holds.
#include "ui/GameOverPig.h"

#include "flow/Manager.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Graphic.h"
#include "play/Pig.h"
#include "save/SaveManager.h"
#include "ui/UIScript.h"

namespace oink {

void GameOverPig::OnEnable() {
    const UIScript* ui = Manager::Instance().UIScript();
    const Pig* pig = ui != nullptr && ui->Pigs() ? ui->Pigs()->Find(SaveManager::Instance().CurrentPig()) : nullptr;
    Image* image = picture.Get();
    if (pig == nullptr || pig->Sprite() == nullptr || image == nullptr) return;
    image->sprite = pig->Sprite()->sprite;
    image->material = pig->Sprite()->material;
}

}  // namespace oink
