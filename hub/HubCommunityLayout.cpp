#include "hub/HubCommunityLayout.h"

#include <array>
#include <string>

#include "community/hubpanels/HubPanels.h"
#include "community/leaderboard/Leaderboard.h"
#include "engine/core/Str.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuild.h"
#include "foundation/catalogue/GameData.h"
#include "hub/HubCatalogue.h"
#include "hub/panels/PanelLook.h"

namespace Common::Mother {

namespace {

using Common::Core::Game;
using Engine::Color;
using Engine::GameObject;
using Engine::UI::Anchor;
using Engine::UI::At;
using Engine::UI::Fill;

// The hub's gold and soft text colours are its panels' (PanelLook), so every screen reads as one app.
using PanelLook::kGold;
using PanelLook::kSoft;

// ---- designer values
constexpr Color kRowBand = Color(1, 1, 1, 0.05f);
constexpr Color kPlayerBand = Color(1, 0.84f, 0.35f, 0.28f);
constexpr int kLeaderRows = 10;
constexpr float kRowHeight = 38, kRowStep = 40, kRowsTop = -58;
// The built-in tiles: the free game first, then two games every member can play (the third tile is the one a
// guest may press).
constexpr std::array<Game, 3> kBuiltInTiles = {Game::Halvory3510, Game::QVGlendorDraw, Game::QVQuistelDraw};
constexpr float kTileWidth = 236, kTileHeight = 150, kTileStep = 252;

Engine::Text* Text(GameObject* parent, std::string name, std::string text, const Engine::UI::Place& place, int size,
                   Color color = Color::white(), Engine::TextAnchor align = Engine::TextAnchor::MiddleCenter,
                   Engine::FontStyle style = Engine::FontStyle::Normal) {
  return Engine::UI::NewText(parent, std::move(name), std::move(text), place,
                             {.size = size, .color = color, .align = align, .style = style});
}

Leader* LeaderRow(GameObject* parent, std::string name, float y) {
  Engine::Image* band = Engine::UI::NewImage(parent, std::move(name), "ui_round", At(Anchor::Top, 0, y, 412, kRowHeight), kRowBand);
  GameObject* row = band->gameObject();
  Engine::Image* highlight = Engine::UI::NewImage(row, "Highlight", "ui_round", Fill(), kPlayerBand);
  highlight->raycastTarget = false;
  highlight->SetEnabled(false);
  auto* leader = row->AddComponent<Leader>();
  leader->highlight = highlight;
  leader->positionTxt = Text(row, "Position", "", At(Anchor::Left, 8, 0, 44, kRowHeight), 16, kGold, Engine::TextAnchor::MiddleLeft,
                             Engine::FontStyle::Bold);
  leader->userImg = Engine::UI::NewImage(row, "Picture", "ui_circle", At(Anchor::Left, 56, 0, 30, 30), kSoft);
  leader->defaultUser = "ui_circle";
  leader->usernameTxt = Text(row, "Name", "", At(Anchor::Left, 96, 0, 200, kRowHeight), 17, Color::white(),
                             Engine::TextAnchor::MiddleLeft);
  leader->pointsTxt = Text(row, "Points", "", At(Anchor::Right, -10, 0, 110, kRowHeight), 17, kGold,
                           Engine::TextAnchor::MiddleRight, Engine::FontStyle::Bold);
  return leader;
}

void BuildLeaderboard(GameObject* panel) {
  GameObject* board = Engine::UI::NewImage(panel, "Leaderboard", "ui_panel", At(Anchor::Right, -20, 0, 440, 600))->gameObject();
  auto* view = board->AddComponent<MotherLeaderboard>();
  view->gameNameLabel = Text(board, "Title", "", At(Anchor::Top, 0, -12, 410, 36), 20, kGold, Engine::TextAnchor::MiddleCenter,
                             Engine::FontStyle::Bold);
  view->label = Text(board, "Status", "", At(Anchor::Top, 0, -120, 380, 160), 18, kSoft);
  for (int i = 0; i < kLeaderRows; ++i) {
    Leader* row = LeaderRow(board, Engine::Str("Leader", i), kRowsTop - kRowStep * static_cast<float>(i));
    row->gameObject()->SetActive(false);
    view->leaders.emplace_back(row);
  }
  // The player's own row under the list, for a player who is not among the leaders.
  Leader* player = LeaderRow(board, "Player", kRowsTop - kRowStep * kLeaderRows - 8);
  player->highlight->SetEnabled(true);
  player->positionTxt = {};
  player->gameObject()->Find("Position")->GetComponent<Engine::Text>()->text = "YOU";
  view->player = player;
  view->playLeaderGameBtn = Engine::UI::NewButton(board, "PlayLeaderGameBtn", "ui_button_green", "PLAY THIS GAME",
                                                  At(Anchor::Bottom, 0, 12, 260, 54), {},
                                                  {.size = 22, .style = Engine::FontStyle::Bold, .shadow = true});
}

void BuildHeroTiles(GameObject* panel) {
  GameObject* area = Engine::UI::NewImage(panel, "Heroes", "ui_panel", At(Anchor::BottomLeft, 20, 20, 780, 252))->gameObject();
  Text(area, "Heading", "<b>FEATURED</b>", At(Anchor::Top, 0, -8, 700, 30), 20, kGold);
  auto* heroes = area->AddComponent<HeroesInterface>();
  GameObject* markers = Engine::UI::NewRect(area, "Markers", At(Anchor::Bottom, 0, 12, 200, 14))->gameObject();
  for (size_t i = 0; i < kBuiltInTiles.size(); ++i) {
    const float x = kTileStep * (static_cast<float>(i) - 1);
    const int index = static_cast<int>(i);
    Engine::Button* tile = Engine::UI::NewButton(area, Engine::Str("Hero", i), "ui_round", "", At(x, -6, kTileWidth, kTileHeight),
                                                 [index] {
                                                   if (HeroesInterface* tiles = HeroesInterface::Instance()) tiles->HeroClicked(index);
                                                 });
    heroes->heroImages.emplace_back(tile->image());
    heroes->anonHeroes.push_back(HubCatalogue::GlassSpriteFor(kBuiltInTiles[i]));
    // What the built-in artwork says: the game and the call to play it.
    GameObject* caption = Engine::UI::NewRect(tile->gameObject(), "Caption", Fill(14, 14, 14, 14))->gameObject();
    Text(caption, "Call", i == 0 ? "<b>PLAY FREE</b>" : "<b>PLAY NOW</b>", At(Anchor::Top, 0, -10, 200, 34), 24, Color::white());
    Text(caption, "Game", Common::Core::GameData::GetFormattedGameName(kBuiltInTiles[i]), At(Anchor::Bottom, 0, 12, 200, 44), 18,
         kGold, Engine::TextAnchor::MiddleCenter, Engine::FontStyle::Bold);
    heroes->anonHeroCaptions.emplace_back(caption);
    Engine::Image* marker = Engine::UI::NewImage(markers, Engine::Str("Marker", i), "ui_circle",
                                                 At(24 * (static_cast<float>(i) - 1), 0, 12, 12), kGold);
    heroes->selectedGraphics.emplace_back(marker->gameObject());
  }
}

void BuildSocialButtons(GameObject* card) {
  auto* social = card->AddComponent<SocialMotherInterface>();
  Text(card, "FollowUs", "FOLLOW US", At(Anchor::Bottom, -250, 30, 160, 40), 18, kSoft, Engine::TextAnchor::MiddleCenter,
       Engine::FontStyle::Bold);
  const Engine::UI::TextStyle style{.size = 20, .style = Engine::FontStyle::Bold, .shadow = true};
  social->facebookButton = Engine::UI::NewButton(card, "FacebookBtn", "ui_button_blue", "FACEBOOK", At(Anchor::Bottom, -50, 24, 200, 54), {}, style);
  social->twitterButton = Engine::UI::NewButton(card, "TwitterBtn", "ui_button_teal", "TWITTER", At(Anchor::Bottom, 170, 24, 200, 54), {}, style);
}

}  // namespace

void BuildCommunityArea(GameObject* clubPanel) {
  GameObject* card = clubPanel->Find("Card");
  BuildSocialButtons(card);
  BuildHeroTiles(clubPanel);
  BuildLeaderboard(clubPanel);
}

}  // namespace Common::Mother
