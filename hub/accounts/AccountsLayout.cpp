#include "hub/accounts/AccountsLayout.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "hub/accounts/BurgerMenuController.h"
#include "hub/accounts/MotherHeaderController.h"
#include "hub/accounts/MotherPlayerAnonController.h"
#include "hub/accounts/MotherPlayerController.h"
#include "hub/accounts/MotherPlayerStars.h"
#include "hub/accounts/MotherUserInfoHeading.h"
#include "hub/accounts/RequestAccountDeletionButton.h"
#include "hub/panels/PanelLook.h"
#include "hub/panels/SideBarLayout.h"

namespace Common::Mother::Redesign {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::UI::Anchor;
using Engine::UI::At;
using Engine::UI::Fill;
using Engine::UI::NewButton;
using Engine::UI::NewImage;
using Engine::UI::NewText;

// The hub's gold and soft text colours are its panels' (PanelLook), so every screen reads as one app.
using PanelLook::kGold;
using PanelLook::kSoft;

// ---- designer values
constexpr Color kMenuPanel = Color::FromBytes(18, 28, 52);
constexpr float kMenuRowHeight = 54;
constexpr int kStarCount = 5;
constexpr float kHeadingPicture = 56;
constexpr float kPanelPicture = 72;
constexpr float kPanelTextLeft = 14 + kPanelPicture + 12;  // the panel's texts start right of the picture
constexpr float kPanelLeft = 24, kPanelWidth = 300 + kPanelTextLeft - 14;

Engine::UI::TextStyle RowStyle() { return {.size = 22, .style = Engine::FontStyle::Bold}; }

}  // namespace

void BuildHeaderAccount(GameObject* header, GameObject* logo) {
  auto* controller = header->AddComponent<MotherHeaderController>();
  controller->logoBtn = logo->AddComponent<Engine::Button>();
  controller->menuBtn = NewButton(header, "MenuBtn", "ui_button_gray", "MENU", At(Anchor::Right, -20, 6, 100, 48), {},
                                  {.size = 18, .style = Engine::FontStyle::Bold});
  // Right of the players-club tab (which ends 857 from the left on the 1280 reference): a long greeting wraps and
  // shrinks in its own field instead of running under the tab.
  Engine::Text* greeting = NewText(header, "Greeting", "", At(Anchor::Right, -200, 8, 215, 56),
                                   {.size = 15, .align = Engine::TextAnchor::MiddleRight, .bestFit = true});
  auto* heading = greeting->gameObject()->AddComponent<MotherUserInfoHeading>();
  heading->label = greeting;
  // The player's picture between the greeting and the menu button; hidden for guests and players without one.
  heading->userProfileImg = NewImage(header, "Picture", "ui_round", At(Anchor::Right, -134, 4, kHeadingPicture, kHeadingPicture));
  heading->userProfileImg->preserveAspect = true;
  heading->userProfileImg->raycastTarget = false;
  heading->userProfileImg->gameObject()->SetActive(false);
}

