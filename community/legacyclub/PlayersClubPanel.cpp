/*
 * Builds the players-club panel in code and hands its parts to PlayersClubInterface and the page
 * components through their public Refs. Build lays out the backing, the tabs, the signed-out
 * message and the signed-in group, then calls one builder for each page. Those builders make rows
 * in loops and wire several of them by index, so a table's order and the assignments after it must
 * change together. The panel starts without data; records reach the pages through the manager's
 * event. The previews build the same panel and raise a sample record on that event.
 */
#include "community/legacyclub/PlayersClubPanel.h"

#include <algorithm>
#include <array>
#include <string>

#include "community/club/PopupLayout.h"
#include "community/legacyclub/AchievementHandler.h"
#include "community/legacyclub/AchievementsInterface.h"
#include "community/legacyclub/EarnPointsInterface.h"
#include "community/legacyclub/PlayersClubManager.h"
#include "community/legacyclub/RedeemPointsInterface.h"
#include "community/legacyclub/RedeemableHandler.h"
#include "community/legacyclub/YourPointsInterface.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuild.h"

namespace Common::Mother::Gamification::PlayersClubPanel {

using namespace Engine;
using UI::Anchor;

namespace {

constexpr Color kGold = Color::FromBytes(255, 215, 90);
constexpr Color kCream = Color::FromBytes(244, 238, 222);
constexpr Color kMuted = Color::FromBytes(170, 184, 204);
// White at six percent opacity, so a row shows as a slightly lighter strip of the panel behind it.
constexpr Color kBand = Color(1, 1, 1, 0.06f);
const UI::TextStyle kSmallButton{.size = 18, .style = FontStyle::Bold, .shadow = true};

// ---- shared parts

// The panel's rows keep the small type the club's rows are written at (14), so the panel takes the room the screen
// gives it: on a 4:3 screen the canvas has height to spare, and a panel drawn at the canvas's 0.8 put that type under
// what a player reads. It grows to fill its room less a margin, up to kMostGrowth, and never shrinks.
class FillsItsRoom : public Behaviour {
 public:
  // The size the panel was built with, before scaling. While either side is zero the scale is left
  // alone.
  Vector2 size;

 protected:
  // Measured again in each frame, so a change in the parent's size is followed without an event.
  void LateUpdate() override {
    GameObject* room = gameObject()->parent();
    if (room == nullptr || size.x <= 0 || size.y <= 0) return;
    const Vector2 space = RectTransform::On(*room).size();
    // The smaller ratio wins, so both sides fit. For a 1000 by 640 panel, a room of 1200 by 900
    // gives 1.16 and about 1.34, so it grows to 1.16. A room of 1400 by 900 gives 1.36 and 1.34,
    // which the clamp cuts to 1.25. A room 900 wide gives 0.86, which is raised to 1.
    const float grow = std::clamp(std::min((space.x - kMargin) / size.x, (space.y - kMargin) / size.y), 1.0f, kMostGrowth);
    gameObject()->transform.localScale = {grow, grow, 1};
  }

