#pragma once

#include <concepts>

#include "engine/base/Bytes.h"

namespace orb {

/// Reads big-endian values. A read past the end gives zeros and fails the reader for good, so a parser can read a
/// whole record and ask ok() once.
class ByteReader {
public:
    explicit ByteReader(ByteView bytes) : m_bytes(bytes) {}

    std::uint8_t u8() { return read<std::uint8_t>(); }
    std::uint16_t u16() { return read<std::uint16_t>(); }
    std::uint32_t u32() { return read<std::uint32_t>(); }
    std::uint64_t u64() { return read<std::uint64_t>(); }
    std::int32_t i32() { return static_cast<std::int32_t>(u32()); }
    std::int64_t i64() { return static_cast<std::int64_t>(u64()); }

    /// The next `count` bytes; empty if fewer are left.
    ByteView take(std::size_t count) {
        if (count > remaining()) fail();
        if (!m_ok) return {};
        m_position += count;
        return m_bytes.subspan(m_position - count, count);
    }
    void skip(std::size_t count) { take(count); }
    void seek(std::size_t position) {
        if (position > m_bytes.size()) return fail();
        m_position = position;
    }

    std::size_t position() const { return m_position; }
    std::size_t remaining() const { return m_bytes.size() - m_position; }
    bool ok() const { return m_ok; }
    /// For a value that could be read but makes no sense.
    void fail() { m_ok = false; }

private:
    template <std::unsigned_integral T>
    T read() {
        std::uint64_t value = 0;
        for (const std::uint8_t byte : take(sizeof(T))) value = value << 8 | byte;
        return static_cast<T>(value);
    }

    ByteView m_bytes;
    std::size_t m_position = 0;
    bool m_ok = true;
};

/// Appends big-endian values; each keeps the low bytes of its argument.
class ByteWriter {
public:
    void u8(std::uint64_t value) { write(value, 1); }
    void u16(std::uint64_t value) { write(value, 2); }
    void u32(std::uint64_t value) { write(value, 4); }
    void u64(std::uint64_t value) { write(value, 8); }
    void append(ByteView bytes) {
        for (const std::uint8_t byte : bytes) m_bytes.push_back(byte);
    }

    std::size_t size() const { return m_bytes.size(); }
    Bytes take() { return std::move(m_bytes); }

private:
    void write(std::uint64_t value, int width) {
        while (width-- > 0) m_bytes.push_back(static_cast<std::uint8_t>(value >> 8 * width));
    }

    Bytes m_bytes;
};

}  // namespace orb
