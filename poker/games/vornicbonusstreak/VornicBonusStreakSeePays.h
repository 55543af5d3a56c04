#pragma once
// VornicBonusStreakSeePays: the bonus-streak game's pays window: the pays for one coin up to the maximum and,
// beside them, the streak each category starts at the game's hand count with the bonus bet on ("2X, 4X, 8X,
// 10X, 12X", "1X" for none). It is built only through SetPaytable, which the streak controller calls once its
// streak table holds the paytable's rows; the in-game OnPaytableSet alone builds nothing. Double double bonus,
// triple double bonus and deuces wild bonus space their rows closer (24) with streak texts of size 20.
#include "poker/games/vornic/VornicSeePays.h"

namespace Poker::VornicBonusStreak {

class VornicBonusStreakSeePays : public Vornic::VornicSeePays {
 public:
  static constexpr int kExtraDots = 20;

  static VornicBonusStreakSeePays* Instance() { return instance_; }

  void ShowBet() override;
  void OnPaytableSet(Paytable* paytable) override;
  void SetPaytable(Paytable* paytable);
  std::string GetMultTextFor(GameType gameType, int hands, HandResultType result) override;

 protected:
  void Awake() override;
  void OnDestroy() override;
  bool CompactRowsFor(GameType type) const override;

 private:
  void DelayedOnPaytableSet();
  Engine::Ref<Paytable> paytable_;
  static inline VornicBonusStreakSeePays* instance_ = nullptr;
};

}  // namespace Poker::VornicBonusStreak