void BuildBurgerMenu(GameObject* canvas) {
  // The menu's shade covers the whole hub, the side bar's menu button included (the side bar is kept on a canvas
  // of its own over the hub), so the menu sorts just over the side bar and under the pop-ups and alerts.
  GameObject* menuRoot = Engine::UI::NewSortingCanvas(canvas, "BurgerMenu", Common::Mother::SideBarLayout::kSortingOrder + 50);
  auto* menu = menuRoot->AddComponent<Universal::App::BurgerMenuController>();
  Engine::Image* overlay = NewImage(menuRoot, "Overlay", "ui_white", Fill(), {0, 0, 0, 0});
  overlay->gameObject()->AddComponent<Engine::Button>()->transition = Engine::Selectable::Transition::None;
  menu->overlay = overlay;

  // The panel hangs just past the right edge (x 0) and slides in to minus its width.
  Engine::UI::Place hung{{1, 0}, {1, 1}, {0, 0.5f}, {0, 0}, {Universal::App::BurgerMenuController::MinWidth, 0}};
  Engine::Image* panel = NewImage(menuRoot, "MenuPanel", "ui_white", hung, kMenuPanel);
  menu->menuPanel = panel->rectTransform();
  NewText(panel->gameObject(), "Title", "<b>MENU</b>", At(Anchor::Top, -40, -24, 300, 48), {.size = 30, .color = kGold});
  menu->closeBtn = NewButton(panel->gameObject(), "CloseBtn", "ui_button_gray", "X", At(Anchor::TopRight, -24, -20, 56, 56));

  GameObject* rows = Engine::UI::NewRect(panel->gameObject(), "Rows", Fill(40, 40, 40, 96))->gameObject();
  auto* column = rows->AddComponent<Engine::VerticalLayoutGroup>();
  column->spacing = 10;
  column->childAlignment = Engine::TextAnchor::UpperCenter;
  const std::vector<std::pair<const char*, Engine::Ref<Engine::Button>*>> entries = {
      {"HOME", &menu->homeBtn},         {"ACCOUNT", &menu->accountBtn},   {"PLAYERS CLUB", &menu->playersClubBtn},
      {"REVIEW", &menu->reviewBtn},     {"SUPPORT", &menu->supportBtn},   {"SETTINGS", &menu->settingsBtn},
      {"WEBSITE", &menu->websiteBtn},   {"DEVELOPER", &menu->developerBtn}, {"SIGN OUT", &menu->signOutBtn},
  };
  for (const auto& [label, slot] : entries)
    *slot = NewButton(rows, label, "ui_button_blue", label, At(0, 0, 420, kMenuRowHeight), {}, RowStyle());
  Engine::Button* deletion = NewButton(rows, "DELETE ACCOUNT", "ui_button_red", "DELETE ACCOUNT", At(0, 0, 420, kMenuRowHeight),
                                       {}, RowStyle());
  // On the column, not the button: the button's own object is switched off for visitors.
  rows->AddComponent<Universal::App::RequestAccountDeletionButton>()->btn = deletion;
}

float PlayerPanelRight() { return kPanelLeft + kPanelWidth; }

void BuildPlayerPanel(GameObject* memberArea) {
  GameObject* panel = NewImage(memberArea, "PlayerPanel", "ui_round", At(Anchor::TopLeft, kPanelLeft, -16, kPanelWidth, 96),
                               Color::FromBytes(24, 39, 72))->gameObject();
  auto* player = panel->AddComponent<Universal::App::MotherPlayerController>();
  // An empty frame keeps the picture's place for a player without one.
  GameObject* frame = NewImage(panel, "PictureFrame", "ui_round", At(Anchor::Left, 14, 0, kPanelPicture, kPanelPicture),
                               Color::FromBytes(14, 24, 46))->gameObject();
  player->userProfileImg = NewImage(frame, "Picture", "ui_round", Fill(2));
  player->userProfileImg->preserveAspect = true;
  player->userProfileImg->gameObject()->SetActive(false);
  const float x = kPanelTextLeft;
  player->usernameTxt = NewText(panel, "Name", "", At(Anchor::TopLeft, x, -8, 272, 30),
                                {.size = 20, .align = Engine::TextAnchor::MiddleLeft, .style = Engine::FontStyle::Bold, .bestFit = true});
  NewText(panel, "PointsCaption", "Points", At(Anchor::TopLeft, x, -40, 80, 22), {.size = 15, .color = kSoft, .align = Engine::TextAnchor::MiddleLeft});
  player->playersClubTxt = NewText(panel, "Points", "", At(Anchor::TopLeft, x + 66, -40, 100, 22),
                                   {.size = 16, .color = kGold, .align = Engine::TextAnchor::MiddleLeft});
  NewText(panel, "AchievementsCaption", "Awards", At(Anchor::TopLeft, x + 166, -40, 60, 22), {.size = 15, .color = kSoft, .align = Engine::TextAnchor::MiddleLeft});
  player->achievementsTxt = NewText(panel, "Achievements", "", At(Anchor::TopLeft, x + 226, -40, 50, 22),
                                    {.size = 16, .color = kGold, .align = Engine::TextAnchor::MiddleLeft});
  GameObject* row = Engine::UI::NewRect(panel, "Stars", At(Anchor::BottomLeft, x, 8, 150, 26))->gameObject();
  auto* stars = row->AddComponent<MotherPlayerStars>();
  for (int i = 0; i < kStarCount; ++i) {
    Engine::Button* star = NewButton(row, "Star" + std::to_string(i), "ui_star", "", At(Anchor::Left, 28.0f * i, 0, 26, 26));
    star->GetComponent<Engine::Image>()->color = kGold;
    star->colors.disabledColor = {0.35f, 0.35f, 0.4f, 1};
    stars->stars.push_back(star);
  }
  player->starsController = stars;
}

