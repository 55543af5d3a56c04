/*
 * Builds the sales hub's object tree in code: canvas, header, two game rows, the pages over them
 * and the side panel. Build creates the objects from back to front, because later ones lie over
 * earlier ones. The small builders make the widgets and hand them to the behaviours through their
 * public fields, so this code holds layout and wiring while the behaviours hold the logic. Presses
 * wired here look up OrvixMother, GameLoader or OrvixSidebar when they happen and do nothing if
 * there is no instance.
 */
#include "hub/sales/OrvixHubScene.h"

#include <string>
#include <vector>

#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuild.h"
#include "foundation/catalogue/GameData.h"
#include "hub/HubCatalogue.h"
#include "hub/sales/OrvixGameLoader.h"
#include "hub/sales/OrvixMother.h"
#include "hub/sales/OrvixMotherGameItem.h"
#include "hub/sales/OrvixMotherGameScroller.h"
#include "hub/sales/OrvixMotherLanding.h"
#include "hub/sales/OrvixMotherLogin.h"
#include "hub/sales/OrvixMotherLogoutConfirmation.h"
#include "hub/sales/OrvixMotherRegistration.h"
#include "hub/sales/OrvixMotherSetup.h"
#include "hub/sales/OrvixPDFButton.h"
#include "hub/sales/OrvixSidebar.h"
#include "hub/sales/OrvixSpriteSwapper.h"

