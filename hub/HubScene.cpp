/*
 * Builds the hub scene in code and connects the hub to the rest of the app. Register puts the
 * scene's builder and the pop-up prefabs under their names. Build then makes one canvas, adds the
 * controller components to it, and passes them to the section builders, which create the widgets
 * and store pointers to them in the controllers' fields. AddToStartupScene gives the startup scene
 * the game catalogue and the pop-up addresses, and InstallHooks fills the function slots through
 * which the hub, the backend client and the community code call one another. Widgets made later
 * draw over earlier ones, so the order of calls inside Build matters.
 */
#include "hub/HubScene.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "backend/APIInterface.h"
#include "backend/AppleLoginSystem.h"
#include "backend/BackendHooks.h"
#include "backend/GameAPI.h"
#include "backend/Persistence.h"
#include "backend/PlayerPointsAPI.h"
#include "backend/UserAPI.h"
#include "community/CommunityHooks.h"
#include "community/hubpanels/HubPanels.h"
#include "community/links/OpenURLHandler.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "foundation/AppHooks.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/startup/App.h"
#include "hub/HubCatalogue.h"
#include "hub/HubCommunityLayout.h"
#include "engine/io/Addressables.h"
#include "foundation/loading/Loader.h"
#include "foundation/loading/PopupLoader.h"
#include "foundation/theme/ThemeButton.h"
#include "foundation/theme/ThemedSurface.h"
#include "hub/HubServices.h"
#include "hub/accounts/AccountFormsLayout.h"
#include "hub/accounts/AccountServices.h"
#include "hub/accounts/MotherUserInfoHeading.h"
#include "hub/accounts/AccountsLayout.h"
#include "hub/accounts/SignUpPrompt.h"
#include "hub/app/AppConfig.h"
#include "hub/app/MotherGameSearch.h"
#include "hub/app/SearchBar.h"
#include "backend/FirebaseListener.h"
#include "hub/panels/PanelLook.h"
#include "hub/panels/PanelPreviews.h"
#include "hub/panels/ProfilePhotoPicker.h"
#include "hub/panels/SettingsController.h"
#include "hub/panels/SideBarInterface.h"
#include "hub/panels/SideBarLayout.h"
#include "engine/platform/Device.h"
#include "hub/panels/ThemeInterface.h"
#include "hub/panels/VersionText.h"
#include "hub/sales/OrvixHubScene.h"
#include "hub/panels/VersionUpdateController.h"
#include "hub/rewrite/AllGamesGameGroup.h"
#include "hub/rewrite/GameLoader.h"
#include "hub/rewrite/LibraryGameGroup.h"
#include "hub/rewrite/MobileMother.h"
#include "hub/rewrite/MotherGameSetup.h"
#include "hub/rewrite/MotherGamesAnonController.h"
#include "hub/rewrite/MotherLoadFreeGame.h"
#include "hub/universal/Mother.h"
#include "hub/universal/MotherDescriptiveGameItem.h"
#include "shell/menu/GlassCards.h"

