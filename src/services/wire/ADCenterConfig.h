#pragma once

#include <string>
#include <vector>

namespace MKBasic::AD {

/// The advert networks. Only `Union` has a manager.
enum class ADMgrType { ADMOB, AudienceNetwork, Mintegral, Union, TopOn, ADQelda };

/// Which advert slots there are, and the rules that play them.
struct ADCenterConfig {
    struct ADStruct {
        int Id = 0;
        AD::ADMgrType ADMgrType = AD::ADMgrType::ADMOB;
        /// The network's unit id.
        std::string ADId;

        void Fields(auto& field) {
            field("Id", Id);
            field("ADMgrType", ADMgrType);
            field("ADId", ADId);
        }
    };

    struct RuleStruct {
        int Id = 0;
        /// Slot ids, in the order in which they are tried.
        std::vector<int> Ads;
        /// Real seconds from the start of one play to the next.
        float PlayDur = 0;

        void Fields(auto& field) {
            field("Id", Id);
            field("Ads", Ads);
            field("PlayDur", PlayDur);
        }
    };

    void SetValue(const ADCenterConfig& other) { *this = other; }

    std::vector<ADStruct> ADInfo;
    std::vector<RuleStruct> RuleInfo;

    void Fields(auto& field) {
        field("ADInfo", ADInfo);
        field("RuleInfo", RuleInfo);
    }
};

}  // namespace MKBasic::AD
