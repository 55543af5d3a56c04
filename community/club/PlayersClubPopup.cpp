/*
 * Builds the players-club pop-up in code: a panel with four tab buttons, four pages and an info
 * panel, whose parts are handed to a PlayersClubController. Each page function adds its view and
 * rows and leaves the texts that depend on the club data empty for the view to fill.
 * RegisterPrefab and AddReference tie the pop-up to the loader through one shared address. The
 * previews build the same pop-up over sample data, with a backend that reports a connection.
 */
#include "community/club/PlayersClubPopup.h"

#include <array>
#include <string>

#include "backend/APIInterface.h"
#include "community/club/PlayersClubAchievementsInterface.h"
#include "community/club/PlayersClubController.h"
#include "community/club/PlayersClubEarnInterface.h"
#include "community/club/PlayersClubManager.h"
#include "community/club/PlayersClubRedeemablesInterface.h"
#include "community/club/PlayersClubUserDataInterface.h"
#include "community/club/PopupLayout.h"
#include "community/club/RewardedAdButton.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Addressables.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBuild.h"

namespace Common::PlayersClub::Universal::PlayersClubPopup {

using namespace Engine;
using UI::Anchor;
namespace Layout = Common::Community::PopupLayout;
using namespace Interface;

namespace {

const UI::TextStyle kSmallButton{.size = 18, .style = FontStyle::Bold, .shadow = true};
constexpr float kRowWidth = 880;
constexpr float kRowHeight = 56;

CanvasGroup* Page(GameObject* parent, const char* name) {
  return UI::NewRect(parent, name, UI::Fill(30, 24, 30, 130))->gameObject()->AddComponent<CanvasGroup>();
}

// Rows step down by 64, the band height of 56 plus a gap of 8: index 0 lies at 172, index 1 at 108
// and index 5, the last one used on these pages, at -148.
float RowY(int index) { return 172 - index * (kRowHeight + 8.0f); }

// A row band with its name on the left, its value on the right and the info dot; the item is set up on it.
template <class Row>
Row* NewRow(GameObject* page, const std::string& name, const std::string& label, const std::string& info, int index,
            float valueRight = -70, float valueWidth = 380) {
  GameObject* band = UI::NewImage(page, name, "ui_round", UI::At(0, RowY(index), kRowWidth, kRowHeight), Layout::kBand)->gameObject();
  // Row has to derive from PlayersClubItem, and just the members of that base are set here. What a
  // tab adds, such as dataType or an action button, is set by its page function after the return.
  auto* row = band->AddComponent<Row>();
  row->nameLabel = Layout::Line(band, "Name", label, UI::At(Anchor::Left, 20, 0, 420, 40), 22, Layout::kCream, false,
                                TextAnchor::MiddleLeft);
  row->valueLabel = Layout::Line(band, "Value", "", UI::At(Anchor::Right, valueRight, 0, valueWidth, 40), 22, Layout::kGold, true,
                                 TextAnchor::MiddleRight);
  // Drawn 40 larger: the row insets it by 20 on every side when it is enabled.
  row->infoBtn = UI::NewButton(band, "Info", "ui_circle", "?", UI::At(Anchor::Right, -4, 0, 74, 74), {},
                               {.size = 18, .color = Color::FromBytes(20, 30, 50), .style = FontStyle::Bold});
  row->infoText = info;
  return row;
}

void UserPage(GameObject* page) {
  auto* view = page->AddComponent<PlayersClubUserDataInterface>();
  struct Line {
    const char* name;
    const char* label;
    const char* info;
    UserDataTypes type;
  };
  // One entry for each row, from top to bottom; the position in the table is the RowY index, so
  // reordering entries moves the rows.
  constexpr std::array<Line, 6> kLines = {{
      {"LifetimeFromPlay", "Points from play", "Every hand you play earns players club points.", UserDataTypes::LifetimeFromPlay},
      {"Referrals", "Referrals", "Points for the friends who joined with your code.", UserDataTypes::Referrals},
      {"OtherBonuses", "Other bonuses", "Photos, reviews, videos and come-back rewards.", UserDataTypes::OtherBonuses},
      {"LifetimeTotal", "Lifetime total", "Everything you have earned so far.", UserDataTypes::LifetimeTotal},
      {"Redeemed", "Redeemed", "Points you have spent on rewards.", UserDataTypes::Redeemed},
      {"Balance", "<b>Balance</b>", "The points you can spend now.", UserDataTypes::Balance},
  }};
  for (size_t i = 0; i < kLines.size(); ++i) {
    auto* row = NewRow<PlayersClubUserDataItem>(page, kLines[i].name, kLines[i].label, kLines[i].info, static_cast<int>(i));
    // RowOf finds a row by this type and stops at the first match, so a type used twice would
    // leave the later row unfilled.
    row->dataType = kLines[i].type;
    view->items.emplace_back(row);
  }
}

void EarnPage(GameObject* page) {
  auto* view = page->AddComponent<PlayersClubEarnInterface>();
  struct Line {
    const char* name;
    const char* label;
    const char* value;
    const char* info;
    EarnPointsTypes type;
  };
  constexpr std::array<Line, 6> kLines = {{
      {"PlayGames", "Play games", "Points on every hand", "The more you play, the more you earn.", EarnPointsTypes::PlayGames},
      {"ReferFriend", "Refer a friend", "", "Share your code; earn when a friend signs up.", EarnPointsTypes::ReferFriend},
      {"FriendsPlay", "Friends play", "A share of their points", "Earn while the friends you referred play.", EarnPointsTypes::FriendsPlay},
      {"UploadPhoto", "Upload a profile photo", "", "Once, for your first photo.", EarnPointsTypes::UploadPhoto},
      {"LeaveReview", "Leave a review", "", "Once, for telling us what you think.", EarnPointsTypes::LeaveReview},
      {"WatchAd", "Watch an ad", "", "Watch short videos for points, a few times a day.", EarnPointsTypes::WatchAd},
  }};
  for (size_t i = 0; i < kLines.size(); ++i) {
    // The value reaches further left than on the other pages: the advert line ("50 points, maximum of 250 per
    // day") is the longest, beside one of the shortest names.
    auto* row = NewRow<PlayersClubEarnPointsItem>(page, kLines[i].name, kLines[i].label, kLines[i].info,
                                                  static_cast<int>(i), -200, 470);
    row->dataType = kLines[i].type;
    // The two fixed texts stay as given. The four empty ones, for referral, photo, review and
    // advert, are those that OnPlayersClubDataUpdated fills.
    row->UpdateValue(kLines[i].value);
    Button* action = UI::NewButton(row->gameObject(), "Action", "ui_button_green", "GO", UI::At(Anchor::Right, -64, 0, 120, 44),
                                   {}, kSmallButton);
    row->actionBtn = action;
    Image* done = UI::NewImage(row->gameObject(), "Completed", "ui_check", UI::At(Anchor::Right, -104, 0, 40, 40), Layout::kGold);
    row->completedObj = done->gameObject();
    done->gameObject()->SetActive(false);
    // This row's GO button also carries the component that handles the advert, because
    // OnEarnAction does nothing for WatchAd.
    if (kLines[i].type == EarnPointsTypes::WatchAd)
      action->gameObject()->AddComponent<RewardedAdButton>()->watchAdBtn = action;
    view->items.emplace_back(row);
  }
}

void RedeemPage(GameObject* page) {
  auto* view = page->AddComponent<PlayersClubRedeemablesInterface>();
  Layout::Line(page, "Intro", "Spend your points on rewards.", UI::At(Anchor::Top, 0, -22, 600, 30), 20, Layout::kMuted);
  // Five fixed rows, placed from index 1 so that the top band is left to the intro line: they run
  // from 108 down to -148. Their names and values stay empty here, as both come from the
  // redeemables list.
  for (int i = 0; i < 5; ++i) {
    auto* row = NewRow<PlayersClubRedeemableItem>(page, "Redeemable" + std::to_string(i), "", "", i + 1, -200);
    // These rows have no explanation to show, so the info button that NewRow made is hidden and
    // the redeem button takes the right end of the band.
    row->infoBtn->gameObject()->SetActive(false);
    row->redeemBtn = UI::NewButton(row->gameObject(), "Redeem", "ui_button_gold", "REDEEM",
                                   UI::At(Anchor::Right, -20, 0, 150, 44), {}, kSmallButton);
    view->items.emplace_back(row);
  }
}

void AchievementsPage(GameObject* page) {
  auto* view = page->AddComponent<PlayersClubAchievementsInterface>();
  GameObject* grid = UI::NewRect(page, "Grid", UI::Fill(10, 0, 10, 30))->gameObject();
  auto* layout = grid->AddComponent<GridLayoutGroup>();
  // Two columns of 432 with 16 between them make 880, the row width of the other tabs. Five
  // achievements take three lines, 3 * 84 + 2 * 10 = 272 high.
  layout->cellSize = {432, 84};
  layout->spacing = {16, 10};
  layout->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
  layout->constraintCount = 2;
  layout->childAlignment = TextAnchor::UpperCenter;
  GameObject* item = UI::NewImage(grid, "AchievementTemplate", "ui_round", UI::At(0, 0, 432, 84), Layout::kBand)->gameObject();
  auto* row = item->AddComponent<PlayersClubAchievementItem>();
  row->icon = UI::NewImage(item, "Icon", "ui_star", UI::At(Anchor::Left, 12, 0, 60, 60), Layout::kGold);
  // Three lines in the row's 84: the detail at the least type a 4:3 screen reads (15; at 12 it fell under it).
  row->nameLabel = Layout::Line(item, "Name", "", UI::At(Anchor::Left, 84, 22, 280, 28), 20, Layout::kCream, true,
                                TextAnchor::MiddleLeft);
  // On this tab the base class's value label holds the description, so UpdateValue writes there.
  row->valueLabel = Layout::Line(item, "Description", "", UI::At(Anchor::Left, 84, 0, 330, 22), 15, Layout::kMuted, true,
                                 TextAnchor::MiddleLeft);
  row->detailLabel = Layout::Line(item, "Detail", "", UI::At(Anchor::Left, 84, -22, 330, 22), 15, Layout::kMuted, true,
                                  TextAnchor::MiddleLeft);
  GameObject* counter = UI::NewImage(item, "Counter", "ui_circle", UI::At(Anchor::Right, -12, 20, 40, 40), Layout::kGold)->gameObject();
  row->counter = counter;
  row->counterLabel = Layout::Line(counter, "Count", "0", UI::Fill(), 18, Color::FromBytes(20, 30, 50));
  // The template must not show up as an empty card of its own. In a copy, the base OnCloned points
  // the name and value labels at the copy's own objects.
  item->SetActive(false);
  view->itemTemplate = item;
  view->itemParent = grid;
}

}  // namespace

void Build(GameObject& root) {
  GameObject* panel = Layout::Panel(root, 1000, 640, "PLAYERS CLUB");
  auto* club = root.AddComponent<PlayersClubController>();
  club->closeBtn = UI::NewButton(panel, "Close", "ui_button_gray", "X", UI::At(Anchor::TopRight, -20, -20, 56, 56), {},
                                 kSmallButton);
  struct Tab {
    const char* name;
    const char* label;
    float x;
  };
  // Positions 230 apart with buttons 210 wide leave gaps of 20, and the four together span 900 of
  // the panel's 1000.
  constexpr std::array<Tab, 4> kTabs = {{{"UserTab", "MY POINTS", -345}, {"EarnTab", "EARN", -115},
                                         {"RedeemTab", "REDEEM", 115}, {"AchievementsTab", "AWARDS", 345}}};
  std::array<Button*, 4> buttons{};
  for (size_t i = 0; i < kTabs.size(); ++i)
    buttons[i] = UI::NewButton(panel, kTabs[i].name, "ui_button_blue", kTabs[i].label, UI::At(Anchor::Top, kTabs[i].x, -100, 210, 56),
                               {}, {.size = 20, .style = FontStyle::Bold, .shadow = true});
  // These indexes follow the order of kTabs, so a tab moved in the table needs the matching change
  // here.
  club->userBtn = buttons[0];
  club->earnBtn = buttons[1];
  club->redeemBtn = buttons[2];
  club->achievementsBtn = buttons[3];
  CanvasGroup* user = Page(panel, "User");
  CanvasGroup* earn = Page(panel, "Earn");
  CanvasGroup* redeem = Page(panel, "Redeem");
  CanvasGroup* achievements = Page(panel, "Achievements");
  UserPage(user->gameObject());
  EarnPage(earn->gameObject());
  RedeemPage(redeem->gameObject());
  AchievementsPage(achievements->gameObject());
  club->userCanvasGrp = user;
  club->earnCanvasGrp = earn;
  club->redeemCanvasGrp = redeem;
  club->achievementsCanvasGrp = achievements;

  // The info panel covers the pages; a press on it closes it.
  Button* info = UI::NewButton(panel, "Info", "ui_white", "", UI::Fill(), {});
  info->GetComponent<Image>()->color = Color(0, 0, 0, 0.55f);
  Image* box = UI::NewImage(info->gameObject(), "Box", "ui_panel_light", UI::At(0, 0, 620, 140));
  // Sits on the button's own object because PlayersClubInfoPopup::button() looks for the Button
  // there with GetComponent.
  auto* popup = info->gameObject()->AddComponent<PlayersClubInfoPopup>();
  popup->label = Layout::Line(box->gameObject(), "Text", "", UI::Fill(18), 20, Color::FromBytes(20, 30, 50));
  // Captures a Ref, which can be tested once the component is gone, where a raw pointer would
  // dangle. After ShowNoInternet the button is not usable, so a press does not get here and the
  // message stays.
  info->onClick.AddPersistentListener([popup = Ref<PlayersClubInfoPopup>(popup)] {
    if (popup) popup->Close();
  });
  info->gameObject()->SetActive(false);
  club->infoPopup = popup;
}

void RegisterPrefab() {
  // Hands over the recipe without running it; Build runs on the root that an instantiation
  // supplies.
  Addressables::RegisterPrefab(kAddress, Prefab{kAddress, [](GameObject& root) { Build(root); }});
}

void AddReference(Common::Core::Loading::New::PopupLoader& loader) {
  // Has to use the same address as RegisterPrefab, since that address is what links the pop-up
  // type to its prefab.
  loader.popupRefs.push_back({Common::Core::Loading::New::PopupLoader::AdditiveSceneType::PlayersClub, kAddress});
}

// All five records carry success, so IsDataValid holds and no tab waits for a missing one.
// json::parse throws on malformed text, so an edit that breaks one of these literals shows as an
// exception when a preview is opened.
PlayersClubData SampleData() {
  PlayersClubData data;
  // The three points fields add up to 13500; less the 1000 redeemed that leaves 12500, exactly the
  // points of the second reward below. With videos at 2 and videoMax at 5, AdsMaxed is false.
  data.UserData = nlohmann::json::parse(R"({"success":true,"referrals":3,"pointsPlay":11250,"pointsRefer":1500,
    "pointsOther":750,"redeemed":1000,"photo":1,"feedback":0,"videos":2})").get<decltype(data.UserData)>();
  data.EarnData = nlohmann::json::parse(R"({"success":true,"photo":250,"referral":1000,"feedback":500,
    "rewardedVideo":50,"videoMax":5})").get<decltype(data.EarnData)>();
  data.RedeemablesList = nlohmann::json::parse(R"({"success":true,"items":[
    {"productID":"1","name":"2 Gold Bars","points":"5000"},{"productID":"2","name":"5 Gold Bars","points":"12500"},
    {"productID":"4","name":"30 Gold Bars","points":"40000"},{"productID":"5","name":"70 Gold Bars","points":"80000"}]})")
                             .get<decltype(data.RedeemablesList)>();
  data.AchievementsList = nlohmann::json::parse(R"({"success":true,"items":[
    {"awardID":"1","name":"Royal Flush","desc":"Hit a royal flush","detail":"Any game, any bet"},
    {"awardID":"2","name":"Four Aces","desc":"Hit four aces","detail":"Bonus games count"},
    {"awardID":"3","name":"High Roller","desc":"Bet max 100 times","detail":"In one session"},
    {"awardID":"4","name":"Keno Catch","desc":"Catch 8 of 8","detail":"Classic keno"},
    {"awardID":"5","name":"Streak","desc":"Win 10 hands in a row","detail":"Any poker game"}]})")
                              .get<decltype(data.AchievementsList)>();
  // The awardIDs refer to the list above: Four Aces with a count of 3 and High Roller with a count
  // of 1, while the other three achievements have no entry.
  data.UserAchievements = nlohmann::json::parse(R"({"success":true,"awards":[{"awardID":"2","cnt":"3"},
    {"awardID":"3","cnt":"1"}]})").get<decltype(data.UserAchievements)>();
  return data;
}

