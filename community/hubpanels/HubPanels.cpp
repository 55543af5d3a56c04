/*
 * Feeds the hub's panels from MotherAPI's events and draws them through alphas, sprites, parents
 * and active flags. The panels with data subscribe in OnEnable, remove the handles in OnDisable
 * and set in Start how they look before an answer. Tile lists and big hits lead on to
 * LeaderPicture downloads, whose callbacks may find the state changed since the request. The hub's
 * big hit form replaces the base's Start, Hide and picture handler but keeps its subscriptions and
 * download step.
 */
#include "community/hubpanels/HubPanels.h"

#include <algorithm>

#include "backend/APIInterface.h"
#include "backend/Connection.h"
#include "backend/MotherAPI.h"
#include "backend/UserAPI.h"
#include "community/CommunityHooks.h"
#include "community/leaderboard/LeaderPicture.h"
#include "community/links/OpenURLHandler.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/io/Invariant.h"
#include "engine/ui/RichText.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/SpriteCatalog.h"
#include "foundation/AppHooks.h"

namespace Common::Mother {

using Common::Community::CommunityHooks;
using Common::Community::LeaderPicture;
using Common::Core::AppHooks;
using Common::Core::API::APIInterface;
using Common::Core::API::Connection;
using Common::Core::API::MotherAPI;
using Common::Core::API::UserAPI;

namespace {
void SetAlpha(Engine::CanvasGroup* group, float alpha) {
  if (group) group->alpha = std::clamp(alpha, 0.0f, 1.0f);
}
// Swaps the first match only, and returns the address unchanged when there is none. One that is
// already https has no match, as an s stands where the search expects the colon.
std::string Https(std::string url, std::string_view from, std::string_view to) {
  const size_t at = url.find(from);
  if (at != std::string::npos) url.replace(at, from.size(), to);
  return url;
}
}  // namespace

// ---- the ticker

std::string TopScoresMotherInterface::EntryText(const Common::Core::API::TopScoreEntry& entry) {
  return "Top Scores: <color=#ffe000ff>" + Engine::RichText::Escape(entry.GameName()) +
         "</color>    <color=#ffe080ff>" + Engine::RichText::Escape(entry.Username()) + "</color>    <b>" +
         Engine::Invariant::N0(entry.Score()) + "</b>";
}

void TopScoresMotherInterface::OnEnable() {
  logout_ = UserAPI::onLogout.Add([this] { OnLogout(); });
  network_ = Connection::onNetworkStateChange.Add([](bool connected) {
    if (connected) MotherAPI::RequestTopScores();
  });
  scores_ = MotherAPI::onTopScoresResponse.Add(
      [this](std::vector<Common::Core::API::TopScoreEntry> entries) { ApplyTopScores(std::move(entries)); });
}

void TopScoresMotherInterface::OnDisable() {
  UserAPI::onLogout.Remove(logout_);
  Connection::onNetworkStateChange.Remove(network_);
  MotherAPI::onTopScoresResponse.Remove(scores_);
}

void TopScoresMotherInterface::Start() {
  SetAlpha(displayGroup.Get(), 0);
  SetAlpha(dataGroup.Get(), 0);
  ApplyTopScores(APIInterface::RetrieveTopScores());
}

// An empty list is stored but returns before the rotation is touched, so an entry on show finishes
// its cycle and Update then stops. A filled list starts at its first entry at once, even in the
// middle of a fade.
void TopScoresMotherInterface::ApplyTopScores(std::vector<Common::Core::API::TopScoreEntry> entries) {
  topScores = std::move(entries);
  if (topScores.empty()) return;
  rotating_ = true;
  Show(0);
  SetAlpha(displayGroup.Get(), 1);
}

// The index must lie inside topScores; it is not checked here. The data group goes to 0 together
// with the phase time, so the new text starts out invisible and fades in.
void TopScoresMotherInterface::Show(size_t index) {
  index_ = static_cast<int>(index);
  phaseTime_ = 0;
  const std::string text = EntryText(topScores[index]);
  for (auto& label : displayTexts)
    if (label) label->text = text;
  SetAlpha(dataGroup.Get(), 0);
}

void TopScoresMotherInterface::Update() {
  if (!rotating_) return;
  phaseTime_ += Engine::Time::deltaTime();
  // With a data group a cycle lasts 0.5 + 3 + 0.5 = 4 seconds: at 0.25 the alpha is 0.25 / 0.5 =
  // 0.5, at 2 it is 1, at 3.75 it is 1 - 0.25 / 0.5 = 0.5. Without one nothing fades and an entry
  // stands for 3 seconds.
  const float cycle = dataGroup ? kFade + kHold + kFade : kHold;
  if (dataGroup) {
    if (phaseTime_ < kFade)
      SetAlpha(dataGroup.Get(), phaseTime_ / kFade);
    else if (phaseTime_ < kFade + kHold)
      SetAlpha(dataGroup.Get(), 1);
    else
      SetAlpha(dataGroup.Get(), 1 - (phaseTime_ - kFade - kHold) / kFade);
  }
  if (phaseTime_ < cycle) return;
  // With three entries, index 2 gives next = 3, past the end, so the ticker goes back to 0. The
  // empty test has to come before that Show(0), which would read an entry that is not there.
  const size_t next = static_cast<size_t>(index_ + 1);
  if (next < topScores.size()) {
    Show(next);
  } else if (topScores.empty()) {
    rotating_ = false;
  } else {
    Show(0);
  }
}

void TopScoresMotherInterface::OnLogout() {
  topScores.clear();
  rotating_ = false;
  index_ = -1;
  SetAlpha(displayGroup.Get(), 0);
}

// ---- one top score

void TopScoresDisplay::OnEnable() {
  if (!followsSiteLeader) return;
  scores_ = MotherAPI::onTopScoresResponse.Add(
      [this](const std::vector<Common::Core::API::TopScoreEntry>& entries) { ShowLeader(entries); });
}

void TopScoresDisplay::OnDisable() { MotherAPI::onTopScoresResponse.Remove(scores_); }

void TopScoresDisplay::Start() {
  SetAlpha(displayGroup.Get(), 0);
  SetAlpha(dataGroup.Get(), 0);
  if (followsSiteLeader) ShowLeader(APIInterface::RetrieveTopScores());
}

void TopScoresDisplay::ShowLeader(const std::vector<Common::Core::API::TopScoreEntry>& entries) {
  if (!entries.empty()) ShowTopScore(entries.front());
}

// With a data group the panel stands at once and only the entry fades in; without one the panel
// itself starts at 0 and carries the fade.
void TopScoresDisplay::ShowTopScore(const Common::Core::API::TopScoreEntry& entry) {
  if (label) label->text = TopScoresMotherInterface::EntryText(entry);
  if (dataGroup) {
    SetAlpha(displayGroup.Get(), 1);
    SetAlpha(dataGroup.Get(), 0);
  } else {
    SetAlpha(displayGroup.Get(), 0);
  }
  fadeTime_ = 0;
}

void TopScoresDisplay::Update() {
  // Tests whether a fade is running, not whether its time is zero: one just begun holds 0 and must
  // go on. At 0.25 seconds the alpha is 0.5; at 0.5 it reaches 1 and the reset ends the fade.
  if (!fadeTime_) return;
  *fadeTime_ += Engine::Time::deltaTime();
  const float alpha = std::min(*fadeTime_ / TopScoresMotherInterface::kFade, 1.0f);
  SetAlpha(dataGroup ? dataGroup.Get() : displayGroup.Get(), alpha);
  if (alpha >= 1) fadeTime_.reset();
}

// ---- the promotion tiles

HeroesInterface* HeroesInterface::Instance() { return Engine::InstanceSlot<HeroesInterface>::Get(); }

void HeroesInterface::Awake() { Engine::InstanceSlot<HeroesInterface>::Set(this); }
void HeroesInterface::OnDestroy() { Engine::InstanceSlot<HeroesInterface>::Release(this); }

void HeroesInterface::Start() {
  if (selectedGraphicsParent) {
    // The markers are gathered before ShowAnonHeroes, because PlaceTile can move hidden ones out
    // of this holder and a later count of its children would miss them.
    selectedGraphics.clear();
    for (int i = 0; i < selectedGraphicsParent->childCount(); ++i) selectedGraphics.emplace_back(selectedGraphicsParent->GetChild(i));
  }
  ShowAnonHeroes();
}

void HeroesInterface::OnEnable() {
  loginWatch_.Start(
      [this] {
        // The flag holds back a second request until OnHeroesDownloaded has taken the first
        // answer.
        if (heroesRequested) return;
        heroesRequested = true;
        MotherAPI::RequestHeroes();
      },
      [this] {
        // With the list dropped, a picture still on its way fails the range check in OnHeroImage
        // and cannot cover a built-in tile, as long as no new list has come.
        herosData.reset();
        ShowAnonHeroes();
      });
  heroes_ = MotherAPI::onHeroesDownloaded.Add(
      [this](std::vector<Common::Core::API::HeroData> heroes) { OnHeroesDownloaded(std::move(heroes)); });
}

void HeroesInterface::OnDisable() {
  loginWatch_.Stop();
  MotherAPI::onHeroesDownloaded.Remove(heroes_);
}

Engine::RectTransform* HeroesInterface::GetHeroTransform() const {
  if (heroImages.empty() || !heroImages.front()) return nullptr;
  return heroImages.front()->rectTransform();
}

void HeroesInterface::ShowCaption(size_t index, bool shown) {
  if (index < anonHeroCaptions.size() && anonHeroCaptions[index]) anonHeroCaptions[index]->SetActive(shown);
}

void HeroesInterface::PlaceTile(size_t index, bool shown) {
  Engine::GameObject* tile = index < heroImages.size() && heroImages[index] ? heroImages[index]->gameObject() : nullptr;
  Engine::GameObject* marker = index < selectedGraphics.size() ? selectedGraphics[index].Get() : nullptr;
  // Out of the carousel a tile waits under this component's object; in it, it keeps its slot's place among the
  // pages, and so does its marker among the markers.
  auto place = [&](Engine::GameObject* object, Engine::GameObject* into) {
    if (!object) return;
    if (into) {
      if (object->parent() != into) object->SetParent(into, false);
      // The parent is set first because the clamp counts the object among the children: slot 3 in
      // a holder that then has three children goes to min(3, 2) = 2, the last place.
      object->SetSiblingIndex(std::min(static_cast<int>(index), into->childCount() - 1));
    } else if (object->parent() != gameObject()) {
      object->SetParent(gameObject(), false);
    }
    object->SetActive(shown);
  };
  // Tiles change parent only if the scroll manager's object has a ScrollRect with content;
  // otherwise they are just switched on or off where they are.
  Engine::ScrollRect* scroll = heroesScrollManager ? heroesScrollManager->GetComponent<Engine::ScrollRect>() : nullptr;
  Engine::GameObject* pages = scroll && scroll->content ? scroll->content->gameObject() : nullptr;
  if (pages) {
    place(tile, shown ? pages : nullptr);
    place(marker, shown ? selectedGraphicsParent.Get() : nullptr);
  } else {
    if (tile) tile->SetActive(shown);
    if (marker) marker->SetActive(shown);
  }
}

void HeroesInterface::RestartCarousel() {
  if (!heroesScrollManager) return;
  // The carousel's Start is called by hand, so callers place the tiles first and the page is set
  // before the call.
  heroesScrollManager->startingPage = 0;
  heroesScrollManager->Start();
}

void HeroesInterface::ShowAnonHeroes() {
  heroTextures.assign(heroImages.size(), {});
  for (size_t i = 0; i < heroImages.size(); ++i) {
    const bool shown = i < anonHeroes.size();
    ShowCaption(i, shown);
    PlaceTile(i, shown);
    if (shown && heroImages[i]) heroImages[i]->SetSprite(anonHeroes[i]);
  }
  RestartCarousel();
}

void HeroesInterface::OnHeroesDownloaded(std::vector<Common::Core::API::HeroData> heroes) {
  heroesRequested = false;
  herosData = std::move(heroes);
  const size_t count = herosData->size();
  heroTextures.assign(std::max(heroImages.size(), count), {});
  // Slots past the end of the list leave at once, while those inside it keep what they show until
  // their own picture arrives. Two heroes for five slots hide 2, 3 and 4; an empty list hides
  // every slot.
  for (size_t i = count; i < heroImages.size(); ++i) {
    ShowCaption(i, false);
    PlaceTile(i, false);
  }
  RestartCarousel();
  // More tiles than slots: the extra ones have nowhere to show.
  for (size_t i = 0; i < count && i < heroImages.size(); ++i) {
    const std::string& url = (*herosData)[i].imageURL;
    if (url.empty()) continue;
    const int index = static_cast<int>(i);
    LeaderPicture::Download(Https(url, "http:/", "https:/"), alive_,
                            [this, index](std::optional<std::string> picture) { OnHeroImage(picture, index); });
  }
}

void HeroesInterface::OnHeroImage(std::optional<std::string> picture, int index) {
  if (!picture) {
    Engine::Log::Info("Hero image download failed.");
    return;
  }
  // A logout may have dropped the list, or a shorter one replaced it, since the download began, so
  // the index is checked against the sizes as they are now.
  if (!herosData || index < 0 || static_cast<size_t>(index) >= herosData->size() ||
      static_cast<size_t>(index) >= heroImages.size()) {
    Engine::Log::Info("Heros out of range ", index);
    return;
  }
  const size_t at = static_cast<size_t>(index);
  if (at < heroTextures.size()) heroTextures[at] = *picture;
  ShowCaption(at, false);
  if (heroImages[at]) heroImages[at]->SetSprite(*picture);
  // A slot without a built-in picture waited outside the carousel: the site's picture brings it in.
  PlaceTile(at, true);
  RestartCarousel();
}

// Without a list, a player who is not logged in gets the sign-up form and a logged-in one gets
// nothing. With a list, an anonymous user gets the form from every tile except index 2, the third,
// which goes on to its action. An empty action does nothing.
void HeroesInterface::HeroClicked(int index) {
  const bool loggedIn = APIInterface::IsUserLoggedIn();
  if (!herosData || index < 0 || static_cast<size_t>(index) >= herosData->size()) {
    if (!loggedIn) AppHooks::Call(AppHooks::hub.OpenSignUpForm);
    return;
  }
  if (APIInterface::GetUser().IsAnon() && index != 2) {
    AppHooks::Call(AppHooks::hub.OpenSignUpForm);
    return;
  }
  const std::string& action = (*herosData)[index].actionURL;
  if (action == "[defaultgame]")
    AppHooks::Call(CommunityHooks::hub.LoadFreeGame);
  else if (!action.empty())
    OpenURLHandler::AttemptOpenURL(action);
}

// ---- the big hit

void BigHitInterface::OnEnable() {
  hit_ = MotherAPI::onBigHitDownloaded.Add(
      [this](Common::Core::API::BigHitResponse hit) { OnBigHitDownloaded(std::move(hit)); });
  // Hide is virtual: this call shows the base panel only once a picture is held, but the hub's
  // form at once.
  loginWatch_.Start([this] { Hide(false); });
  network_ = Connection::onNetworkStateChange.Add([](bool connected) {
    if (connected) MotherAPI::RequestBigHit();
  });
}

void BigHitInterface::OnDisable() {
  MotherAPI::onBigHitDownloaded.Remove(hit_);
  loginWatch_.Stop();
  Connection::onNetworkStateChange.Remove(network_);
}

void BigHitInterface::Start() { Hide(true); }

void BigHitInterface::OnBigHitDownloaded(Common::Core::API::BigHitResponse hit) {
  ActiveBigHitResponse = std::move(hit);
  // Reset before the download, so each big hit has its own allowance: one first try and up to
  // three more, four in all.
  retries_ = 0;
  if (dataText)
    dataText->text = ActiveBigHitResponse->TimeString() + " | " + Engine::RichText::Escape(ActiveBigHitResponse->Username());
  DownloadPicture();
}

void BigHitInterface::DownloadPicture() {
  if (!ActiveBigHitResponse) return;
  LeaderPicture::Download(Https(ActiveBigHitResponse->imageURL, "http:", "https:"), alive_,
                          [this](std::optional<std::string> picture) { OnBigHitImageDownloaded(std::move(picture)); });
}

void BigHitInterface::OnBigHitImageDownloaded(std::optional<std::string> picture) {
  if (!picture) {
    Hide(true);
    if (Connection::IsConnected() && retries_ < kPictureRetries) {
      ++retries_;
      DownloadPicture();
    }
    return;
  }
  // Has to be stored before Hide(false), which reads it to decide whether the panel may show.
  bigHitTexture = *picture;
  if (userImage) userImage->SetSprite(bigHitTexture);
  Hide(false);
}

// False only asks for the panel: forceHide or a missing picture still keeps it off. True hides it
// in every case.
void BigHitInterface::Hide(bool doHide) {
  if (bigHitContainer) bigHitContainer->SetActive(!doHide && BigHitTextureLoaded() && !forceHide);
}

namespace Rewrite {

void MotherBigHitInterface::Start() {
  Hide(true);
  if (userImage) userImage->gameObject()->SetActive(false);
  if (dataText) dataText->text = kLoading;
}

// A picture that arrives turns the image on but leaves the container as the last Hide call set it.
void MotherBigHitInterface::OnBigHitImageDownloaded(std::optional<std::string> picture) {
  if (!picture) {
    Hide(true);
    Engine::Log::Info("BIG HIT TEXTURE IS NULL");
    return;
  }
  bigHitTexture = *picture;
  if (const std::shared_ptr<const Engine::Texture2D> shown = Engine::SpriteCatalog::PictureOf(bigHitTexture))
    Engine::Log::Info("Big Hit w:", shown->width(), "h:", shown->height());
  if (userImage) {
    userImage->SetSprite(bigHitTexture);
    userImage->gameObject()->SetActive(true);
  }
  // Runs last, when the image is already on, and only if set, since calling an empty std::function
  // throws.
  if (motherAdArea) motherAdArea();
}

void MotherBigHitInterface::Hide(bool doHide) {
  if (bigHitContainer) bigHitContainer->SetActive(!doHide);
}

}  // namespace Rewrite

// ---- the social buttons

void SocialMotherInterface::Start() {
  if (facebookButton) {
    facebookButton->onClick.AddListener([] { OpenURLHandler::AttemptOpenSocialURL(OpenURLHandler::SocialType::Facebook); });
  }
  if (twitterButton) {
    twitterButton->onClick.AddListener([] { OpenURLHandler::AttemptOpenSocialURL(OpenURLHandler::SocialType::Twitter); });
  }
}

}  // namespace Common::Mother
