#include "shell/mobile/PhoneFrameParts.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuild.h"
#include "poker/core/views/CoreButtonState.h"
#include "shell/ShellLook.h"
#include "shell/effects/FixedWinText.h"
#include "shell/frame/InGameUIManager.h"
#include "shell/menu/GlassCards.h"
#include "shell/mobile/MobileAboutPanel.h"
#include "shell/mobile/MobileAccountPanel.h"
#include "shell/mobile/MobileStats.h"
#include "shell/mobile/PhoneFullScreen.h"
#include "shell/scaling/MobileGameScalingManager.h"

namespace Common::Mobile::Core::AppUI {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::UI::Anchor;
using Engine::UI::At;
using Common::Mother::Universal::Game::ShellLook::kCream;
using Common::Mother::Universal::Game::ShellLook::kGold;
using Common::Mother::Universal::Game::ShellLook::kSheet;
using Common::Mother::Universal::Game::ShellLook::Style;

// The fillers are opaque: around a game made smaller they are the phone's frame, not a window onto the camera.
constexpr Color kFiller = Color::FromBytes(6, 14, 24);

Engine::RectTransform* Filler(GameObject* container, const char* name, const Engine::UI::Place& place) {
  Engine::Image* filler = Engine::UI::NewImage(container, name, "ui_white", place, kFiller);
  return filler->rectTransform();
}

// A full-screen backdrop that takes every touch behind a panel.
GameObject* Blocker(GameObject* parent, const char* name) {
  Engine::Image* block = Engine::UI::NewImage(parent, name, "ui_white", Engine::UI::Fill(), Color(0, 0, 0, 0.6f));
  block->gameObject()->AddComponent<Engine::Button>()->targetGraphic = block;
  return block->gameObject();
}

GameObject* Sheet(GameObject* parent, const char* title, float width, float height) {
  Engine::Image* sheet = Engine::UI::NewImage(parent, "Panel", "ui_panel", At(0, 0, width, height), kSheet);
  Engine::UI::NewText(sheet->gameObject(), "Title", title, At(Anchor::StretchTop, 0, -14, 0, 40), Style(28, kGold));
  return sheet->gameObject();
}

Engine::Text* Line(GameObject* parent, const char* name, float y, int size = 20, Color color = kCream) {
  return Engine::UI::NewText(parent, name, "", At(Anchor::Top, 0, y, 480, 32), Style(size, color));
}

void MyScore(GameObject* container) {
  GameObject* holder = Engine::UI::NewRect(container, "MyScore", Engine::UI::Fill())->gameObject();
  holder->SetActive(false);
  auto* score = holder->AddComponent<Common::Mobile::Core::UI::MobileAccountPanel>();
  score->raycastBlockPanel = Blocker(holder, "Block");
  GameObject* panel = Sheet(holder, "MY SCORE", 560, 440);
  score->panel = panel;
  // The current game's cabinet artwork, beside the player's details.
  score->glass = Engine::UI::NewImage(panel, "Glass", "ui_round", At(Anchor::TopLeft, 24, -70, 120, 120));
  Common::Core::UI::GlassCards::Add(score->glass->gameObject(), 60, 0, 112);
  GameObject* details = panel;
  auto* stats = details->AddComponent<Common::Mobile::Core::UI::MobileStats>();
  stats->usernameText = Line(details, "Name", -74);
  stats->playerPointsText = Line(details, "Points", -112);
  stats->dailyScoreText = Line(details, "Score", -150);
  stats->gameBadge = Engine::UI::NewText(details, "Badge", "THIS GAME", At(Anchor::TopLeft, 24, -194, 120, 24), Style(14, kGold))
                         ->gameObject();
  stats->achievementsText = Line(details, "Achievements", -240, 18);
  stats->starsLabel = Engine::UI::NewText(details, "StarsLabel", "STARS", At(Anchor::Top, 0, -282, 200, 26), Style(16, kGold))
                          ->gameObject();
  GameObject* row = Engine::UI::NewRect(details, "Stars", At(Anchor::Top, 0, -326, 5 * 52, 48))->gameObject();
  for (int i = 0; i < PhoneFrameParts::kStars; ++i) {
    Engine::Button* star = Engine::UI::NewButton(row, "Star" + std::to_string(i), "ui_circle", "",
                                                 At(Anchor::Left, 4 + 52.0f * static_cast<float>(i), 0, 44, 44));
    star->interactable = false;
    auto* state = star->gameObject()->AddComponent<Poker::CoreButtonState>();
    state->stateSprites = {"ui_circle", "ui_star"};
    stats->stars.emplace_back(state);
  }
  score->closeButton = Engine::UI::NewButton(panel, "Close", "ui_button_gray", "CLOSE", At(Anchor::Bottom, 0, 20, 180, 48), {},
                                             Style(18, kCream, Engine::TextAnchor::MiddleCenter, true));
  holder->SetActive(true);
}

void About(GameObject* container) {
  GameObject* holder = Engine::UI::NewRect(container, "About", Engine::UI::Fill())->gameObject();
  holder->SetActive(false);
  auto* about = holder->AddComponent<Common::Mobile::Core::UI::MobileAboutPanel>();
  GameObject* inside = Engine::UI::NewRect(holder, "Container", Engine::UI::Fill())->gameObject();
  about->container = inside;
  Blocker(inside, "Block");
  GameObject* panel = Sheet(inside, "ABOUT QUENDRAL", 600, 360);
  Engine::UI::NewText(panel, "Text",
                      "Quendral is free video poker and video keno for fun: every credit is a play credit, never "
                      "money, and nothing can be won or paid out.\n\nPlay tracked hands for the day's score and the "
                      "players club, or switch to training play to learn the best holds from the advice light.",
                      Engine::UI::Fill(32, 84, 32, 80), Style(19, kCream));
  about->closeButton = Engine::UI::NewButton(panel, "Close", "ui_button_gray", "CLOSE", At(Anchor::Bottom, 0, 20, 180, 48), {},
                                             Style(18, kCream, Engine::TextAnchor::MiddleCenter, true));
  holder->SetActive(true);
}

}  // namespace

