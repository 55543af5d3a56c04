/*
 * Builds the support form and the review pop-up in code and hands their controls to
 * SupportInterface and ReviewInterface. The table kEntries ties a pop-up type to its address and
 * builder; RegisterPrefabs publishes the builders under those addresses and AddReferences gives
 * the loader the same ones, so the two cannot drift apart. The preview scenes instantiate straight
 * from the table and need neither call. Control references are filled while building, so the
 * controllers are complete only when a builder returns.
 */
#include "tools/support/SupportPopups.h"

#include <array>
#include <string>

#include "community/club/PopupLayout.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Addressables.h"
#include "engine/ui/Button.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBuild.h"
#include "tools/support/ReviewInterface.h"
#include "tools/support/SupportInterface.h"

namespace Common::Support::SupportPopups {

using namespace Engine;
using UI::Anchor;
namespace Layout = Common::Community::PopupLayout;
using AdditiveSceneType = Common::Core::Loading::New::PopupLoader::AdditiveSceneType;
using Common::PlayersClub::ReviewInterface;

namespace {

// The topics a player can pick; the first is the default.
constexpr std::array<const char*, 5> kTopics = {"General question", "Account and login", "Players club points",
                                                "A game problem", "Suggestion"};

// Makes the multi-line input both forms use. The typed text and the hint are set alike, so the
// hint stands where the typing starts; a child that is not found is skipped.
InputField* MessageBox(GameObject* parent, const std::string& name, const UI::Place& place, const std::string& hint) {
  InputField* input = UI::NewInputField(parent, name, place, hint);
  // The counters of both forms start from a literal "0/1000", which does not follow this constant.
  input->characterLimit = SupportInterface::kCharacterLimit;
  input->lineType = InputField::LineType::MultiLineNewline;
  for (const char* child : {"Text", "Placeholder"})
    if (GameObject* text = input->gameObject()->Find(child)) {
      text->GetComponent<Text>()->alignment = TextAnchor::UpperLeft;
      text->GetComponent<Text>()->horizontalOverflow = HorizontalWrapMode::Wrap;
    }
  return input;
}

}  // namespace

void BuildSupportForm(GameObject& root) {
  GameObject* panel = Layout::Panel(root, 760, 560, "CONTACT SUPPORT");
  auto* form = root.AddComponent<SupportInterface>();
  Layout::Line(panel, "TopicCaption", "Topic", UI::At(Anchor::TopLeft, 60, -98, 200, 30), 20, Layout::kMuted, false,
               TextAnchor::MiddleLeft);
  form->messageInputField = MessageBox(panel, "Message", UI::At(0, -36, 640, 230), "Tell us what happened...");
  form->charLimitText = Layout::Line(panel, "Counter", "0/1000", UI::At(Anchor::Bottom, 260, 102, 140, 26), 16,
                                     Layout::kMuted, false, TextAnchor::MiddleRight);
  form->closeButton = Layout::ThemedButton(panel, "Close", "ui_button_gray", "CLOSE", UI::At(Anchor::Bottom, -130, 40, 220, 64));
  form->submitButton = Layout::ThemedButton(panel, "Submit", "ui_button_gold", "SUBMIT", UI::At(Anchor::Bottom, 130, 40, 220, 64));
  // Last, so its open list draws over the message box.
  std::vector<std::string> topics(kTopics.begin(), kTopics.end());
  form->categoryDropdown = UI::NewDropdown(panel, "Topic", UI::At(Anchor::Top, 0, -128, 640, 48), topics);
}

void BuildReview(GameObject& root) {
  GameObject* panel = Layout::Panel(root, 720, 480, "ENJOYING THE GAMES?");
  auto* review = root.AddComponent<ReviewInterface>();
  review->appTypeText = Layout::Line(panel, "AppName", "Quendral", UI::At(Anchor::Top, 0, -84, 600, 34), 26, Layout::kGold);

  // Page 0 is unused: the star page is 1 and the feedback page 2.
  GameObject* unused = UI::NewRect(panel, "Page0", UI::Fill())->gameObject();
  unused->SetActive(false);
  GameObject* stars = UI::NewRect(panel, "StarPage", UI::Fill(30, 120, 30, 120))->gameObject();
  Layout::Line(stars, "Ask", "How would you rate us?", UI::At(Anchor::Top, 0, -14, 600, 32), 22);
  for (int i = 0; i < 5; ++i) {
    // Centres the row on the third star: x runs -192, -96, 0, 96, 192, and stars 80 wide leave
    // gaps of 16.
    const float x = (static_cast<float>(i) - 2) * 96;
    Button* star = UI::NewButton(stars, "Star" + std::to_string(i + 1), "ui_star", "", UI::At(x, -30, 80, 80));
    // The button's own star, at a quarter opacity, is the empty look; the gold one laid over it is
    // the filled look.
    star->GetComponent<Image>()->color = Color(1, 1, 1, 0.25f);
    Image* filled = UI::NewImage(star->gameObject(), "Filled", "ui_star", UI::Fill(), Layout::kGold);
    // Keeps the overlay from taking the pointer, so a click reaches the button under it.
    filled->raycastTarget = false;
    // Both lists are indexed from 0, so index 3 is the button Star4 and its gold overlay.
    review->starButtons.emplace_back(star);
    review->starTransforms.emplace_back(filled->gameObject());
  }
  GameObject* feedback = UI::NewRect(panel, "FeedbackPage", UI::Fill(30, 120, 30, 120))->gameObject();
  Layout::Line(feedback, "Ask", "What could we do better?", UI::At(Anchor::Top, 0, -14, 600, 32), 22);
  review->feedbackInputField = MessageBox(feedback, "Feedback", UI::At(0, -26, 620, 130), "Your feedback...");
  review->charLimitText = Layout::Line(feedback, "Counter", "0/1000", UI::At(Anchor::Bottom, 250, -12, 140, 26), 16,
                                       Layout::kMuted, false, TextAnchor::MiddleRight);
  // A page's number is its place in this list; without the unused first entry the star page would
  // become 0 and the feedback page 1.
  review->pageTransforms = {unused, stars, feedback};

  auto* b = Layout::ThemedButton(panel, "OptionB", "ui_button_gray", "Close", UI::At(Anchor::Bottom, -130, 40, 220, 64));
  auto* a = Layout::ThemedButton(panel, "OptionA", "ui_button_gold", "Next", UI::At(Anchor::Bottom, 130, 40, 220, 64));
  review->optionAButton = a;
  review->optionBButton = b;
  // Both buttons sit on the panel and not on a page, so they stay through a page change, and their
  // labels are handed over so the words can follow it.
  review->optionAButtonText = UI::LabelOf(*a->GetComponent<Button>());
  review->optionBButtonText = UI::LabelOf(*b->GetComponent<Button>());
}

namespace {

struct Entry {
  AdditiveSceneType type;
  const char* address;
  void (*build)(GameObject&);
};

// The previews take entries by position, 0 for support and 1 for the review. Swapped, the review
// previews would find no ReviewInterface and their Update would return early for good.
constexpr std::array<Entry, 2> kEntries = {{
    {AdditiveSceneType::Support, kSupportAddress, &BuildSupportForm},
    {AdditiveSceneType::Review, kReviewAddress, &BuildReview},
}};

Prefab PrefabOf(const Entry& entry) {
  return Prefab{entry.address, [build = entry.build](GameObject& root) { build(root); }};
}

// The previews show the review with four stars chosen, on the star page or the feedback page.
class ReviewPreview : public Behaviour {
 public:
  Ref<ReviewInterface> review;
  bool feedbackPage = false;

