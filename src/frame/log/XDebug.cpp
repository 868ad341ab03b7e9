/*
 * Filters log messages by a bit mask and puts the channel's name in front of those that pass. The
 * three log calls meet in one function, which tests the key before it looks up a name. The mask is
 * atomic and the names have a lock, so the two can change while other threads log.
 */
#include "frame/log/XDebug.h"

#include <atomic>
#include <map>
#include <mutex>

#include "engine/core/Log.h"

namespace {

using Engine::Log::Level;

// Starts at 0, so nothing is written until SetLogActive sets a bit.
std::atomic<uint32_t> curState;
std::mutex namesLock;
std::map<uint32_t, std::string> keyDic;

void Write(Level level, std::string_view content, uint32_t key) {
    if (XDebug::Active(key)) Engine::Log::Write(level, fmt::format("[{0}]{1}", XDebug::Key2Name(key), content));
}

}  // namespace

bool XDebug::Active(uint32_t key) {
    // One shared bit is enough: key 0x30000 passes a mask of 0x10000. Key 0 never passes.
    return (key & curState) != 0;
}

std::string XDebug::Key2Name(uint32_t key) {
    const std::scoped_lock lock(namesLock);
    return keyDic.contains(key) ? keyDic.at(key) : "NoName";
}

void XDebug::Log(std::string_view content, uint32_t key) {
    Write(Level::Info, content, key);
}

void XDebug::LogWarning(std::string_view content, uint32_t key) {
    Write(Level::Warning, content, key);
}

void XDebug::LogError(std::string_view content, uint32_t key) {
    Write(Level::Error, content, key);
}

void XDebug::SetLogActive(uint32_t mask) {
    curState = mask;
}

void XDebug::AddKeyInfo(uint32_t key, std::string name) {
    const std::scoped_lock lock(namesLock);
    keyDic[key] = std::move(name);
}