 private:
  // The margin is the total for an axis: a centred panel that has grown keeps at least 20 units
  // free on each side.
  static constexpr float kMargin = 40, kMostGrowth = 1.25f;
};

GameObject* PanelImage(GameObject* parent, const char* name, Vector2 size) {
  GameObject* panel = UI::NewImage(parent, name, "ui_panel", UI::At(0, 0, size.x, size.y))->gameObject();
  // The component does nothing until it has a size, so the size is given right where it is added.
  panel->AddComponent<FillsItsRoom>()->size = size;
  return panel;
}

// Each group fills its parent, so groups under one parent lie on top of each other.
// PlayersClubInterface decides which of them is seen and takes touches.
CanvasGroup* Group(GameObject* parent, const char* name) {
  RectTransform* rect = UI::NewRect(parent, name, UI::Fill());
  return rect->gameObject()->AddComponent<CanvasGroup>();
}

Text* Label(GameObject* parent, const char* name, std::string text, const UI::Place& place, int size, Color color,
            TextAnchor align = TextAnchor::MiddleLeft) {
  return UI::NewText(parent, name, std::move(text), place, {.size = size, .color = color, .align = align});
}

Button* InfoButton(GameObject* parent, const char* name, const UI::Place& place) {
  return UI::NewButton(parent, name, "ui_circle", "?", place, {}, {.size = 18, .color = Color::FromBytes(20, 30, 50), .style = FontStyle::Bold});
}

// A text the server fills (product and achievement names): drawn as written, so a name can't carry tags.
Text* ServerText(Text* text) {
  text->supportRichText = false;
  return text;
}

// The page's info box: hidden until an info button fills it; a press on it hides it again.
void InfoBox(DataHandler* page, GameObject* parent) {
  // One button covers the whole page, so it dims the rows and takes the closing press at once. The
  // page builders call this after making their rows, which puts the box on top of them.
  Button* box = UI::NewButton(parent, "Info", "ui_white", "", UI::Fill(), {});
  box->GetComponent<Image>()->color = Color(0, 0, 0, 0.45f);
  Image* sized = UI::NewImage(box->gameObject(), "Box", "ui_panel_light", UI::At(0, 0, 512, 64));
  Text* text = UI::NewText(sized->gameObject(), "Text", "", UI::Fill(12), {.size = 17, .color = Color::FromBytes(20, 30, 50)});
  page->infoMainTransform = &RectTransform::On(*box->gameObject());
  page->infoDataTransform = &RectTransform::On(*sized->gameObject());
  page->infoText = text;
  // The listener outlives this call, so it holds the page through a Ref and tests it before use.
  box->onClick.AddPersistentListener([page = Ref<DataHandler>(page)] {
    if (page) page->SetInfo("", 0, 0, false);
  });
  // Left active, the box would cover the page and catch its presses from the start.
  box->gameObject()->SetActive(false);
}

GameObject* Band(GameObject* parent, const char* name, const UI::Place& place) {
  return UI::NewImage(parent, name, "ui_round", place, kBand)->gameObject();
}

// ---- pages

void YourPoints(GameObject* group) {
  auto* page = group->AddComponent<YourPointsInterface>();
  struct Line {
    const char* name;
    const char* title;
    // A pointer to member names the page field that a row fills, so one loop can wire six
    // different Refs.
    Ref<Text> YourPointsInterface::*value;
  };
  const std::array<Line, 6> lines = {{
      {"FromPlay", "Lifetime points from play", &YourPointsInterface::lifetimeFromPlayText},
      {"Referrals", "Referrals", &YourPointsInterface::referralsValueText},
      {"Other", "Other bonuses", &YourPointsInterface::otherBonusesText},
      {"Lifetime", "Lifetime total", &YourPointsInterface::lifetimeTotalText},
      {"Redeemed", "Redeemed", &YourPointsInterface::redeemedText},
      {"Balance", "Balance", &YourPointsInterface::balanceText},
  }};
  for (size_t i = 0; i < lines.size(); ++i) {
    // The last line gets the gold colour and, for its value, the larger type. A line added after
    // the balance would take over that look.
    const bool balance = i + 1 == lines.size();
    // Rows are 54 high at steps of 62, which leaves 8 between them: the first starts at -8 and the
    // sixth at -318.
    GameObject* row = Band(group, lines[i].name, UI::At(Anchor::Top, 0, -8 - 62.0f * i, 820, 54));
    Text* title = Label(row, "Title", lines[i].title, UI::At(Anchor::Left, 24, 0, 420, 40), 22, balance ? kGold : kCream);
    // Index 1 is the referrals line, the one whose title and info button the page needs to reach.
    // If the table is reordered, this number has to follow.
    if (i == 1) {
      page->referralsTitleText = title;
      page->referralsInfoButton = InfoButton(row, "InfoButton", UI::At(Anchor::Left, 200, 0, 34, 34));
    }
    page->*lines[i].value = Label(row, "Value", "0", UI::At(Anchor::Right, -24, 0, 300, 40), balance ? 28 : 24,
                                  balance ? kGold : kCream, TextAnchor::MiddleRight);
  }
  InfoBox(page, group);
}

void EarnPoints(GameObject* group) {
  auto* page = group->AddComponent<EarnPointsInterface>();
  struct Way {
    const char* name;
    const char* title;
    const char* reward;
    const char* action;
  };
  const std::array<Way, 6> ways = {{
      {"PlayGames", "Play games", "1 point per DEAL", "PLAY"},
      {"ReferFriend", "Refer a friend", "", "REFER"},
      {"FriendsPlay", "Friends play", "50 points", "INVITE"},
      {"UploadPhoto", "Upload a photo", "", "UPLOAD"},
      {"LeaveReview", "Leave a review", "", "REVIEW"},
      {"WatchAd", "Watch an ad", "", "WATCH"},
  }};
  // These arrays keep the parts of each row under the row's index in ways, for the assignments
  // after the loop.
  std::array<GameObject*, 6> rows{};
  std::array<Text*, 6> rewards{};
  std::array<Text*, 6> titles{};
  std::array<Common::Theme::ThemeButton*, 6> actions{};
  for (size_t i = 0; i < ways.size(); ++i) {
    GameObject* row = Band(group, ways[i].name, UI::At(Anchor::Top, 0, -8 - 62.0f * i, 820, 54));
    rows[i] = row;
    titles[i] = Label(row, "Title", ways[i].title, UI::At(Anchor::Left, 24, 0, 300, 40), 22, kCream);
    rewards[i] = Label(row, "Reward", ways[i].reward, UI::At(Anchor::Left, 290, 0, 370, 40), 17, kGold);
    // The page's fields take a ThemeButton, so that component is added to the object of the plain
    // button.
    actions[i] = UI::NewButton(row, "Button", "ui_button_green", ways[i].action, UI::At(Anchor::Right, -16, 0, 140, 44),
                               {}, kSmallButton)
                     ->gameObject()->AddComponent<Common::Theme::ThemeButton>();
  }
  page->playGamesButton = actions[0];
  page->referFriendButton = actions[1];
  page->friendsPlayButton = actions[2];
  page->uploadPhotoButton = actions[3];
  page->leaveReviewButton = actions[4];
  page->watchAdButton = actions[5];
  // The reward texts of rows 1, 3, 4 and 5 are handed to the page. Rows 0 and 2 aren't, so they
  // keep the wording from the table.
  page->referFriendRewardText = rewards[1];
  page->uploadPhotoRewardText = rewards[3];
  page->leaveReviewRewardText = rewards[4];
  page->watchAdRewardText = rewards[5];
  page->watchAdTitleText = titles[5];
  // The three done labels have the same anchor, offset and size as their row's button, so label
  // and button can't both be shown without overlapping.
  page->uploadPhotoDoneText = Label(rows[3], "Done", "Done", UI::At(Anchor::Right, -16, 0, 140, 44), 20, kGold, TextAnchor::MiddleCenter);
  page->leaveReviewDoneText = Label(rows[4], "Done", "Done", UI::At(Anchor::Right, -16, 0, 140, 44), 20, kGold, TextAnchor::MiddleCenter);
  page->watchAdDoneText = Label(rows[5], "Done", "Completed", UI::At(Anchor::Right, -16, 0, 140, 44), 20, kGold, TextAnchor::MiddleCenter);
  // Rows 3 and 4, the photo and the review, get no info button.
  page->playGamesInfoButton = InfoButton(rows[0], "InfoButton", UI::At(Anchor::Left, 236, 0, 34, 34));
  page->referFriendInfoButton = InfoButton(rows[1], "InfoButton", UI::At(Anchor::Left, 236, 0, 34, 34));
  page->friendsPlayInfoButton = InfoButton(rows[2], "InfoButton", UI::At(Anchor::Left, 236, 0, 34, 34));
  page->watchAdInfoButton = InfoButton(rows[5], "InfoButton", UI::At(Anchor::Left, 236, 0, 34, 34));
  InfoBox(page, group);
}

void RedeemPoints(GameObject* group) {
  auto* page = group->AddComponent<RedeemPointsInterface>();
  Label(group, "Heading", "Spend your balance on gold coins for the games.", UI::At(Anchor::Top, -40, -8, 700, 40), 20,
        kMuted);
  page->redeemInfoBtns = {InfoButton(group, "InfoButton", UI::At(Anchor::Top, 380, -11, 34, 34))};
  // The items aren't known until a record comes, so a fixed set of kRedeemRows rows is built ahead
  // and hidden. The first starts at -60, below the heading, and steps of 72 leave 10 between rows
  // of 62.
  for (int i = 0; i < kRedeemRows; ++i) {
    GameObject* row = Band(group, ("Row" + std::to_string(i)).c_str(), UI::At(Anchor::Top, 0, -60 - 72.0f * i, 820, 62));
    auto* handler = row->AddComponent<RedeemableHandler>();
    handler->nameText = ServerText(Label(row, "Name", "", UI::At(Anchor::Left, 24, 0, 360, 40), 22, kCream));
    handler->costText = Label(row, "Cost", "", UI::At(Anchor::Right, -190, 0, 220, 40), 22, kGold, TextAnchor::MiddleRight);
    handler->redeemButton = UI::NewButton(row, "Redeem", "ui_button_gold", "REDEEM", UI::At(Anchor::Right, -16, 0, 150, 46),
                                          {}, kSmallButton);
    // Added from top to bottom, so a handler's index is its place on the page.
    page->redeemableHandlers.push_back(handler);
    row->SetActive(false);
  }
  InfoBox(page, group);
}

// Unlike the other three builders this one makes no info box, so it leaves the page's info Refs
// unset.
void Achievements(GameObject* group) {
  auto* page = group->AddComponent<AchievementsInterface>();
  for (int i = 0; i < kAchievementRows; ++i) {
    // Even rows go left and odd rows right. The centres are 412 apart and a row is 404 wide, which
    // leaves 8 between the columns.
    const float x = i % 2 == 0 ? -206.0f : 206.0f;
    // i / 2 is a whole-number division made before the cast, so two neighbours share a height:
    // rows 4 and 5 both get 2 and lie at -256.
    const float y = -8 - 124.0f * static_cast<float>(i / 2);
    GameObject* row = Band(group, ("Row" + std::to_string(i)).c_str(), UI::At(Anchor::Top, x, y, 404, 114));
    auto* handler = row->AddComponent<AchievementHandler>();
    handler->iconImage = UI::NewImage(row, "Icon", "ui_star", UI::At(Anchor::Left, 14, 0, 80, 80), kGold);
    handler->nameText = ServerText(Label(row, "Name", "", UI::At(Anchor::TopLeft, 108, -10, 280, 30), 20, kCream));
    handler->descriptionText =
        ServerText(Label(row, "Description", "", UI::At(Anchor::TopLeft, 108, -42, 280, 30), 16, kMuted));
    handler->detailText = ServerText(Label(row, "Detail", "", UI::At(Anchor::TopLeft, 108, -72, 280, 30), 14, kMuted));
    // The badge lies over the icon's right edge: 62 + 32 and 14 + 80 both end at 94.
    Image* badge = UI::NewImage(row, "Counter", "ui_circle", UI::At(Anchor::Left, 62, 34, 32, 32), Color::FromBytes(200, 40, 40));
    handler->counterTransform = &RectTransform::On(*badge->gameObject());
    handler->counterText = UI::NewText(badge->gameObject(), "Count", "0", UI::Fill(), {.size = 16, .style = FontStyle::Bold});
    page->achievementHandlers.push_back(handler);
    // Hidden like the redeem rows, because the achievements come with the record.
    row->SetActive(false);
  }
}

// ---- the preview's sample record

constexpr const char* kSampleRecord = R"({
  "userData": {"success": true, "referrals": 3, "pointsPlay": 12480, "pointsRefer": 1500, "pointsOther": 650,
               "redeemed": 4000, "photo": 1, "feedback": 0, "videos": 2},
  "earnData": {"success": true, "photo": 250, "referral": 500, "feedback": 200, "rewardedVideo": 25, "videoMax": 5},
  "redeemData": {"success": true, "items": [
    {"productID": "1", "name": "2 Gold Coins", "points": "5000"},
    {"productID": "2", "name": "5 Gold Coins", "points": "10000"},
    {"productID": "4", "name": "30 Gold Coins", "points": "50000"},
    {"productID": "5", "name": "70 Gold Coins", "points": "100000"}]},
  "achievementData": {"success": true, "items": [
    {"awardID": "1", "name": "Royal Flush", "desc": "Hit a royal flush", "detail": "Any poker game"},
    {"awardID": "2", "name": "Four Aces", "desc": "Hit four aces", "detail": "Bonus poker games"},
    {"awardID": "3", "name": "High Roller", "desc": "Bet the maximum 100 times", "detail": "Any game"},
    {"awardID": "4", "name": "Keno Catch", "desc": "Catch 8 of 8", "detail": "Keno games"},
    {"awardID": "5", "name": "Club Regular", "desc": "Play 7 days in a row", "detail": "Any game"},
    {"awardID": "6", "name": "Big Hit", "desc": "Win 4,000 credits at once", "detail": "Any game"}]},
  "unlockData": {"success": true, "awards": [{"awardID": "1", "cnt": "2"}, {"awardID": "3", "cnt": "1"}]},
  "isAvailable": true
})";

