#pragma once

#include "engine/Engine.h"
#include "frame/helpers/GameUtils.h"
#include "frame/helpers/gameutils/DeviceInfo.h"
#include "frame/helpers/gameutils/Images.h"

/// The framework's odd tools: the device's identity, random picks and a little geometry.
namespace MKBasic::Common::CommonTool {

using GameUtils::ByteToString;
using GameUtils::GetMachineID;
using GameUtils::GetMD5String;
using GameUtils::GetOsVersion;
using GameUtils::ScaleTexure;

/// For fields that keep their last place for a NUL.
std::string GetMachineID31();

std::string GetPhoneBrand();
std::string GetOperators();

/// The host's first IPv4 address; empty, or 0, without one. The number has the first byte lowest.
inline std::string LocalIPStr() {
    return GameUtils::GetStrIP();
}
uint32_t LocalIPUInt();

/// Distinct numbers from `startv` up to, but not including, `endv`. Asking for more than there are is a `Failure`.
std::vector<int> RandomNums(int startv, int endv, int count);
std::vector<int> RandomNums(int value, int count);
/// An index, as likely as its weight; the last one when all weights are 0.
int RandomNumArr(const std::vector<int>& weights);

/// `point` itself for a line that never meets the plane.
Vector3 PointOfLineAndPlane(Vector3 point, Vector3 direct, Vector3 planeNormal, Vector3 planePoint);

}  // namespace MKBasic::Common::CommonTool
