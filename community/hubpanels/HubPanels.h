#pragma once
// The hub's small community panels: the top-scores ticker, the promotion tiles ("heroes") and the latest big
// hit, fed by the site's requests (MotherAPI) and following the connection, login and logout. Extra entries
// beyond the tile slots are ignored; user names are escaped before they go into rich text.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/BigHitResponse.h"
#include "backend/HeroesResponse.h"
#include "backend/LoginWatch.h"
#include "backend/TopScoresResponse.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Common::Mother {

// The ticker: one entry at a time, faded in, held 3 seconds and faded out, round and round.
class TopScoresMotherInterface : public Engine::Behaviour {
 public:
  static constexpr float kFade = 0.5f;
  static constexpr float kHold = 3.0f;
  static std::string EntryText(const Common::Core::API::TopScoreEntry& entry);

  void ApplyTopScores(std::vector<Common::Core::API::TopScoreEntry> entries);
  const std::vector<Common::Core::API::TopScoreEntry>& TopScores() const { return topScores; }
  int ShownIndex() const { return index_; }

  Engine::Ref<Engine::CanvasGroup> displayGroup;
  Engine::Ref<Engine::CanvasGroup> dataGroup;
  std::vector<Engine::Ref<Engine::Text>> displayTexts;

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void OnLogout();
  void Show(size_t index);

  std::vector<Common::Core::API::TopScoreEntry> topScores;
  bool rotating_ = false;
  int index_ = -1;
  float phaseTime_ = 0;
  Engine::EventHandle logout_, network_, scores_;
};

// The promotion tiles: built-in pictures until the site's list has loaded (and after a logout).
class HeroesInterface : public Engine::Behaviour {
 public:
  static HeroesInterface* Instance();

  void ShowAnonHeroes();
  void OnHeroesDownloaded(std::vector<Common::Core::API::HeroData> heroes);
  void OnHeroImage(std::optional<std::string> picture, int index);
  void HeroClicked(int index);
  bool HeroesRequested() const { return heroesRequested; }

  std::vector<Engine::Ref<Engine::Image>> heroImages;  // the tile slots
  std::vector<std::string> anonHeroes;                 // built-in tile pictures (sprite names)
  // Optional, per built-in picture: what its artwork would carry written on it (our pictures are drawn in code),
  // shown only while that built-in picture is.
  std::vector<Engine::Ref<Engine::GameObject>> anonHeroCaptions;
  std::vector<Engine::Ref<Engine::GameObject>> selectedGraphics;  // one marker per slot

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void ShowCaption(size_t index, bool shown);

  std::optional<std::vector<Common::Core::API::HeroData>> herosData;
  bool heroesRequested = false;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
  Engine::EventHandle heroes_;
  Common::Core::API::LoginWatch loginWatch_;
};

// The latest big win of any player with its screenshot ("Loading Big Hit..." until it arrives).
class MotherBigHitInterface : public Engine::Behaviour {
 public:
  static constexpr const char* kLoading = "Loading Big Hit...";
  void OnBigHitDownloaded(Common::Core::API::BigHitResponse hit);
  void Hide(bool doHide);
  bool BigHitTextureLoaded() const { return !bigHitTexture.empty(); }

  Engine::Ref<Engine::GameObject> bigHitContainer;
  Engine::Ref<Engine::Text> dataText;
  Engine::Ref<Engine::Image> userImage;
  std::string bigHitTexture;
  bool forceHide = false;

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
  Engine::EventHandle hit_, network_;
  Common::Core::API::LoginWatch loginWatch_;
};

// The hub's social-network buttons, wired to the link opener's social pages on the first frame.
class SocialMotherInterface : public Engine::Behaviour {
 public:
  // ---- set in the scene (both optional)
  Engine::Ref<Engine::Button> facebookButton, twitterButton;

 protected:
  void Start() override;
};

}  // namespace Common::Mother