namespace Common::Mother {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::UI::Anchor;
using Engine::UI::At;
using Engine::UI::Fill;
using Engine::UI::NewButton;
using Engine::UI::NewImage;
using Engine::UI::NewRect;
using Engine::UI::NewText;
using Common::Core::Game;
using Item = Universal::App::Game::Items::MotherGameItem;
using DescriptiveItem = Universal::App::Game::Items::MotherDescriptiveGameItem;

// The hub's gold and soft text colours and its dim are its panels' (PanelLook), so every screen reads as one app.
using PanelLook::kGold;
using PanelLook::kShade;
using PanelLook::kSoft;

// ---- designer values
constexpr Color kBackground = Color::FromBytes(11, 19, 36);
constexpr Color kHeaderBand = Color::FromBytes(20, 33, 62);
constexpr Color kCard = Color::FromBytes(24, 39, 72);
constexpr Color kTile = Color::FromBytes(31, 48, 86);
constexpr float kHeaderHeight = 84;
constexpr Engine::Vector2 kGridCell{276, 206};
constexpr Engine::Vector2 kGridSpacing{18, 18};
constexpr int kGridColumns = 4;
constexpr float kListRowHeight = 112;
// Equals the width of a full grid row, so a group's grid and list line up: 4 cells of 276 plus 3
// gaps of 18 make 1104 + 54 = 1158. Change the cell, the gap or the column count and this has to
// be worked out again by hand.
constexpr float kListWidth = 1158;
constexpr float kGroupTitleHeight = 44;
// The top-scores ticker's band at the foot of the games panel; the views above keep clear of it.
constexpr float kTickerBottom = 8, kTickerHeight = 30;
// Comes to 8 + 30 + 6 = 44: the ticker's offset from the bottom, its height and a small gap. The
// games list uses it as its bottom inset.
constexpr float kClearOfTicker = kTickerBottom + kTickerHeight + 6;
// The games the visitor area shows off; a press goes through the play rules like any tile.
constexpr std::array<Game, 4> kFeaturedGames = {Game::QVGlendorDraw, Game::QVQuistelDraw, Game::QVDravikDraw,
                                                Game::MorvaneDraw};

// Shared shorthand for NewText. With bestFit on, the size is the wanted one and the text may
// shrink to stay in its box, which matters for game names and other text whose length is not known
// here.
Engine::Text* Label(GameObject* parent, std::string name, std::string text, const Engine::UI::Place& place,
                    int size, Color color = Color::white(), Engine::TextAnchor align = Engine::TextAnchor::MiddleCenter,
                    Engine::FontStyle style = Engine::FontStyle::Normal) {
  return NewText(parent, std::move(name), std::move(text), place,
                 {.size = size, .color = color, .align = align, .style = style, .bestFit = true});
}

// Tab buttons look lit while their tab is showing (they are not pressable then) and dimmed otherwise.
void StyleTab(Engine::Button& tab) {
  tab.colors.normalColor = Color::FromBytes(150, 160, 185);
  tab.colors.disabledColor = Color::white();
  // The root switches the tabs through their themed-button component.
  tab.gameObject()->AddComponent<Common::Theme::ThemeButton>();
}

// The artwork of a tile: the game's face (loaded by the item), the card fan and a shine, in a canvas group the
// item fades in once the face has arrived.
Engine::Image* AddGlass(GameObject* parent, const Engine::UI::Place& place, float cardHeight, float faceWidth,
                        Item& item) {
  // The sprite name is left empty because the item supplies the picture later; both the image and
  // its canvas group are stored on the item for that. Raycasts are off so that a press on the
  // artwork reaches the tile's button beneath it.
  Engine::Image* glass = NewImage(parent, "Glass", "", place);
  glass->raycastTarget = false;
  item.glassImg = glass;
  item.glassCanvasGrp = glass->gameObject()->AddComponent<Engine::CanvasGroup>();
  Common::Core::UI::GlassCards::Add(glass->gameObject(), cardHeight, 4, faceWidth);
  return glass;
}

// Makes the cover shown while a game is being added: a shade inset by 4, a caption and a progress
// bar. The bar is a horizontally filled image, so progress is set through fillAmount from 0 to 1
// and not by resizing it. The cover starts hidden; the item holds the whole group to show it and
// the fill to move it. Both tile builders call this last, so the cover draws over everything else
// on the tile.
void AddLoading(GameObject* parent, Item& item, float barWidth) {
  GameObject* loading = NewImage(parent, "Loading", "ui_round", Fill(4), kShade)->gameObject();
  Label(loading, "Adding", "Adding...", At(0, 14, 200, 30), 20, kGold);
  Engine::Image* track = NewImage(loading, "Bar", "ui_slider_track", At(0, -18, barWidth, 16));
  Engine::Image* fill = NewImage(track->gameObject(), "Fill", "ui_slider_fill", Fill(2));
  fill->type = Engine::Image::Type::Filled;
  fill->fillMethod = Engine::Image::FillMethod::Horizontal;
  fill->fillAmount = 0;
  item.loadingWidgetGroup = loading;
  item.loadingWidget = fill;
  loading->SetActive(false);
}

// The badge sits 8 in from the tile's top right corner and starts hidden; the item keeps the
// object so that it can be switched on for a particular game.
void AddDevBadge(GameObject* parent, Item& item) {
  Engine::Image* badge = NewImage(parent, "DevBadge", "ui_pill", At(Anchor::TopRight, -8, -8, 64, 26),
                                  Color::FromBytes(220, 60, 60));
  Label(badge->gameObject(), "Label", "DEV", Fill(2), 14, Color::white(), Engine::TextAnchor::MiddleCenter,
        Engine::FontStyle::Bold);
  item.devBadge = badge->gameObject();
  badge->gameObject()->SetActive(false);
}

// A tile's frame: the rounded face that takes the press for the item on it.
template <class ItemType>
ItemType* AddTile(GameObject& root, Engine::Vector2 size) {
  // Sets up what both kinds of tile share. The root itself carries the frame image, the button and
  // the item, so the whole face can be pressed; the frame is the button's target graphic and
  // therefore takes its state colours. The item type is a template parameter because the list row
  // needs the descriptive item with its extra fields.
  Engine::RectTransform::On(root).sizeDelta = size;
  Engine::Image* frame = root.AddComponent<Engine::Image>();
  frame->SetSprite("ui_round");
  frame->color = kTile;
  auto* button = root.AddComponent<Engine::Button>();
  button->targetGraphic = frame;
  auto* item = root.AddComponent<ItemType>();
  item->button = button;
  return item;
}

// The grid tile (also the your-games row's): artwork above, the name below.
void BuildGridItem(GameObject& root) {
  auto* item = AddTile<Item>(root, kGridCell);
  // Fill takes its insets as left, bottom, right, top. The artwork is therefore 276 - 16 = 260
  // wide, the width passed on for the cards, and starts 50 above the tile's foot. The name strip
  // runs from 4 to 46, which leaves 4 between the two.
  AddGlass(&root, Fill(8, 50, 8, 8), 84, kGridCell.x - 16, *item);
  item->gameNameLabel = Label(&root, "Name", "", At(Anchor::StretchBottom, 0, 4, 0, 42), 20, Color::white(),
                              Engine::TextAnchor::MiddleCenter, Engine::FontStyle::Bold);
  AddDevBadge(&root, *item);
  AddLoading(&root, *item, 200);
}

// The list row: artwork at the left, name and description, and the button that says what a press does.
void BuildListItem(GameObject& root) {
  // The row is 112 - 10 = 102 high, and the list in BuildGroup puts 10 between rows, so rows
  // repeat every 112. Across, the artwork ends at 178, the texts start at 196 and the description
  // ends at 896, while the buttons start at 1158 - 216 = 942. A wider description has 46 to spare
  // before it runs under them.
  auto* item = AddTile<DescriptiveItem>(root, {kListWidth, kListRowHeight - 10});
  AddGlass(&root, At(Anchor::Left, 8, 0, 170, 86), 60, 170, *item);
  item->gameNameLabel = Label(&root, "Name", "", At(Anchor::TopLeft, 196, -8, 560, 34), 24, Color::white(),
                              Engine::TextAnchor::MiddleLeft, Engine::FontStyle::Bold);
  item->descriptionLabel = Label(&root, "Description", "", At(Anchor::TopLeft, 196, -44, 700, 48), 16, kSoft,
                                 Engine::TextAnchor::UpperLeft);
  Engine::Button* action = NewButton(&root, "Action", "ui_button_green", DescriptiveItem::kAddLabel,
                                     At(Anchor::Right, -16, 14, 200, 50), {}, {.size = 20, .style = Engine::FontStyle::Bold});
  action->interactable = false;  // the row's own button takes the press; this one shows what it does
  action->GetComponent<Engine::Image>()->raycastTarget = false;
  action->colors.disabledColor = Color::white();
  // The item gets only the label of the action button, since its wording is what changes; the
  // About button is handed over whole because it takes presses of its own.
  item->buttonLabel = Engine::UI::LabelOf(*action);
  item->descriptionBtn = NewButton(&root, "About", "ui_button_gray", "About", At(Anchor::Right, -16, -30, 200, 30),
                                   {}, {.size = 16, .shadow = true});
  AddDevBadge(&root, *item);
  AddLoading(&root, *item, 400);
}

// A group of the all-games view: its title, its grid and its list.
template <class Group>
Group* BuildGroup(GameObject* content, std::string name) {
  // The group is created with height 0 and gets its real height from the size fitter, which
  // follows the preferred height of the title, grid and list. The vertical layout stacks children
  // in the order they are made, so the title has to come first.
  GameObject* groupObject = NewRect(content, std::move(name), At(0, 0, kListWidth, 0))->gameObject();
  auto* layout = groupObject->AddComponent<Engine::VerticalLayoutGroup>();
  layout->spacing = 8;
  layout->childAlignment = Engine::TextAnchor::UpperCenter;
  groupObject->AddComponent<Engine::ContentSizeFitter>()->verticalFit = Engine::ContentSizeFitter::FitMode::PreferredSize;
  auto* group = groupObject->AddComponent<Group>();
  group->titleLabel = Label(groupObject, "Title", "", At(0, 0, kListWidth, kGroupTitleHeight), 24, kGold,
                            Engine::TextAnchor::MiddleLeft, Engine::FontStyle::Bold);

  GameObject* grid = NewRect(groupObject, "Grid", At(0, 0, kListWidth, 0))->gameObject();
  auto* cells = grid->AddComponent<Engine::GridLayoutGroup>();
  cells->cellSize = kGridCell;
  cells->spacing = kGridSpacing;
  cells->constraint = Engine::GridLayoutGroup::Constraint::FixedColumnCount;
  // The column count is fixed and rows are added as needed. Five games, for example, take two
  // rows, and the fitter makes the grid 2 * 206 + 18 = 430 high.
  cells->constraintCount = kGridColumns;
  cells->childAlignment = Engine::TextAnchor::UpperLeft;
  grid->AddComponent<Engine::ContentSizeFitter>()->verticalFit = Engine::ContentSizeFitter::FitMode::PreferredSize;
  group->gridContent = grid;

  GameObject* list = NewRect(groupObject, "List", At(0, 0, kListWidth, 0))->gameObject();
  auto* rows = list->AddComponent<Engine::VerticalLayoutGroup>();
  rows->spacing = 10;
  list->AddComponent<Engine::ContentSizeFitter>()->verticalFit = Engine::ContentSizeFitter::FitMode::PreferredSize;
  // Grid and list are both built for every group, and the group component keeps a pointer to each,
  // so a change of view needs no rebuilding of these containers.
  group->listContent = list;
  return group;
}

// One header band: the logo (the home button), the two menu tabs and the account strip (greeting, picture, menu).
struct HeaderParts {
  GameObject* header = nullptr;
  Engine::Button* gamesBtn = nullptr;
  Engine::Button* playersClubBtn = nullptr;
};

// Called once for each header shape. The parts are returned and not stored, because only the
// caller knows which band's tabs the controllers should drive. The tagline flag also moves the
// logo up by 8 to make room for the line below it.
HeaderParts BuildHeaderBand(GameObject* canvas, const char* name, bool tagline) {
  HeaderParts parts;
  // The header band and its rule are the hub's frame: the player's theme paints them (ThemeManager; red by default).
  parts.header = Common::Theme::NewThemedSurface(canvas, name, "ui_white", At(Anchor::StretchTop, 0, 0, 0, kHeaderHeight))
                     ->gameObject();
  Common::Theme::NewThemedSurface(parts.header, "GoldRule", "ui_white", At(Anchor::StretchBottom, 0, 0, 0, 3),
                                  Common::Theme::kAccentShade)
      ->raycastTarget = false;
  Engine::Text* logo = Label(parts.header, "Logo", "<b>QUENDRAL</b>", At(Anchor::Left, 28, tagline ? 8 : 0, 320, 52), 40,
                             kGold, Engine::TextAnchor::MiddleLeft);
  logo->raycastTarget = true;  // the logo is the header's home button
  if (tagline)
    Label(parts.header, "Tagline", "FREE VIDEO POKER", At(Anchor::Left, 30, -26, 320, 22), 15, kSoft,
          Engine::TextAnchor::MiddleLeft);
  // The tabs are 210 wide and centred 112 either side of the middle, so they span -217 to -7 and 7
  // to 217 with a gap of 14. They get no press handler here; the tabs component receives the
  // buttons from BuildHeader.
  parts.gamesBtn = NewButton(parts.header, "GamesBtn", "ui_button_blue", "GAMES", At(-112, 0, 210, 56));
  parts.playersClubBtn = NewButton(parts.header, "PlayersClubBtn", "ui_button_purple", "PLAYERS CLUB", At(112, 0, 210, 56));
  StyleTab(*parts.gamesBtn);
  StyleTab(*parts.playersClubBtn);
  Redesign::BuildHeaderAccount(parts.header, logo->gameObject());
  return parts;
}

void BuildHeader(GameObject* canvas, Rewrite::MobileMother& tabs, Universal::App::Mother& root) {
  const HeaderParts wide = BuildHeaderBand(canvas, "MobileHeader", true);
  root.mobileHeader = wide.header;
  // Portrait and tablet-shaped screens show this band instead (the root chooses by the screen's shape when it
  // wakes): it carries the same tabs and account strip, or such a player could reach neither the players club nor
  // the menu. The tabs the root drives are those of the band it will show.
  const HeaderParts narrow = BuildHeaderBand(canvas, "TabletHeader", false);
  root.tabletHeader = narrow.header;
  // The shape is read once, while the scene is being built, and both tab pointers follow it. It
  // has to agree with the root's own choice of band: if the two differed, the tabs component would
  // drive buttons on the band that is not showing.
  const bool wideScreen = Common::Core::App::IsWidescreen();
  tabs.gamesBtn = wideScreen ? wide.gamesBtn : narrow.gamesBtn;
  tabs.playersClubBtn = wideScreen ? wide.playersClubBtn : narrow.playersClubBtn;
}

// The app's version at the hub's foot, over whichever tab page is open (the players club's page is opaque: built
// before it, the version was hidden whenever the club was open); the forms and the menu lie over it.
void BuildVersionLabel(GameObject* canvas) {
  Engine::Text* version = Label(canvas, "Version", "", At(Anchor::BottomRight, -14, 4, 260, 22), 15, kSoft,
                                Engine::TextAnchor::MiddleRight);
  version->gameObject()->AddComponent<Common::Core::AppUI::VersionLabelTMP>();
}

// Opens one account form on the rewrite root, when the hub has one.
std::function<void()> OpenForm(Rewrite::Mother::LoginInterfaceType type) {
  // The hub instance is looked up when the function runs and not when it is made. That lets
  // InstallHooks hand these functions out before any hub scene exists; without an instance the
  // call does nothing.
  return [type] {
    if (Rewrite::Mother* tabs = Rewrite::Mother::Instance()) tabs->OpenLoginInterface(type);
  };
}

void BuildVisitorArea(GameObject* panel, Universal::App::Mother& root) {
  GameObject* anon = NewRect(panel, "AnonContent", Fill())->gameObject();
  root.anonContent = anon;

  // The two visitor panels are 600 wide and centred at -316 and 316, so they span -616 to -16 and
  // 16 to 616, with 32 between them.
  GameObject* free = NewImage(anon, "FreeGame", "ui_panel", At(-316, 0, 600, 560))->gameObject();
  PanelLook::Heading(free, "PLAY FREE NOW");
  Label(free, "Note", "No account needed: jump straight into a hand.", At(Anchor::Top, 0, -72, 520, 30), 18, kSoft);
  Engine::Image* art = NewImage(free, "Glass", HubCatalogue::GlassSpriteFor(Common::Core::App::FreeGame),
                                At(0, 30, 440, 220));
  art->raycastTarget = false;
  Common::Core::UI::GlassCards::Add(art->gameObject(), 120, 6, 440);
  Label(free, "GameName", Common::Core::GameData::GetFormattedGameName(Common::Core::App::FreeGame),
        At(0, -116, 520, 40), 28, Color::white(), Engine::TextAnchor::MiddleCenter, Engine::FontStyle::Bold);
  // The controller lives on the visitor content itself and is given the play button, which is made
  // with an empty handler here.
  auto* controller = anon->AddComponent<Rewrite::MotherGamesAnonController>();
  controller->playFreeGameBtn = NewButton(free, "PlayFreeBtn", "ui_button_green", "PLAY FREE",
                                          At(Anchor::Bottom, 0, 40, 320, 80), {},
                                          {.size = 32, .style = Engine::FontStyle::Bold, .shadow = true});

  GameObject* join = NewImage(anon, "Join", "ui_panel", At(316, 0, 600, 560))->gameObject();
  PanelLook::Heading(join, "JOIN QUENDRAL");
  Label(join, "Pitch", "Create a free account to add every video poker game to your library and keep your credits "
                       "from day to day.",
        At(Anchor::Top, 0, -96, 520, 70), 18, Color::white());
  GameObject* featured = NewRect(join, "Featured", At(0, 18, 540, 170))->gameObject();
  for (size_t i = 0; i < kFeaturedGames.size(); ++i) {
    const Game game = kFeaturedGames[i];
    // Centres the four tiles around the middle: x becomes -201, -67, 67 and 201. Tiles are 124
    // wide, so the gaps are 10 and the outer edges lie at 263 either side, inside the 540 wide
    // row. The 1.5 is half of (4 - 1) and must change if the number of featured games does.
    const float x = (static_cast<float>(i) - 1.5f) * 134.0f;
    // The handler captures the game by value, since the loop variable is gone by the time of a
    // press. The loader is looked up at that moment too, and the press is ignored if there is
    // none.
    Engine::Button* tile = NewButton(featured, Common::Core::GameData::GetFormattedGameName(game), "ui_round", "",
                                     At(x, 0, 124, 164), [game] {
                                       if (Rewrite::GameLoader* loader = Rewrite::GameLoader::Instance())
                                         loader->LoadGame(game);
                                     });
    tile->GetComponent<Engine::Image>()->color = kTile;
    // The side insets of 6 leave 124 - 12 = 112, the face width passed to the card fan below. The
    // bottom inset of 46 keeps the picture above the name strip, which ends at 44.
    Engine::Image* face = NewImage(tile->gameObject(), "Glass", HubCatalogue::GlassSpriteFor(game), Fill(6, 46, 6, 6));
    face->raycastTarget = false;
    Common::Core::UI::GlassCards::Add(face->gameObject(), 60, 0, 112);
    Label(tile->gameObject(), "Name", Common::Core::GameData::GetFormattedGameName(game),
          At(Anchor::StretchBottom, 0, 2, 0, 42), 15, Color::white());
  }
  Engine::Button* signIn = NewButton(join, "SignInBtn", "ui_button_blue", "SIGN IN", At(Anchor::Bottom, -130, 40, 240, 72));
  NewButton(join, "JoinBtn", "ui_button_gold", "JOIN FREE", At(Anchor::Bottom, 130, 40, 240, 72),
            OpenForm(Rewrite::Mother::LoginInterfaceType::SignUp));
  Engine::Text* count = Label(join, "FreeGames", "", At(Anchor::Bottom, 0, 126, 520, 30), 20, kGold);
  // The sign-in button was made without a handler and the count label without text; both objects
  // are passed on here together with their panel. They must exist before this call.
  Redesign::BuildSignInChoice(join, signIn->gameObject(), count->gameObject());
}

void BuildMemberArea(GameObject* panel, Universal::App::Mother& root, Rewrite::MotherGameSetup& setup) {
  GameObject* member = NewRect(panel, "MemberContent", Fill())->gameObject();
  root.memberContent = member;
  // The heading, the note and the day's best score stand in the room right of the player panel, which takes the
  // area's top left corner: centred there, the note's start does not lie under the panel.
  const float beside = Redesign::PlayerPanelRight() / 2;
  // Moving the centre right by beside and narrowing the box by twice as much keeps the right edge
  // where it was and shifts only the left one. With a panel edge of 300, beside is 150 and the box
  // is 800 wide, spanning -250 to 550 from the middle; without the panel it would span -550 to
  // 550.
  Label(member, "Heading", "<b>YOUR GAMES</b>", At(Anchor::Top, beside, -20, 1100 - 2 * beside, 50), 32, kGold);
  Label(member, "Note", "Your last played games, ready to play anywhere, even offline.",
        At(Anchor::Top, beside, -62, 1100 - 2 * beside, 28), 18, kSoft);
  // The site's best score of the day, faded in under the note once the site's list is there.
  GameObject* best = NewRect(member, "TopScore", At(Anchor::Top, beside, -98, 900 - 2 * beside, 28))->gameObject();
  best->SetActive(false);  // the display reads its setting when it is enabled
  auto* topScore = best->AddComponent<TopScoresDisplay>();
  topScore->displayGroup = best->AddComponent<Engine::CanvasGroup>();
  topScore->label = Label(best, "Text", "", Fill(), 17, Color::white());
  topScore->followsSiteLeader = true;
  // Switched on only after the group, the label and the site-leader setting are in place. Had the
  // object stayed active while the component was added, the display would have been enabled before
  // followsSiteLeader was set.
  best->SetActive(true);
  setup.yourGamesParent = NewRect(member, "YourGames", At(0, 10, 1180, 300))->gameObject();
  Redesign::BuildPlayerPanel(member);
  root.allGamesBtn = NewButton(member, "AllGamesBtn", "ui_button_gold", "ALL GAMES", At(Anchor::Bottom, 0, 40, 360, 84),
                               {}, {.size = 32, .style = Engine::FontStyle::Bold, .shadow = true});
}

// Builds the search bar with the view buttons, and below it one scroll view holding both game
// groups. The search, setup and root components each receive the widgets they work with.
void BuildAllGamesView(GameObject* panel, Universal::App::Mother& root, Rewrite::MotherGameSetup& setup) {
  GameObject* view = NewRect(panel, "GamesContent", Fill())->gameObject();
  root.gamesContent = view;

  auto* search = view->AddComponent<Redesign::App::MotherGameSearch>();
  Engine::UI::Place band{{0, 1}, {1, 1}, {0.5f, 1}, {0, -14}, {-40, 56}};  // full width less 20 a side
  // The band covers 14 to 70 below the top of the view, and the scroll view starts at 80. A taller
  // bar needs a larger top inset there as well.
  GameObject* bar = NewRect(view, "SearchBar", band)->gameObject();
  auto* searchBar = bar->AddComponent<Redesign::App::SearchBar>();
  searchBar->searchField = Engine::UI::NewInputField(bar, "SearchField", At(Anchor::Left, 0, 0, 560, 52), "Search games");
  search->searchBar = searchBar;
  // Measured from the bar's right end, BACK takes 0 to 190, LIST 218 to 368 and GRID 380 to 530,
  // so the two view buttons read as a pair. With the 560 wide search field on the left, the bar
  // needs at least 1090, and the view 1130, before the field and GRID touch.
  setup.gridViewBtn = NewButton(bar, "GridViewBtn", "ui_button_teal", "GRID", At(Anchor::Right, -380, 0, 150, 52), {},
                                {.size = 20, .style = Engine::FontStyle::Bold, .shadow = true});
  setup.listViewBtn = NewButton(bar, "ListViewBtn", "ui_button_teal", "LIST", At(Anchor::Right, -218, 0, 150, 52), {},
                                {.size = 20, .style = Engine::FontStyle::Bold, .shadow = true});
  root.closeAllGamesBtn = NewButton(bar, "CloseAllGamesBtn", "ui_button_gray", "BACK", At(Anchor::Right, 0, 0, 190, 52),
                                    {}, {.size = 20, .style = Engine::FontStyle::Bold, .shadow = true});

  // Clear of the ticker and the version line.
  Engine::ScrollRect* scroll = Engine::UI::NewScrollView(view, "GamesScroll", Fill(20, kClearOfTicker, 20, 80));
  setup.gamesScrollRect = scroll;
  GameObject* content = scroll->content->gameObject();
  auto* stack = content->AddComponent<Engine::VerticalLayoutGroup>();
  stack->spacing = 24;
  stack->padding = {.left = 0, .right = 0, .top = 12, .bottom = 24};
  stack->childAlignment = Engine::TextAnchor::UpperCenter;
  // The scroll content grows with its two groups, whose heights come from their own fitters. The
  // scroll range therefore follows the number of games without any code here.
  content->AddComponent<Engine::ContentSizeFitter>()->verticalFit = Engine::ContentSizeFitter::FitMode::PreferredSize;
  // The library is built first and so stands above the other games in the stack.
  setup.library = BuildGroup<Rewrite::LibraryGameGroup>(content, "Library");
  setup.allGames = BuildGroup<Rewrite::AllGamesGameGroup>(content, "MoreGames");
  // Of the three areas sharing the games panel, only this one is switched off here; the visitor
  // and member areas are left active. Hiding it comes last, when every widget is already in place.
  view->SetActive(false);
}

void BuildClubPanel(GameObject* canvas, Rewrite::MobileMother& tabs) {
  // An opaque page over everything below the header. It is a sibling made after the games panel,
  // so it covers that panel whenever it is shown. Nothing here hides it; the tabs component gets
  // the object for that.
  GameObject* club = NewImage(canvas, "PlayersClubPanel", "ui_white", Fill(0, 0, 0, kHeaderHeight), kBackground)->gameObject();
  club->AddComponent<Engine::CanvasGroup>();
  // The card's height comes from CommunityCardHeight, declared next to BuildCommunityArea, so the
  // card and the area laid out around it use the same figure. A number written here instead could
  // make them overlap.
  GameObject* card = NewImage(club, "Card", "ui_panel", At(Anchor::TopLeft, 20, -20, 780, CommunityCardHeight()))->gameObject();
  Label(card, "Heading", "<b>PLAYERS CLUB</b>", At(Anchor::Top, 0, -10, 700, 46), 36, kGold);
  Label(card, "Pitch", "Earn points with every hand you play and redeem them for rewards.", At(Anchor::Top, 0, -58, 700, 40), 20);
  Common::Mother::BuildCommunityArea(club);
  tabs.playersClubPanel = club;
}

// The top-scores ticker along the foot of the games panel, in the band the games views leave free (the big hit
// stands in the players club's side area, clear of every view's buttons).
void BuildCommunityPanels(GameObject* games) {
  // Built after the visitor, member and all-games areas, so it draws over them. Its raycasts are
  // off, which lets presses pass through the pill.
  GameObject* ticker = NewImage(games, "TopScores", "ui_pill", At(Anchor::Bottom, 0, kTickerBottom, 760, kTickerHeight), kHeaderBand)->gameObject();
  ticker->GetComponent<Engine::Image>()->raycastTarget = false;
  auto* scores = ticker->AddComponent<TopScoresMotherInterface>();
  scores->displayGroup = ticker->AddComponent<Engine::CanvasGroup>();
  GameObject* line = NewRect(ticker, "Data", Fill(8, 0, 8, 0))->gameObject();
  // The text line has a canvas group of its own inside the ticker's group. The line can therefore
  // fade, for example while its text changes, with the pill staying visible.
  scores->dataGroup = line->AddComponent<Engine::CanvasGroup>();
  scores->displayTexts.emplace_back(Label(line, "Text", "", Fill(), 16, Color::white()));
}

// The root and the tabs component share the same login and sign-up forms, so either can open them
// without a second copy. The update-email form goes to the tabs component alone.
void BuildForms(GameObject* canvas, Universal::App::Mother& root, Rewrite::MobileMother& tabs) {
  const Rewrite::Login::AccountForms forms = Rewrite::Login::BuildAccountForms(canvas);
  root.loginInterface = forms.login;
  root.signUpInterface = forms.signUp;
  tabs.loginInterface = forms.login;
  tabs.signUpInterface = forms.signUp;
  tabs.updateEmailInterface = forms.updateEmail;
}

}  // namespace