namespace {

// The preview's player is online, as a player looking at the club would be.
struct OnlineBackend : Common::Core::API::APIInterface::Backend {
  bool IsConnected() override { return true; }
};

// Shows the pop-up's tab once the sample data and the connection are there.
class PreviewTab : public Behaviour {
 public:
  PlayersClubController::TabType tab = PlayersClubController::TabType::User;
  Ref<PlayersClubController> club;

 protected:
  void Start() override {
    if (auto* controller = club.Get()) controller->SetActiveTab(tab);
  }
};

}  // namespace

void RegisterPreviews() {
  using Tab = PlayersClubController::TabType;
  const std::array<std::pair<Tab, const char*>, 4> tabs = {
      {{Tab::User, ""}, {Tab::Earn, "_Earn"}, {Tab::Redeem, "_Redeem"}, {Tab::Achievements, "_Achievements"}}};
  // Each scene captures its own copy of tab, because the array and the loop variables are gone
  // once this function returns. The suffix is added to kPreviewScene, and the plain name stands
  // for the user tab.
  for (const auto& [tab, suffix] : tabs)
    SceneManager::Register(std::string(kPreviewScene) + suffix, -1, [tab = tab](Scene& scene) {
      // Static because SetBackend is given just its address and the object must outlive this
      // builder; the four scenes share the one instance.
      static OnlineBackend online;
      Common::Core::API::APIInterface::SetBackend(&online);
      // Set before the pop-up is instantiated, so the views find complete data when they are
      // enabled and need no event.
      PlayersClubManager::ClubData = SampleData();
      GameObject* canvas = nullptr;
      Layout::PreviewBackdrop(scene, canvas);
      // Uses the recipe directly, so a preview does not depend on RegisterPrefab having run.
      GameObject* popup = Instantiate(Prefab{kAddress, [](GameObject& root) { Build(root); }}, canvas);
      auto* preview = canvas->AddComponent<PreviewTab>();
      preview->tab = tab;
      preview->club = popup->GetComponent<PlayersClubController>();
    });
}

}  // namespace Common::PlayersClub::Universal::PlayersClubPopup
