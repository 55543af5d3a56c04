#include "shell/InGameUIScene.h"

#include "engine/core/SceneManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuild.h"
#include "foundation/AppHooks.h"
#include "foundation/alerts/AlertPanel.h"
#include "foundation/bigwin/BigWinInterface.h"
#include "foundation/theme/ThemedSurface.h"
#include "shell/ShellLook.h"
#include "shell/frame/CaptureScreenshot.h"
#include "shell/frame/GameUIController.h"
#include "shell/frame/InGameColumnLayout.h"
#include "shell/frame/InGameUIHooks.h"
#include "shell/frame/InGameUIManager.h"
#include "shell/frame/UIManagerState.h"
#include "shell/header/PhoneHeaderBuilder.h"
#include "shell/menu/GlassManager.h"
#include "shell/mobile/MobileInGameUIManager.h"
#include "shell/mobile/PhoneFrameParts.h"
#include "shell/paytables/CustomPaysBuilder.h"
#include "shell/paytables/CustomPaysInterface.h"

namespace Common::Core::AppUI {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::UI::Anchor;
using Engine::UI::At;

using Common::Mother::Universal::Game::ShellLook::kCream;
using Common::Mother::Universal::Game::ShellLook::kGold;
using Common::Mother::Universal::Game::ShellLook::ShadowedStyle;
using Common::Mother::Universal::Game::ShellLook::Style;

// The header stands in the table's free corner under its pays panel (which ends 358 from the top) and above the
// band of the table's game-over line (552 on), where the draw tables' trainer panel shows in training play
// (370..546). There the header moves down so that only its foot, the finish-hand notice, shows under the panel, in
// the game-over band (empty during a hand, the only time the notice shows).
constexpr float kHeaderTop = 372;
constexpr float kHeaderHeight = 180;
constexpr float kNoticeFoot = 2;
constexpr float kNoticeHeight = 28;
constexpr float kNoticeTopUnderTrainer = 552;
constexpr float kHeaderTopUnderTrainer = kNoticeTopUnderTrainer - (kHeaderHeight - kNoticeFoot - kNoticeHeight);

// A header button: its first text is the small "Exit " prefix over the name, so the frame can mark an open mode.
Engine::Button* HeaderButton(GameObject* parent, const char* name, const char* sprite, const char* label, float x,
                             float y, float width) {
  Engine::Button* button = Engine::UI::NewButton(parent, name, sprite, "", At(Anchor::TopLeft, x, y, width, 40));
  Engine::UI::NewText(button->gameObject(), "Prefix", "", At(Anchor::StretchTop, 0, -2, 0, 12), Style(11, kGold));
  // Shadowed: cream alone is too faint on the light buttons (gold, the gloss of gray).
  Engine::UI::NewText(button->gameObject(), "Name", label, Engine::UI::Fill(8, 4, 8, 8), ShadowedStyle(16));
  return button;
}

}  // namespace