// Makes things known by name or address without building the hub. An address that is already
// registered is left alone, so calling this again does not replace a pop-up prefab; the prefab
// argument is still created by the caller and then dropped.
void HubScene::Register() {
  HubCatalogue::RegisterGlass();
  auto prefab = [](const char* address, Engine::Prefab made) {
    if (!Engine::Addressables::Contains(address)) Engine::Addressables::RegisterPrefab(address, std::move(made));
  };
  prefab(SignUpPrompt::kPrefabAddress, SignUpPrompt::Prefab());
  prefab(Common::Core::AppUI::SettingsController::kPrefabAddress, Common::Core::AppUI::SettingsController::Prefab());
  prefab(Common::Core::AppUI::ThemeInterface::kPrefabAddress, Common::Core::AppUI::ThemeInterface::Prefab());
  prefab(UserImage::CropManager::ProfilePhotoPicker::kPrefabAddress, UserImage::CropManager::ProfilePhotoPicker::Prefab());
  // Only the function Build is registered here, under the scene's name and index; the canvas and
  // its widgets are made when the function is run for a scene.
  Engine::SceneManager::Register(kName, Common::Core::App::GetSceneIndex(Common::Core::App::Scenes::Mother), Build);
  // The sales edition's hub, by name only: this build is the poker app, so the loader never takes it.
  Common::Orvix::OrvixHubScene::Register();
  PanelPreviews::Register();
}

