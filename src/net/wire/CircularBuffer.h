#pragma once

#include <array>
#include <deque>
#include <memory>

#include "net/wire/Define.h"

namespace MKBasic::Net {

/// A queue of bytes in chunks that are recycled. A chunk never moves, so a socket may send from the front while more
/// is written at the back.
class CircularBuffer {
public:
    static constexpr size_t ChunkSize = 8192;

    CircularBuffer() { AddLast(); }

    size_t Length() const { return (bufferQueue.size() - 1) * ChunkSize + LastIndex - FirstIndex; }

    void Write(ByteView bytes);
    void WriteByte(uint8_t byte) { Write({&byte, 1}); }
    /// Fills `bytes` from the front as far as the queue reaches, and says how far.
    size_t Read(std::span<uint8_t> bytes);
    /// Appends exactly `count` bytes to the stream. Fails when there are fewer.
    void Read(Bytes& stream, size_t count);

    /// The front of the queue, as far as it lies in one piece.
    ByteView First() const;
    /// Removes up to all of `First`.
    void Consume(size_t count);
    void Clear();

private:
    using Chunk = std::array<uint8_t, ChunkSize>;

    void AddLast();
    void RemoveFirst();

    /// Never empty.
    std::deque<std::unique_ptr<Chunk>> bufferQueue;
    std::vector<std::unique_ptr<Chunk>> bufferCache;
    size_t LastIndex = 0;
    size_t FirstIndex = 0;
};

}  // namespace MKBasic::Net
