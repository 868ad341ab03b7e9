/*
 * Routes each incoming message to the one handler registered for its socket, main id and sub id.
 * Registering replaces what was there, while removal first checks the owner, so an object that
 * unregisters late does not take away its successor's handler. A message that finds no handler is
 * logged and dropped.
 */
#include "net/transport/MessageDispatchCenter.h"

#include "frame/log/XDebug.h"

namespace MKBasic::Net {

void MessageDispatchCenter::RegisterRequest(int mainId, int subId, enSocketType socket, MessageHandler handler) {
    MessageHandler& entry = m_dirRequest_PacketBase[KeyOf(mainId, subId, socket)];
    // `operator[]` creates an empty entry for a new key, so only a handler registered earlier
    // counts as a repeat.
    if (entry) {
        XDebug::LogErrorFormat(LogChannel::Messages, "消息注册了多次回调:{0},{1},{2}", mainId, subId,
                               SocketName(socket));
    }
    entry = std::move(handler);
}

void MessageDispatchCenter::UnRegisterRequest(int mainId, int subId, enSocketType socket, const Engine::Object* owner) {
    const auto entry = m_dirRequest_PacketBase.find(KeyOf(mainId, subId, socket));
    if (entry != m_dirRequest_PacketBase.end() && entry->second.BelongsTo(owner)) m_dirRequest_PacketBase.erase(entry);
}

void MessageDispatchCenter::UnRegisterAllOf(const Engine::Object* owner) {
    std::erase_if(m_dirRequest_PacketBase, [owner](const auto& entry) { return entry.second.BelongsTo(owner); });
}

void MessageDispatchCenter::MessageDispatch(const MPInfo& message, enSocketType socket) {
    _lastPacketTimestamp = message.nTimeReceive;
    // Main id 3 with sub id 104 becomes 300104, next to the socket in the key.
    const auto entry = m_dirRequest_PacketBase.find(KeyOf(message.mainId, message.subId, socket));
    const bool isHandled = entry != m_dirRequest_PacketBase.end() && entry->second;
    XDebug::LogFormat(LogChannel::Messages, "MessageDispatch({}): {}: mainID: {} | subId:{} | index:{}",
                      isHandled ? "Register" : "NoRegister", SocketName(socket), message.mainId, message.subId,
                      message.nIndex);
    if (isHandled) entry->second(message.data);
}

}  // namespace MKBasic::Net