void HubScene::Build(Engine::Scene& scene) {
  GameObject* canvas = Engine::UI::NewCanvas(scene, "Mother");
  NewImage(canvas, "Background", "ui_white", Fill(), kBackground);
  // The controllers are added before any section is built, because the section builders write
  // widget pointers straight into their fields. Moving one of these lines below its section would
  // leave that builder without a target.
  auto* root = canvas->AddComponent<Universal::App::Mother>();
  auto* tabs = canvas->AddComponent<Rewrite::MobileMother>();
  auto* setup = canvas->AddComponent<Rewrite::MotherGameSetup>();
  canvas->AddComponent<Rewrite::GameLoader>();
  canvas->AddComponent<Common::Core::AppUI::VersionUpdateController>();
  // The setup component gets a name and a build function for each kind of tile, not a finished
  // tile. BuildGridItem and BuildListItem thus describe a tile once, however many games there are.
  setup->gridItemPrefab = {"GridItem", BuildGridItem};
  setup->listItemPrefab = {"ListItem", BuildListItem};

  BuildHeader(canvas, *tabs, *root);
  GameObject* games = NewRect(canvas, "GamesPanel", Fill(0, 0, 0, kHeaderHeight))->gameObject();
  tabs->gamesPanel = games;
  BuildVisitorArea(games, *root);
  BuildMemberArea(games, *root, *setup);
  BuildAllGamesView(games, *root, *setup);
  BuildCommunityPanels(games);
  BuildClubPanel(canvas, *tabs);
  BuildVersionLabel(canvas);
  Redesign::BuildBurgerMenu(canvas);
  BuildForms(canvas, *root, *tabs);
  // A full-screen shade above the forms and the menu. While active it takes the presses meant for
  // whatever lies beneath; it starts hidden so that the hub can be used at once. The root and the
  // tabs component hold the same object, so hiding it through one hides it for the other.
  GameObject* blocker = NewImage(canvas, "RaycastBlockPanel", "ui_white", Fill(), kShade)->gameObject();
  blocker->SetActive(false);
  root->raycastBlockPanel = blocker;
  tabs->raycastBlockPanel = blocker;
  // The side bar and its settings panel: built with every hub load, kept from the first one.
  SideBarLayout::Build(scene, Engine::Device::IsHandheld());
}

