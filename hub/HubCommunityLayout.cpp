#include "hub/HubCommunityLayout.h"

#include <array>
#include <string>

#include "community/hubpanels/HubPanels.h"
#include "community/leaderboard/Leaderboard.h"
#include "community/leaderboard/LeaderboardList.h"
#include "community/links/ContestPanels.h"
#include "engine/core/Str.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuild.h"
#include "foundation/catalogue/GameData.h"
#include "hub/HubCatalogue.h"
#include "hub/accounts/TabletMotherAdArea.h"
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
// guest may press). Each is a page of the carousel, the whole width of its view.
constexpr std::array<Game, 3> kBuiltInTiles = {Game::Halvory3510, Game::QVGlendorDraw, Game::QVQuistelDraw};
// The tab's left column, top to bottom: the club's card, the contests beside the side area (big hit or house
// advert), the promotion tiles; the leaderboard stands right of it.
constexpr float kColumnWidth = 780, kMargin = 20, kGap = 12;
constexpr float kCardHeight = 170, kMiddleHeight = 190;
constexpr float kContestsWidth = 520;
constexpr float kHeroesHeight = 720 - 84 - 2 * kMargin - kCardHeight - kMiddleHeight - 2 * kGap;
constexpr float kMiddleTop = kMargin + kCardHeight + kGap;
constexpr float kContestWidth = 118, kContestStep = 124;

Engine::Text* Text(GameObject* parent, std::string name, std::string text, const Engine::UI::Place& place, int size,
                   Color color = Color::white(), Engine::TextAnchor align = Engine::TextAnchor::MiddleCenter,
                   Engine::FontStyle style = Engine::FontStyle::Normal) {
  return Engine::UI::NewText(parent, std::move(name), std::move(text), place,
                             {.size = size, .color = color, .align = align, .style = style});
}

void BuildLeaderboard(GameObject* panel) {
  GameObject* board = Engine::UI::NewImage(panel, "Leaderboard", "ui_panel", At(Anchor::Right, -20, 0, 440, 600))->gameObject();
  auto* view = board->AddComponent<MotherLeaderboard>();
  view->gameNameLabel = Text(board, "Title", "", At(Anchor::Top, 0, -12, 410, 36), 20, kGold, Engine::TextAnchor::MiddleCenter,
                             Engine::FontStyle::Bold);
  LeaderboardList::Build(*view, board, {.gold = kGold, .soft = kSoft, .text = Color::white(), .rowBand = kRowBand,
                                        .playerBand = kPlayerBand, .width = 412, .rowHeight = kRowHeight,
                                        .rowStep = kRowStep, .rows = kLeaderRows},
                         kRowsTop);
  view->playLeaderGameBtn = Engine::UI::NewButton(board, "PlayLeaderGameBtn", "ui_button_green", "PLAY THIS GAME",
                                                  At(Anchor::Bottom, 0, 12, 260, 54), {},
                                                  {.size = 22, .style = Engine::FontStyle::Bold, .shadow = true});
}

// One tile of the carousel: the game's artwork across the page and what the built-in artwork says on it.
Engine::Button* HeroTile(GameObject* pages, size_t i) {
  const int index = static_cast<int>(i);
  Engine::Button* tile = Engine::UI::NewButton(pages, Engine::Str("Hero", i), "ui_round", "", At(0, 0, kColumnWidth - 40, kHeroesHeight - 72),
                                               [index] {
                                                 if (HeroesInterface* tiles = HeroesInterface::Instance()) tiles->HeroClicked(index);
                                               });
  return tile;
}

