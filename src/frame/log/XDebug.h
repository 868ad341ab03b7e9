#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <fmt/core.h>

/// The keys that messages are logged on. Each bit is a channel.
namespace LogChannel {

inline constexpr uint32_t Frame = 1;
inline constexpr uint32_t Match = 4;
inline constexpr uint32_t Hall = 16;
inline constexpr uint32_t Socket = 32;
inline constexpr uint32_t Messages = 0x30000;
inline constexpr uint32_t Framework = 0x40000;
inline constexpr uint32_t Errors = 0x80000000;

}  // namespace LogChannel

/// The game's logger: a message is written, after its channel's name, when its key shares a bit with the active mask.
/// Any thread may call it.
class XDebug {
public:
    static bool Active(uint32_t key);
    /// Names belong to whole keys, so a combination of named bits is "NoName".
    static std::string Key2Name(uint32_t key);

    static void Log(std::string_view content, uint32_t key);
    static void LogWarning(std::string_view content, uint32_t key);
    static void LogError(std::string_view content, uint32_t key);

    template <class... Args>
    static void LogFormat(uint32_t key, fmt::format_string<Args...> format, Args&&... args) {
        if (Active(key)) Log(fmt::format(format, std::forward<Args>(args)...), key);
    }

    template <class... Args>
    static void LogErrorFormat(uint32_t key, fmt::format_string<Args...> format, Args&&... args) {
        if (Active(key)) LogError(fmt::format(format, std::forward<Args>(args)...), key);
    }

    static void SetLogActive(uint32_t mask);
    static void AddKeyInfo(uint32_t key, std::string name);
};