// Needs the startup scene's pop-up loader to be there already, as a component on a root object; if
// none is found, no pop-ups are added. Entries are appended without a check for duplicates, so
// this should run once per scene.
void HubScene::AddToStartupScene(Engine::Scene& scene) {
  scene.CreateRoot("AppConfig")->AddComponent<Redesign::App::AppConfig>()->gameConfigs = HubCatalogue::Entries();
  // The hub's pop-ups join the pop-up loader's list.
  using Common::Core::Loading::New::PopupLoader;
  for (GameObject* root : scene.GetRootGameObjects()) {
    if (auto* popups = root->GetComponent<PopupLoader>()) {
      using Type = PopupLoader::AdditiveSceneType;
      // These addresses are the same constants that Register uses for the prefabs. Each pop-up
      // needs both halves: an entry here to tie its type to an address, and a prefab registered at
      // that address.
      popups->popupRefs.push_back({Type::SignUpPrompt, SignUpPrompt::kPrefabAddress});
      popups->popupRefs.push_back({Type::Settings, Common::Core::AppUI::SettingsController::kPrefabAddress});
      popups->popupRefs.push_back({Type::Theme, Common::Core::AppUI::ThemeInterface::kPrefabAddress});
      popups->popupRefs.push_back({Type::ProfilePicture, UserImage::CropManager::ProfilePhotoPicker::kPrefabAddress});
    }
  }
}