namespace Common::Orvix {

namespace {

using namespace Engine::UI;
using Engine::Color;
using Engine::GameObject;
using Common::Core::Game;
using Common::Mother::Redesign::App::GameConfig;
using Common::Mother::Redesign::App::OrvixMotherGroup;

// ---- designer values
constexpr Color kBackground{30.0f / 255, 30.0f / 255, 30.0f / 255, 1};
constexpr Color kBand = Color::FromBytes(44, 44, 48);
constexpr Color kAccent = Color::FromBytes(0, 174, 239);
constexpr Color kTile = Color::FromBytes(58, 58, 64);
constexpr Color kSoft = Color::FromBytes(190, 190, 198);
// Narrower than a step by the page buttons at the row's ends, so those buttons never lie over a tile's edge.
constexpr Engine::Vector2 kTileSize{290, 176};
// With a 411 step and three visible tiles this is 1233 units, which fits the 1280 reference width
// with 23.5 to spare on each side.
constexpr float kRowWidth = OrvixMotherGameScroller::kStep * OrvixMotherGameScroller::kVisibleTiles;

Engine::Text* Label(GameObject* parent, std::string name, std::string text, const Place& place, int size,
                    Color color = Color::white(), Engine::FontStyle style = Engine::FontStyle::Normal,
                    Engine::TextAnchor align = Engine::TextAnchor::MiddleCenter) {
  return NewText(parent, std::move(name), std::move(text), place,
                 {.size = size, .color = color, .align = align, .style = style, .bestFit = true});
}

// The games of a row: the catalogue's games of that sales group, else the catalogue in order.
std::vector<Game> RowGames(OrvixMotherGroup group, size_t skip) {
  // Both lists are filled in one pass and keep catalogue order; keno games go into neither.
  std::vector<Game> all, grouped;
  for (const GameConfig& config : Common::Mother::HubCatalogue::Entries()) {
    if (config.IsKeno()) continue;
    all.push_back(config.game);
    if (config.orvixGroup == group) grouped.push_back(config.game);
  }
  // The group counts only if it can fill a whole row: with eight grouped games the row is drawn
  // from the whole list, not topped up from it.
  std::vector<Game>& from = grouped.size() >= static_cast<size_t>(OrvixHubScene::kTilesPerRow) ? grouped : all;
  std::vector<Game> row;
  // When both rows fall back to the whole list, the skip keeps them from showing the same games:
  // of 20 games the first row takes places 0 to 8 and the second 9 to 17. A list that runs out
  // gives a shorter row.
  for (size_t i = skip; i < from.size() && row.size() < static_cast<size_t>(OrvixHubScene::kTilesPerRow); ++i)
    row.push_back(from[i]);
  return row;
}

void BuildTile(GameObject* content, Game game, int index) {
  // The centre of the tile's step. Tile 0 has its centre at 205.5 and its left edge at 60.5, just
  // clear of the 56 wide page button; tile 1 has its centre at 616.5.
  const float x = OrvixMotherGameScroller::kStep * (static_cast<float>(index) + 0.5f);
  Engine::Button* tile = NewButton(content, Common::Core::GameData::GetFormattedGameName(game), "ui_round", "",
                                   At(Anchor::Left, x - kTileSize.x / 2, 0, kTileSize.x, kTileSize.y), [game] {
                                     // The hub goes first, so an old status text is gone before
                                     // the launch begins. The game is captured by value, as the
                                     // press comes long after this function has returned.
                                     if (OrvixMother* mother = OrvixMother::Instance()) mother->LoadGame(game);
                                     if (auto* loader = Common::Mother::Rewrite::GameLoader::Instance()) loader->LoadGame(game);
                                   });
  tile->GetComponent<Engine::Image>()->color = kTile;
  auto* item = tile->gameObject()->AddComponent<OrvixMotherGameItem>();
  item->button = tile;
  // The first child takes the highlight's own canvas, so the enlarged face draws over its neighbours.
  Engine::Image* face = NewImage(tile->gameObject(), "Glass", Common::Mother::HubCatalogue::GlassSpriteFor(game),
                                 Fill(8, 40, 8, 8));
  // The face takes no pointer hits; the tile's own image beneath it is the press target.
  face->raycastTarget = false;
  item->glassImg = face;
  item->gameNameLabel = Label(tile->gameObject(), "Name", Common::Core::GameData::GetFormattedGameName(game),
                              At(Anchor::StretchBottom, 0, 4, 0, 34), 20, Color::white(), Engine::FontStyle::Bold);
}

// Builds the title, the scroll view with its tiles, the border strip and the page buttons, in that
// order, so the strip and the buttons lie over the tiles. The scroller sits on the view's object
// and gets references to the parts it works with; the caller adds it to the hub's list so that it
// is reset with the games page.
OrvixMotherGameScroller* BuildRow(GameObject* page, std::string name, std::string title, float y,
                                  const std::vector<Game>& games) {
  GameObject* row = NewRect(page, std::move(name), At(0, y, kRowWidth, 270))->gameObject();
  Label(row, "Title", std::move(title), At(Anchor::TopLeft, 12, 0, 600, 34), 24, kAccent, Engine::FontStyle::Bold,
        Engine::TextAnchor::MiddleLeft);
  Engine::ScrollRect* view = NewScrollView(row, "Games", At(Anchor::Bottom, 0, 0, kRowWidth, 234), false, true);
  auto* scroller = view->gameObject()->AddComponent<OrvixMotherGameScroller>();
  scroller->contentRect = view->content;
  scroller->setPositionsOnStart = true;
  // One step for each game: nine games make 3699 units, three times the visible width. An empty
  // list gives a width of zero and no tiles.
  view->content->sizeDelta.x = OrvixMotherGameScroller::kStep * static_cast<float>(games.size());
  for (size_t i = 0; i < games.size(); ++i) BuildTile(view->content->gameObject(), games[i], static_cast<int>(i));
  Engine::Image* strip = NewImage(row, "BorderStrip", "ui_panel", At(Anchor::Bottom, 0, 0, kRowWidth, 234), kAccent);
  // The strip starts fully transparent in the accent colour. It covers the whole view, so it must
  // not take pointer hits, or the tiles below could not be pressed.
  strip->color.a = 0;
  strip->raycastTarget = false;
  scroller->borderStrip = strip;
  // Standing 57 up and 120 high, the buttons are centred on the 234 high view: 57 is left above
  // them as well.
  scroller->buttonLeft = NewButton(row, "LeftBtn", "ui_button_gray", "<", At(Anchor::BottomLeft, 0, 57, 56, 120));
  scroller->buttonRight = NewButton(row, "RightBtn", "ui_button_gray", ">", At(Anchor::BottomRight, 0, 57, 56, 120));
  return scroller;
}

// Returns the card, not the page: callers put widgets on the card and use its parent() for the
// page's behaviour and for the reference OrvixMother switches. The 90 kept free at the top leaves
// the header in view and usable while a page is open.
GameObject* Page(GameObject* canvas, std::string name, std::string heading) {
  GameObject* page = NewImage(canvas, std::move(name), "ui_white", Fill(0, 0, 0, 90), kBackground)->gameObject();
  GameObject* card = NewImage(page, "Card", "ui_round", At(0, 0, 640, 500), kBand)->gameObject();
  Label(card, "Heading", std::move(heading), At(Anchor::Top, 0, -30, 560, 50), 34, kAccent, Engine::FontStyle::Bold);
  return card;
}

Engine::InputField* Field(GameObject* card, std::string name, std::string hint, float y, bool password = false) {
  return NewInputField(card, std::move(name), At(0, y, 480, 50), std::move(hint),
                       password ? Engine::InputField::ContentType::Password : Engine::InputField::ContentType::Standard);
}

// Makes the four pages that OrvixMother shows and hides. The cancel buttons of login and
// registration get their action here, a return to the landing page; the other buttons are made
// without one and handed to the page's behaviour. A new page also needs a reference in OrvixMother
// and a line in SetMotherPage, or it would stay over the games.
void BuildPages(GameObject* canvas, OrvixMother& mother) {
  GameObject* landing = Page(canvas, "LandingPage", "ORVIX SALES");
  Label(landing, "Pitch", "Show every Orvix video poker cabinet game, anywhere.", At(0, 60, 560, 80), 24);
  auto* landingPage = landing->parent()->AddComponent<OrvixMotherLanding>();
  landingPage->loginBtn = NewButton(landing, "LoginBtn", "ui_button_blue", "LOG IN", At(-130, -110, 220, 70));
  landingPage->registerBtn = NewButton(landing, "RegisterBtn", "ui_button_gold", "REGISTER", At(130, -110, 220, 70));
  mother.landingPage = landing->parent();

  GameObject* login = Page(canvas, "LoginPage", "LOG IN");
  auto* loginPage = login->parent()->AddComponent<OrvixMotherLogin>();
  loginPage->username = Field(login, "Username", "E-mail", 70);
  loginPage->password = Field(login, "Password", "Password", 0, true);
  loginPage->statusText = Label(login, "Status", "", At(0, -60, 560, 30), 18, kSoft);
  loginPage->loginBtn = NewButton(login, "LoginBtn", "ui_button_blue", "LOG IN", At(-130, -150, 220, 70));
  loginPage->cancelBtn = NewButton(login, "CancelBtn", "ui_button_gray", "CANCEL", At(130, -150, 220, 70),
                                   [] { if (OrvixMother* m = OrvixMother::Instance()) m->SetMotherPage(OrvixMother::MotherPage::Landing); });
  Engine::UI::MakeForm(login->parent(), {loginPage->username, loginPage->password}, loginPage->loginBtn);
  mother.loginPage = login->parent();

  GameObject* registration = Page(canvas, "RegistrationPage", "REGISTER");
  auto* form = registration->parent()->AddComponent<OrvixMotherRegistration>();
  // Six fields, 50 high and 55 apart, leave a gap of 5 between neighbours, from 150 down to -125.
  form->nameField = Field(registration, "Name", "Name", 150);
  form->emailField = Field(registration, "Email", "E-mail", 95);
  form->companyField = Field(registration, "Company", "Company", 40);
  form->jobField = Field(registration, "Job", "Job title", -15);
  form->passwordField = Field(registration, "Password", "Password", -70, true);
  form->confirmPasswordField = Field(registration, "ConfirmPassword", "Confirm password", -125, true);
  // Fits between the last field, which ends at -150, and the buttons, which begin at -182: the
  // line itself runs from -152 to -178.
  form->statusText = Label(registration, "Status", "", At(0, -165, 560, 26), 16, kSoft);
  form->confirmBtn = NewButton(registration, "ConfirmBtn", "ui_button_blue", "CONFIRM", At(-130, -210, 220, 56));
  form->cancelBtn = NewButton(registration, "CancelBtn", "ui_button_gray", "CANCEL", At(130, -210, 220, 56),
                              [] { if (OrvixMother* m = OrvixMother::Instance()) m->SetMotherPage(OrvixMother::MotherPage::Landing); });
  Engine::UI::MakeForm(registration->parent(),
                       {form->nameField, form->emailField, form->companyField, form->jobField, form->passwordField,
                        form->confirmPasswordField},
                       form->confirmBtn);
  mother.registrationPage = registration->parent();

  GameObject* logout = Page(canvas, "LogoutConfirmationPage", "LOG OUT?");
  auto* confirmation = logout->parent()->AddComponent<OrvixMotherLogoutConfirmation>();
  Label(logout, "Question", "Are you sure you want to log out?", At(0, 60, 560, 50), 26);
  confirmation->statusText = Label(logout, "Status", "", At(0, -10, 560, 60), 20, kSoft);
  confirmation->confirmBtn = NewButton(logout, "ConfirmBtn", "ui_button_blue", "LOG OUT", At(-130, -130, 220, 70));
  confirmation->cancelBtn = NewButton(logout, "CancelBtn", "ui_button_gray", "CANCEL", At(130, -130, 220, 70));
  mother.logoutConfirmationPage = logout->parent();
}

void BuildSidePanel(GameObject* canvas, GameObject* header) {
  // Made before the panel, so it dims and covers what lies behind while the panel stays on top of
  // it.
  Engine::Image* blocker = NewImage(canvas, "RaycastBlockPanel", "ui_white", Fill(), {0, 0, 0, 0.5f});
  // Anchored to the canvas's right edge by its own left edge, at full height: the panel begins
  // just outside the view, and a shift of 360 to the left brings it in whole.
  Engine::Image* panel = NewImage(canvas, "SidePanel", "ui_white", {{1, 0}, {1, 1}, {0, 0.5f}, {0, 0}, {360, 0}}, kBand);
  auto* side = panel->gameObject()->AddComponent<OrvixSidebar>();
  side->raycastBlockPanel = blocker->gameObject();
  side->gameTitle = Label(panel->gameObject(), "Title", "ORVIX", At(Anchor::Top, 0, -30, 300, 50), 32, kAccent,
                          Engine::FontStyle::Bold);
  Engine::Button* brochure = NewButton(panel->gameObject(), "BrochureBtn", "ui_button_blue", "BROCHURE", At(Anchor::Top, 0, -130, 300, 64));
  auto* pdf = brochure->gameObject()->AddComponent<OrvixPDFButton>();
  pdf->pdfPath = "brochures/";
  pdf->pdfName = "orvix_cabinets.pdf";
  Engine::Button* video = NewButton(panel->gameObject(), "VideoBtn", "ui_button_blue", "VIDEO", At(Anchor::Top, 0, -210, 300, 64));
  video->gameObject()->AddComponent<OrvixVideoButton>();
  NewButton(panel->gameObject(), "CloseBtn", "ui_button_gray", "CLOSE", At(Anchor::Bottom, 0, 40, 300, 64),
            [] { if (OrvixSidebar* s = OrvixSidebar::Instance()) s->Close(); });
  // Gives the dimmed area a button of its own, so a press beside the panel closes it as CLOSE
  // does.
  blocker->gameObject()->AddComponent<Engine::Button>()->onClick.AddListener([] {
    if (OrvixSidebar* s = OrvixSidebar::Instance()) s->Close();
  });
  NewButton(header, "MenuBtn", "ui_button_gray", "MENU", At(Anchor::Right, -20, 0, 110, 52), [] {
    if (OrvixSidebar* s = OrvixSidebar::Instance()) s->Open();
  });
}

}  // namespace

void OrvixHubScene::Register() { Engine::SceneManager::Register(kName, -1, Build); }

void OrvixHubScene::Build(Engine::Scene& scene) {
  GameObject* canvas = NewCanvas(scene, "OrvixMother");
  NewImage(canvas, "Background", "ui_white", Fill(), kBackground);
  canvas->AddComponent<OrvixMotherSetup>();
  canvas->AddComponent<OrvixGameLoader>();

  // The 90 here is the same 90 that the games page and the pages over it leave free at the top;
  // change them together.
  GameObject* header = NewImage(canvas, "Header", "ui_white", At(Anchor::StretchTop, 0, 0, 0, 90), kBand)->gameObject();
  NewImage(header, "Rule", "ui_white", At(Anchor::StretchBottom, 0, 0, 0, 3), kAccent);
  Engine::Text* logo = Label(header, "Logo", "<b>ORVIX</b>", At(Anchor::Left, 28, 8, 260, 54), 44, Color::white(),
                             Engine::FontStyle::Normal, Engine::TextAnchor::MiddleLeft);
  logo->gameObject()->AddComponent<OrvixSpriteSwapper>();
  Label(header, "Tagline", "SALES EDITION", At(Anchor::Left, 30, -28, 260, 22), 15, kAccent, Engine::FontStyle::Bold,
        Engine::TextAnchor::MiddleLeft);

  // OrvixMother has no reference to this page: the games are seen whenever the other four pages
  // are hidden.
  GameObject* games = NewRect(canvas, "GamesPage", Fill(0, 0, 0, 90))->gameObject();
  // OrvixMother's Awake skips references that are null, so the fields filled below must be set by
  // the time it runs; otherwise the log-out button would stay unbound and the pages would not be
  // hidden.
  auto* mother = canvas->AddComponent<OrvixMother>();
  mother->statusText = Label(header, "Status", "", At(0, 0, 520, 40), 20, kSoft);
  // MENU takes 20 to 130 from the right edge, so starting at 150 leaves a gap of 20 between the
  // two.
  mother->logoutBtn = NewButton(header, "LogoutBtn", "ui_button_gray", "LOG OUT", At(Anchor::Right, -150, 0, 150, 52), {},
                                {.size = 20, .style = Engine::FontStyle::Bold});
  // The rows are 270 high, so this one spans 13 to 283 and the next -285 to -15, both inside the
  // 630 that remain under the header.
  mother->gameScrollers.emplace_back(BuildRow(games, "NewestRow", "NEWEST GAMES", 148, RowGames(OrvixMotherGroup::Newest, 0)));
  mother->gameScrollers.emplace_back(
      BuildRow(games, "ProvenWinnersRow", "PROVEN WINNERS", -150, RowGames(OrvixMotherGroup::ProvenWinners, kTilesPerRow)));
  BuildPages(canvas, *mother);
  // Last, so the blocker and the panel cover the header and any open page too.
  BuildSidePanel(canvas, header);
}

}  // namespace Common::Orvix
