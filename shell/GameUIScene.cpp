#include "shell/GameUIScene.h"

#include "backend/BackendHooks.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Device.h"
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
#include "foundation/theme/ThemedSurface.h"
#include "foundation/ui/UserInfoInterface.h"
#include "shell/ShellLook.h"
#include "shell/frame/FrameColumnLayout.h"
#include "shell/frame/HeaderFinishGameToggle.h"
#include "shell/frame/RoundsSavedLabel.h"
#include "shell/frame/InGameUIHooks.h"
#include "shell/frame/MobileGameUIController.h"
#include "shell/frame/TabletGameUIController.h"
#include "shell/info/GameInfoManager.h"
#include "shell/layout/CameraZoom.h"
#include "shell/menu/GameMenu.h"
#include "shell/paytables/PaytableSelectionManager.h"
#include "shell/options/MobileGameUIOptions.h"
#include "shell/frame/CaptureScreenshot.h"
#include "shell/mobile/PhoneButtonsPlace.h"
#include "shell/options/OptionButtonFader.h"
#include "shell/options/TabletGameUIOptions.h"

namespace Common::Mother::Universal::Game {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::UI::Anchor;
using Engine::UI::At;

using ShellLook::kCream;
using ShellLook::kGold;
using ShellLook::Style;

// The left column under the table's pays panel (which ends 358 from the top) and above its game-over line: the
// header, then the three rows of options (mode, paytables, sign in and up), each in a band of its own.
constexpr float kHeaderTop = 364;
constexpr float kOptionHeight = 36;
constexpr float kOptionStep = 42;
constexpr float kOptionWidth = 440, kOptionGap = 10;
// The paytables window: the heading, seven rows of 46 and their gaps, the CLOSE band.
constexpr float kPaytablesHeight = 70 + 7 * 46 + 6 * 8 + 100;
constexpr float kHalfOption = (kOptionWidth - kOptionGap) / 2;
// The side menu's button (MORE) closes the last row: a third of it, beside LEADERBOARD (two thirds) or beside SIGN
// IN and SIGN UP (a third each).
constexpr float kThirdOption = (kOptionWidth - 2 * kOptionGap) / 3;
constexpr float kMenuX = kOptionWidth - kThirdOption;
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
  // The header's strip is the frame's own surface: the player's theme paints it.
  Engine::Image* profile = Common::Theme::NewThemedSurface(header->gameObject(), "Profile", "ui_pill", Engine::UI::Fill());
  // The column layout fades the profile out in training play (the notice's toggle keeps switching it on and off).
  profile->gameObject()->AddComponent<Engine::CanvasGroup>();
  auto* info = profile->gameObject()->AddComponent<Common::Core::UI::UserInfoInterface>();
  // The play mode on the left, shown by the frame as it changes; the player's name and day's score on the right.
  Engine::Text* tracking = Engine::UI::NewText(profile->gameObject(), "Tracking", RoundsSavedLabel::kTracking,
                                               At(Anchor::Left, 16, 0, 140, 36), Style(15, kCream, Engine::TextAnchor::MiddleLeft));
  controller.trackingModeContainer = tracking->gameObject();
  // The word says when a signed-in player's rounds are not reaching the server (on two lines in the same box).
  profile->gameObject()->AddComponent<RoundsSavedLabel>()->label = tracking;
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

// The windows over the whole screen, the side bar's menu button included (it is kept on a canvas of its own over
// the table), so they sort over it; the big-win show, pop-ups and alerts still come over them. The backdrop and the
// paytables window are both forms' own; each form adds its own windows after them.
GameObject* Windows(GameObject* frameObject, GameUIOptions& options, GameUIController& frame) {
  GameObject* windows = Engine::UI::NewSortingCanvas(frameObject, "Windows", ShellLook::kCoverSortingOrder);
  Engine::Image* backdrop = Engine::UI::NewImage(windows, "Backdrop", "ui_white", Engine::UI::Fill(), Color(0, 0, 0, 0.55f));
  options.windowBackground = backdrop->gameObject();
  // An opaque sheet under the framed panel, so the table does not show through it; tall enough for the longest
  // list a game offers (Delvoni's six paytables ran under CLOSE in a sheet of five rows).
  Engine::Image* paytables = Engine::UI::NewImage(windows, "Paytables", "ui_round", At(0, 0, 640, kPaytablesHeight),
                                                  Color::FromBytes(12, 24, 44));
  Engine::UI::NewImage(paytables->gameObject(), "Panel", "ui_panel", Engine::UI::Fill(), Color::FromBytes(20, 40, 70));
  Engine::UI::NewText(paytables->gameObject(), "Title", "PAYTABLES", At(Anchor::StretchTop, 0, -20, 0, 40),
                      Style(30, kGold));
  PaytableList(paytables->gameObject());
  Engine::UI::NewButton(paytables->gameObject(), "Close", "ui_button_gray", "CLOSE", At(Anchor::Bottom, 0, 16, 160, 44),
                        [ref = Engine::Ref<GameUIOptions>(&options)] {
                          if (GameUIOptions* options = ref.Get()) options->CloseAllWindows();
                        });
  // The finish-hand notice of a change refused here (the header's own stands under the window's backdrop), in the
  // band between the list and the close button.
  Engine::Image* refused = Engine::UI::NewImage(paytables->gameObject(), "FinishHand", "ui_pill",
                                                At(Anchor::Bottom, 0, 64, 560, 34), Color::FromBytes(150, 30, 30, 230));
  Engine::UI::NewText(refused->gameObject(), "Text", HeaderFinishGameToggle::kNotice, Engine::UI::Fill(10), Style(16));
  refused->gameObject()->SetActive(false);
  if (auto* toggle = frame.header->GetComponent<HeaderFinishGameToggle>()) toggle->windowNotices.emplace_back(refused->gameObject());
  options.paytableInterface = paytables->gameObject();
  paytables->gameObject()->SetActive(false);
  backdrop->gameObject()->SetActive(false);
  return windows;
}

// A window of the desktop form's own over the backdrop, as big as the paytables', with its title and CLOSE.
GameObject* LeaderboardWindow(GameObject* windows, GameUIOptions& options) {
  Engine::Image* sheet = Engine::UI::NewImage(windows, "LeaderboardWindow", "ui_round", At(0, 0, 640, 220),
                                              Color::FromBytes(12, 24, 44));
  Engine::UI::NewImage(sheet->gameObject(), "Panel", "ui_panel", Engine::UI::Fill(), Color::FromBytes(20, 40, 70));
  Engine::UI::NewText(sheet->gameObject(), "Title", "LEADERBOARD", At(Anchor::StretchTop, 0, -20, 0, 40), Style(30, kGold));
  GameObject* strip = Engine::UI::NewRect(sheet->gameObject(), "Slot", At(0, 4, 600, 46))->gameObject();
  Common::Core::AppHooks::Call(Common::Core::AppUI::InGameUIHooks::leaderboard.Build, strip, false);
  Engine::UI::NewButton(sheet->gameObject(), "Close", "ui_button_gray", "CLOSE", At(Anchor::Bottom, 0, 16, 160, 44),
                        [ref = Engine::Ref<GameUIOptions>(&options)] {
                          if (GameUIOptions* options = ref.Get()) options->CloseAllWindows();
                        });
  sheet->gameObject()->SetActive(false);
  return sheet->gameObject();
}

void BuildTablet(GameObject* frameObject) {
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
  // PAYTABLES shares its row with the lobby chat's CHAT (moved in below); SIGN IN and SIGN UP share theirs with
  // LEADERBOARD, which a visitor never sees, and with the side menu's MORE.
  options->paytablesBtn = SmallButton(f, "Paytables", "ui_button_blue", "PAYTABLES", 0, -kOptionStep, kHalfOption);
  options->signInBtn = SmallButton(f, "SignIn", "ui_button_gray", "SIGN IN", 0, -2 * kOptionStep, kThirdOption);
  options->signUpBtn =
      SmallButton(f, "SignUp", "ui_button_gold", "SIGN UP", kThirdOption + kOptionGap, -2 * kOptionStep, kThirdOption);
  options->leaderBtn =
      SmallButton(f, "Leaderboard", "ui_button_purple", "LEADERBOARD", 0, -2 * kOptionStep, kMenuX - kOptionGap);
  frame->optionsController = options;
  // The side menu's button: the hub's side bar keeps its own hidden while this one is in the column. It steps aside
  // with the option rows for the trainer's panel, whose EXIT TRAINING is a tap away (in the band under the panel,
  // the only room left, it lay over the prompts some tables show there in training play).
  Engine::Button* menu = SmallButton(f, "Menu", "ui_button_teal", "MORE", kMenuX, -2 * kOptionStep, kThirdOption);
  menu->onClick.AddListener([] { Common::Core::AppHooks::Call(Common::Core::AppUI::InGameUIHooks::panels.OpenSideMenu); });

  // The column belongs to the trainer's panel while it shows in training play.
  auto* column = frameObject->AddComponent<FrameColumnLayout>();
  column->header = frame->header;
  column->profile = frame->header->gameObject()->Find("Profile")->GetComponent<Engine::CanvasGroup>();
  column->options = f->AddComponent<Engine::CanvasGroup>();
  column->footer = footer;
  column->optionsBelowHeader = 44 + 4 + 3 * kOptionStep;
  column->headerTop = kHeaderTop;
  column->headerTopUnderTrainer = kHeaderTopUnderTrainer;
  column->menu = &Engine::RectTransform::On(*menu->gameObject());
  column->Apply(GameUIController::CurrentPlayMode == GameUIController::PlayMode::Training);

  // The lobby chat's slot, filled by the community: the CHAT button and its window, which opens over the column.
  GameObject* chat = Engine::UI::NewRect(frameObject, "Chat", At(Anchor::BottomLeft, 16, 0, 440, 720))->gameObject();
  Common::Core::AppHooks::Call(Common::Core::AppUI::InGameUIHooks::chat.Build, chat);
  // The CHAT button stands among the option rows, beside PAYTABLES, and goes wherever the column goes (a table
  // laid out from the centre moves the rows; a button left in the chat's slot stayed behind over them).
  if (GameObject* closed = chat->Find("Closed")) {
    closed->SetParent(f, false);
    At(Anchor::TopLeft, 0, 0, kOptionWidth, 3 * kOptionStep).ApplyTo(Engine::RectTransform::On(*closed));
    if (GameObject* open = closed->Find("Open"))
      At(Anchor::TopLeft, kHalfOption + kOptionGap, -kOptionStep, kHalfOption, kOptionHeight).ApplyTo(Engine::RectTransform::On(*open));
  }

  GameObject* windows = Windows(frameObject, *options, *frame);
  // The leaderboard's window, opened by LEADERBOARD, with the strip the community fills when the app is wired.
  GameObject* board = LeaderboardWindow(windows, *options);
  options->leaderboard = board;
  f->SetActive(true);
}

// ---- the phone form

// The phone's frame is one bar over the game, the game fitted under it: the player's name and day's score on the
// left, the full-screen and options buttons on the right. Unfolded, the options drop down as a column under the
// options button, over the backdrop, with the windows they open in the middle of the screen.
constexpr float kPhoneHeaderHeight = 52;
constexpr float kPhoneButtonHeight = 40;
constexpr float kPhoneListWidth = 240;
constexpr float kPhoneWindowWidth = 640, kPhoneWindowHeight = 420;

Engine::RectTransform* PhoneHeader(GameObject* frameObject, GameObject*& training) {
  Engine::Image* bar = Common::Theme::NewThemedSurface(frameObject, "Header", "ui_white",
                                                       At(Anchor::StretchTop, 0, 0, 0, kPhoneHeaderHeight));
  GameObject* header = bar->gameObject();
  // Components wake as they are added to an active object; these read their fields when enabled.
  header->SetActive(false);
  GameObject* profile = Engine::UI::NewRect(header, "Profile", Engine::UI::Fill())->gameObject();
  auto* info = profile->AddComponent<Common::Core::UI::UserInfoInterface>();
  info->usernameText = Engine::UI::NewText(profile, "Name", "", At(Anchor::Left, 20, 0, 200, 40),
                                           Style(18, kCream, Engine::TextAnchor::MiddleLeft));
  info->dailyScoreText = Engine::UI::NewText(profile, "Score", "", At(Anchor::Left, 230, 0, 200, 40),
                                             Style(18, kGold, Engine::TextAnchor::MiddleLeft));
  // The phone panel shows it in training play; tracked play needs no word.
  training = Engine::UI::NewText(profile, "Training", "TRAINING PLAY", At(Anchor::Left, 440, 0, 170, 40),
                                 Style(18, kGold, Engine::TextAnchor::MiddleLeft))->gameObject();
  training->SetActive(false);
  // Tracked play has no word here, but a signed-in player whose rounds are not reaching the server is told, where
  // the training word stands.
  auto* saved = profile->AddComponent<RoundsSavedLabel>();
  saved->label = Engine::UI::NewText(profile, "NotSaved", "", At(Anchor::Left, 440, 0, 200, 40),
                                     Style(18, kGold, Engine::TextAnchor::MiddleLeft));
  saved->trackedWord = "";
  Engine::Image* notice = Engine::UI::NewImage(header, "FinishHand", "ui_pill", At(Anchor::Left, 12, 0, 600, 40),
                                               Color::FromBytes(150, 30, 30, 240));
  Engine::UI::NewText(notice->gameObject(), "Text", HeaderFinishGameToggle::kNotice, Engine::UI::Fill(10), Style(17));
  auto* toggle = header->AddComponent<HeaderFinishGameToggle>();
  toggle->profile = profile;
  toggle->finishHand = notice->gameObject();
  header->SetActive(true);
  return bar->rectTransform();
}

Engine::Button* PhoneButton(GameObject* parent, const char* name, const char* sprite, const char* label,
                            const Engine::UI::Place& place) {
  return Engine::UI::NewButton(parent, name, sprite, label, place, {},
                               {.size = 17, .style = Engine::FontStyle::Bold, .bestFit = true, .shadow = true});
}

// A button that is a row of the dropped-down list (the list lays the rows out, skipping hidden ones).
Engine::Button* ListButton(GameObject* list, const char* name, const char* sprite, const char* label) {
  return PhoneButton(list, name, sprite, label, At(0, 0, kPhoneListWidth, kPhoneButtonHeight));
}

// A floating button of the bar: it stays over the game when the camera zoom hides the bar, and fades away when
// left alone.
Engine::Button* FadingButton(GameObject* parent, const char* name, const char* sprite, const char* label,
                             const Engine::UI::Place& place) {
  Engine::Button* button = PhoneButton(parent, name, sprite, label, place);
  button->gameObject()->AddComponent<Engine::CanvasGroup>();
  button->gameObject()->AddComponent<OptionButtonFader>();
  return button;
}

constexpr float kPhoneFullScreenWidth = 190, kPhoneOptionsWidth = 130, kPhoneButtonsGap = 10;
// The dropped-down list: its rows (every one a player may be offered) and their spacing.
constexpr int kPhoneListRows = 7;
constexpr float kPhoneListSpacing = 6;
constexpr float kPhoneButtonsWidth = kPhoneFullScreenWidth + kPhoneButtonsGap + kPhoneOptionsWidth;

Engine::UI::Place PhoneButtonsOnTheBar() {
  return At(Anchor::TopRight, -8, -(kPhoneHeaderHeight - kPhoneButtonHeight) / 2, kPhoneButtonsWidth, kPhoneButtonHeight);
}

GameObject* PhoneWindow(GameObject* windows, const char* name, const char* title) {
  Engine::Image* sheet = Engine::UI::NewImage(windows, name, "ui_round", At(0, -kPhoneHeaderHeight / 2, kPhoneWindowWidth,
                                                                            kPhoneWindowHeight),
                                              Color::FromBytes(12, 24, 44));
  Engine::UI::NewImage(sheet->gameObject(), "Panel", "ui_panel", Engine::UI::Fill(), Color::FromBytes(20, 40, 70));
  Engine::UI::NewText(sheet->gameObject(), "Title", title, At(Anchor::StretchTop, 0, -20, 0, 40), Style(30, kGold));
  sheet->gameObject()->SetActive(false);
  return sheet->gameObject();
}

void CloseButton(GameObject* window, MobileGameUIOptions& options) {
  Engine::UI::NewButton(window, "Close", "ui_button_gray", "CLOSE", At(Anchor::Bottom, 0, 16, 160, 44),
                        [ref = Engine::Ref<MobileGameUIOptions>(&options)] {
                          if (MobileGameUIOptions* options = ref.Get()) options->CloseAllWindows();
                        });
}

// The lobby chat in its window opens as the window does: the player asked for chat, not for a CHAT button. The
// chat learns how to open from the frame's visibility as it is announced, which happened while this window was
// closed and the chat not listening: the frame tells it again once the chat is enabled (the frame's next frame).
class ChatOnShow : public Engine::Behaviour {
 protected:
  void OnEnable() override { StartRoutine(Open()); }

