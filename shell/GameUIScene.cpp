#include "shell/GameUIScene.h"

#include "backend/BackendHooks.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "foundation/AppHooks.h"
#include "foundation/bigwin/BigWinInterface.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/ui/UserInfoInterface.h"
#include "shell/ShellLook.h"
#include "shell/frame/FrameColumnLayout.h"
#include "shell/frame/HeaderFinishGameToggle.h"
#include "shell/frame/InGameUIHooks.h"
#include "shell/frame/TabletGameUIController.h"
#include "shell/info/GameInfoManager.h"
#include "shell/layout/CameraZoom.h"
#include "shell/menu/GameMenu.h"
#include "shell/paytables/PaytableSelectionManager.h"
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

// The left column under the table's pays panel (which ends 358 from the top) and above its game-over line: the
// header, then the three rows of options (mode, paytables, sign in and up), each in a band of its own.
constexpr float kHeaderTop = 364;
constexpr float kOptionHeight = 36;
constexpr float kOptionStep = 42;
constexpr float kFooterBottom = 720 - (kHeaderTop + 44 + 4 + 3 * kOptionStep);
// In training play the draw tables' trainer panel fills the column (370..546 from the top); the header moves under
// it, into the band of the table's game-over line, which is empty while a hand is under way - the only time the
// header shows there (the finish-hand notice of a refused change).
constexpr float kHeaderTopUnderTrainer = 552;

// The header: the player's name and day's score, swapped for the finish-hand notice after a refused change. It
// stands in the table's left column between the pays panel and the options, so the table's top bar keeps its
// buttons (games, help, see pays) in sight.
Engine::RectTransform* Header(GameObject* frame, TabletGameUIController& controller) {
  Engine::RectTransform* header = Engine::UI::NewRect(frame, "Header", At(Anchor::TopLeft, 16, -kHeaderTop, 440, 44));
  // Components wake as they are added to an active object; these read their fields when enabled.
  header->gameObject()->SetActive(false);
  Engine::Image* profile = Engine::UI::NewImage(header->gameObject(), "Profile", "ui_pill", Engine::UI::Fill(), kStrip);
  // The column layout fades the profile out in training play (the notice's toggle keeps switching it on and off).
  profile->gameObject()->AddComponent<Engine::CanvasGroup>();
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
  return Engine::UI::NewButton(parent, name, sprite, label, At(Anchor::TopLeft, x, y, width, kOptionHeight), {},
                               {.size = 17, .style = Engine::FontStyle::Bold, .bestFit = true, .shadow = true});
}

// One row of the paytable list: the heading on the left and the return on the right of a bar that is its button.
void PaytableRow(GameObject& row) {
  Engine::RectTransform::On(row).sizeDelta = {520, 46};
  Engine::Image* bar = row.AddComponent<Engine::Image>();
  bar->SetSprite("ui_pill");
  row.AddComponent<Engine::Button>()->targetGraphic = bar;
  auto* item = row.AddComponent<Common::Core::UI::PaytableSelectionItem>();
  item->rowImg = bar;
  item->headerLabel = Engine::UI::NewText(&row, "Heading", "", At(Anchor::Left, 20, 0, 360, 40),
                                          Style(20, kCream, Engine::TextAnchor::MiddleLeft));
  item->percentageLabel = Engine::UI::NewText(&row, "Return", "", At(Anchor::Right, -20, 0, 120, 40),
                                              Style(20, kCream, Engine::TextAnchor::MiddleRight));
}

// The paytables of the game's paytable interface, one row each, the active one marked; a tap changes it between
// hands.
void PaytableList(GameObject* window) {
  GameObject* listObject = Engine::UI::NewRect(window, "List", Engine::UI::Fill(40, 70, 40, 100))->gameObject();
  listObject->SetActive(false);
  auto* layout = listObject->AddComponent<Engine::VerticalLayoutGroup>();
  layout->spacing = 8;
  layout->childAlignment = Engine::TextAnchor::UpperCenter;
  layout->childControlWidth = false;
  layout->childControlHeight = false;
  auto* list = listObject->AddComponent<Common::Core::UI::PaytableSelectionManager>();
  list->paytableItemParent = listObject;
  list->paytableItemPrefab = {"Paytable", PaytableRow};
  list->gameTypeLabel = Engine::UI::NewText(window, "GameType", "", At(Anchor::StretchTop, 0, -58, 0, 30), Style(20, kGold));
  listObject->SetActive(true);
}

}  // namespace

