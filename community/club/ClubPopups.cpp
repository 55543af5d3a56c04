/*
 * Builds four players club pop-ups in code and makes them available by address, by scene type and
 * as preview scenes. Each builder lays its widgets on a panel under the root it is given, adds the
 * pop-up's component to the root and hands it the widgets it works with. One table ties a builder
 * to its type, address and preview suffix, and the three functions at the end walk that table, so
 * a pop-up's registrations can't drift apart.
 */
#include "community/club/ClubPopups.h"

#include <array>
#include <string>

#include "community/club/PopupLayout.h"
#include "community/club/RedeemInterface.h"
#include "community/club/ReferralInterface.h"
#include "community/club/RewardInterface.h"
#include "community/club/WatchRewardedAdPromptController.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Addressables.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIBuild.h"

namespace Common::PlayersClub::Universal::ClubPopups {

using namespace Engine;
using UI::Anchor;
namespace Layout = Common::Community::PopupLayout;
using AdditiveSceneType = Common::Core::Loading::New::PopupLoader::AdditiveSceneType;

// The component sits on the root, not the panel, because FillPreview looks it up on the
// instantiated root. Both texts start empty and get their words per showing, as the preview does
// through Show. COLLECT is wired as the close button; no separate collect button exists.
void BuildReward(GameObject& root) {
  GameObject* panel = Layout::Panel(root, 640, 420, "CONGRATULATIONS!");
  UI::NewImage(panel, "Star", "ui_star", UI::At(0, 88, 84, 84), Layout::kGold);
  auto* popup = root.AddComponent<Common::Core::AppUI::RewardInterface>();
  popup->rewardText = Layout::Line(panel, "Reward", "", UI::At(0, 10, 560, 56), 40, Layout::kGold, true);
  popup->reasonText = Layout::Line(panel, "Reason", "", UI::At(0, -40, 560, 36), 22, Layout::kCream, true);
  // The bottom buttons stand at -130 and 130, so their centres are 260 apart; at 220 wide that
  // leaves a gap of 40. The other builders use the same pair of places.
  popup->shareButton = Layout::ThemedButton(panel, "Share", "ui_button_blue", "SHARE", UI::At(Anchor::Bottom, -130, 40, 220, 64));
  popup->closeButton = Layout::ThemedButton(panel, "Close", "ui_button_gold", "COLLECT", UI::At(Anchor::Bottom, 130, 40, 220, 64));
}

// Heading, product and info start empty, so the pop-up shows only its title and buttons until it
// is filled. CANCEL is the close button.
void BuildRedeem(GameObject& root) {
  GameObject* panel = Layout::Panel(root, 680, 420, "REDEEM POINTS");
  auto* popup = root.AddComponent<Common::Core::AppUI::RedeemInterface>();
  popup->headingText = Layout::Line(panel, "Points", "", UI::At(0, 96, 600, 40), 26);
  popup->productText = Layout::Line(panel, "Product", "", UI::At(0, 40, 600, 52), 34, Layout::kGold, true);
  popup->infoText = Layout::Line(panel, "Info", "", UI::At(0, -32, 580, 64), 18, Layout::kMuted);
  popup->confirmButton = Layout::ThemedButton(panel, "Confirm", "ui_button_gold", "CONFIRM", UI::At(Anchor::Bottom, 130, 40, 220, 64));
  popup->closeButton = Layout::ThemedButton(panel, "Close", "ui_button_gray", "CANCEL", UI::At(Anchor::Bottom, -130, 40, 220, 64));
}

// The code and the link each get a band 72 high, centred at 58 and -26: 84 apart, which leaves 12
// between them. Code and link start with placeholder words, shown until the real values are set.
void BuildReferral(GameObject& root) {
  GameObject* panel = Layout::Panel(root, 720, 470, "REFER A FRIEND");
  Layout::Line(panel, "Intro", "Friends who sign up with your code or link earn you points.", UI::At(0, 126, 640, 30), 20,
               Layout::kMuted);
  auto* popup = root.AddComponent<Common::Core::AppUI::ReferralInterface>();
  Image* codeBand = UI::NewImage(panel, "CodeBand", "ui_round", UI::At(0, 58, 640, 72), Layout::kBand);
  Layout::Line(codeBand->gameObject(), "Caption", "YOUR CODE", UI::At(Anchor::Left, 20, 0, 150, 40), 18, Layout::kMuted,
               false, TextAnchor::MiddleLeft);
  // Starts where the caption ends: 20 + 150 = 170.
  popup->codeText = Layout::Line(codeBand->gameObject(), "Code", "-", UI::At(Anchor::Left, 170, 0, 300, 48), 30,
                                 Layout::kGold, true, TextAnchor::MiddleLeft);
  popup->copyIDButton = UI::NewButton(codeBand->gameObject(), "CopyCode", "ui_button_gray", "COPY",
                                      UI::At(Anchor::Right, -16, 0, 120, 50), {}, {.size = 18, .style = FontStyle::Bold, .shadow = true});
  Image* linkBand = UI::NewImage(panel, "LinkBand", "ui_round", UI::At(0, -26, 640, 72), Layout::kBand);
  Layout::Line(linkBand->gameObject(), "Caption", "YOUR LINK", UI::At(Anchor::Left, 20, 0, 150, 40), 18, Layout::kMuted,
               false, TextAnchor::MiddleLeft);
  // The width is bounded by the COPY button: the text ends at 170 + 330 = 500, and the button
  // begins at 640 - 16 - 120 = 504. A wider text would run under it.
  popup->linkText = Layout::Line(linkBand->gameObject(), "Link", "Sign in to get your link", UI::At(Anchor::Left, 170, 0, 330, 48),
                                 18, Layout::kCream, true, TextAnchor::MiddleLeft);
  popup->copyURLButton = UI::NewButton(linkBand->gameObject(), "CopyLink", "ui_button_gray", "COPY",
                                       UI::At(Anchor::Right, -16, 0, 120, 50), {}, {.size = 18, .style = FontStyle::Bold, .shadow = true});
  popup->shareButton = Layout::ThemedButton(panel, "Share", "ui_button_blue", "SHARE", UI::At(Anchor::Bottom, 130, 40, 220, 64));
  popup->closeButton = Layout::ThemedButton(panel, "Close", "ui_button_gray", "CLOSE", UI::At(Anchor::Bottom, -130, 40, 220, 64));
}

// All the wording is fixed here, so the component receives only its two buttons and FillPreview
// has nothing to add.
void BuildWatchAdPrompt(GameObject& root) {
  GameObject* panel = Layout::Panel(root, 620, 380, "EARN BONUS POINTS");
  UI::NewImage(panel, "Star", "ui_star", UI::At(0, 70, 72, 72), Layout::kGold);
  Layout::Line(panel, "Offer", "Watch a short video and earn players club points!", UI::At(0, -10, 540, 60), 24);
  auto* popup = root.AddComponent<WatchRewardedAdPromptController>();
  popup->watchAdBtn = UI::NewButton(panel, "Watch", "ui_button_gold", "WATCH", UI::At(Anchor::Bottom, 130, 40, 220, 64));
  popup->closeBtn = UI::NewButton(panel, "Close", "ui_button_gray", "NO THANKS", UI::At(Anchor::Bottom, -130, 40, 220, 64));
}

namespace {

// The builder is a plain function pointer, which lets the table be constexpr and the lambdas below
// copy it cheaply.
struct Entry {
  AdditiveSceneType type;
  // Serves both as the key the prefab is registered under and as the prefab's own name.
  const char* address;
  // Suffix appended to kPreviewScene to name the preview scene.
  const char* preview;
  void (*build)(GameObject&);
};

// A new pop-up needs a row here and a higher count. A row too many fails to compile, but a count
// above the number of rows leaves a zeroed entry whose null builder would be called.
constexpr std::array<Entry, 4> kEntries = {{
    {AdditiveSceneType::PlayersClubReward, kRewardAddress, "_Reward", &BuildReward},
    {AdditiveSceneType::PlayersClubRedeem, kRedeemAddress, "_Redeem", &BuildRedeem},
    {AdditiveSceneType::PlayersClubReferral, kReferralAddress, "_Referral", &BuildReferral},
    {AdditiveSceneType::WatchRewardedAdPrompt, kWatchAdPromptAddress, "_WatchAd", &BuildWatchAdPrompt},
}};

// The previews fill the pop-ups with what a signed-in player would see.
void FillPreview(const Entry& entry, GameObject& popup) {
  // The pop-up is recognised by the component its builder added, not by its entry. Each root
  // carries one such component, so at most one branch runs, and the ad prompt passes through
  // untouched.
  if (auto* reward = popup.GetComponent<Common::Core::AppUI::RewardInterface>())
    reward->Show("250 points", "for uploading your first photo.", "");
  if (auto* redeem = popup.GetComponent<Common::Core::AppUI::RedeemInterface>())
    redeem->Show("5,000,000 Bonus Credits", 5000, {});
  if (auto* referral = popup.GetComponent<Common::Core::AppUI::ReferralInterface>()) {
    // The texts are written directly, with code and link made from the same number so that they
    // agree.
    referral->codeText->text = "123";
    referral->linkText->text = Common::Core::AppUI::ReferralInterface::LinkFor(123);
  }
  (void)entry;
}

}  // namespace

void RegisterPrefabs() {
  // The lambda copies the builder's pointer, so the stored prefab holds no reference to the loop
  // variable.
  for (const Entry& entry : kEntries)
    Addressables::RegisterPrefab(entry.address, Prefab{entry.address, [build = entry.build](GameObject& root) { build(root); }});
}

// Appends without looking for existing entries, so a second call on the same loader would list
// each pop-up twice. The addresses are those RegisterPrefabs uses.
void AddReferences(Common::Core::Loading::New::PopupLoader& loader) {
  for (const Entry& entry : kEntries) loader.popupRefs.push_back({entry.type, entry.address});
}

void RegisterPreviews() {
  for (const Entry& entry : kEntries)
    SceneManager::Register(std::string(kPreviewScene) + entry.preview, -1, [entry](Scene& scene) {
      // Set by PreviewBackdrop through its reference parameter, so the backdrop has to come before
      // the pop-up that is parented to the canvas.
      GameObject* canvas = nullptr;
      Layout::PreviewBackdrop(scene, canvas);
      // The prefab is made on the spot from the builder, so a preview doesn't depend on
      // RegisterPrefabs having run.
      GameObject* popup = Instantiate(Prefab{entry.address, [build = entry.build](GameObject& root) { build(root); }}, canvas);
      // Comes last because the components it looks for exist only once the builder has run.
      FillPreview(entry, *popup);
    });
}

}  // namespace Common::PlayersClub::Universal::ClubPopups