// Fills the slots that let other layers call the hub without including its headers, and the other
// way round. Nothing here needs a hub to be open: the handlers that use a hub instance look it up
// on each call and do nothing when it is absent.
void HubScene::InstallHooks() {
  using Common::Core::AppHooks;
  AppHooks::hub.FindGame = &Redesign::App::AppConfig::FindGame;
  // Gives three answers: no value when there is no hub, true while its game items are not yet
  // initialised, and false once they are. Callers must not treat the empty result as false, since
  // that would mean a finished hub.
  AppHooks::hub.MotherIsSettingUp = []() -> std::optional<bool> {
    const Universal::App::Mother* root = Universal::App::Mother::Instance();
    if (!root) return std::nullopt;
    return !root->InitialisedGameItems;
  };
  AppHooks::hub.IsGameFullyCached = &Rewrite::GameLoader::IsGameFullyCached;
  AppHooks::hub.OpenSignUpForm = OpenForm(Rewrite::Mother::LoginInterfaceType::SignUp);
  AppHooks::hub.OpenLoginForm = OpenForm(Rewrite::Mother::LoginInterfaceType::Login);
  AppHooks::hub.OpenUpdateEmailForm = OpenForm(Rewrite::Mother::LoginInterfaceType::UpdateEmail);
  AppHooks::hub.OpenSignInSelection = [] {
    if (Rewrite::Mother* tabs = Rewrite::Mother::Instance()) tabs->OpenSignInSelection();
  };
  // The photo panel is a pop-up: an open one is shown again, otherwise one is placed (it shows itself).
  AppHooks::hub.OpenProfilePhotoPicker = [] {
    using UserImage::CropManager::ProfilePhotoPicker;
    if (ProfilePhotoPicker* picker = ProfilePhotoPicker::Instance()) {
      picker->Open();
    } else {
      Common::Core::Loading::New::Loader::LoadAdditiveScene(ProfilePhotoPicker::AdditiveSceneType::ProfilePicture, false, {});
    }
  };
  AppHooks::hub.OnThemeAppliedEvent = [] { return &Common::Core::AppUI::ThemeInterface::OnThemeApplied(); };
  // Unlike the plain assignments around it, this adds a listener. Running InstallHooks twice would
  // simply overwrite the other slots but would report each theme change twice. The listener passes
  // on the background and preset indices and the three colour parts.
  Common::Core::AppUI::ThemeInterface::OnThemeApplied().Add([](const Common::Theme::Theme& theme) {
    Common::Firebase::FirebaseListener::OnThemeApplied(
        {theme.backgroundIndex, theme.presetIndex, theme.colorR, theme.colorG, theme.colorB});
  });

  // What the backend client asks of the hub.
  using Common::Core::API::BackendHooks;
  BackendHooks::hub.SetHiddenGames = [](const std::vector<int>& ids) { Redesign::App::AppConfig::SetHiddenGames(ids); };
  BackendHooks::hub.OnGameInfoReceived = &Rewrite::MotherGameSetup::OnGameInfoReceived;
  BackendHooks::hub.LogoutMenuReset = [] {
    if (Universal::App::Mother* root = Universal::App::Mother::Instance()) root->LogoutMenuReset();
  };
  BackendHooks::hub.OpenFacebookRegistration = [](const Common::Core::API::FacebookUser& user) {
    if (Universal::App::Mother* root = Universal::App::Mother::Instance()) root->RegisterFacebookAccount(user);
  };
  BackendHooks::hub.UpdateUserInfo = &Redesign::MotherUserInfoHeading::CallUpdateUserInfo;
  BackendHooks::hub.ShowExternalLinks = [] {
    if (auto* bar = Common::Core::AppUI::Sidebar::SideBarInterface::Instance()) bar->SettingsResponse_ShowExternalLinks();
  };

  // What the hub asks of the backend client.
  using namespace Common::Core::API;
  // Stored values are read afresh on each call, so the hub sees the history and login name as they
  // are at that moment, not as they were when the hooks were installed.
  HubServices::GameHistory = [] { return Persistence::GameHistory().GetHistory(); };
  HubServices::StoredLoginName = [] { return Persistence::LoginCredentials().username; };
  HubServices::RequestGameInfo = &GameAPI::RequestGameInfo;
  HubServices::PostNewLogin = &UserAPI::PostNewLogin;
  AccountServices::PostRegistrationRequest = &UserAPI::PostRegistrationRequest;
  AccountServices::UpdateUserEmail = &UserAPI::UpdateUserEmail;
  AccountServices::StoreLoginUserName = [](const std::string& name) {
    // Reads the stored credentials, changes only the name and writes the whole record back.
    // Building a new LoginRequest from the name alone would wipe its other fields.
    LoginRequest credentials = Persistence::LoginCredentials();
    credentials.username = name;
    Persistence::SetLoginCredentials(credentials);
  };
  AccountServices::InitiateAccountDeletion = &UserAPI::InitiateAccountDeletion;
  AccountServices::LogOut = &UserAPI::LogOut;
  AccountServices::AttemptLogout = &APIInterface::AttemptLogout;
  AccountServices::GetPlayerPoints = &PlayerPointsAPI::GetPlayerPoints;
  AccountServices::AppleSignInSupported = &Apple::AppleLoginSystem::Supported;
  AccountServices::OpenWebsitePage = [](PublicConstants::URLType page) {
    OpenURLHandler::AttemptOpenURL(PublicConstants::GetUrl(page));
  };
  // The slot takes a plain int, so the social type is cast back here without a range check; the
  // caller must pass the number of an existing SocialType value. LoadGame below does the same with
  // Game.
  AccountServices::OpenSocialPage = [](int socialType) {
    OpenURLHandler::AttemptOpenSocialURL(static_cast<OpenURLHandler::SocialType>(socialType));
  };
  // The community's panels start games through the hub's loader.
  using Common::Community::CommunityHooks;
  CommunityHooks::hub.LoadGame = [](int game) {
    if (Rewrite::GameLoader* loader = Rewrite::GameLoader::Instance()) loader->LoadGame(static_cast<Game>(game));
  };
  CommunityHooks::hub.LoadFreeGame = [] {
    if (Rewrite::GameLoader* loader = Rewrite::GameLoader::Instance()) loader->LoadFreeGame();
  };
  // The flag is turned round on the way: ownSite true reaches the URL handler as false in its
  // third argument, and false as true. Keep the negation if either signature changes.
  AppHooks::community.AttemptOpenURL = [](const std::string& url, bool ownSite) {
    OpenURLHandler::AttemptOpenURL(url, false, !ownSite);
  };
}

}  // namespace Common::Mother