void BuildSignInChoice(GameObject* card, GameObject* signInButton, GameObject* gamesLabel) {
  auto* anon = card->AddComponent<Universal::App::MotherPlayerAnonController>();
  anon->openSignInBtn = signInButton->GetComponent<Engine::Button>();
  anon->numGamesLabel = gamesLabel->GetComponent<Engine::Text>();
  // An opaque backing: the card's own texts must not show through the choice. Its frame lies on the card's own
  // (the backing stands inside the card's rim), so the card keeps one gold border, not two.
  constexpr float kInset = 6;
  GameObject* modal = NewImage(card, "SignInChoice", "ui_round", Fill(kInset), Color::FromBytes(20, 32, 60))->gameObject();
  NewImage(modal, "Frame", "ui_panel", Fill(-kInset))->raycastTarget = false;
  NewText(modal, "Heading", "<b>SIGN IN</b>", At(Anchor::Top, 0, -30, 480, 50), {.size = 32, .color = kGold});
  // The choices stack, so one the platform lacks (Apple) leaves no gap.
  GameObject* column = Engine::UI::NewRect(modal, "Choices", At(Anchor::Top, 0, -100, 420, 290))->gameObject();
  auto* stack = column->AddComponent<Engine::VerticalLayoutGroup>();
  stack->spacing = 14;
  stack->childAlignment = Engine::TextAnchor::UpperCenter;
  anon->qvLoginBtn = NewButton(column, "EmailBtn", "ui_button_blue", "SIGN IN WITH E-MAIL", At(0, 0, 420, 62));
  anon->fbLoginBtn = NewButton(column, "FacebookBtn", "ui_button_blue", "SIGN IN WITH FACEBOOK", At(0, 0, 420, 62));
  anon->appleLoginBtn = NewButton(column, "AppleBtn", "ui_button_gray", "SIGN IN WITH APPLE", At(0, 0, 420, 62));
  anon->registerQvBtn = NewButton(column, "RegisterBtn", "ui_button_gold", "CREATE ACCOUNT", At(0, 0, 420, 62));
  anon->continueAsGuestBtn = NewButton(modal, "GuestBtn", "ui_button_gray", "CONTINUE AS GUEST", At(Anchor::Bottom, -110, 30, 200, 54),
                                       {}, {.size = 16, .style = Engine::FontStyle::Bold, .shadow = true});
  anon->closeSignInBtn = NewButton(modal, "CloseBtn", "ui_button_gray", "CLOSE", At(Anchor::Bottom, 110, 30, 200, 54), {},
                                   {.size = 16, .style = Engine::FontStyle::Bold, .shadow = true});
  // A guest choosing to go on as a guest closes the choice too.
  anon->continueAsGuestBtn->onClick.AddPersistentListener([anon] { anon->SetSignInModalOpen(false); });
  modal->SetActive(false);
  anon->signInModal = modal;
}

}  // namespace Common::Mother::Redesign
