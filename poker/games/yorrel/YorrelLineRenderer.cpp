/*
 * Ties the pay-line images to one class-wide flag: the manager turns open and close messages into
 * that flag, and each renderer polls it every frame and switches its own image to match. No
 * renderer is told of a change directly, so a piece created while a screen covers the game takes
 * up the hidden state at its first update. The about-game view is remembered separately, because
 * while it is open the help and see-pays messages must leave the flag alone.
 */
#include "poker/games/yorrel/YorrelLineRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "poker/core/round/BusWiring.h"
#include "poker/games/yorrel/YorrelLineRenderManager.h"

namespace Poker::Yorrel {

namespace {
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;
// The constant is there for its initialiser, which registers the callback during static
// initialisation; the callback puts the flag back to shown.
[[maybe_unused]] const bool kStaticsRegistered =
    Engine::Statics::Register([] { YorrelLineRenderManager::renderLine = true; });
}  // namespace

// Starts true, so lines can show even where no manager has woken.
bool YorrelLineRenderManager::renderLine = true;

void YorrelLineRenderer::Awake() { line = gameObject()->GetComponent<Engine::Image>(); }

void YorrelLineRenderer::Update() {
  renderLine = YorrelLineRenderManager::renderLine;
  Engine::Image* image = line.Get();
  if (image == nullptr) return;
  const bool shown = renderLine && doRender;
  // The image is touched when its state differs, not on every frame.
  if (image->enabled() != shown) image->SetEnabled(shown);
}

void YorrelLineRenderManager::Covered(bool covered, bool unlessAboutGame) {
  // Example: with the about-game view open, a help close arrives as (false, true) and returns
  // here, so the lines stay hidden.
  if (unlessAboutGame && aboutGameOpen) return;
  renderLine = !covered;
}

void YorrelLineRenderManager::Listen(bool add) {
  Wire<M::OpenHelpInterface>(add, {this, [this](const float&) { Covered(true, true); }});
  Wire<M::CloseHelpInterface>(add, {this, [this](const float&) { Covered(false, true); }});
  Wire<M::OpenSeePayTableInterface>(add, {this, [this](const float&) {
                                            // Covered makes the same test; making it here as well
                                            // keeps the log line out too.
                                            if (aboutGameOpen) return;
                                            Engine::Log::Info("See Pays open");
                                            Covered(true, true);
                                          }});
  Wire<M::CloseSeePayTableInterface>(add, {this, [this](const float&) {
                                             if (aboutGameOpen) return;
                                             Engine::Log::Info("See Pays close");
                                             Covered(false, true);
                                           }});
  // From here on the messages pass false, so they set the flag whatever aboutGameOpen says.
  Wire<M::OpenInGameMenu>(add, {this, [this](const float&) { Covered(true, false); }});
  Wire<M::CloseInGameMenu>(add, {this, [this](const float&) { Covered(false, false); }});
  Wire<M::OpenPickScreen>(add, {this, [this](const float&) { Covered(true, false); }});
  Wire<M::PickScreenClosed>(add, {this, [this](const float&) { Covered(false, false); }});
  WirePublic<P::SollarinLoginOpen>(add, {this, [this](const float&) { Covered(true, false); }});
  WirePublic<P::SollarinLoginClose>(add, {this, [this](const float&) { Covered(false, false); }});
  WirePublic<P::SollarinPaytableOpen>(add, {this, [this](const float&) { Covered(true, false); }});
  WirePublic<P::SollarinPaytableClose>(add, {this, [this](const float&) { Covered(false, false); }});
  WirePublic<P::SollarinPlayerPointsOpen>(add, {this, [this](const float&) { Covered(true, false); }});
  WirePublic<P::SollarinPlayerPointsClose>(add, {this, [this](const float&) { Covered(false, false); }});
  WirePublic<P::SollarinHelpClose>(add, {this, [this](const float&) { Covered(false, false); }});
  WirePublic<P::SollarinAboutGameOpen>(add, {this, [this](const float&) {
                                             Covered(true, false);
                                             aboutGameOpen = true;
                                           }});
  WirePublic<P::SollarinAboutGameClose>(add, {this, [this](const float&) {
                                              Covered(false, false);
                                              aboutGameOpen = false;
                                            }});
}

}  // namespace Poker::Yorrel