void InGameUIScene::BuildHeader(GameObject* canvas, InGameUIManager& frame) {
  // The table's own top bar and pays panel stay clear: the frame stands in the free corner under the pays panel.
  // The header is the frame's own surface: the player's theme paints it.
  Engine::Image* header =
      Common::Theme::NewThemedSurface(canvas, "Header", "ui_round", At(Anchor::TopLeft, 16, -kHeaderTop, 440, kHeaderHeight));
  GameObject* h = header->gameObject();
  frame.topBarHudParent = h;
  frame.qvLogoButton = HeaderButton(h, "Logo", "ui_button_gray", "LOBBY", 12, -12, 120);
  frame.gameBadge = Engine::UI::NewImage(h, "Badge", "ui_pill", At(Anchor::TopLeft, 144, -12, 140, 40));
  Engine::Text* notice = Engine::UI::NewText(h, "FinishHand", "", At(Anchor::StretchBottom, 0, kNoticeFoot, -24, kNoticeHeight),
                                             Style(16, kGold));
  frame.finishHandPrompt = notice;
  // The notice stays in sight when the rest of the header steps aside for the trainer's panel.
  notice->gameObject()->AddComponent<Engine::CanvasGroup>()->ignoreParentGroups = true;
  notice->gameObject()->SetActive(false);

  // Which group shows is the frame's call (logged in or not); a scene that starts by itself shows neither.
  GameObject* member = Engine::UI::NewRect(h, "Member", Engine::UI::Fill())->gameObject();
  frame.memberBtnGroup = member;
  frame.trainingButton = HeaderButton(member, "Training", "ui_button_teal", "TRAINING", 12, -62, 200);
  frame.paytablesButton = HeaderButton(member, "Paytables", "ui_button_blue", "PAYTABLES", 228, -62, 200);
  frame.resetStatsButton = HeaderButton(member, "ResetStats", "ui_button_gray", "RESET STATS", 12, -110, 200);
  frame.fullScreenModeButton = HeaderButton(member, "FullScreen", "ui_button_gray", "FULL SCREEN", 228, -110, 200);
  member->SetActive(false);

  GameObject* anon = Engine::UI::NewRect(h, "Anon", Engine::UI::Fill())->gameObject();
  frame.anonBtnGroup = anon;
  frame.logInButton = HeaderButton(anon, "SignIn", "ui_button_gray", "SIGN IN", 12, -62, 200);
  frame.registerButton = HeaderButton(anon, "SignUp", "ui_button_gold", "SIGN UP", 228, -62, 200);
  anon->SetActive(false);

  // In training play the column is the trainer's panel's, when the table has one (the keno tables have none).
  auto* column = canvas->AddComponent<InGameColumnLayout>();
  column->header = &Engine::RectTransform::On(*h);
  column->profile = h->AddComponent<Engine::CanvasGroup>();
  column->headerTop = kHeaderTop;
  column->headerTopUnderTrainer = kHeaderTopUnderTrainer;

  // The sales staff's demonstration covers the header; the logo, the notice and the full-screen button move onto it.
  Engine::Image* overlay = Engine::UI::NewImage(canvas, "SalesDemo", "ui_panel", At(Anchor::TopLeft, 16, -kHeaderTop, 440, kHeaderHeight),
                                                Color::FromBytes(70, 20, 90));
  Engine::UI::NewText(overlay->gameObject(), "Title", "SALES DEMONSTRATION", At(Anchor::Top, 0, -72, 400, 40), Style(22, kGold));
  frame.orvixUserOverlay = overlay->gameObject();
  overlay->gameObject()->SetActive(false);

  // The exit button is all the full-screen player sees of the frame: a corner button that fades away.
  frame.fullScreenExitButton = Engine::UI::NewButton(canvas, "FullScreenExit", "ui_button_gray", "EXIT FULL SCREEN",
                                                     At(Anchor::BottomRight, -8, 136, 170, 34), {},
                                                     {.size = 13, .style = Engine::FontStyle::Bold, .bestFit = true});
  frame.fullScreenExitButton->gameObject()->SetActive(false);
}

void InGameUIScene::Build(Engine::Scene& scene) {
  BuildWith(scene, [](GameObject& object) { return object.AddComponent<InGameUIManager>(); });
}

void InGameUIScene::BuildPhone(Engine::Scene& scene) {
  BuildWith(scene, [](GameObject& object) { return object.AddComponent<Common::Mobile::Core::AppUI::MobileInGameUIManager>(); },
            true);
  // The phone strip at the header's foot: the player's points and next reward, or the sign-up banner.
  // The frame was moved to the kept scene as it was built.
  if (GameObject* header = GameObject::FindInScenes(kPhoneHeaderPath)) BuildPhoneHeader(header);
}

