#pragma once

#include "engine/Engine.h"

namespace Kestova {

/// Rewarded adverts by rule, as the game root plays them. The services' advert centre is one; the root is handed it.
class IAdvertCentre {
public:
    virtual ~IAdvertCentre() = default;

    virtual void Load(int ruleId) = 0;
    virtual void Play(int ruleId) = 0;

    // With the rule's id and the error, which is empty for success.
    Event<int, const std::string&> OnResult;
    Event<int, const std::string&> OnLoadResult;
};

}  // namespace Kestova