 private:
  Engine::Routine Open() {
    co_await Engine::NextFrame();
    const GameUIController* frame = GameUIController::Instance();
    if (frame == nullptr || !frame->Enabled()) co_return;
    GameUIController::OnBecameVisible.Raise(true);
    GameObject* open = gameObject()->Find("Slot/Closed/Open");
    if (open != nullptr && open->activeInHierarchy())
      if (auto* button = open->GetComponent<Engine::Button>()) button->Press();
  }
};

void BuildPhone(GameObject* frameObject) {
  auto* frame = frameObject->AddComponent<MobileGameUIController>();
  GameObject* training = nullptr;
  frame->header = PhoneHeader(frameObject, training);
  // No footer band: the game takes the whole screen under the bar.
  frame->content = Engine::UI::NewRect(frameObject, "Content", Engine::UI::Fill(0, 0, 0, kPhoneHeaderHeight));
  frame->footer = Engine::UI::NewRect(frameObject, "Footer", At(Anchor::StretchBottom, 0, 0, 0, 0));

  // The panel's buttons stand on the windows' canvas, over its backdrop and windows, so they stay in reach while
  // a window is open.
  GameObject* p = Engine::UI::NewRect(frameObject, "Options", Engine::UI::Fill())->gameObject();
  p->SetActive(false);
  auto* options = p->AddComponent<MobileGameUIOptions>();
  frame->optionsController = options;
  options->training = training;
  GameObject* windowsCanvas = Windows(p, *options, *frame);

  GameObject* leaderboard = PhoneWindow(windowsCanvas, "LeaderboardWindow", "LEADERBOARD");
  GameObject* strip = Engine::UI::NewRect(leaderboard, "Slot", At(0, 0, 600, 46))->gameObject();
  Common::Core::AppHooks::Call(Common::Core::AppUI::InGameUIHooks::leaderboard.Build, strip, false);
  CloseButton(leaderboard, *options);
  options->leaderboard = leaderboard;

  GameObject* chat = Engine::UI::NewRect(windowsCanvas, "ChatWindow", At(Anchor::BottomLeft, 16, 0, 440, 720))->gameObject();
  chat->SetActive(false);
  GameObject* chatSlot = Engine::UI::NewRect(chat, "Slot", Engine::UI::Fill())->gameObject();
  Common::Core::AppHooks::Call(Common::Core::AppUI::InGameUIHooks::chat.Build, chatSlot);
  chat->AddComponent<ChatOnShow>();
  // The chat's own close ends the phone's window with it, backdrop and all.
  if (GameObject* close = chat->Find("Slot/ChatWindow/Window/Close"))
    close->GetComponent<Engine::Button>()->onClick.AddListener([ref = Engine::Ref<MobileGameUIOptions>(options)] {
      if (MobileGameUIOptions* options = ref.Get()) options->CloseAllWindows();
    });
  options->chat = chat;

  // The bar's own buttons, last: over everything of the panel. The list drops down under them.
  GameObject* buttons = Engine::UI::NewRect(windowsCanvas, "Buttons", PhoneButtonsOnTheBar())->gameObject();
  // Over the table in full screen, where it draws nothing: every game's free place is its own.
  auto* place = buttons->AddComponent<PhoneButtonsPlace>();
  place->header = frame->header->gameObject();
  place->onTheBar = PhoneButtonsOnTheBar();
  place->size = {kPhoneButtonsWidth, kPhoneButtonHeight};
  place->listHeight = 12 + kPhoneListRows * kPhoneButtonHeight + (kPhoneListRows - 1) * kPhoneListSpacing;
  place->fallbackTop = kHeaderTop;
  GameObject* list = Engine::UI::NewRect(buttons, "List", At(Anchor::TopRight, 0, -(kPhoneButtonHeight + 12), kPhoneListWidth, 0))
                         ->gameObject();
  auto* layout = list->AddComponent<Engine::VerticalLayoutGroup>();
  layout->spacing = kPhoneListSpacing;
  layout->childAlignment = Engine::TextAnchor::UpperCenter;
  layout->childControlWidth = false;
  layout->childControlHeight = false;
  options->gameModeBtn = ListButton(list, "GameMode", "ui_button_teal", GameUIOptions::kEnterTraining);
  options->gameModeBtnLabel = Engine::UI::LabelOf(*options->gameModeBtn);
  options->paytablesBtn = ListButton(list, "Paytables", "ui_button_blue", "PAYTABLES");
  options->leaderBtn = ListButton(list, "Leaderboard", "ui_button_purple", "LEADERBOARD");
  options->chatBtn = ListButton(list, "Chat", "ui_button_purple", "CHAT");
  options->signInBtn = ListButton(list, "SignIn", "ui_button_gray", "SIGN IN");
  options->signUpBtn = ListButton(list, "SignUp", "ui_button_gold", "SIGN UP");
  options->optionsBtn = ListButton(list, "Fold", "ui_button_gray", "CLOSE");
  options->fullScreenBtn = FadingButton(buttons, "FullScreen", "ui_button_gray", MobileGameUIOptions::kFullScreenLabel,
                                        At(Anchor::Left, 0, 0, kPhoneFullScreenWidth, kPhoneButtonHeight));
  options->menuBtn = FadingButton(buttons, "Menu", "ui_button_gray", "MORE",
                                  At(Anchor::Left, 0, 0, kPhoneFullScreenWidth, kPhoneButtonHeight));
  options->openOptionsBtn = FadingButton(buttons, "Options", "ui_button_gray", "OPTIONS",
                                         At(Anchor::Right, 0, 0, kPhoneOptionsWidth, kPhoneButtonHeight));
  p->SetActive(true);
}

}  // namespace

void GameUIScene::Build(Engine::Scene& scene) {
  GameObject* frameObject = Engine::UI::NewCanvas(scene, "GameFrame", kSortingOrder);
  Engine::DontDestroyOnLoad(frameObject);
  frameObject->AddComponent<Engine::CanvasGroup>();
  // The form follows the device: a phone's screen has no free corner beside the table to spare for the options.
  if (Engine::Device::IsHandheld()) {
    BuildPhone(frameObject);
  } else {
    BuildTablet(frameObject);
  }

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
  AppHooks::shell.PlayAreaOnScreen = []() -> std::optional<Engine::Rect> {
    const CaptureScreenshot* capture = CaptureScreenshot::GetInstance();
    if (capture == nullptr) return std::nullopt;
    return capture->GetScreenDimensionsOfRect(true);
  };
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
