#pragma once

#include <array>

#include "engine/Engine.h"
#include "engine/render/Sprite.h"

namespace MKBasic::UI {

/// The pictures of the ten digits.
class NumFont final : public Component {
public:
    void Fields(auto& field) {
        for (size_t digit = 0; digit < sprites.size(); ++digit) field(FieldNames[digit], sprites[digit]);
    }

    /// None for what is not a digit.
    Asset<Sprite> NumSprite(int num) const { return IsDigit(num) ? sprites[num] : nullptr; }
    /// Ignores any text but "0" to "9".
    void SetSprite(std::string_view num, Asset<Sprite> sprite) {
        if (num.size() == 1 && IsDigit(num[0] - '0')) sprites[num[0] - '0'] = std::move(sprite);
    }

private:
    static constexpr std::string_view FieldNames[] = {"num_0", "num_1", "num_2", "num_3", "num_4",
                                                      "num_5", "num_6", "num_7", "num_8", "num_9"};

    static bool IsDigit(int num) { return num >= 0 && num <= 9; }

    std::array<Asset<Sprite>, 10> sprites;
};

}  // namespace MKBasic::UI
