/*
 * Builds the consent pop-up's object tree in code and hands it out as a prefab. Build makes the
 * panel and its texts, then adds DataPrivacyInterface and gives it references to the rows, links
 * and Confirm button. Row puts a GDPROption on each band with references to that band's own two
 * buttons, so neither component has to search for its parts by name. RegisterPrefab and
 * BuildPreview both go through Prefab, so the preview shows the same tree that is registered.
 */
#include "community/privacy/DataPrivacyPopup.h"

#include <string>

#include "community/club/PopupLayout.h"
#include "community/privacy/DataPrivacyInterface.h"
#include "community/privacy/GDPROption.h"
#include "engine/io/Addressables.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/ui/PopupFrame.h"
#include "engine/ui/UIBuild.h"

namespace Common::Core::Privacy::GDPR::DataPrivacyPopup {

using namespace Engine;
using UI::Anchor;

namespace {

constexpr Color kGold = Color::FromBytes(255, 215, 90);
constexpr Color kCream = Color::FromBytes(244, 238, 222);
constexpr Color kMuted = Color::FromBytes(190, 200, 216);
constexpr Color kRowBand = Color(1, 1, 1, 0.06f);

// The words of one row: name becomes the band object's name, title the bold line, detail the
// smaller line under it.
struct RowText {
  const char* name;
  const char* title;
  const char* detail;
};

constexpr RowText kAdsRow = {"PersonalisedAds", "Personalised advertising",
                             "Adverts picked from the way you play."};
constexpr RowText kAnalyticsRow = {"Analytics", "Analytics",
                                   "Play statistics that help us improve the games."};

// The two rows sit at y 76 and -28, which is 104 apart; with a height of 92 that leaves a gap of
// 12. A taller row needs new offsets in Build.
GDPROption* Row(GameObject* panel, const RowText& text, float y, GDPROption::OptionType option) {
  Image* band = UI::NewImage(panel, text.name, "ui_round", UI::At(0, y, 740, 92), kRowBand);
  GameObject* row = band->gameObject();
  UI::NewText(row, "Title", std::string("<b>") + text.title + "</b>", UI::At(Anchor::Left, 24, 16, 400, 34),
              {.size = 24, .color = kCream, .align = TextAnchor::MiddleLeft});
  UI::NewText(row, "Detail", text.detail, UI::At(Anchor::Left, 24, -18, 400, 30),
              {.size = 16, .color = kMuted, .align = TextAnchor::MiddleLeft});
  auto* component = row->AddComponent<GDPROption>();
  // Has to be set before the row's Start, which picks the stored field by it. Left at its default,
  // the analytics row would show and store the advertising choice.
  component->option = option;
  // Both buttons are 140 wide and their offsets, -176 and -20, differ by 156, which leaves 16
  // between them.
  component->acceptBtn = UI::NewButton(row, "Accept", "ui_button_gray", "ACCEPT", UI::At(Anchor::Right, -176, 0, 140, 56),
                                       {}, {.size = 20, .style = FontStyle::Bold, .shadow = true});
  component->rejectBtn = UI::NewButton(row, "Reject", "ui_button_gray", "REJECT", UI::At(Anchor::Right, -20, 0, 140, 56),
                                       {}, {.size = 20, .style = FontStyle::Bold, .shadow = true});
  return component;
}

// Build places the links 250 apart; at a width of 236 they stand 14 from each other and span 736
// of the panel's 820.
Button* Link(GameObject* panel, const char* name, const char* label, float x) {
  return UI::NewButton(panel, name, "ui_button_blue", label, UI::At(Anchor::Bottom, x, 118, 236, 46), {},
                       {.size = 17, .style = FontStyle::Bold, .shadow = true});
}

}  // namespace

void Build(GameObject& root) {
  UI::Fill().ApplyTo(RectTransform::On(root));
  root.AddComponent<CanvasGroup>();
  GameObject* panel = Common::PopupFrame::NewPanel(root, 820, 580);
  UI::NewText(panel, "Heading", "<b>YOUR DATA, YOUR CHOICE</b>", UI::At(Anchor::StretchTop, 0, -22, 0, 48),
              {.size = 34, .color = kGold, .shadow = true});
  UI::NewText(panel, "Intro",
              "Choose what the app may do with your data. You can change these choices at any time "
              "from the settings.",
              UI::At(Anchor::Top, 0, -84, 720, 56), {.size = 18, .color = kCream});

  auto* popup = root.AddComponent<DataPrivacyInterface>();
  // A row missing from this list would still store its presses, but ShowUserRecordChoice would
  // neither wait for it nor update it.
  popup->options = {Row(panel, kAdsRow, 76, GDPROption::OptionType::PersonalisedAds),
                    Row(panel, kAnalyticsRow, -28, GDPROption::OptionType::Analytics)};
  popup->analyticsPrivacyBtn = Link(panel, "AnalyticsPrivacy", "Analytics privacy", -250);
  popup->ccpaBtn = Link(panel, "Ccpa", "California privacy", 0);
  popup->dataSharingOptOutBtn = Link(panel, "OptOut", "Do not sell my data", 250);
  popup->confirmBtn = UI::NewButton(panel, "Confirm", "ui_button_gold", "CONFIRM", UI::At(Anchor::Bottom, 0, 30, 280, 68));
}

// The builder captures nothing, so a prefab value holds no pointer to an earlier pop-up.
Engine::Prefab Prefab() { return {"DataPrivacy", [](GameObject& root) { Build(root); }}; }

// Has to run before the pop-up is requested by its address.
void RegisterPrefab() { Addressables::RegisterPrefab(kAddress, Prefab()); }

void BuildPreview(Scene& scene) {
  GameObject* canvas = nullptr;
  // Sets canvas, which the next call needs as the pop-up's parent.
  Common::Community::PopupLayout::PreviewBackdrop(scene, canvas);
  Instantiate(Prefab(), canvas);
}

}  // namespace Common::Core::Privacy::GDPR::DataPrivacyPopup
