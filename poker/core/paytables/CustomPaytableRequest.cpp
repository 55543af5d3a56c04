/*
 * Keeps a chosen paytable alive across a scene load on an object of its own, reachable through an
 * instance slot that holds one request at a time.
 */
#include "poker/core/paytables/CustomPaytableRequest.h"

#include "engine/core/GameObject.h"
#include "engine/core/InstanceSlot.h"

namespace Poker {

GamePaytableInfo* GamePaytableInfo::Instance() { return Engine::InstanceSlot<GamePaytableInfo>::Get(); }
void GamePaytableInfo::Awake() { Engine::InstanceSlot<GamePaytableInfo>::Set(this); }
void GamePaytableInfo::OnDestroy() { Engine::InstanceSlot<GamePaytableInfo>::Release(this); }

CustomPaytableRequest* CustomPaytableRequest::instance() {
  // CompleteRequest empties the slot at once: the object goes at the end of the frame, the request before.
  return Engine::InstanceSlot<CustomPaytableRequest>::Get();
}

CustomPaytableRequest* CustomPaytableRequest::Create(CustomPaytableInfo info) {
  Engine::GameObject* object = Engine::GameObject::Create(kObjectName);
  Engine::DontDestroyOnLoad(object);
  CustomPaytableRequest* request = object->AddComponent<CustomPaytableRequest>();
  // Filled in only after AddComponent, so Awake must not read paytableInfo.
  request->paytableInfo = std::move(info);
  return request;
}

void CustomPaytableRequest::CompleteRequest() {
  if (CustomPaytableRequest* request = instance()) {
    Engine::InstanceSlot<CustomPaytableRequest>::Release(request);
    Engine::Destroy(request->gameObject());
  }
}

void CustomPaytableRequest::Awake() {
  // Must come before Set: CompleteRequest destroys whatever the slot holds, which after Set would
  // be this new request.
  CompleteRequest();
  Engine::InstanceSlot<CustomPaytableRequest>::Set(this);
}

void CustomPaytableRequest::OnDestroy() { Engine::InstanceSlot<CustomPaytableRequest>::Release(this); }

}  // namespace Poker