void InGameUIScene::BuildWith(Engine::Scene& scene, const std::function<InGameUIManager*(GameObject&)>& addFrame,
                              bool phone) {
  GameObject* root = Engine::UI::NewCanvas(scene, "InGameUI", kSortingOrder);
  Engine::DontDestroyOnLoad(root);
  // The watcher shows and hides the frame's container; the frame lives under it.
  root->SetActive(false);
  auto* watcher = root->AddComponent<UIManagerState>();
  GameObject* container = Engine::UI::NewRect(root, "Frame", Engine::UI::Fill())->gameObject();
  watcher->uiContainerObject = container;
  InGameUIManager* frame = addFrame(*container);
  // On a phone the header stands over the fitted game, in the holder the scaling keeps on it.
  GameObject* overGame = phone ? Common::Mobile::Core::AppUI::PhoneFrameParts::BuildFillers(container) : container;
  BuildHeader(overGame, *frame);
  // The custom paytable chooser the paytables button opens.
  Common::Core::UI::BuildCustomPaysInterface(container);
  // The leaderboard strip's slot, filled by the community when the app is wired.
  GameObject* strip = Engine::UI::NewRect(container, "Leaderboard", Common::Mother::Universal::Game::ShellLook::LeaderboardStripPlace())->gameObject();
  AppHooks::Call(InGameUIHooks::leaderboard.Build, strip, false);
  if (phone) Common::Mobile::Core::AppUI::PhoneFrameParts::BuildPanels(container, *frame);
  // The big-hit capture area is the table's own (every table carries one).
  root->SetActive(true);
  // The frame's notices and the big-hit pop-up; the alert panel keeps itself (a second one removes itself).
  AlertPanel::Build(scene);
  Common::UI::BigWinInterface::Build(scene);
}

void InGameUIScene::Register() {
  Engine::SceneManager::Register(kName, -1, Build);
  Engine::SceneManager::Register(kPhoneName, -1, BuildPhone);
}

void InGameUIScene::InstallHooks() {
  using Common::Mother::Universal::Game::CaptureScreenshot;
  using Common::Mother::Universal::Game::GameUIController;
  AppHooks::shell.UpdateLoginLevel = [](bool force) {
    if (InGameUIManager* frame = InGameUIManager::GetInstance()) frame->UpdateLoginLevel(force);
  };
  AppHooks::shell.DisableUIButtons = [] {
    if (InGameUIManager* frame = InGameUIManager::GetInstance()) frame->DisableUIButtons();
  };
  AppHooks::shell.EnableUIButtons = [] {
    if (InGameUIManager* frame = InGameUIManager::GetInstance()) frame->EnableUIButtons();
  };
  AppHooks::shell.CanChangeGameMode = []() -> std::optional<bool> {
    if (InGameUIManager* frame = InGameUIManager::GetInstance()) return frame->CanChangeGameMode();
    if (GameUIController::Exists()) return GameUIController::CanChangeGameMode();
    return std::nullopt;
  };
  AppHooks::shell.ShowFinishHandPrompt = [] {
    if (InGameUIManager* frame = InGameUIManager::GetInstance()) {
      frame->ShowFinishHandPrompt();
    } else {
      GameUIController::ShowFinishHandPrompt();
    }
  };
  AppHooks::shell.OnGameLoadedEvent = [] { return &UIManagerState::OnGameLoaded; };
  // The chooser asks the older frame for its game and closes the paytables mode after a choice.
  Common::Core::UI::CustomPaysInterface::CurrentGame = [] {
    InGameUIManager* frame = InGameUIManager::GetInstance();
    return frame != nullptr ? frame->GetGame() : Common::Core::UI::GlassManager::CurrentGame();
  };
  Common::Core::UI::CustomPaysInterface::ClosePaytablesMode = [] {
    if (InGameUIManager* frame = InGameUIManager::GetInstance()) frame->ClosePaytablesMode();
  };
  AppHooks::shell.CaptureScreen = [](std::function<void(const Engine::Texture2D&, const std::string&)> done) {
    CaptureScreenshot* capturer = CaptureScreenshot::GetInstance();
    if (capturer == nullptr) {
      // No capturer in the scene: the pop-up shows no picture and the hit is posted without one.
      done(Engine::Texture2D(), std::string());
      return;
    }
    capturer->StartRoutine(capturer->CaptureScreen(std::move(done)));
  };
  // The newer frame posts when it exists; a scene that carries only the older frame posts through it.
  AppHooks::shell.PostBigHit = [](const Common::UI::BigWinInfo& info) {
    if (GameUIController* newer = GameUIController::Instance()) {
      newer->PostBigHit(info);
    } else if (InGameUIManager* frame = InGameUIManager::GetInstance()) {
      frame->PostBigHit(info);
    }
  };
}

}  // namespace Common::Core::AppUI
