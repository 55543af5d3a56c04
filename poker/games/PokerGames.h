#pragma once
// PokerGames: the one list of the poker families' scene registrations. The app's scene registry and both picture
// tools call it, so a new family joins all three by adding its line here.

namespace Poker::Games {

// Registers the root scenes (and hand-count and game-type scenes) of every built poker family.
void RegisterAllScenes();
// Registers the scene of every variant the families' choosers offer (Glendor_5H_DDB), each built by its game's own
// table builder.
void RegisterAllVariantScenes();

}  // namespace Poker::Games
