/*
 * Swaps the inherited box's picture and caption to match two or three dealt trigger cards, and
 * switches a separate label. The setters change only the look; the inherited Activate and
 * Deactivate put the box on screen and take it off.
 */
#include "poker/games/delvonihigh/DelvoniHighAttention.h"

#include "engine/core/GameObject.h"
#include "engine/core/InstanceSlot.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Poker::DelvoniHigh {

DelvoniHighAttention* DelvoniHighAttention::Instance() { return Engine::InstanceSlot<DelvoniHighAttention>::Get(); }

void DelvoniHighAttention::Awake() {
  // Fills img, which Take writes through; while img is empty a new picture is dropped.
  DelvoniHighBonusInfo::Awake();
  Engine::InstanceSlot<DelvoniHighAttention>::Set(this);
  EnableAttentionLabel(false);
}

void DelvoniHighAttention::OnDestroy() { Engine::InstanceSlot<DelvoniHighAttention>::Release(this); }

void DelvoniHighAttention::EnableAttentionLabel(bool enable) {
  if (Engine::GameObject* label = attentionLabel.Get()) label->SetActive(enable);
}

void DelvoniHighAttention::Take(const std::string& sprite, const std::string& words) {
  if (Engine::Image* image = img.Get(); image != nullptr && !sprite.empty()) image->SetSprite(sprite);
  if (Engine::Text* text = caption.Get(); text != nullptr && !words.empty()) text->text = words;
}

// A count other than 2 or 3 matches neither line, so the box keeps its previous look.
void DelvoniHighAttention::SetNumAces(int num) {
  if (num == 3) Take(attention_3Aces, text_3Aces);
  if (num == 2) Take(attention_2Aces, text_2Aces);
}

void DelvoniHighAttention::SetNumDeuces(int num) {
  if (num == 3) Take(attention_3Deuces, text_3Deuces);
  if (num == 2) Take(attention_2Deuces, text_2Deuces);
}

}  // namespace Poker::DelvoniHigh