// Shows the panel as a signed-in player sees it once the club data came: one frame after the panel started.
class PreviewRecord : public Behaviour {
 public:
  PlayersClubInterface::TabType tab = PlayersClubInterface::TabType::YourPoints;
  Ref<PlayersClubInterface> panel;

 protected:
  void Update() override {
    // Runs once. Waiting for Update lets the panel's Start go first; Start picks the content by
    // login state and opens the your-points tab, and would otherwise undo the settings made here.
    if (shown_) return;
    shown_ = true;
    if (PlayersClubInterface* p = panel.Get()) {
      // Sets by hand what ShowContent(true) would set, since that method is private and a preview
      // may run without a login.
      if (auto* anon = p->anonContentGroup.Get()) anon->alpha = 0, anon->interactable = anon->blocksRaycasts = false;
      if (auto* user = p->userContentGroup.Get()) user->alpha = 1, user->interactable = user->blocksRaycasts = true;
      // For YourPoints this returns at once, as Start has opened that tab already; the other three
      // tabs are switched here.
      p->SetActiveTab(tab);
    }
    // Raised on the static event itself, so the pages are filled without a manager, a login or a
    // request, and the stored copy isn't touched. If the sample can't be read, nothing is raised.
    if (auto record = ClubRecords::ClubData::FromJson(kSampleRecord))
      PlayersClubManager::OnPlayersClubDataUpdated.Raise(*record);
  }

