/*
 * Supplies card face sprites by rank, suit and wild state from four atlases that are loaded on
 * request. RegisterAtlases ties each address to a function that builds its atlas. One keeper
 * object, which survives scene changes, holds two handles per atlas: one set when a load starts
 * and one set when it completes. A Load call must have completed before the matching lookup can
 * find a sprite; until then lookups return nothing. Atlas building and lookups both take their
 * names from GetSpriteName, so the two cannot drift apart. CardInterface puts the sprite it finds
 * on its image.
 */
#include "poker/core/views/CardSpriteAtlasBinding.h"

#include "engine/core/GameObject.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Log.h"
#include "engine/ui/CardSpriteName.h"
#include "engine/ui/SpriteCatalog.h"

namespace Poker {

namespace {

using V = Card::Value;
using S = Card::Suit;

// Searched by value, so the order of entries here and in the suit table is free, unlike the mini
// tables below.
constexpr std::array<std::pair<V, const char*>, 14> kSpriteRankNames = {{
    {V::Ace, "Ace"}, {V::King, "King"}, {V::Queen, "Queen"}, {V::Jack, "Jack"}, {V::Ten, "Ten"},
    {V::Nine, "Nine"}, {V::Eight, "Eight"}, {V::Seven, "Seven"}, {V::Six, "Six"}, {V::Five, "Five"},
    {V::Four, "Four"}, {V::Three, "Three"}, {V::Two, "Two"}, {V::Joker, "Joker"},
}};
constexpr std::array<std::pair<S, const char*>, 4> kSpriteSuitNames = {{
    {S::Clubs, "Clubs"}, {S::Spades, "Spades"}, {S::Hearts, "Hearts"}, {S::Diamonds, "Diamonds"},
}};
// Indexed by the numeric value of the rank, and kMiniSuits by that of the suit, so both must
// follow the order of the Card enums.
constexpr std::array<const char*, 13> kMiniRanks = {"A", "2", "3", "4", "5", "6", "7",
                                                    "8", "9", "10", "J", "Q", "K"};
constexpr std::array<const char*, 4> kMiniSuits = {"C", "D", "H", "S"};

// A plain number cast: the two suit enums must list their suits in the same order.
Engine::CardSuit EngineSuit(S suit) { return static_cast<Engine::CardSuit>(static_cast<int>(suit)); }

// The procedural picture an atlas name is drawn with.
std::string PictureOf(V rank, S suit, bool wild, bool mini) {
  // The joker has its own pictures without a suit, so it must be handled before the face lookup.
  if (rank == V::Joker) return std::string(mini ? "mini_joker" : "card_joker") + (wild ? "_wild" : "");
  // Card ranks count from 0 while the face picture counts from 1, hence the added 1: the ace goes
  // in as 1 and the king as 13.
  return Engine::CardSpriteName::Face(static_cast<int>(rank) + 1, EngineSuit(suit), wild, mini)->Name();
}

// Every card of one atlas under its atlas name, each drawn by its procedural picture.
std::shared_ptr<CardAtlas> MakeAtlas(bool mini, bool wildsOnly) {
  auto atlas = std::make_shared<CardAtlas>();
  for (bool wild : {false, true}) {
    // A wilds-only atlas skips the whole pass of ordinary cards.
    if (wildsOnly && !wild) continue;
    for (int suit = 0; suit < 4; ++suit) {
      for (int rank = 0; rank <= static_cast<int>(V::Joker); ++rank) {
        const V value = static_cast<V>(rank);
        const S s = static_cast<S>(suit);
        // The full joker name carries no suit, so four passes would add the same name four times.
        // One joker is made, under Spades, which gives 4 x 13 + 1 = 53 sprites for each wild
        // state.
        if (value == V::Joker && s != S::Spades) continue;
        const std::string name = CardSpriteAtlasBinding::GetSpriteName(value, s, wild, mini);
        // Ties the atlas name to the procedural picture, so the sprite made from that name on the
        // next line has something to draw.
        Engine::SpriteCatalog::Alias(name, PictureOf(value, s, wild, mini));
        atlas->sprites.push_back(Engine::Sprite::Named(name));
      }
    }
  }
  return atlas;
}

}  // namespace

CardSpriteAtlasBinding* CardSpriteAtlasBinding::Instance() { return Engine::InstanceSlot<CardSpriteAtlasBinding>::Get(); }

void CardSpriteAtlasBinding::RegisterAtlases() {
  // The functions run when an address is loaded, not here, so registering builds no atlas. It has
  // to happen before the first Load call.
  Engine::Addressables::RegisterAsset<CardAtlas>("Cards/Main", [] { return MakeAtlas(false, false); });
  Engine::Addressables::RegisterAsset<CardAtlas>("Cards/Mini", [] { return MakeAtlas(true, false); });
  Engine::Addressables::RegisterAsset<CardAtlas>("Cards/Yorrel", [] { return MakeAtlas(false, false); });
  Engine::Addressables::RegisterAsset<CardAtlas>("Cards/Wilds", [] { return MakeAtlas(false, true); });
  Engine::Addressables::RegisterPrefab("Cards", {"Cards", [](Engine::GameObject& root) {
                                                   root.AddComponent<CardSpriteAtlasBinding>();
                                                 }});
}

void CardSpriteAtlasBinding::Awake() {
  // A second keeper destroys its own object and leaves the first in place, so handles already
  // loaded stay reachable.
  if (Instance() != nullptr && Instance() != this) {
    Engine::Destroy(gameObject());
    return;
  }
  Engine::InstanceSlot<CardSpriteAtlasBinding>::Set(this);
  Engine::DontDestroyOnLoad(gameObject());
}

// Passes this because a duplicate destroyed in Awake comes through here too without being the
// registered keeper.
void CardSpriteAtlasBinding::OnDestroy() { Engine::InstanceSlot<CardSpriteAtlasBinding>::Release(this); }

// Builds the keeper from an inline prefab, so it does not depend on the registered "Cards" prefab.
void CardSpriteAtlasBinding::CreateInstance() {
  Engine::Instantiate(Engine::Prefab{"Cards", [](Engine::GameObject& root) {
                                       root.AddComponent<CardSpriteAtlasBinding>();
                                     }});
}

// ---- loads -----------------------------------------------------------------------------------------------------

void CardSpriteAtlasBinding::Load(AtlasHandle CardSpriteAtlasBinding::*operation,
                                  AtlasHandle CardSpriteAtlasBinding::*completed, const std::string& address,
                                  std::function<void()> completeCallback) {
  CardSpriteAtlasBinding* binding = Instance();
  // Without a keeper there is nowhere to store the handles; the callback is not called in this
  // case.
  if (binding == nullptr) {
    Engine::Log::Error("CardSpriteAtlasBinding: no keeper to load ", address);
    return;
  }
  // An atlas already loaded calls back at once, before Load returns, so callers must be ready for
  // that.
  if ((binding->*completed).IsValid() && (binding->*completed).succeeded()) {
    if (completeCallback) completeCallback();
    return;
  }
  AtlasHandle load = Engine::Addressables::LoadAssetAsync<CardAtlas>(address);
  // Set as soon as the load starts, which is how Completed tells a requested atlas from one never
  // asked for.
  binding->*operation = load;
  // Held as a reference rather than a raw pointer, since the keeper may be destroyed while the
  // load is running.
  Engine::Ref<CardSpriteAtlasBinding> keeper(binding);
  load.OnCompleted([keeper, completed, completeCallback](const AtlasHandle& done) {
    // The handle is stored before the callback runs, so the callback can already look sprites up.
    // The callback also runs after a failed load, so it is no proof that sprites exist.
    if (CardSpriteAtlasBinding* alive = keeper.Get()) alive->*completed = done;
    if (completeCallback) completeCallback();
  });
}

void CardSpriteAtlasBinding::LoadMainCards(std::function<void()> callback) {
  // The address is read from the keeper, so its absence is checked here as well; Load then logs
  // the error.
  Load(&CardSpriteAtlasBinding::MainCardAtlas, &CardSpriteAtlasBinding::MainCardAtlasHandle,
       Instance() ? Instance()->mainCardAtlasAddress : "", std::move(callback));
}
void CardSpriteAtlasBinding::LoadMiniCards(std::function<void()> callback) {
  Load(&CardSpriteAtlasBinding::MiniCardAtlas, &CardSpriteAtlasBinding::MiniCardAtlasHandle,
       Instance() ? Instance()->miniCardAtlasAddress : "", std::move(callback));
}
void CardSpriteAtlasBinding::LoadYorrelCards(std::function<void()> callback) {
  Load(&CardSpriteAtlasBinding::YorrelCardAtlas, &CardSpriteAtlasBinding::YorrelCardAtlasHandle,
       Instance() ? Instance()->yorrelCardAtlasAddress : "", std::move(callback));
}
void CardSpriteAtlasBinding::LoadWildsCards(std::function<void()> callback) {
  Load(&CardSpriteAtlasBinding::WildsCardAtlas, &CardSpriteAtlasBinding::WildsCardAtlasHandle,
       Instance() ? Instance()->wildsCardAtlasAddress : "", std::move(callback));
}

void CardSpriteAtlasBinding::UnloadCards() {
  CardSpriteAtlasBinding* binding = Instance();
  if (binding == nullptr) return;
  // The wild atlas is kept for the run on purpose: later loads of it complete at once.
  for (AtlasHandle* handle : {&binding->MainCardAtlasHandle, &binding->YorrelCardAtlasHandle,
                              &binding->MiniCardAtlasHandle}) {
    // Handles of atlases that never completed a load are not valid and must not be released.
    if (handle->IsValid()) handle->Release();
  }
}

// ---- lookups ---------------------------------------------------------------------------------------------------

std::optional<Engine::Sprite> CardSpriteAtlasBinding::Lookup(const AtlasHandle& operation, const std::string& name) {
  // Covers a load still running, one that failed and one never made, all answered with no sprite.
  if (!operation.IsValid() || !operation.succeeded()) return std::nullopt;
  const std::shared_ptr<CardAtlas> atlas = operation.Result();
  if (!atlas) return std::nullopt;
  // A linear search for the exact name, so it costs up to the full atlas for each card shown.
  for (const Engine::Sprite& sprite : atlas->sprites) {
    if (sprite.name == name) return sprite;
  }
  return std::nullopt;
}

std::optional<Engine::Sprite> CardSpriteAtlasBinding::GetCardSprite(CardType cardType, V rank, S suit, bool wild) {
  if (Instance() == nullptr) {
    // Making the keeper starts no load, so the lookup below still finds nothing until a Load call
    // completes.
    CreateInstance();
    Engine::Log::Warning("CardSpriteAtlasBinding: the card keeper was made on demand (a game scene without the hub)");
  }
  switch (cardType) {
    case CardType::Main: return GetMainCardSprite(rank, suit, wild);
    case CardType::Mini: return GetMiniCardSprite(rank, suit, wild);
    case CardType::Yorrel: return GetYorrelCardSprite(rank, suit, wild);
    case CardType::Wilds: return GetWildsCardSprite(rank, suit, wild);
  }
  // Reached only with a cardType value outside the four cases above.
  Engine::Log::Error("Hell has frozen over.");
  return std::nullopt;
}

namespace {
// The completed handle of an atlas whose load has started; an unloaded atlas answers nothing.
const CardSpriteAtlasBinding::AtlasHandle* Completed(CardSpriteAtlasBinding::AtlasHandle CardSpriteAtlasBinding::*op,
                                                     CardSpriteAtlasBinding::AtlasHandle CardSpriteAtlasBinding::*done) {
  CardSpriteAtlasBinding* binding = CardSpriteAtlasBinding::Instance();
  // Checks only that a load was started; the completed handle returned may still be empty, which
  // Lookup tests. The pointer leads into the keeper, so use it at once and do not store it.
  if (binding == nullptr || !(binding->*op).IsValid()) return nullptr;
  return &(binding->*done);
}
}  // namespace

std::optional<Engine::Sprite> CardSpriteAtlasBinding::GetMainCardSprite(V rank, S suit, bool wild) {
  const AtlasHandle* atlas = Completed(&CardSpriteAtlasBinding::MainCardAtlas, &CardSpriteAtlasBinding::MainCardAtlasHandle);
  return atlas ? Lookup(*atlas, GetSpriteName(rank, suit, wild, false)) : std::nullopt;
}
std::optional<Engine::Sprite> CardSpriteAtlasBinding::GetMiniCardSprite(V rank, S suit, bool wild) {
  const AtlasHandle* atlas = Completed(&CardSpriteAtlasBinding::MiniCardAtlas, &CardSpriteAtlasBinding::MiniCardAtlasHandle);
  // The mini atlas is built with abbreviated names, so this lookup must pass true where the other
  // three pass false.
  return atlas ? Lookup(*atlas, GetSpriteName(rank, suit, wild, true)) : std::nullopt;
}
std::optional<Engine::Sprite> CardSpriteAtlasBinding::GetYorrelCardSprite(V rank, S suit, bool wild) {
  const AtlasHandle* atlas =
      Completed(&CardSpriteAtlasBinding::YorrelCardAtlas, &CardSpriteAtlasBinding::YorrelCardAtlasHandle);
  return atlas ? Lookup(*atlas, GetSpriteName(rank, suit, wild, false)) : std::nullopt;
}
std::optional<Engine::Sprite> CardSpriteAtlasBinding::GetWildsCardSprite(V rank, S suit, bool wild) {
  const AtlasHandle* atlas = Completed(&CardSpriteAtlasBinding::WildsCardAtlas, &CardSpriteAtlasBinding::WildsCardAtlasHandle);
  // This atlas holds wild faces only, so asking with wild false finds nothing.
  return atlas ? Lookup(*atlas, GetSpriteName(rank, suit, wild, false)) : std::nullopt;
}

std::string CardSpriteAtlasBinding::GetRankName(V rank) {
  for (const auto& [value, name] : kSpriteRankNames) {
    if (value == rank) return name;
  }
  return {};
}

std::string CardSpriteAtlasBinding::GetSuitName(S suit) {
  for (const auto& [value, name] : kSpriteSuitNames) {
    if (value == suit) return name;
  }
  return {};
}

// Rank, suit letter, then W for a wild card: the wild ten of hearts is "10HW". The joker has no
// entry in kMiniRanks and adds no rank text, so its name is the suit letter alone, "S" as built
// above.
std::string CardSpriteAtlasBinding::GetAbbreviatedCardSpriteName(V rank, S suit, bool wild) {
  const int r = static_cast<int>(rank);
  const int s = static_cast<int>(suit);
  std::string name = r >= 0 && r < 13 ? kMiniRanks[static_cast<size_t>(r)] : "";
  if (s >= 0 && s < 4) name += kMiniSuits[static_cast<size_t>(s)];
  if (wild) name += "W";
  return name;
}

std::string CardSpriteAtlasBinding::GetSpriteName(V rank, S suit, bool wild, bool abbreviate) {
  if (abbreviate) return GetAbbreviatedCardSpriteName(rank, suit, wild);
  // The wild mark stands between rank and suit: "AceWildSpades", or "JokerWild" for the joker,
  // whose suit is ignored.
  return GetRankName(rank) + (wild ? "Wild" : "") + (rank == V::Joker ? "" : GetSuitName(suit));
}

// ---- CardInterface ---------------------------------------------------------------------------------------------

void CardInterface::Awake() { thisImage = gameObject()->GetComponent<Engine::Image>(); }

// Needs Awake to have found the image. If the sprite is not available the image keeps its old
// picture, so call this again once the atlas has loaded or the card fields have changed.
void CardInterface::InitialiseCard() {
  std::optional<Engine::Sprite> sprite = CardSpriteAtlasBinding::GetCardSprite(cardType, rank, suit, wild);
  Engine::Image* image = thisImage.Get();
  if (!sprite || image == nullptr) return;
  image->sprite = *sprite;
  image->preserveAspect = false;
}

}  // namespace Poker
