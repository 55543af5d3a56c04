#include "keno/games/table/KenoTableFrame.h"

#include "engine/platform/Device.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuild.h"
#include "foundation/AppHooks.h"
#include "foundation/alerts/AlertPanel.h"
#include "foundation/bigwin/BigWinInterface.h"
#include "foundation/theme/ThemedSurface.h"
#include "keno/games/table/KenoStage.h"
#include "keno/games/table/KenoTable.h"
#include "keno/ui/KenoInGameUIManager.h"
#include "keno/ui/KenoMobileInGameUIManager.h"
#include "keno/ui/KenoUserInfoInterface.h"
#include "shell/frame/CaptureScreenshot.h"
#include "shell/frame/InGameUIHooks.h"
#include "shell/frame/RoundsSavedLabel.h"
#include "shell/menu/GlassManager.h"

namespace Keno::Table {

using namespace Engine;
using UI::Anchor;
using Common::Core::AppUI::InGameUIManager;
using Common::Keno::Core::AppUI::KenoInGameUIManager;
using Common::Mobile::Core::AppUI::KenoMobileInGameUIManager;

namespace {

// The user strip's states over the theme's colour (the same darkening as the frames' shaded surfaces).
constexpr Color kStripTint(0.45f, 0.45f, 0.45f, 1), kStripHighlight(0.55f, 0.55f, 0.55f, 1), kStripPressed(0.35f, 0.35f, 0.35f, 1);

bool PhoneForm(FrameForm form) {
  return form == FrameForm::Phone || (form == FrameForm::ForDevice && Device::deviceType() == "Handheld");
}

// The header: the logo button, then the signed-in player's or the visitor's pair of buttons. Their labels are at
// the smallest size read on a 4:3 screen (the stage is drawn at 0.8 there); FULL SCREEN wraps to two lines.
constexpr int kHeaderLabel = 15;

void Header(GameObject& object, InGameUIManager& frame) {
  GameObject* buttons = UI::NewRect(&object, "Header", UI::At(Anchor::TopLeft, 300, 0, 280, 64))->gameObject();
  frame.topBarHudParent = buttons;
  frame.qvLogoButton = BarButton(buttons, "Logo", "ui_button_gray", "LOBBY", UI::At(Anchor::Left, 0, 0, 84, 40), kHeaderLabel);
  GameObject* member = UI::NewRect(buttons, "Member", UI::Fill())->gameObject();
  frame.memberBtnGroup = member;
  frame.trainingButton = BarButton(member, "Training", "ui_button_teal", "TRAINING", UI::At(Anchor::Left, 90, 0, 96, 40), kHeaderLabel);
  frame.fullScreenModeButton =
      BarButton(member, "FullScreen", "ui_button_gray", "FULL SCREEN", UI::At(Anchor::Left, 192, 0, 88, 40), kHeaderLabel);
  member->SetActive(false);
  GameObject* anon = UI::NewRect(buttons, "Anon", UI::Fill())->gameObject();
  frame.anonBtnGroup = anon;
  frame.logInButton = BarButton(anon, "SignIn", "ui_button_gray", "SIGN IN", UI::At(Anchor::Left, 90, 0, 92, 40), kHeaderLabel);
  frame.registerButton = BarButton(anon, "SignUp", "ui_button_gold", "SIGN UP", UI::At(Anchor::Left, 188, 0, 92, 40), kHeaderLabel);
  anon->SetActive(false);
  frame.fullScreenExitButton = BarButton(&object, "FullScreenExit", "ui_button_gray", "EXIT FULL SCREEN",
                                         UI::At(Anchor::TopRight, -8, -8, 190, 34), kHeaderLabel);
  frame.fullScreenExitButton->gameObject()->SetActive(false);
}

// The user strip: the whole row is the players-club button. The notice covers it while it shows (a background and
// its text on one object).
void UserStrip(GameObject& panel, InGameUIManager& frame, const KenoTablePlaces& places) {
  Button* strip = UI::NewButton(&panel, "User", "ui_white", "", places.userStrip);
  const float width = places.userStrip.size.x, half = (width - 16) / 2;
  // The strip is the frame's bar in the draw panel: the player's theme paints it, its states darken the colour so
  // the cream texts read on any theme (a shade over it would stay drawn when the strip is not).
  Common::Theme::MakeThemed(*strip->gameObject()->GetComponent<Image>(), 0);
  strip->colors.normalColor = kStripTint;
  strip->colors.highlightedColor = kStripHighlight;
  strip->colors.pressedColor = kStripPressed;
  strip->colors.selectedColor = kStripTint;
  // The strip covers what lies under it (the draw's caption, the panel's foot): while it has no details to show (a
  // visitor) it is not drawn at all.
  strip->colors.disabledColor = Color(1, 1, 1, 0);
  auto* info = strip->gameObject()->AddComponent<Common::Keno::Core::UI::KenoUserInfoInterface>();
  info->playersClubButton = strip;
  info->usernameText = Label(strip->gameObject(), "Name", "", UI::At(Anchor::TopLeft, 8, -2, half, 20), 15, kCream, TextAnchor::MiddleLeft);
  info->playerPointsText = Label(strip->gameObject(), "Points", "", UI::At(Anchor::TopRight, -8, -2, half, 20), 15, kCream, TextAnchor::MiddleRight);
  info->dailyScoreText = Label(strip->gameObject(), "Score", "", UI::At(Anchor::Bottom, 0, 1, width - 20, 18), 15, kCream);
  GameObject* notice = UI::NewImage(&panel, "FinishHand", "ui_pill", places.userStrip, Color::FromBytes(150, 30, 30))->gameObject();
  Text* noticeText = notice->AddComponent<Text>();
  noticeText->fontSize = 15;
  noticeText->color = Color::white();
  noticeText->fontStyle = FontStyle::Bold;
  noticeText->resizeTextForBestFit = true;
  noticeText->resizeTextMaxSize = 15;
  noticeText->alignment = TextAnchor::MiddleCenter;
  frame.finishHandPrompt = noticeText;
  notice->SetActive(false);
}

void TrainingPanel(GameObject& draw, KenoInGameUIManager& frame) {
  GameObject* training = Common::Theme::NewThemedSurface(&draw, "Training", "ui_pill", UI::At(Anchor::Top, 0, -6, 320, 34))->gameObject();
  Label(training, "Label", "TRAINING PLAY", UI::At(Anchor::Left, 16, 0, 180, 30), 17, Color::white(), TextAnchor::MiddleLeft);
  frame.exitTrainingModeButton = BarButton(training, "Exit", "ui_button_gray", "EXIT", UI::At(Anchor::Right, -4, 0, 90, 28), 14);
  frame.trainingModePanel = training;
  training->SetActive(false);
}

}  // namespace

// The frame's look: its buttons in the top bar's free middle, the user strip and the finish-hand notice in the
// draw panel, the training panel over the draw's caption.
void BuildKenoTableFrame(GameObject& canvas, FrameForm form, const KenoTablePlaces& places) {
  if (form == FrameForm::None) return;
  GameObject* object = canvas.CreateChild("Frame");
  Stage().ApplyTo(*object->AddComponent<RectTransform>());
  object->SetActive(false);
  const bool phone = PhoneForm(form);
  KenoInGameUIManager* standard = phone ? nullptr : object->AddComponent<KenoInGameUIManager>();
  InGameUIManager* frame = standard;
  if (phone) frame = object->AddComponent<KenoMobileInGameUIManager>();
  GameObject* draw = canvas.Find("Draw");

  Header(*object, *frame);
  // The cabinet's badge in the draw panel's corner, shown when the game has artwork.
  frame->gameBadge = UI::NewImage(draw, "Badge", "ui_pill", UI::At(Anchor::TopLeft, 8, -8, 72, 28));
  frame->gameBadge->gameObject()->SetActive(false);
  UserStrip(*canvas.Find(places.userStripPanel), *frame, places);
  if (standard != nullptr) TrainingPanel(*draw, *standard);
  // Keno has no word for tracked play; a signed-in player whose rounds are not reaching the server is told where
  // the training panel stands (empty otherwise, and in training play). The draw's caption there gives way to it, as
  // it does to the training panel: printed over each other, neither read.
  auto* saved = object->AddComponent<Common::Mother::Universal::Game::RoundsSavedLabel>();
  saved->trackedWord = "";
  saved->label = Label(draw, "NotSaved", "", UI::At(Anchor::Top, 0, -6, 320, 34), 17, Color::white());
  if (GameObject* caption = draw->Find("Caption")) saved->givesWay = caption;
  // The leaderboard strip: one low line in the band between the three panels and the bottom bar, the only place
  // free of the pays, the board, the draw and the buttons; filled by the community when the app is wired.
  GameObject* leaders = UI::NewRect(object, "Leaderboard", UI::At(Anchor::BottomLeft, 20, 122, 1240, 26))->gameObject();
  Common::Core::AppHooks::Call(Common::Core::AppUI::InGameUIHooks::leaderboard.Build, leaders, true);

  // The big-hit picture is the whole game; the artwork source, the notices and the big-win pop-up come with the
  // frame.
  canvas.AddComponent<Common::Mother::Universal::Game::CaptureScreenshot>();
  object->AddComponent<Common::Core::UI::GlassManager>();
  Common::Core::AppUI::AlertPanel::Build(*canvas.scene());
  Common::UI::BigWinInterface::Build(*canvas.scene());
  object->SetActive(true);
}

}  // namespace Keno::Table
