#include "shell/GameUIScene.h"

#include "backend/BackendHooks.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuild.h"
#include "foundation/AppHooks.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/ui/UserInfoInterface.h"
#include "shell/ShellLook.h"
#include "shell/frame/HeaderFinishGameToggle.h"
#include "shell/frame/TabletGameUIController.h"
#include "shell/menu/GameMenu.h"
#include "shell/options/TabletGameUIOptions.h"

namespace Common::Mother::Universal::Game {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::UI::Anchor;
using Engine::UI::At;

using ShellLook::kCream;
using ShellLook::kGold;
using ShellLook::kStrip;
using ShellLook::Style;

// The header: the player's name and day's score, swapped for the finish-hand notice after a refused change.
Engine::RectTransform* Header(GameObject* frame, TabletGameUIController& controller) {
  Engine::RectTransform* header = Engine::UI::NewRect(frame, "Header", At(Anchor::Top, 30, -6, 440, 44));
  // Components wake as they are added to an active object; these read their fields when enabled.
  header->gameObject()->SetActive(false);
  Engine::Image* profile = Engine::UI::NewImage(header->gameObject(), "Profile", "ui_pill", Engine::UI::Fill(), kStrip);
  auto* info = profile->gameObject()->AddComponent<Common::Core::UI::UserInfoInterface>();
  // The play mode on the left, shown by the frame as it changes; the player's name and day's score on the right.
  controller.trackingModeContainer =
      Engine::UI::NewText(profile->gameObject(), "Tracking", "TRACKING PLAY", At(Anchor::Left, 16, 0, 140, 36),
                          Style(15, kCream, Engine::TextAnchor::MiddleLeft))->gameObject();
  controller.trainingModeContainer =
      Engine::UI::NewText(profile->gameObject(), "Training", "TRAINING PLAY", At(Anchor::Left, 16, 0, 140, 36),
                          Style(15, kGold, Engine::TextAnchor::MiddleLeft))->gameObject();
  controller.trainingModeContainer->SetActive(false);
  info->usernameText = Engine::UI::NewText(profile->gameObject(), "Name", "", At(Anchor::Left, 160, 0, 120, 36),
                                           Style(15, kCream, Engine::TextAnchor::MiddleLeft));
  info->dailyScoreText = Engine::UI::NewText(profile->gameObject(), "Score", "", At(Anchor::Right, -16, 0, 150, 36),
                                             Style(15, kGold, Engine::TextAnchor::MiddleRight));
  Engine::Image* notice = Engine::UI::NewImage(header->gameObject(), "FinishHand", "ui_pill", Engine::UI::Fill(),
                                               Color::FromBytes(150, 30, 30, 230));
  Engine::UI::NewText(notice->gameObject(), "Text", HeaderFinishGameToggle::kNotice, Engine::UI::Fill(10), Style(16));
  auto* toggle = header->gameObject()->AddComponent<HeaderFinishGameToggle>();
  toggle->profile = profile->gameObject();
  toggle->finishHand = notice->gameObject();
  header->gameObject()->SetActive(true);
  return header;
}

Engine::Button* SmallButton(GameObject* parent, const char* name, const char* sprite, const char* label, float x,
                            float y, float width) {
  return Engine::UI::NewButton(parent, name, sprite, label, At(Anchor::TopLeft, x, y, width, 42), {},
                               {.size = 17, .style = Engine::FontStyle::Bold, .bestFit = true, .shadow = true});
}

}  // namespace

