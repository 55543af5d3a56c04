/*
 * Builds the rows, the status label and the player's own row, and stores them in the view's
 * fields. Row creates one band with its children and a Leader that points at them, and Build
 * stacks these bands downwards.
 */
#include "community/leaderboard/LeaderboardList.h"

#include <string>

#include "engine/core/Str.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBuild.h"

namespace {

using Engine::GameObject;
using Engine::UI::Anchor;
using Engine::UI::At;

Engine::Text* Label(GameObject* parent, std::string name, const Engine::UI::Place& place, int size, Engine::Color color,
                    Engine::TextAnchor align, Engine::FontStyle style = Engine::FontStyle::Normal) {
  return Engine::UI::NewText(parent, std::move(name), "", place, {.size = size, .color = color, .align = align, .style = style});
}

// The columns share the width without overlapping. With a width of 412 and a height of 38 the
// picture is 30 wide at 56, the name starts at 96 and gets 196, ending at 292, where the 110 wide
// score column begins, 10 short of the right edge.
Leader* Row(GameObject* parent, std::string name, float y, const LeaderboardListLook& look) {
  const float h = look.rowHeight;
  Engine::Image* band = Engine::UI::NewImage(parent, std::move(name), "ui_round", At(Anchor::Top, 0, y, look.width, h), look.rowBand);
  band->raycastTarget = false;
  GameObject* row = band->gameObject();
  Engine::Image* highlight = Engine::UI::NewImage(row, "Highlight", "ui_round", Engine::UI::Fill(), look.playerBand);
  highlight->raycastTarget = false;
  highlight->SetEnabled(false);
  auto* leader = row->AddComponent<Leader>();
  leader->highlight = highlight;
  leader->positionTxt = Label(row, "Position", At(Anchor::Left, 8, 0, 44, h), look.textSize - 1, look.gold,
                              Engine::TextAnchor::MiddleLeft, Engine::FontStyle::Bold);
  const float picture = h - 8;
  leader->userImg = Engine::UI::NewImage(row, "Picture", "ui_circle", At(Anchor::Left, 56, 0, picture, picture), look.soft);
  leader->defaultUser = "ui_circle";
  const float nameLeft = 56 + picture + 10;
  leader->usernameTxt = Label(row, "Name", At(Anchor::Left, nameLeft, 0, look.width - nameLeft - 120, h), look.textSize, look.text,
                              Engine::TextAnchor::MiddleLeft);
  leader->pointsTxt = Label(row, "Points", At(Anchor::Right, -10, 0, 110, h), look.textSize, look.gold,
                            Engine::TextAnchor::MiddleRight, Engine::FontStyle::Bold);
  return leader;
}

}  // namespace

void LeaderboardList::Build(Leaderboard& view, GameObject* board, const LeaderboardListLook& look, float rowsTop) {
  view.label = Engine::UI::NewText(board, "Status", "", At(Anchor::Top, 0, rowsTop - 60, look.width - 30, 160),
                                   {.size = look.textSize + 1, .color = look.soft});
  for (int i = 0; i < look.rows; ++i) {
    // Each row lies one rowStep lower: from a rowsTop of -100 with a step of 40, row 3 is at -220.
    Leader* row = Row(board, Engine::Str("Leader", i), rowsTop - look.rowStep * static_cast<float>(i), look);
    // Hidden until FillRows has an entry for it.
    row->gameObject()->SetActive(false);
    view.leaders.emplace_back(row);
  }
  // The player's own row under the list, for a player who is not among the leaders.
  Leader* player = Row(board, "Player", rowsTop - look.rowStep * static_cast<float>(look.rows) - 8, look);
  player->highlight->SetEnabled(true);
  player->positionTxt->text = "YOU";
  // The reference is dropped once "YOU" is written, so later updates through the Leader have no
  // position label to overwrite.
  player->positionTxt = {};
  view.player = player;
}