void BuildHeroTiles(GameObject* panel) {
  GameObject* area = Engine::UI::NewImage(panel, "Heroes", "ui_panel", At(Anchor::BottomLeft, kMargin, kMargin, kColumnWidth, kHeroesHeight))->gameObject();
  Text(area, "Heading", "<b>FEATURED</b>", At(Anchor::Top, 0, -6, 700, 28), 20, kGold);
  // The carousel: one page per tile that shows, turned by a swipe or by itself.
  Engine::ScrollRect* view = Engine::UI::NewScrollView(area, "Carousel", At(0, 2, kColumnWidth - 40, kHeroesHeight - 72), false, true);
  view->GetComponent<Engine::Image>()->color = Color(0, 0, 0, 0);
  Engine::RectTransform* pages = view->content.Get();
  pages->anchorMin = pages->anchorMax = pages->pivot = {0.5f, 0.5f};
  GameObject* markers = Engine::UI::NewRect(area, "Markers", At(Anchor::Bottom, 0, 10, 200, 14))->gameObject();
  auto* heroes = area->AddComponent<HeroesInterface>();
  heroes->heroesScrollManager = view->gameObject()->AddComponent<ScrollSnapRect>();
  heroes->selectedGraphicsParent = markers;
  for (size_t i = 0; i < kBuiltInTiles.size(); ++i) {
    Engine::Button* tile = HeroTile(pages->gameObject(), i);
    heroes->heroImages.emplace_back(tile->image());
    heroes->anonHeroes.push_back(HubCatalogue::GlassSpriteFor(kBuiltInTiles[i]));
    // What the built-in artwork says: the call to play and the game.
    GameObject* caption = Engine::UI::NewRect(tile->gameObject(), "Caption", Fill(24, 10, 24, 10))->gameObject();
    Text(caption, "Call", i == 0 ? "<b>PLAY FREE</b>" : "<b>PLAY NOW</b>", At(Anchor::Top, 0, -8, 600, 40), 30, Color::white());
    Text(caption, "Game", Common::Core::GameData::GetFormattedGameName(kBuiltInTiles[i]), At(Anchor::Bottom, 0, 10, 600, 40), 24,
         kGold, Engine::TextAnchor::MiddleCenter, Engine::FontStyle::Bold);
    heroes->anonHeroCaptions.emplace_back(caption);
    Engine::UI::NewImage(markers, Engine::Str("Marker", i), "ui_circle", At(24 * (static_cast<float>(i) - 1), 0, 12, 12), kGold);
  }
}

// The site's contests: today's, this week's, this month's and this week's keno contest, each with its picture
// (a press opens the contests page), and the buttons to the contests and tournament pages. Offline a line says
// why the panels are empty.
ContestInterface* ContestCell(GameObject* parent, const char* name, size_t slot) {
  const float x = 14 + kContestStep * static_cast<float>(slot);
  GameObject* cell = Engine::UI::NewRect(parent, name, At(Anchor::TopLeft, x, -44, kContestWidth, kMiddleHeight - 56))->gameObject();
  cell->SetActive(false);  // the panel reads its parts when it wakes
  auto* contest = cell->AddComponent<ContestInterface>();
  Engine::Button* picture = Engine::UI::NewButton(cell, "Picture", "ui_round", "", At(Anchor::Top, 0, 0, kContestWidth, 62));
  contest->gameImage = picture->image();
  contest->gameNameText = Text(cell, "Game", "", At(Anchor::Top, 0, -66, kContestWidth, 22), 14, kGold,
                               Engine::TextAnchor::MiddleCenter, Engine::FontStyle::Bold);
  contest->blurbText = Text(cell, "Blurb", "", At(Anchor::Top, 0, -90, kContestWidth, 40), 12, kSoft, Engine::TextAnchor::UpperCenter);
  cell->SetActive(true);
  return contest;
}

void BuildContests(GameObject* panel) {
  GameObject* area = Engine::UI::NewImage(panel, "Contests", "ui_panel", At(Anchor::TopLeft, kMargin, -kMiddleTop, kContestsWidth, kMiddleHeight))->gameObject();
  Text(area, "Heading", "<b>CONTESTS</b>", At(Anchor::TopLeft, 16, -8, 160, 28), 20, kGold, Engine::TextAnchor::MiddleLeft);
  GameObject* offline = Text(area, "Offline", "Contests need an Internet connection.", At(0, -14, 440, 60), 18, kSoft)->gameObject();
  auto* contests = area->AddComponent<ContestInterfaceManager>();
  contests->offlineText = offline;
  contests->dailyContestInterface = ContestCell(area, "Daily", 0);
  contests->weeklyContestInterface = ContestCell(area, "Weekly", 1);
  contests->monthlyContestInterface = ContestCell(area, "Monthly", 2);
  contests->kenoWeeklyContestInterface = ContestCell(area, "KenoWeekly", 3);
  // Wide enough for their words at a size still read on a 1024 x 768 screen (the hub is drawn at 0.8 there).
  const Engine::UI::TextStyle small{.size = 16, .style = Engine::FontStyle::Bold, .shadow = true};
  Engine::Ref<ContestInterfaceManager> manager(contests);
  Engine::UI::NewButton(area, "ContestsBtn", "ui_button_teal", "ALL CONTESTS", At(Anchor::TopRight, -174, -8, 156, 34),
                        [manager] { if (manager) manager->OpenContestsURL(); }, small);
  Engine::UI::NewButton(area, "TourneyBtn", "ui_button_purple", "TOURNAMENTS", At(Anchor::TopRight, -12, -8, 156, 34),
                        [manager] { if (manager) manager->OpenTourneyURL(); }, small);
}

