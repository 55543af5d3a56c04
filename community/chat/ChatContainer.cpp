/*
 * Turns the enabling of this panel into a static event, whose listeners a statics reset clears.
 */
#include "community/chat/ChatContainer.h"

#include "engine/core/Statics.h"

namespace UpdatedChat {

Engine::Event<> ChatContainer::OnChatOpened;

namespace {
const bool registered = Engine::Statics::Register([] { ChatContainer::OnChatOpened.Clear(); });
}

void ChatContainer::OnEnable() { OnChatOpened.Raise(); }

}  // namespace UpdatedChat
