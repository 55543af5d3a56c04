#pragma once
// The hub's small community panels: the top-scores ticker (and its one-entry form), the promotion tiles
// ("heroes") in their carousel and the latest big hit, fed by the site's requests (MotherAPI) and following the
// connection, login and logout. Extra entries beyond the tile slots are ignored; user names are escaped before
// they go into rich text.
#include <functional>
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
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/ui/ScrollSnapRect.h"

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

// One top score: transparent until it is given an entry, then the ticker's text faded in over 0.5 seconds.
// With followsSiteLeader set it shows the first entry of the site's list (the held one on its first frame, then
// each new one); otherwise whoever holds it calls ShowTopScore.
class TopScoresDisplay : public Engine::Behaviour {
 public:
  // ---- set in the scene
  Engine::Ref<Engine::CanvasGroup> displayGroup;
  Engine::Ref<Engine::CanvasGroup> dataGroup;  // optional: without it the whole panel fades in
  Engine::Ref<Engine::Text> label;
  bool followsSiteLeader = false;

  void ShowTopScore(const Common::Core::API::TopScoreEntry& entry);

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void ShowLeader(const std::vector<Common::Core::API::TopScoreEntry>& entries);

  std::optional<float> fadeTime_;
  Engine::EventHandle scores_;
};

// The promotion tiles: built-in pictures until the site's list has loaded (and after a logout). The tiles that
// show are the carousel's pages: a tile (and its page marker) is moved into the carousel's content when it shows
// and taken out of it when it hides, and the carousel then starts again at its first page.
class HeroesInterface : public Engine::Behaviour {
 public:
  static HeroesInterface* Instance();

  void ShowAnonHeroes();
  void OnHeroesDownloaded(std::vector<Common::Core::API::HeroData> heroes);
  void OnHeroImage(std::optional<std::string> picture, int index);
  void HeroClicked(int index);
  bool HeroesRequested() const { return heroesRequested; }
  // The first tile's rect (nullptr without tiles).
  Engine::RectTransform* GetHeroTransform() const;

  // ---- set in the scene
  std::vector<Engine::Ref<Engine::Image>> heroImages;  // the tile slots
  std::vector<std::string> anonHeroes;                 // built-in tile pictures (sprite names)
  // Optional, per built-in picture: what its artwork would carry written on it (our pictures are drawn in code),
  // shown only while that built-in picture is.
  std::vector<Engine::Ref<Engine::GameObject>> anonHeroCaptions;
  Engine::Ref<ScrollSnapRect> heroesScrollManager;          // optional: without it the tiles stay where they are
  Engine::Ref<Engine::GameObject> selectedGraphicsParent;   // the markers' holder; its children are the markers
  std::vector<Engine::Ref<Engine::GameObject>> selectedGraphics;  // one marker per slot (from the holder, if set)

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void ShowCaption(size_t index, bool shown);
  // Tile i and its marker into the carousel and shown, or out of it and hidden.
  void PlaceTile(size_t index, bool shown);
  void RestartCarousel();

  std::optional<std::vector<Common::Core::API::HeroData>> herosData;
  std::vector<std::string> heroTextures;  // the downloaded pictures' sprite names, by tile
  bool heroesRequested = false;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
  Engine::EventHandle heroes_;
  Common::Core::API::LoginWatch loginWatch_;
};

// The latest big win of any player with its screenshot. The base form shows its panel once the picture is held;
// a picture that fails is asked for again at once while connected, up to kPictureRetries times for one big hit
// (a picture the site cannot serve would otherwise be asked for without end).
//
// Lifecycle: first frame -> hidden; enabled -> follows the site's big hit, login and logout (which show the
// panel, as Hide allows) and the connection (which asks for the big hit when it comes up).
class BigHitInterface : public Engine::Behaviour {
 public:
  static constexpr int kPictureRetries = 3;

  void OnBigHitDownloaded(Common::Core::API::BigHitResponse hit);
  bool BigHitTextureLoaded() const { return !bigHitTexture.empty(); }

  // ---- virtual operations, in slot order (after the first-frame handler)
  // The picture's sprite name, or nothing when its download failed.
  virtual void OnBigHitImageDownloaded(std::optional<std::string> picture);
  virtual void Hide(bool doHide);

  // ---- set in the scene
  Engine::Ref<Engine::GameObject> bigHitContainer;
  Engine::Ref<Engine::Text> dataText;
  Engine::Ref<Engine::Image> userImage;
  bool forceHide = false;

  std::string bigHitTexture;  // the held picture's sprite name
  std::optional<Common::Core::API::BigHitResponse> ActiveBigHitResponse;

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void DownloadPicture();

 private:
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
  int retries_ = 0;
  Engine::EventHandle hit_, network_;
  Common::Core::API::LoginWatch loginWatch_;
};

namespace Rewrite {

// The hub's form: "Loading Big Hit..." until the picture arrives; a failed picture leaves the panel hidden (no
// retry); the container follows Hide exactly, and the tablet side area is told when the picture has arrived.
class MotherBigHitInterface : public BigHitInterface {
 public:
  static constexpr const char* kLoading = "Loading Big Hit...";

  // ---- set in the scene (optional): the tablet side area's layout update (TabletMotherAdArea::UpdateUI)
  std::function<void()> motherAdArea;

  void OnBigHitImageDownloaded(std::optional<std::string> picture) override;
  void Hide(bool doHide) override;

 protected:
  void Start() override;
};

}  // namespace Rewrite

// The hub's social-network buttons, wired to the link opener's social pages on the first frame.
class SocialMotherInterface : public Engine::Behaviour {
 public:
  // ---- set in the scene (both optional)
  Engine::Ref<Engine::Button> facebookButton, twitterButton;

 protected:
  void Start() override;
};

}  // namespace Common::Mother
