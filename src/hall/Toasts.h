#pragma once

#include "frame/helpers/Util.h"
#include "hall/Shortcuts.h"

// The short messages that the windows between matches pop up, and the phrases that they are made of.
namespace Kestova {

/// A row of the language table, with its "{0}" and "{1}" filled in.
std::string Phrase(int row, const auto&... values) {
    return fmt::format(fmt::runtime(Util::LoadLibrary(row)), values...);
}

inline constexpr int MostToasts = 5;

/// Shows a phrase, unless `mostAtOnce` toasts show it already.
void Toast(int row, int mostAtOnce = MostToasts, const auto&... values) {
    Windows().ShowSimpleMsg(Phrase(row, values...), mostAtOnce);
}

/// Tells the player why not, and gives false.
inline bool Refuse(int reason, int mostAtOnce = MostToasts) {
    Toast(reason, mostAtOnce);
    return false;
}

}  // namespace Kestova
