#pragma once
// GuideTableScene: the scene steps the split-bet guide tables' builders share (the colour game and the face-card
// game built on it): the guides' card at the left where the draw table's pays panel would stand, with the ordinary
// pays for the bet placed; the clips registered on first use and the win and bet-ladder clips of their sound
// manager; the bold shadowed texts of their guides and signs.
#include <array>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuild.h"
#include "poker/core/paytables/PaytableValue.h"
#include "poker/core/round/EvalManagerBehaviour.h"
#include "poker/games/ombrisk/OmbriskAudioManager.h"
#include "poker/games/ombrisk/OmbriskHandGuideBehaviour.h"
#include "poker/games/ombrisk/OmbriskHandGuidesInterfaceBehaviour.h"

namespace Poker::Ombrisk {

Engine::UI::TextStyle Plain(int size, Engine::Color color = Engine::Color::white(),
                            Engine::TextAnchor align = Engine::TextAnchor::MiddleCenter);

// A clip of that name, registered at that length unless it already is.
Engine::AudioClip Clip(const std::string& name, float seconds);

// The manager's win clips "<prefix>_win_<slot>" (a slot of no length stays empty) and its bet ladder's `betClips`
// clips "<prefix>_bet_<1..n>", `betSeconds` long.
void WinAndBetClips(OmbriskAudioManager& audio, const std::string& prefix,
                    const std::array<float, OmbriskAudioManager::kCategorySlots>& winSeconds, int betClips,
                    float betSeconds);

// The game's look of its guides' card: where it stands, its heading and its rows (canvas pixels).
struct GuidesLook {
  Engine::UI::Place place;
  Engine::Color back;
  const char* heading;
  float headingHeight;
  int headingFont;
  Engine::Color headingColour;
  float row;
  int font;
  Engine::Color name, pay, highlight;
};

// The card of ordinary guides, one row per paytable row, under a `Manager` that leaves the pays to the guides; each
// row's `Guide` flashes its highlight. Answers the card, under which the game adds its own bonus guides.
template <typename Manager, typename Guide>
Engine::GameObject* OrdinaryGuides(Engine::GameObject* canvas, const std::vector<PaytableValue>& rows, const GuidesLook& look) {
  using Engine::UI::Anchor;
  using Engine::UI::At;
  Engine::Image* back = Engine::UI::NewImage(canvas, "Guides", "ui_round", look.place, look.back);
  back->raycastTarget = false;
  Engine::GameObject* panel = back->gameObject();
  Engine::UI::NewText(panel, "Heading", look.heading, At(Anchor::StretchTop, 0, -3, 0, look.headingHeight - 4),
                      {.size = look.headingFont, .color = look.headingColour, .style = Engine::FontStyle::Bold});
  auto* manager = panel->AddComponent<Manager>();
  manager->bUpdateBetNumbers = false;
  for (size_t i = 0; i < rows.size(); ++i) {
    Engine::GameObject* row =
        Engine::UI::NewRect(panel, "Guide" + std::to_string(i),
                            At(Anchor::StretchTop, 0, -look.headingHeight - look.row * static_cast<float>(i), -16, look.row))
            ->gameObject();
    // The highlight sits behind the pay only, so the name stays readable while it flashes.
    Engine::Image* light = Engine::UI::NewImage(row, "Highlight", "ui_pill", At(Anchor::Right, 0, 0, 110, look.row), look.highlight);
    light->raycastTarget = false;
    Engine::UI::NewText(row, "Name", std::string(EvalManagerBehaviour::GetHandName(rows[i].eval)), Engine::UI::Fill(10, 0, 90, 0),
                        {.size = look.font, .color = look.name, .align = Engine::TextAnchor::MiddleLeft,
                         .style = Engine::FontStyle::Bold});
    Engine::Text* pay = Engine::UI::NewText(row, "Pay", "", Engine::UI::Fill(300, 0, 10, 0),
                                            {.size = look.font, .color = look.pay, .align = Engine::TextAnchor::MiddleRight,
                                             .style = Engine::FontStyle::Bold});
    auto* guide = row->AddComponent<Guide>();
    guide->Hand = rows[i].eval;
    guide->equalLabel = pay;
    guide->highlightObject = light->gameObject();
    manager->HandGuides.emplace_back(guide);
  }
  return panel;
}

}  // namespace Poker::Ombrisk
