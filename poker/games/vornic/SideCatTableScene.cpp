#include "poker/games/vornic/SideCatTableScene.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "poker/core/views/FramedTableLayout.h"
#include "poker/games/table/PokerTable.h"

namespace Poker::Vornic {

namespace {
// The game-over line in the gap between the shrunken side categories and the frame's column.
constexpr float kFramedGameOverScale = 0.75f;
}  // namespace

std::vector<SideCatInfo> SideCatRows(std::initializer_list<HandResultType> categories) {
  std::vector<SideCatInfo> list;
  for (HandResultType category : categories) list.push_back({category, SideCatSize::Single});
  return list;
}

Table::HandPlace BesideSideCats(int hand, float sideCatsWidth, float mainCard, float copyCard, float shift) {
  const Engine::Rect area = Table::HandsArea(false);
  const float x = (area.xMin() + sideCatsWidth + 20 + area.xMax()) / 2 + shift;
  const float bottom = area.yMin() + 44;
  if (hand == 0) return {x, bottom + mainCard / 2, mainCard};
  const float first = bottom + mainCard + 40 + copyCard / 2;
  return {x, first + static_cast<float>(hand - 1) * (copyCard + 24), copyCard};
}

Engine::GameObject* SideCatColumn(Engine::GameObject* parent, const char* name, float x, float top, float width,
                                  float height) {
  Engine::GameObject* column = Engine::UI::NewRect(parent, name, Engine::UI::At(x, top - height / 2, width, height))->gameObject();
  auto* rows = column->AddComponent<Engine::VerticalLayoutGroup>();
  rows->spacing = 3;
  // A longer table's rows are drawn smaller: they stand by their drawn height, centred in the column, so the
  // shrunken rows close up instead of leaving gaps.
  rows->childScaleHeight = true;
  rows->childAlignment = Engine::TextAnchor::UpperCenter;
  return column;
}

void FitSideCatsToTheFrame(Engine::GameObject* canvas, float columnTop, float scale,
                           std::initializer_list<const char*> paths) {
  auto& layout = *canvas->AddComponent<FramedTableLayout>();
  layout.columnTop = columnTop;
  const Engine::Rect area = Table::HandsArea(false);
  const Engine::Vector2 corner{area.xMin(), area.yMax()};
  const float s = scale;
  const auto toCorner = [&](Engine::Vector2 p) { return Engine::Vector2{corner.x * (1 - s) + p.x * s, corner.y * (1 - s) + p.y * s}; };
  for (const char* path : paths) {
    Engine::GameObject* object = canvas->Find(path);
    if (object == nullptr) continue;
    Engine::RectTransform& rect = Engine::RectTransform::On(*object);
    layout.Move(&rect, toCorner(rect.anchoredPosition()), s);
  }
  Engine::GameObject* over = canvas->Find("GameOver");
  if (over == nullptr) return;
  Engine::RectTransform* line = &Engine::RectTransform::On(*over);
  const Engine::UI::Place built{line->anchorMin, line->anchorMax, line->pivot, line->anchoredPosition(), line->sizeDelta};
  const Engine::Vector3 builtScale = line->gameObject()->transform.localScale;
  // Centred over the column (as wide as the pays, from the left edge), its foot a little above the column's top.
  const float centreX = built.position.x + (0.5f - built.pivot.x) * built.size.x;
  const Engine::UI::Place framed{{0, 0.5f}, {0, 0.5f}, {0.5f, 0}, {centreX, -columnTop + 2}, built.size};
  layout.Follow([line, built, framed, builtScale](bool inFrame) {
    (inFrame ? framed : built).ApplyTo(*line);
    line->gameObject()->transform.localScale =
        inFrame ? Engine::Vector3{kFramedGameOverScale, kFramedGameOverScale, 1} : builtScale;
  });
}

}  // namespace Poker::Vornic
