#pragma once
// ReviewInterface: the review pop-up (type Review). The star page asks for one to five stars: five send the
// player to the store's review page (the review message goes out once the app resumes from the store), fewer
// lead to the feedback page, whose Submit sends the review message with the text. Either way the players club
// hears of the review and the app remembers, under "review_prompted", that the player was asked. Close on the
// star page leaves without sending and without remembering.
//
// Pages: index 1 is the star page, 2 the feedback page; every other page stays hidden. Option A is forward
// ("Next", or "Submit" with five stars or on the feedback page); option B is "Close" on the star page and
// "Back" on the feedback page (Back keeps the stars chosen).
//
// Lifecycle: enabled -> the base's step, Instance; starts -> buttons wired, no star, the star page, shown;
// disabled -> Instance cleared. The app's resume is heard while enabled.
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "foundation/loading/AdditiveBase.h"
#include "foundation/theme/ThemeButton.h"

namespace Common::PlayersClub {

class ReviewInterface : public Common::Core::AdditiveBase {
 public:
  static constexpr const char* REVIEW_PROMPT_SAVE_KEY = "review_prompted";
  static constexpr int kStarPage = 1;
  static constexpr int kFeedbackPage = 2;
  static constexpr int kDefaultCharacterLimit = 1000;

  // ---- set in the scene
  Engine::Ref<Common::Theme::ThemeButton> optionAButton, optionBButton;
  Engine::Ref<Engine::Text> optionAButtonText, optionBButtonText;
  std::vector<Engine::Ref<Engine::Button>> starButtons;       // index 0 = one star
  std::vector<Engine::Ref<Engine::GameObject>> starTransforms;  // the filled stars
  Engine::Ref<Engine::InputField> feedbackInputField;
  Engine::Ref<Engine::Text> appTypeText;
  Engine::Ref<Engine::Text> charLimitText;
  std::vector<Engine::Ref<Engine::GameObject>> pageTransforms;

  bool followStoreURL = false;
  int pageIndex = 0;
  int starCount = 0;

  static ReviewInterface* Instance();
  static bool HasPromptedForReview();
  static void SetHasReviewed();
  static void ShowReview();
  static std::string GetAppName();

  void Show();
  void SetStar(int starIndex);
  void SetPage(int page);
  void OnInputValueChanged(const std::string& value);
  void OnOptionBClicked();
  void Close();
  void SubmitReview(const std::string& content, bool autoClose);

  // ---- virtual operations, in slot order
  AdditiveSceneType GetSceneType() const override { return AdditiveSceneType::Review; }
 protected:
  void OnEnable() override;
 public:
  virtual void OnOptionAClicked();

 protected:
  void Start() override;
  void OnDisable() override;

 private:
  int CharacterLimit() const;
  void SetLabels();
  void SetOptionsInteractable(bool interactable);
  void OnApplicationPause(bool paused);
  Engine::Routine OpenStoreAtEndOfFrame();

  Engine::EventHandle pause_;
};

}  // namespace Common::PlayersClub
