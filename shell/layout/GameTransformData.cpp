/*
 * Looks up where a game's table sits on a phone and how large it is drawn, and writes that to the
 * scene. GetGamePositionData turns a game into a position and scale from a constant table, and
 * ApplyMobileLayout copies the mobile part onto the scaler object. TableCanvas starts from the
 * same object and searches beneath it for a canvas. The functions keep no state between calls: the
 * scaler is searched for by name each time, so a scene change needs no reset here.
 */
#include "shell/layout/GameTransformData.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace Common::Core::UI {

namespace {

// The pair x, y becomes a local position with z at 0, and factor is a single uniform scale, so a
// row cannot stretch a game in one direction.
struct Layout {
  Game game;
  float x, y, factor;
};

// Layout: one row per game, position (x, y) and scale factor of the phone layout.
constexpr std::array kMobileLayouts = {
    Layout{Game::QVGlendorDraw, -31, 98, 0.95f},   Layout{Game::QVQuistelDraw, -31, 98, 0.95f},
    Layout{Game::QVDravikDraw, -31, 98, 0.95f},    Layout{Game::MorvaneDraw, -392, 418, 0.95f},
    Layout{Game::Ostrel, -382, 415, 0.94f},        Layout{Game::QVTessalyDraw, -388, 426, 0.95f},
    Layout{Game::Pimsell, -385, 418, 0.95f},       Layout{Game::Dohven, -385, 418, 0.95f},
    Layout{Game::Luvenor, -385, 418, 0.95f},       Layout{Game::Zindrel, -385, 418, 0.95f},
    Layout{Game::SuperGlendor, -383, 417, 0.95f},  Layout{Game::SuperGlendorJackpots, -383, 417, 0.95f},
    Layout{Game::Kaldry, 242, -398, 1.21f},        Layout{Game::Nesbro, -387, 425, 0.92f},
    Layout{Game::Yorrel, -387, 425, 0.92f},        Layout{Game::YorrelDeluxe, -387, 425, 0.92f},
    Layout{Game::Viltaro, -387, 425, 0.92f},       Layout{Game::Fendrix, 0, 71, 0.7f},
    Layout{Game::FendrixDeluxe, 0, 71, 0.7f},      Layout{Game::Brondel, -396, 424, 0.95f},
    Layout{Game::Brondel100, -396, 424, 0.95f},    Layout{Game::GlendorKeno, -396, 424, 0.95f},
    Layout{Game::Hobrenn, -396, 424, 0.95f},       Layout{Game::Halvory3510, -404, 419, 0.95f},
    Layout{Game::Halvory100, -404, 425, 0.95f},    Layout{Game::Kordessa, -101, 97, 0.95f},
    Layout{Game::Morkesh, -403, 418, 0.95f},       Layout{Game::BlackJack, -99, -167, 0.95f},
    Layout{Game::Pellisar, -390, 422, 0.95f},      Layout{Game::Vornic, -390, 422, 0.95f},
    Layout{Game::Tramedo, -409, 422, 0.95f},       Layout{Game::Tazzeri, -382, 421, 0.95f},
    Layout{Game::Quoravel, -394, 423, 0.95f},      Layout{Game::Delvoni, -413, 410, 0.95f},
    Layout{Game::Gastrel, -406, 422, 0.95f},       Layout{Game::Fennoch, 38, 433, 1.0f},
    Layout{Game::Ardemon, -373, 410, 0.9f},        Layout{Game::Crandish, -512, 524, 1.25f},
    Layout{Game::Pollandy, -398, 419, 0.95f},      Layout{Game::Erivast, -392, 431, 0.95f},
    Layout{Game::Jundrel, -376, 424, 0.95f},       Layout{Game::Lutteram, -381, 422, 0.94f},
    Layout{Game::Halvory25, 34, 92, 0.95f},        Layout{Game::Ombrisk, 33, 393, 0.95f},
    Layout{Game::VornicBonusStreak, -275, 409, 0.93f}, Layout{Game::VornicYorrel, -267, 409, 0.9f},
    Layout{Game::Tirwell, 81, 84, 0.95f},          Layout{Game::Grevasse, 0, 51, 0.9f},
    Layout{Game::Corlissa, 0, 51, 0.9f},           Layout{Game::SuperGastrel, 0, 94, 0.9f},
    Layout{Game::Astravel, 0, 48, 0.9f},           Layout{Game::Quibben, 0, 48, 0.9f},
    Layout{Game::Noxabel, 0, 70, 0.73f},           Layout{Game::VornicWheel, 0, 70, 0.73f},
    Layout{Game::Wendrak, 0, 70, 0.75f},
};
// Its game field is not compared with anything, because the lookup only tests the rows of the
// table above.
constexpr Layout kOtherGames{Game::Null, 47, 371, 1.1f};

}  // namespace

GamePositionData GameTransformData::GetGamePositionData(Game game) {
  // Starting from the fallback means a game without a row needs no separate branch.
  Layout layout = kOtherGames;
  // The scan runs to the end without stopping, so if a game were listed twice the later row would
  // win. BlackJack, for example, matches one row and yields position (-99, -167, 0) with scale
  // 0.95.
  for (const Layout& row : kMobileLayouts)
    if (row.game == game) layout = row;
  const Engine::Vector3 position(layout.x, layout.y, 0);
  return GamePositionData(position, position, position, layout.factor, layout.factor, layout.factor);
}

bool GameTransformData::ApplyMobileLayout(Game game) {
  Engine::GameObject* scaler = Engine::GameObject::FindInScenes(kScalerName);
  // Without a scaler nothing is looked up or changed, and the caller learns it from the result.
  if (scaler == nullptr) return false;
  const GamePositionData data = GetGamePositionData(game);
  // Position and scale are overwritten, not added to the present values, so applying the same game
  // twice gives the same result.
  scaler->transform.localPosition = data.mobileGamePosition;
  scaler->transform.localScale = data.mobileGameScale;
  return true;
}

Engine::Canvas* GameTransformData::TableCanvas() {
  Engine::GameObject* scaler = Engine::GameObject::FindInScenes(kScalerName);
  return scaler != nullptr ? scaler->GetComponentInChildren<Engine::Canvas>() : nullptr;
}

}  // namespace Common::Core::UI
