#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <numeric>

namespace MKBasic::Net {

/// How often a gateway's connection broke, against how much went over it.
class NetLost {
public:
    float Rate() const { return static_cast<float>(allCloseCount) / static_cast<float>(allSendCount); }

    void AddSend() { ++allSendCount; }
    void AddLost() { ++allCloseCount; }
    void Reset() { *this = {}; }

private:
    /// A head start, so that one early loss does not rule a gateway out.
    int64_t allSendCount = 10;
    int64_t allCloseCount = 0;
};

/// How fast a gateway has answered lately. Times are given in seconds.
class NetSpeed {
public:
    void Record(double now) { start = now; }

    void End(double now) {
        delayArr[curIndex] = static_cast<int64_t>((now - start) * 1000);
        curIndex = (curIndex + 1) % delayArr.size();
        curCount = std::min(curCount + 1, std::ssize(delayArr));
        delay = std::accumulate(delayArr.begin(), delayArr.end(), int64_t{0}) / curCount;
    }

    void Reset() { *this = {}; }

    /// The mean of the last samples, in milliseconds.
    int64_t delay = INT64_MAX;

private:
    std::array<int64_t, 10> delayArr{};
    std::ptrdiff_t curCount = 0;
    size_t curIndex = 0;
    double start = 0;
};

}  // namespace MKBasic::Net
