/*
 * Adds the shared parts to a table whose canvas already exists. The chooser is built first because
 * the standalone start and the paytable lists are attached to its object; the capture area and the
 * pick board then go under the canvas. The menu is handed back to the caller.
 */
#include "shell/GameSceneParts.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBuild.h"
#include "poker/core/dealing/PickBoardBuilder.h"
#include "poker/core/dealing/PickScreenInterfaceBehaviour.h"
#include "poker/core/paytables/CustomPaytableRequest.h"
#include "shell/frame/CaptureScreenshot.h"
#include "shell/menu/GameMenu.h"
#include "shell/menu/GameVariants.h"
#include "shell/standalone/StandaloneGameCreator.h"

namespace Common::Core::UI {

GameMenu* GameSceneParts::Build(Engine::Scene& scene, Engine::GameObject* canvas, const GameMenuDesign& chooser) {
  GameMenu* menu = BuildGameMenu(scene, chooser);
  Engine::GameObject* menuObject = menu->gameObject();
  menuObject->AddComponent<StandaloneGameCreator>();
  menuObject->AddComponent<Poker::GamePaytableInfo>()->gameFamilyPaytables = GameVariants::CustomPaytables(chooser);

  // The capture area is the whole table: the picture the big-hit post carries is what the player saw.
  Engine::GameObject* area = Engine::UI::NewRect(canvas, kCaptureArea, Engine::UI::Fill())->gameObject();
  area->AddComponent<Common::Mother::Universal::Game::CaptureScreenshot>();

  // The pick screen is looked up under the canvas, so it must be in place before this call;
  // without one of the updated type no board is built.
  if (auto* pick = canvas->GetComponentInChildren<Poker::UpdatedPickScreenInterfaceBehaviour>(true))
    Poker::PickBoardBuilder::Build(canvas, *pick);
  return menu;
}

}  // namespace Common::Core::UI
