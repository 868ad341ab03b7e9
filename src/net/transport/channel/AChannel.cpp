/*
 * Gives channels their ids, a disposal that takes effect once, and the passing of events to
 * callbacks that may be unset.
 */
#include "net/transport/channel/AChannel.h"

#include "frame/log/XDebug.h"
#include "net/wire/TimeHelper.h"

namespace MKBasic::Net {

int64_t IdGenerater::GenerateId() {
    // `value` wraps after 65535 and so stays within its 16 bits; a clock reading of 2 and a count
    // of 5 give 131077.
    return (AppId << AppIdShift) + (TimeHelper::Now(TimeHelper::S2T) << SecondShift) + ++value;
}

void AChannel::Dispose() {
    if (!IsDisposed.exchange(true)) XDebug::Log("AChannel Dispose", LogChannel::Frame);
}

void AChannel::OnRead(ByteView body) const {
    if (readCallback) readCallback(body);
}

void AChannel::OnConnect(int result) const {
    if (connectCallback) connectCallback(result);
}

void AChannel::OnError(int code) {
    Error = code;
    if (errorCallback) errorCallback(code);
}

}  // namespace MKBasic::Net