GameObject* PhoneFrameParts::BuildFillers(GameObject* container) {
  auto* scaling = container->AddComponent<MobileGameScalingManager>();
  // Widths are the scaling's to set (the left one follows the game's margin); heights follow the screen.
  scaling->leftPanel = Filler(container, "LeftPanel", At(Anchor::StretchLeft, 0, 0, 160, 0));
  scaling->rightPanel = Filler(container, "RightPanel", At(Anchor::StretchRight, 0, 0, kRightPanelWidth, 0));
  Engine::RectTransform* top = Filler(container, "TopPanel", At(Anchor::StretchTop, 0, 0, 0, 100));
  scaling->topPanel = top;
  top->gameObject()->SetActive(false);

  // The right column: the last deal's win at its top, always in sight beside a game made smaller (the side bar's
  // button stands at the screen's right edge below the middle, between the win and FULL SCREEN).
  GameObject* column = Engine::UI::NewRect(scaling->rightPanel->gameObject(), "Column", Engine::UI::Fill(12, 64, 12, 64))->gameObject();
  Engine::Text* win = Engine::UI::NewText(column, "Win", "WIN", At(Anchor::StretchTop, 0, -40, 0, 40), Style(26, kGold));
  win->gameObject()->AddComponent<Common::Core::UI::FixedWinText>();

  Engine::RectTransform* overGame = Engine::UI::NewRect(container, kOverGame, Engine::UI::Fill());
  scaling->overGame = overGame;
  return overGame->gameObject();
}

void PhoneFrameParts::BuildPanels(GameObject* container, Common::Core::AppUI::InGameUIManager& frame) {
  // The phone's way into full screen, at the foot of the right column: the fit leaves the game beside the
  // column, so on a phone every game can be zoomed to the whole screen (the header's button is the
  // non-widescreen games' alone).
  if (GameObject* column = container->Find("RightPanel/Column")) {
    Engine::UI::NewButton(column, "FullScreen", "ui_button_gray", "FULL SCREEN", At(Anchor::StretchBottom, 0, 20, 0, 48),
                          [ref = Engine::Ref<Common::Core::AppUI::InGameUIManager>(&frame)] {
                            if (auto* frame = ref.Get()) frame->FullScreenModeButtonClicked();
                          },
                          Style(17, kCream, Engine::TextAnchor::MiddleCenter, true));
  }
  // Full screen shows the whole game, so its exit keeps to the screen's right edge under the table's top bar, off
  // the cards and the bar, instead of the fitted game's corner.
  // The phone frame wires neither full-screen button of the header, so the column's button and this exit are
  // wired here.
  if (GameObject* exit = container->Find(std::string(kOverGame) + "/FullScreenExit")) {
    if (auto* button = exit->GetComponent<Engine::Button>())
      button->onClick.AddListener([ref = Engine::Ref<Common::Core::AppUI::InGameUIManager>(&frame)] {
        if (auto* frame = ref.Get()) frame->FullScreenExitClicked();
      });
    exit->SetParent(container, false);
    Engine::RectTransform& place = Engine::RectTransform::On(*exit);
    place.anchorMin = place.anchorMax = place.pivot = {1, 1};
    place.SetAnchoredPosition({-8, -62});
  }
  auto* fullScreen = container->AddComponent<PhoneFullScreen>();
  for (const char* part : {"LeftPanel", "RightPanel", "TopPanel", "OverGame/Header"})
    if (GameObject* object = container->Find(part)) fullScreen->aside.emplace_back(object);
  MyScore(container);
  About(container);
}

}  // namespace Common::Mobile::Core::AppUI