 private:
  bool shown_ = false;
};

}  // namespace

PlayersClubInterface* Build(GameObject* parent) {
  // The panel sprite is translucent: a second one under it keeps the hub from showing through.
  PanelImage(parent, "PlayersClubBacking", {1000, 640});
  // Has the same parent, size and FillsItsRoom component as the backing, so the two grow in step
  // and stay aligned. A new size has to be given to both.
  GameObject* panel = PanelImage(parent, "PlayersClub", {1000, 640});
  UI::NewText(panel, "Heading", "<b>PLAYERS CLUB</b>", UI::At(Anchor::StretchTop, 0, -16, 0, 48),
              {.size = 34, .color = kGold, .shadow = true});
  auto* club = panel->AddComponent<PlayersClubInterface>();

  const std::array<const char*, 4> tabNames = {"YourPointsTab", "EarnPointsTab", "RedeemPointsTab", "AchievementsTab"};
  const std::array<const char*, 4> tabLabels = {"YOUR POINTS", "EARN POINTS", "REDEEM POINTS", "ACHIEVEMENTS"};
  std::array<Button*, 4> tabs{};
  // Buttons 220 wide at steps of 230 leave 10 between them, at -345, -115, 115 and 345, which is
  // even around the middle.
  for (int i = 0; i < 4; ++i)
    tabs[i] = UI::NewButton(panel, tabNames[i], "ui_button_blue", tabLabels[i],
                            UI::At(Anchor::Top, -345 + 230.0f * i, -78, 220, 50), {}, kSmallButton);
  // tabNames, tabLabels and these four lines share the order of TabType. PlayersClubInterface
  // copies the button and group Refs into its arrays in Awake, so they have to be set before that
  // runs.
  club->yourPointsButton = tabs[0];
  club->earnPointsButton = tabs[1];
  club->redeemPointsButton = tabs[2];
  club->achievementsButton = tabs[3];

  // The 128 matches the lower edge of the tab row, 78 + 50, so the pages begin right under the
  // tabs.
  GameObject* content = UI::NewRect(panel, "Content", UI::Fill(40, 24, 40, 128))->gameObject();
  CanvasGroup* anon = Group(content, "SignedOut");
  UI::NewText(anon->gameObject(), "Message",
              "Sign in to join the Players Club: earn points every time you play and redeem them for gold coins.",
              UI::At(0, 40, 700, 100), {.size = 24, .color = kCream});
  // Fills the same area as the signed-out group; the interface shows one of the two at a time.
  CanvasGroup* user = Group(content, "SignedIn");
  club->anonContentGroup = anon;
  club->userContentGroup = user;

  // The four pages are children of the signed-in group, so hiding that one group takes them off
  // the screen while each keeps its own tab state.
  CanvasGroup* yourPoints = Group(user->gameObject(), "YourPoints");
  CanvasGroup* earnPoints = Group(user->gameObject(), "EarnPoints");
  CanvasGroup* redeemPoints = Group(user->gameObject(), "RedeemPoints");
  CanvasGroup* achievements = Group(user->gameObject(), "Achievements");
  YourPoints(yourPoints->gameObject());
  EarnPoints(earnPoints->gameObject());
  RedeemPoints(redeemPoints->gameObject());
  Achievements(achievements->gameObject());
  club->yourPointsGroup = yourPoints;
  club->earnPointsGroup = earnPoints;
  club->redeemPointsGroup = redeemPoints;
  club->achievementsGroup = achievements;
  // The lookup goes by the base type, so one loop serves four different page classes. It has to
  // come after the page builders, which add those components.
  for (CanvasGroup* page : {yourPoints, earnPoints, redeemPoints, achievements})
    club->dataInterfaces.push_back(page->gameObject()->GetComponent<DataHandler>());
  return club;
}

