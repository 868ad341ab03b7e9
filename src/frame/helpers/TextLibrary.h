#pragma once

#include <string>

/// The game's texts in its language, as the helpers and widgets here read them. The tables set theirs as they load.
class TextLibrary {
public:
    /// A row of the language table.
    virtual std::string Text(int kind) const = 0;
    /// A text that a row has in either language, in the game's language; any other text as it is.
    virtual std::string Translate(const std::string& text) const = 0;
    /// Whether a letter is as wide as two underscores, as a Chinese one is.
    virtual bool IsWide() const = 0;

    /// The library that the tables have set. Before they have, this is a `Failure`.
    static const TextLibrary& Current();
    static void SetCurrent(const TextLibrary* library) { current = library; }

protected:
    ~TextLibrary() = default;

private:
    static inline const TextLibrary* current = nullptr;
};
