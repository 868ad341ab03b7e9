/*
 * Draws random numbers with and without weights, finds where a line meets a plane, and wraps
 * queries about the device and its network.
 */
#include "frame/helpers/CommonTool.h"

#include <numeric>

#include "engine/platform/Device.h"
#include "engine/platform/Network.h"

namespace MKBasic::Common::CommonTool {

std::string GetMachineID31() {
    // Drops the last of the MD5's 32 hex digits.
    return GetMachineID().substr(0, 31);
}

std::string GetPhoneBrand() {
    return Device::Model();
}

std::string GetOperators() {
    return GameUtils::GetNetType();
}

uint32_t LocalIPUInt() {
    const std::vector<Network::Address> addresses = Network::OwnAddresses();
    const auto first = std::ranges::find_if(addresses, &Network::Address::isIPv4);
    return first == addresses.end() ? 0 : first->firstBytes;
}

std::vector<int> RandomNums(int startv, int endv, int count) {
    if (count > endv - startv) Fail("there are no {} numbers from {} to {}", count, startv, endv);
    std::vector<int> pool(std::max(endv - startv, 0));
    std::iota(pool.begin(), pool.end(), startv);
    std::vector<int> drawn;
    while (std::ssize(drawn) < count) {
        // The drawn slot takes the pool's last number and the tail is dropped, so no number comes
        // twice. From 5, 6, 7 a draw of 5 leaves 7, 6.
        drawn.push_back(std::exchange(Random::Pick(pool), pool.back()));
        pool.pop_back();
    }
    return drawn;
}

std::vector<int> RandomNums(int value, int count) {
    return RandomNums(0, value, count);
}

int RandomNumArr(const std::vector<int>& weights) {
    int left = Random::Range(0, std::accumulate(weights.begin(), weights.end(), 0));
    const int count = static_cast<int>(weights.size());
    for (int index = 0; index < count; ++index) {
        // With weights 2, 3, 5 and a roll of 4, `left` goes to 2 and then to -1, so index 1 is
        // picked.
        left -= weights[index];
        if (left < 0) return index;
    }
    return count - 1;
}

Vector3 PointOfLineAndPlane(Vector3 point, Vector3 direct, Vector3 planeNormal, Vector3 planePoint) {
    const float approach = glm::dot(direct, planeNormal);
    // The quotient counts lengths of `direct`, so neither vector need be of unit length. From z 10
    // along (0, 0, -2) to the plane z = 0 with normal (0, 0, 1) it is -10 / -2 = 5, which lands at
    // z 0.
    return approach == 0 ? point : point + direct * (glm::dot(planePoint - point, planeNormal) / approach);
}

}  // namespace MKBasic::Common::CommonTool