void GameUIScene::Build(Engine::Scene& scene) {
  GameObject* frameObject = Engine::UI::NewCanvas(scene, "GameFrame", kSortingOrder);
  Engine::DontDestroyOnLoad(frameObject);
  frameObject->AddComponent<Engine::CanvasGroup>();
  auto* frame = frameObject->AddComponent<TabletGameUIController>();
  frame->header = Header(frameObject, *frame);
  // The game keeps the whole screen: the header and the options stand over the table, in its free corner under
  // the pays panel and above the game-over line, where they cover no card and no button. So the frame's fit of
  // the game (the content's height, no footer band under it) leaves a table made for the screen as it is.
  frame->content = Engine::UI::NewRect(frameObject, "Content", Engine::UI::Fill());
  Engine::RectTransform* footer =
      Engine::UI::NewRect(frameObject, "Footer", At(Anchor::BottomLeft, 16, kFooterBottom, 440, 3 * kOptionStep));
  frame->tabletFooter = Engine::UI::NewRect(frameObject, "TabletFooter", At(Anchor::StretchBottom, 0, 0, 0, 0));

  GameObject* f = footer->gameObject();
  f->SetActive(false);
  auto* options = f->AddComponent<TabletGameUIOptions>();
  options->gameModeBtn = SmallButton(f, "GameMode", "ui_button_teal", GameUIOptions::kEnterTraining, 0, 0, 440);
  options->gameModeBtnLabel = Engine::UI::LabelOf(*options->gameModeBtn);
  options->paytablesBtn = SmallButton(f, "Paytables", "ui_button_blue", "PAYTABLES", 0, -kOptionStep, 440);
  options->signInBtn = SmallButton(f, "SignIn", "ui_button_gray", "SIGN IN", 0, -2 * kOptionStep, 215);
  options->signUpBtn = SmallButton(f, "SignUp", "ui_button_gold", "SIGN UP", 225, -2 * kOptionStep, 215);
  frame->optionsController = options;

  // The column belongs to the trainer's panel while it shows in training play.
  auto* column = frameObject->AddComponent<FrameColumnLayout>();
  column->header = frame->header;
  column->profile = frame->header->gameObject()->Find("Profile")->GetComponent<Engine::CanvasGroup>();
  column->options = f->AddComponent<Engine::CanvasGroup>();
  column->footer = footer;
  column->optionsBelowHeader = 44 + 4 + 3 * kOptionStep;
  column->headerTop = kHeaderTop;
  column->headerTopUnderTrainer = kHeaderTopUnderTrainer;
  column->Apply(GameUIController::CurrentPlayMode == GameUIController::PlayMode::Training);

  // The leaderboard strip's slot, filled by the community when the app is wired; under the windows, which cover it.
  GameObject* strip = Engine::UI::NewRect(frameObject, "Leaderboard", ShellLook::LeaderboardStripPlace())->gameObject();
  Common::Core::AppHooks::Call(Common::Core::AppUI::InGameUIHooks::leaderboard.Build, strip, false);
  // The lobby chat's slot, filled by the community: the CHAT button under the column's options and its window.
  GameObject* chat = Engine::UI::NewRect(frameObject, "Chat", At(Anchor::BottomLeft, 16, 0, 440, 720))->gameObject();
  Common::Core::AppHooks::Call(Common::Core::AppUI::InGameUIHooks::chat.Build, chat);

  // The windows cover the whole screen, the side bar's menu button included (it is kept on a canvas of its own over
  // the table), so they sort over it; the big-win show, pop-ups and alerts still come over them.
  GameObject* windows = Engine::UI::NewSortingCanvas(frameObject, "Windows", ShellLook::kCoverSortingOrder);
  Engine::Image* backdrop = Engine::UI::NewImage(windows, "Backdrop", "ui_white", Engine::UI::Fill(), Color(0, 0, 0, 0.55f));
  options->windowBackground = backdrop->gameObject();
  // An opaque sheet under the framed panel, so the table does not show through it.
  Engine::Image* paytables = Engine::UI::NewImage(windows, "Paytables", "ui_round", At(0, 0, 640, 420),
                                                  Color::FromBytes(12, 24, 44));
  Engine::UI::NewImage(paytables->gameObject(), "Panel", "ui_panel", Engine::UI::Fill(), Color::FromBytes(20, 40, 70));
  Engine::UI::NewText(paytables->gameObject(), "Title", "PAYTABLES", At(Anchor::StretchTop, 0, -20, 0, 40),
                      Style(30, kGold));
  PaytableList(paytables->gameObject());
  Engine::UI::NewButton(paytables->gameObject(), "Close", "ui_button_gray", "CLOSE", At(Anchor::Bottom, 0, 16, 160, 44),
                        [options] { options->CloseAllWindows(); });
  // The finish-hand notice of a change refused here (the header's own stands under the window's backdrop), in the
  // band between the list and the close button.
  Engine::Image* refused = Engine::UI::NewImage(paytables->gameObject(), "FinishHand", "ui_pill",
                                                At(Anchor::Bottom, 0, 64, 560, 34), Color::FromBytes(150, 30, 30, 230));
  Engine::UI::NewText(refused->gameObject(), "Text", HeaderFinishGameToggle::kNotice, Engine::UI::Fill(10), Style(16));
  refused->gameObject()->SetActive(false);
  if (auto* toggle = frame->header->GetComponent<HeaderFinishGameToggle>()) toggle->windowNotices.emplace_back(refused->gameObject());
  options->paytableInterface = paytables->gameObject();
  paytables->gameObject()->SetActive(false);
  backdrop->gameObject()->SetActive(false);
  f->SetActive(true);

  // The big-win show takes the table's picture and posts the hit; one is kept for the whole run (the hub never
  // shows it), so every game launched after the first finds it there.
  if (Common::UI::BigWinInterface::Instance() == nullptr)
    Engine::DontDestroyOnLoad(Common::UI::BigWinInterface::Build(scene)->gameObject());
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
  AppHooks::shell.CloseGameMenu = [] {
    if (GameMenu* menu = GameMenu::GetInstance()) menu->Close();
  };
  AppHooks::shell.IsCameraZoomed = [] { return Common::Core::UI::CameraZoom::isZoomed; };
  BackendHooks::shell.OnGameDescription = [](const std::string& description) {
    Common::Core::UI::GameInfoManager::SaveDescription(description);
    Common::Core::UI::GameInfoManager::SetDescription(description);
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