void GameUIScene::Build(Engine::Scene& scene) {
  GameObject* frameObject = Engine::UI::NewCanvas(scene, "GameFrame", kSortingOrder);
  Engine::DontDestroyOnLoad(frameObject);
  frameObject->AddComponent<Engine::CanvasGroup>();
  auto* frame = frameObject->AddComponent<TabletGameUIController>();
  frame->header = Header(frameObject, *frame);
  // The content is the table's own area under the top bar. The options stand in the table's free corner under its
  // pays panel, above the game-over line, where they cover no card and no button.
  frame->content = Engine::UI::NewRect(frameObject, "Content", Engine::UI::Fill(0, 0, 0, 56));
  Engine::RectTransform* footer = Engine::UI::NewRect(frameObject, "Footer", At(Anchor::BottomLeft, 16, 184, 440, 144));
  frame->footer = footer;
  frame->tabletFooter = Engine::UI::NewRect(frameObject, "TabletFooter", At(Anchor::StretchBottom, 0, 0, 0, 0));

  GameObject* f = footer->gameObject();
  f->SetActive(false);
  auto* options = f->AddComponent<TabletGameUIOptions>();
  options->gameModeBtn = SmallButton(f, "GameMode", "ui_button_teal", GameUIOptions::kEnterTraining, 0, 0, 440);
  options->gameModeBtnLabel = Engine::UI::LabelOf(*options->gameModeBtn);
  options->paytablesBtn = SmallButton(f, "Paytables", "ui_button_blue", "PAYTABLES", 0, -51, 440);
  options->signInBtn = SmallButton(f, "SignIn", "ui_button_gray", "SIGN IN", 0, -102, 215);
  options->signUpBtn = SmallButton(f, "SignUp", "ui_button_gold", "SIGN UP", 225, -102, 215);
  frame->optionsController = options;

  GameObject* windows = Engine::UI::NewRect(frameObject, "Windows", Engine::UI::Fill())->gameObject();
  Engine::Image* backdrop = Engine::UI::NewImage(windows, "Backdrop", "ui_white", Engine::UI::Fill(), Color(0, 0, 0, 0.55f));
  options->windowBackground = backdrop->gameObject();
  // An opaque sheet under the framed panel, so the table does not show through it.
  Engine::Image* paytables = Engine::UI::NewImage(windows, "Paytables", "ui_white", At(0, 0, 640, 360),
                                                  Color::FromBytes(12, 24, 44));
  Engine::UI::NewImage(paytables->gameObject(), "Panel", "ui_panel", Engine::UI::Fill(), Color::FromBytes(20, 40, 70));
  Engine::UI::NewText(paytables->gameObject(), "Title", "PAYTABLES", At(Anchor::StretchTop, 0, -24, 0, 44),
                      Style(30, kGold));
  Engine::UI::NewText(paytables->gameObject(), "Text",
                      "The pays of every coin bet stand in the table's pays panel, with the column of your bet lit "
                      "and the paytable's return in its title.",
                      Engine::UI::Fill(40, 90, 40, 80), Style(22));
  Engine::UI::NewButton(paytables->gameObject(), "Close", "ui_button_gray", "CLOSE", At(Anchor::Bottom, 0, 20, 160, 44),
                        [options] { options->CloseAllWindows(); });
  options->paytableInterface = paytables->gameObject();
  paytables->gameObject()->SetActive(false);
  backdrop->gameObject()->SetActive(false);
  f->SetActive(true);
}

void GameUIScene::Register() { Engine::SceneManager::Register(kName, -1, Build); }

void GameUIScene::InstallHooks() {
  using Common::Core::AppHooks;
  using Common::Core::API::BackendHooks;
  using Common::Core::UI::GameMenu;
  AppHooks::shell.GameUIController = []() -> Engine::Component* { return GameUIController::Instance(); };
  AppHooks::shell.IsTrainingMode = [] { return GameUIController::CurrentPlayMode == GameUIController::PlayMode::Training; };
  AppHooks::shell.GameMenuIsInitialising = []() -> std::optional<bool> {
    const GameMenu* menu = GameMenu::GetInstance();
    if (menu == nullptr) return std::nullopt;
    return menu->IsInitialising();
  };
  AppHooks::shell.PostBigHit = [](const Common::UI::BigWinInfo& info) {
    if (GameUIController* frame = GameUIController::Instance()) frame->PostBigHit(info);
  };
  BackendHooks::shell.GetActiveGameId = [] { return GameMenu::GetGameIdentifier(); };
  BackendHooks::shell.SetStoplightOverride = [] {
    GameUIController* frame = GameUIController::Instance();
    if (frame == nullptr) return false;
    frame->SetStoplightOverride();
    return true;
  };
  BackendHooks::shell.UpdateDailyScore = [](int score) {
    if (Common::Core::UI::UserInfoInterface* info = Common::Core::UI::UserInfoInterface::Instance())
      info->UpdateDailyScore(score);
  };
}

}  // namespace Common::Mother::Universal::Game
