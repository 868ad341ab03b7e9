/*
 * Answers questions about the device from the engine's own device functions, through one component
 * that is made on first use.
 */
#include "services/analytics/MKSDK.h"

#include "engine/platform/Device.h"
#include "frame/helpers/gameutils/DeviceInfo.h"

namespace MKBasic::SDK {

MKSDK& MKSDK::Ins() {
    if (!ins) {
        const Ref<Node> node = Node::Create("MKSDK");
        // The static reference outlives a scene, so the node behind it has to as well.
        node->KeepAcrossScenes();
        ins = node->AddComponent<MKSDK>();
    }
    return *ins;
}

std::string MKSDK::GetPhoneBrand() const {
    return Device::Model();
}

std::string MKSDK::GetOperators() const {
    return GameUtils::GetNetType();
}

std::string MKSDK::GetIME() const {
    return Device::Id();
}

}  // namespace MKBasic::SDK
