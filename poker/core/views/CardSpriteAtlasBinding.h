#pragma once
// CardSpriteAtlasBinding: the one keeper of the four card sprite atlases (main, mini, the reel games' cards and
// the wild cards), surviving scene loads. The loader asks it to load the atlases a game needs before the game's
// scene opens and to unload them on the way back to the hub; a CardInterface on an image asks it for one card's
// sprite. The hands' own faces come from the dealing view's templates, not from here.
//
// Sprite names in the atlases: main, reel and wild atlases rank name + "Wild" when wild + suit name, no suit for
// the joker ("AceSpades", "TwoWildClubs", "JokerWild"); the mini atlas abbreviated: rank letter or number + suit
// letter + "W" when wild ("AS", "10HW"), the joker only its suit letter ("S").
//
// Loads: a completed atlas answers a load's callback at once; otherwise the atlas loads by address (two calls
// before the first completes start two loads; the later completion wins). UnloadCards releases the main, reel and
// mini atlases; the wild atlas stays for the run. Lookups never start a load: an unloaded atlas gives no sprite.
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/io/Addressables.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "poker/core/cards/Card.h"

namespace Poker {

enum class CardType { Main = 0, Mini = 1, Yorrel = 2, Wilds = 3 };

// One atlas: its sprites, each by its atlas name.
struct CardAtlas {
  std::vector<Engine::Sprite> sprites;
};

class CardSpriteAtlasBinding : public Engine::Behaviour {
 public:
  using AtlasHandle = Engine::AssetHandle<CardAtlas>;

  // ---- set in the template object
  std::string mainCardAtlasAddress = "Cards/Main";
  std::string miniCardAtlasAddress = "Cards/Mini";
  std::string yorrelCardAtlasAddress = "Cards/Yorrel";
  std::string wildsCardAtlasAddress = "Cards/Wilds";

  // The load operations, kept from the start of each load; the handles once it completed.
  AtlasHandle MainCardAtlas, MiniCardAtlas, YorrelCardAtlas, WildsCardAtlas;
  AtlasHandle MainCardAtlasHandle, MiniCardAtlasHandle, YorrelCardAtlasHandle, WildsCardAtlasHandle;

  static CardSpriteAtlasBinding* Instance();
  // Makes the keeper from the built-in template "Cards" (registered by RegisterAtlases).
  static void CreateInstance();
  static void LoadMainCards(std::function<void()> completeCallback);
  static void LoadMiniCards(std::function<void()> completeCallback);
  static void LoadYorrelCards(std::function<void()> completeCallback);
  static void LoadWildsCards(std::function<void()> completeCallback);
  static void UnloadCards();
  static std::optional<Engine::Sprite> GetCardSprite(CardType cardType, Card::Value rank, Card::Suit suit, bool wild);
  static std::optional<Engine::Sprite> GetMainCardSprite(Card::Value rank, Card::Suit suit, bool wild);
  static std::optional<Engine::Sprite> GetMiniCardSprite(Card::Value rank, Card::Suit suit, bool wild);
  static std::optional<Engine::Sprite> GetYorrelCardSprite(Card::Value rank, Card::Suit suit, bool wild);
  static std::optional<Engine::Sprite> GetWildsCardSprite(Card::Value rank, Card::Suit suit, bool wild);
  static std::string GetSpriteName(Card::Value rank, Card::Suit suit, bool wild, bool abbreviate);
  static std::string GetRankName(Card::Value rank);
  static std::string GetSuitName(Card::Suit suit);
  static std::string GetAbbreviatedCardSpriteName(Card::Value rank, Card::Suit suit, bool wild);

  // The four atlases as addressable assets, drawn by the procedural card pictures, and the template "Cards".
  // The app registers them once at start-up (tests do it in their own world).
  static void RegisterAtlases();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  static void Load(AtlasHandle CardSpriteAtlasBinding::*operation, AtlasHandle CardSpriteAtlasBinding::*completed,
                   const std::string& address, std::function<void()> completeCallback);
  static std::optional<Engine::Sprite> Lookup(const AtlasHandle& operation, const std::string& name);
};

// CardInterface: an image that shows one card from the keeper's atlases, set up when it is enabled.
class CardInterface : public Engine::Behaviour {
 public:
  using CardType = Poker::CardType;

  // ---- set in the scene
  CardType cardType = CardType::Main;
  Card::Value rank = Card::Value::Ace;
  Card::Suit suit = Card::Suit::Spades;
  bool wild = false;

  Engine::Ref<Engine::Image> thisImage;

  // With a sprite: the image shows it without keeping its aspect; without one the image is left as it was.
  void InitialiseCard();

 protected:
  void Awake() override;
  void OnEnable() override { InitialiseCard(); }
};

}  // namespace Poker