void BuildPreview(Scene& scene, PlayersClubInterface::TabType tab) {
  // PreviewBackdrop receives this pointer to fill in, and Build then uses it as the panel's
  // parent, so the order of the calls is fixed.
  GameObject* canvas = nullptr;
  Common::Community::PopupLayout::PreviewBackdrop(scene, canvas);
  PlayersClubInterface* club = Build(canvas);
  // Sits on the canvas beside the panel, not in it, so Build stays free of preview code. Its tab
  // and panel are set here, before its first Update reads them.
  auto* preview = canvas->AddComponent<PreviewRecord>();
  preview->tab = tab;
  preview->panel = club;
}

void RegisterPreviews() {
  using Tab = PlayersClubInterface::TabType;
  // The suffix keeps the scene names apart, one for each tab; two equal names would stand for the
  // same preview.
  const std::array<std::pair<Tab, const char*>, 4> pages = {
      {{Tab::YourPoints, ""}, {Tab::EarnPoints, "_EarnPoints"}, {Tab::RedeemPoints, "_RedeemPoints"},
       {Tab::Achievements, "_Achievements"}}};
  // The scene builder is called after this loop has ended, so it holds its own copy of the tab.
  for (const auto& [tab, suffix] : pages)
    SceneManager::Register(std::string(kPreviewScene) + suffix, -1,
                           [tab = tab](Scene& scene) { BuildPreview(scene, tab); });
}

}  // namespace Common::Mother::Gamification::PlayersClubPanel