// The side area beside the contests: the latest big hit while the site can be reached, the house advert (the
// library plays offline) while it cannot.
void BuildSideArea(GameObject* panel) {
  auto* hit = panel->AddComponent<Rewrite::MotherBigHitInterface>();
  GameObject* side = Engine::UI::NewRect(panel, "SideArea", At(Anchor::TopLeft, kMargin + kContestsWidth + kGap, -kMiddleTop,
                                                                kColumnWidth - kContestsWidth - kGap, kMiddleHeight))->gameObject();
  side->SetActive(false);  // the area reads its parts when it wakes
  GameObject* house = Engine::UI::NewImage(side, "HouseAd", "ui_panel", Fill())->gameObject();
  Text(house, "Heading", "<b>PLAY ANYWHERE</b>", At(Anchor::Top, 0, -14, 220, 30), 20, kGold);
  Text(house, "Pitch", "The games in your library play even without a connection.", At(0, -12, 210, 90), 16, Color::white());
  GameObject* bigHit = Engine::UI::NewImage(side, "BigHit", "ui_panel", Fill())->gameObject();
  Text(bigHit, "Heading", "<b>BIG HIT</b>", At(Anchor::Top, 0, -6, 220, 24), 18, kGold);
  hit->bigHitContainer = bigHit;
  hit->userImage = Engine::UI::NewImage(bigHit, "Picture", "", Fill(10, 30, 10, 32));
  hit->userImage->preserveAspect = true;
  hit->dataText = Text(bigHit, "Data", "", At(Anchor::StretchBottom, 0, 6, -16, 22), 13, kSoft);
  bigHit->SetActive(false);
  auto* area = side->AddComponent<Rewrite::TabletMotherAdArea>();
  area->houseAdObject = house;
  area->bigHitInterface = hit;
  Engine::Ref<Rewrite::TabletMotherAdArea> shown(area);
  hit->motherAdArea = [shown] {
    if (shown) shown->BigHitLoaded();
  };
  side->SetActive(true);
}

void BuildSocialButtons(GameObject* card) {
  auto* social = card->AddComponent<SocialMotherInterface>();
  Text(card, "FollowUs", "FOLLOW US", At(Anchor::Bottom, -250, 16, 160, 40), 18, kSoft, Engine::TextAnchor::MiddleCenter,
       Engine::FontStyle::Bold);
  const Engine::UI::TextStyle style{.size = 20, .style = Engine::FontStyle::Bold, .shadow = true};
  social->facebookButton = Engine::UI::NewButton(card, "FacebookBtn", "ui_button_blue", "FACEBOOK", At(Anchor::Bottom, -50, 12, 200, 48), {}, style);
  social->twitterButton = Engine::UI::NewButton(card, "TwitterBtn", "ui_button_teal", "TWITTER", At(Anchor::Bottom, 170, 12, 200, 48), {}, style);
}

}  // namespace

void BuildCommunityArea(GameObject* clubPanel) {
  GameObject* card = clubPanel->Find("Card");
  BuildSocialButtons(card);
  BuildContests(clubPanel);
  BuildSideArea(clubPanel);
  BuildHeroTiles(clubPanel);
  BuildLeaderboard(clubPanel);
}

float CommunityCardHeight() { return kCardHeight; }

}  // namespace Common::Mother
