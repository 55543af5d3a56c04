/*
 * Publishes the component in a single slot shared by every paytable's copy, so each passes itself
 * when it registers or leaves.
 */
#include "poker/games/melquade/MelquadePaytableData.h"

#include "engine/core/InstanceSlot.h"

namespace Poker::Melquade {

MelquadePaytableData* MelquadePaytableData::Instance() { return Engine::InstanceSlot<MelquadePaytableData>::Get(); }
void MelquadePaytableData::Awake() { Engine::InstanceSlot<MelquadePaytableData>::Set(this); }
void MelquadePaytableData::OnDestroy() { Engine::InstanceSlot<MelquadePaytableData>::Release(this); }

}  // namespace Poker::Melquade