 protected:
  void Update() override {
    ReviewInterface* popup = review.Get();
    // The first frames are left alone, so the pop-up can start before it is driven.
    if (!popup || Time::frameCount() < 3) return;
    popup->SetStar(3);
    if (feedbackPage) popup->SetPage(ReviewInterface::kFeedbackPage);
    // Once is enough; running on would set the stars again each frame, over whatever is clicked.
    SetEnabled(false);
  }
};

}  // namespace

void RegisterPrefabs() {
  for (const Entry& entry : kEntries) Addressables::RegisterPrefab(entry.address, PrefabOf(entry));
}

void AddReferences(Common::Core::Loading::New::PopupLoader& loader) {
  // Appends without looking for duplicates, so a second call would list both pop-ups twice.
  for (const Entry& entry : kEntries) loader.popupRefs.push_back({entry.type, entry.address});
}

void RegisterPreviews() {
  SceneManager::Register("SupportForm", -1, [](Scene& scene) {
    GameObject* canvas = nullptr;
    Layout::PreviewBackdrop(scene, canvas);
    Instantiate(PrefabOf(kEntries[0]), canvas);
  });
  // The flag is captured by value because the builder can run after the loop has ended.
  for (const bool feedback : {false, true})
    SceneManager::Register(feedback ? "ReviewPopup_Feedback" : "ReviewPopup", -1, [feedback](Scene& scene) {
      GameObject* canvas = nullptr;
      Layout::PreviewBackdrop(scene, canvas);
      GameObject* popup = Instantiate(PrefabOf(kEntries[1]), canvas);
      auto* preview = canvas->AddComponent<ReviewPreview>();
      preview->review = popup->GetComponent<ReviewInterface>();
      preview->feedbackPage = feedback;
    });
}

}  // namespace Common::Support::SupportPopups
