#pragma once
// DelvoniHighAttention: the box that tells the player to hold the dealt trigger cards: its picture names the two
// or three aces (or deuces) dealt, and its label, shown after a hold the bonus refuses, says what to hold.
#include <string>

#include "poker/games/delvonihigh/DelvoniHighBonusInfo.h"

namespace Poker::DelvoniHigh {

class DelvoniHighAttention : public DelvoniHighBonusInfo {
 public:
  // ---- set in the scene
  std::string attention_2Aces, attention_3Aces, attention_2Deuces, attention_3Deuces;  // sprite names
  Engine::Ref<Engine::GameObject> attentionLabel;
  // The words over the picture, for the same four cases (empty: left as they are).
  std::string text_2Aces, text_3Aces, text_2Deuces, text_3Deuces;

  static DelvoniHighAttention* Instance();
  void EnableAttentionLabel(bool enable);
  void SetNumAces(int num);
  void SetNumDeuces(int num);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Take(const std::string& sprite, const std::string& words);
};

}  // namespace Poker::DelvoniHigh
