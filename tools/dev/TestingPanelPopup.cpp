/*
 * Builds the testing panel's widget tree in code and hands the widgets to the TestingPanel
 * component on the root. Build puts three bands of typed settings on the left and a grid of
 * buttons on the right, with a small helper for each kind of widget. Prefab wraps Build;
 * RegisterPrefab publishes that prefab under its address, and BuildPreview places the same one on
 * a canvas with the preview flag set. What a button does is decided in TestingPanel, so a new
 * button needs a reference there as well as a place here.
 */
#include "tools/dev/TestingPanelPopup.h"

#include <string>

#include "community/club/PopupLayout.h"
#include "engine/io/Addressables.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuild.h"
#include "foundation/ui/PopupFrame.h"
#include "tools/dev/TestingPanel.h"

namespace Common::Testing::TestingPanelPopup {

using namespace Engine;
using UI::Anchor;

namespace {

constexpr Color kGold = Color::FromBytes(255, 215, 90);
constexpr Color kCream = Color::FromBytes(244, 238, 222);
constexpr Color kSectionBand = Color(1, 1, 1, 0.06f);
constexpr Color kWarning = Color::FromBytes(255, 150, 120);

// The left column: the settings a tester types, in three bands.
constexpr float kLeftX = -262;
// Measured from the panel's centre, the bands run from -496 to -28, clear of the tools, which
// begin at 26.
constexpr float kBandWidth = 468;
// The right column: the one-press tools, two to a row.
constexpr float kRightX = 258;
constexpr float kToolWidth = 226;
constexpr float kToolHeight = 52;
constexpr float kToolTop = 214;
// The step less the height leaves 12 between rows, the same as the gap between the two columns (6
// on each side).
constexpr float kToolStep = 64;

// The index fills the grid row by row: even on the left, odd on the right. Index 5 gives x = 258 +
// 119 = 377 and y = 214 - 2 * 64 = 86. The halving must stay an integer division, or the two
// buttons of a row would sit at different heights.
Button* Tool(GameObject* panel, const char* name, const char* label, int index, const char* sprite = "ui_button_blue") {
  const float x = kRightX + (index % 2 == 0 ? -1 : 1) * (kToolWidth / 2 + 6);
  const float y = kToolTop - kToolStep * static_cast<float>(index / 2);
  return UI::NewButton(panel, name, sprite, label, UI::At(x, y, kToolWidth, kToolHeight), {},
                       {.size = 17, .style = FontStyle::Bold, .shadow = true});
}

// Returns the band itself, so the fields and the apply button become its children and move with
// it.
GameObject* Band(GameObject* panel, const char* name, const char* title, float y, float height) {
  GameObject* band = UI::NewImage(panel, name, "ui_round", UI::At(kLeftX, y, kBandWidth, height), kSectionBand)->gameObject();
  UI::NewText(band, "Title", std::string("<b>") + title + "</b>", UI::At(Anchor::TopLeft, 16, -8, 300, 28),
              {.size = 18, .color = kGold, .align = TextAnchor::MiddleLeft});
  return band;
}

InputField* Number(GameObject* band, const char* name, float x, float y, float w) {
  InputField* field = UI::NewInputField(band, name, UI::At(Anchor::TopLeft, x, y, w, 40), "",
                                        InputField::ContentType::IntegerNumber);
  // Resizes all the Text components found under the field, not just one, to keep them alike.
  for (Text* text : field->gameObject()->GetComponentsInChildren<Text>(true)) text->fontSize = 17;
  return field;
}

// Anchored to the bottom right corner, so it fits bands of different heights without a position of
// its own.
Button* Apply(GameObject* band, const char* name, const char* label) {
  return UI::NewButton(band, name, "ui_button_gold", label, UI::At(Anchor::BottomRight, -14, 12, 150, 40), {},
                       {.size = 16, .style = FontStyle::Bold, .shadow = true});
}

}  // namespace

void Build(GameObject& root) {
  UI::Fill().ApplyTo(RectTransform::On(root));
  root.AddComponent<CanvasGroup>();
  GameObject* panel = Common::PopupFrame::NewPanel(root, 1060, 660);
  UI::NewText(panel, "Heading", "<b>DEVELOPER TOOLS</b>", UI::At(Anchor::StretchTop, 0, -20, 0, 46),
              {.size = 32, .color = kGold, .shadow = true});

  // Wire reads these references when the component starts, so they have to be filled before its
  // Start runs; a button left out simply gets no listener.
  auto* tools = root.AddComponent<TestingPanel>();
  tools->closeBtn = UI::NewButton(panel, "Close", "ui_button_gray", "X", UI::At(Anchor::TopRight, -20, -18, 52, 52));

  // The y values are band centres: 148 with height 176 spans 236 to 60, and the next band starts
  // at 36. Changing a height means moving the neighbours to keep the gap of 24.
  GameObject* ads = Band(panel, "Adverts", "Adverts", 148, 176);
  tools->adStartInput = Number(ads, "AdStart", 16, -44, 212);
  tools->adFrequencyInput = Number(ads, "AdFrequency", 240, -44, 212);
  // This second row reaches down beside the apply button but ends at x = 228, before the button
  // begins at 304.
  tools->adRewardedPromptInput = Number(ads, "RewardedPrompt", 16, -92, 212);
  tools->adSettingsBtn = Apply(ads, "ApplyAds", "APPLY ADS");

  GameObject* timed = Band(panel, "TimedAdvert", "Timed advert", -30, 132);
  tools->timedAdMinMinutes = Number(timed, "Minutes", 16, -44, 140);
  tools->timedAdMinSeconds = Number(timed, "Seconds", 168, -44, 140);
  tools->timedAdBtn = Apply(timed, "ApplyTimedAd", "TIMED AD");

  GameObject* review = Band(panel, "ReviewPrompt", "Review prompt", -190, 140);
  tools->reviewPromptInput = Number(review, "Frequency", 16, -44, 212);
  tools->reviewPromptToggle = UI::NewToggle(review, "Enabled", "Enabled", UI::At(Anchor::TopLeft, 244, -44, 200, 40));
  tools->reviewPromptBtn = Apply(review, "ApplyReview", "APPLY REVIEW");

  // The last number is the grid slot; a slot used twice would stack two buttons on the same spot.
  tools->fakeBigHitBtn = Tool(panel, "FakeBigHit", "Fake Big Hit", 0);
  tools->showBigHitBtn = Tool(panel, "ShowBigHit", "Show Big Hit", 1);
  tools->uploadedBigHitsBtn = Tool(panel, "UploadedBigHits", "Uploaded Big Hits", 2);
  tools->qvDevToolsBtn = Tool(panel, "DevTools", "Dev Tools Page", 3);
  tools->postGameDataBtn = Tool(panel, "PostGameData", "Post Game Data", 4);
  tools->paytableTestingBtn = Tool(panel, "PaytableTesting", "Paytable Tester", 5);
  tools->ticketButton = Tool(panel, "Ticket", "File a Ticket", 6);
  tools->scheduleNotificationButton = Tool(panel, "ScheduleNotifications", "Test Notifications", 7);
  tools->updateAppPromptBtn = Tool(panel, "UpdateAppPrompt", "Update Prompt", 8);
  tools->updateAppPromptForceLockBtn = Tool(panel, "UpdateAppPromptLocked", "Update Prompt (Lock)", 9);
  // Gray because Start makes this button unusable.
  tools->validateBundlesBtn = Tool(panel, "ValidateBundles", "Validate Bundles", 10, "ui_button_gray");

  // Starts out blank; ShowWarnings fills it and blanks it again.
  tools->warningText = UI::NewText(panel, "Warning", "", UI::At(Anchor::StretchBottom, 0, 22, -80, 30),
                                   {.size = 17, .color = kWarning});
  UI::NewText(panel, "Footnote", "Developer accounts only. Settings typed here last until the next remote fetch.",
              UI::At(Anchor::StretchBottom, 0, 52, -80, 24), {.size = 15, .color = kCream});
}

Engine::Prefab Prefab() { return {"TestingPanel", [](GameObject& root) { Build(root); }}; }

void RegisterPrefab() { Addressables::RegisterPrefab(kAddress, Prefab()); }

void BuildPreview(Scene& scene) {
  GameObject* canvas = nullptr;
  Common::Community::PopupLayout::PreviewBackdrop(scene, canvas);
  GameObject* popup = Instantiate(Prefab(), canvas);
  // Start passes this flag to the admission check, so it must be set before Start runs.
  popup->GetComponent<TestingPanel>()->layoutPreview = true;
}

}  // namespace Common::Testing::TestingPanelPopup
