/*
 * Queues bytes over a chain of fixed chunks: writing fills the last one from LastIndex, and
 * reading empties the first one from FirstIndex by way of First and Consume. Used chunks move to
 * bufferCache, from which AddLast takes them again.
 */
#include "net/wire/CircularBuffer.h"

#include <algorithm>

#include "engine/core/Failure.h"

namespace MKBasic::Net {

void CircularBuffer::Write(ByteView bytes) {
    while (!bytes.empty()) {
        // A chunk is added only when there is more to write: 10000 bytes into a fresh queue go in
        // as 8192 and then 1808.
        if (LastIndex == ChunkSize) AddLast();
        const size_t count = std::min(bytes.size(), ChunkSize - LastIndex);
        std::copy_n(bytes.begin(), count, bufferQueue.back()->begin() + LastIndex);
        LastIndex += count;
        bytes = bytes.subspan(count);
    }
}

size_t CircularBuffer::Read(std::span<uint8_t> bytes) {
    const size_t total = std::min(bytes.size(), Length());
    for (size_t done = 0; done < total;) {
        const size_t count = std::min(total - done, First().size());
        std::copy_n(First().begin(), count, bytes.begin() + done);
        Consume(count);
        done += count;
    }
    return total;
}

void CircularBuffer::Read(Bytes& stream, size_t count) {
    if (count > Length()) Engine::Fail("bufferList length < count,{0} {1}", Length(), count);
    stream.resize(stream.size() + count);
    Read(std::span(stream).last(count));
}

ByteView CircularBuffer::First() const {
    // With two chunks, FirstIndex 8000 and LastIndex 100, Length is 292 and this gives the 192
    // bytes up to the chunk's end.
    return ByteView(*bufferQueue.front()).subspan(FirstIndex, std::min(ChunkSize - FirstIndex, Length()));
}

void CircularBuffer::Consume(size_t count) {
    FirstIndex += count;
    if (FirstIndex == ChunkSize) RemoveFirst();
}

void CircularBuffer::Clear() {
    while (bufferQueue.size() > 1) RemoveFirst();
    FirstIndex = LastIndex = 0;
}

void CircularBuffer::AddLast() {
    if (bufferCache.empty()) bufferCache.push_back(std::make_unique<Chunk>());
    bufferQueue.push_back(std::move(bufferCache.back()));
    bufferCache.pop_back();
    LastIndex = 0;
}

void CircularBuffer::RemoveFirst() {
    bufferCache.push_back(std::move(bufferQueue.front()));
    bufferQueue.pop_front();
    FirstIndex = 0;
    // Length and First rely on one chunk being there, so the one just removed comes straight back
    // with both indexes at 0.
    if (bufferQueue.empty()) AddLast();
}

}  // namespace MKBasic::Net
