/*
 * Lends out pooled objects as shared pointers whose deleter puts the object back instead of
 * freeing it.
 */
#include "net/transport/channel/MessageResPool.h"

#include <mutex>

#include "frame/patterns/ObjectPool.h"

namespace MKBasic::Net::MessageResPool {
namespace {

template <class T>
std::shared_ptr<T> Borrow() {
    // Each T has a lock and a pool of its own.
    static std::mutex lock;
    static Common::ObjectPool<std::shared_ptr<T>> pool([](auto receiver) { receiver(std::make_shared<T>()); }, nullptr);

    const std::scoped_lock borrowing(lock);
    const std::shared_ptr<T> owned = pool.Get();
    // The deleter's copy of `owned` keeps the object alive while it is lent.
    return {owned.get(), [owned](T*) {
                const std::scoped_lock returning(lock);
                pool.Add(owned);
            }};
}

}  // namespace

std::shared_ptr<CircularBuffer> CreatCBuffer() {
    std::shared_ptr<CircularBuffer> buffer = Borrow<CircularBuffer>();
    buffer->Clear();
    return buffer;
}

std::shared_ptr<Bytes> CreatMemoryStream(size_t requiredSize) {
    std::shared_ptr<Bytes> stream = Borrow<Bytes>();
    // A reused stream may still hold old bytes, since resizing does not clear them.
    stream->resize(requiredSize);
    return stream;
}

}  // namespace MKBasic::Net::MessageResPool
