#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <functional>
#include <iostream>
#include <map>
#include <string>

#include "framework/Utility.h"

namespace Velmora {

/// The base of binary serializers of one type T that keep reading what older versions wrote. A stream is the
/// serializer's three header bytes, a version byte and a body; per version a subclass registers a writer, a reader
/// and a look-up of one named value. Writing uses the latest version unless told otherwise.
template <class T>
class VelmoraSerializer {
public:
    using SerializeCallback = std::function<bool(std::ostream& stream, const T& data)>;
    using DeserializeCallback = std::function<T(std::istream& stream)>;
    using TryGetValueCallback = std::function<bool(std::istream& stream, const std::string& key, std::any& value)>;

    virtual ~VelmoraSerializer() = default;

    /// The three bytes that mark this serializer's streams.
    virtual std::array<std::uint8_t, 3> GetHeader() const = 0;

    void RegisterSerializeCallback(std::uint8_t version, SerializeCallback callback) {
        if (!callback) {
            throw VelmoraException("Serialize callback is invalid.");
        }
        m_SerializeCallbacks[version] = std::move(callback);
        if (version > m_LatestSerializeCallbackVersion) {
            m_LatestSerializeCallbackVersion = version;
        }
    }
    void RegisterDeserializeCallback(std::uint8_t version, DeserializeCallback callback) {
        if (!callback) {
            throw VelmoraException("Deserialize callback is invalid.");
        }
        m_DeserializeCallbacks[version] = std::move(callback);
    }
    void RegisterTryGetValueCallback(std::uint8_t version, TryGetValueCallback callback) {
        if (!callback) {
            throw VelmoraException("Try get value callback is invalid.");
        }
        m_TryGetValueCallbacks[version] = std::move(callback);
    }

    bool Serialize(std::ostream& stream, const T& data) {
        if (m_SerializeCallbacks.empty()) {
            throw VelmoraException("No serialize callback registered.");
        }
        return Serialize(stream, data, m_LatestSerializeCallbackVersion);
    }

    /// The header and version are written before the callback is looked for.
    bool Serialize(std::ostream& stream, const T& data, std::uint8_t version) {
        for (const std::uint8_t byte : GetHeader()) {
            stream.put(static_cast<char>(byte));
        }
        stream.put(static_cast<char>(version));
        const auto found = m_SerializeCallbacks.find(version);
        if (found == m_SerializeCallbacks.end()) {
            throw VelmoraException(Utility::Text::Format("Serialize callback '{0}' is not exist.", version));
        }
        return found->second(stream, data);
    }

    T Deserialize(std::istream& stream) {
        const std::array<std::uint8_t, 3> header = GetHeader();
        const std::array<std::uint8_t, 3> read = {ReadByte(stream), ReadByte(stream), ReadByte(stream)};
        if (read != header) {
            throw VelmoraException(Utility::Text::Format("Header is invalid, need '{0}{1}{2}', current '{3}{4}{5}'.",
                                                         CharOf(header[0]), CharOf(header[1]), CharOf(header[2]),
                                                         CharOf(read[0]), CharOf(read[1]), CharOf(read[2])));
        }
        const std::uint8_t version = ReadByte(stream);
        const auto found = m_DeserializeCallbacks.find(version);
        if (found == m_DeserializeCallbacks.end()) {
            throw VelmoraException(Utility::Text::Format("Deserialize callback '{0}' is not exist.", version));
        }
        return found->second(stream);
    }

    /// False, never an exception, for a foreign stream or a version without a look-up.
    bool TryGetValue(std::istream& stream, const std::string& key, std::any& value) {
        value.reset();
        const std::array<std::uint8_t, 3> header = GetHeader();
        const std::array<std::uint8_t, 3> read = {ReadByte(stream), ReadByte(stream), ReadByte(stream)};
        if (read != header) {
            return false;
        }
        const auto found = m_TryGetValueCallbacks.find(ReadByte(stream));
        return found != m_TryGetValueCallbacks.end() && found->second(stream, key, value);
    }

private:
    /// 255 at the end of the stream.
    static std::uint8_t ReadByte(std::istream& stream) {
        const int byte = stream.get();
        return byte == std::char_traits<char>::eof() ? 255 : static_cast<std::uint8_t>(byte);
    }

    /// The character whose code is the byte, in UTF-8.
    static std::string CharOf(std::uint8_t byte) {
        if (byte < 0x80) {
            return std::string(1, static_cast<char>(byte));
        }
        return {static_cast<char>(0xC0 | (byte >> 6)), static_cast<char>(0x80 | (byte & 0x3F))};
    }

    std::map<std::uint8_t, SerializeCallback> m_SerializeCallbacks;
    std::map<std::uint8_t, DeserializeCallback> m_DeserializeCallbacks;
    std::map<std::uint8_t, TryGetValueCallback> m_TryGetValueCallbacks;
    std::uint8_t m_LatestSerializeCallbackVersion = 0;
};

} // namespace Velmora
