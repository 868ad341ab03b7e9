#pragma once

#include "services/adverts/ADBase.h"
#include "services/wire/ADCenterConfig.h"

namespace MKBasic::AD {

/// One advert network: it knows the network's units, and makes and ticks their adverts.
class ADMgr {
public:
    /// Null for a network that has no manager.
    static std::unique_ptr<ADMgr> Creat(ADMgrType network);
    virtual ~ADMgr() = default;

    ADMgrType Network() const { return m_type; }
    /// `None` for a unit that the network does not list.
    ADType GetADType(const std::string& unitId);
    /// It starts to load. An empty id means any unit of the kind. Empty when there is no such unit to be had.
    Ref<ADBase> CreatAD(ADType type, const std::string& unitId);

    void OnUpdate();
    /// Unloads every advert now.
    void Clear();

    void SendStatistic(ADStep step, ADType type, const std::string& unitId) const {
        OnStatistic(m_type, type, unitId, step);
    }

    Callback<ADMgrType, ADType, const std::string&, ADStep> OnStatistic;

protected:
    explicit ADMgr(ADMgrType network) : m_type(network) {}

    /// Null for a kind that the network does not serve.
    virtual std::vector<ADStruct>* GetADInfo(ADType type) = 0;
    virtual std::shared_ptr<ADBase> MakeAdvert(ADType type) const = 0;

private:
    void DropUnloading();

    ADMgrType m_type;
    std::vector<std::shared_ptr<ADBase>> adItems;
};

}  // namespace MKBasic::AD
