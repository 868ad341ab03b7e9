#pragma once

#include "services/adverts/ADOuterwear.h"

namespace MKBasic::AD {

/// A group of slots with a cool-down. The first slot to load is the one that plays, and each play needs a new load.
class ADRule : public Object {
public:
    /// With the rule's id and the error, which is empty for success.
    using Result = Callback<int, const std::string&>;

    /// A slot reports only to the last rule that took it.
    ADRule(int id, std::vector<Ref<ADOuterwear>> slots, float coolDown);

    void Load();
    void Play();
    void Close();

    /// The first slot that is loaded.
    Ref<ADOuterwear> GetCanUse() const;
    /// A play has begun whose result is still to come.
    bool AwaitsResult() const { return awaitsResult; }
    /// It is loading, or has an advert ready.
    bool IsWanted() const { return !loaded || (cur && !isPlaying); }

    const int Id;
    Result OnPlayResult;
    Result OnLoadResult;

private:
    void OnSlotLoaded(ADOuterwear& slot, const std::string& error);
    void OnSlotResult(const ADOuterwear& slot, const std::string& error);

    std::vector<Ref<ADOuterwear>> Ads;
    float PlayDur;
    /// In real time.
    double nextPlayTime = 0;
    bool isPlaying = false;
    bool awaitsResult = false;
    /// No round of loading is open.
    bool loaded = true;
    size_t loadcount = 0;
    Ref<ADOuterwear> cur;
};

}  // namespace MKBasic::AD
