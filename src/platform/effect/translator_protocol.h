// What passes between the runtime and the translator program, over one socket: a request, then its reply.
#pragma once

#include <cerrno>
#include <cstdint>
#include <optional>
#include <string>
#include <sys/socket.h>

namespace vek::fx {

/// Inputs of these names become what the device offers in their place.
constexpr const char* PixelPositionInput = "pixelPositionInput";
constexpr const char* FacingInput = "facingInput";

struct Message {
    enum class Kind : uint32_t { VertexHlsl, PixelHlsl, Glsl, Failure };

    Kind kind = Kind::Failure;
    std::string text;

    bool send(int socket) const {
        const Header header{kind, uint32_t(text.size())};
        return transfer(::send, socket, reinterpret_cast<const char*>(&header), sizeof header) &&
               transfer(::send, socket, text.data(), text.size());
    }

    /// Nothing when the other side has gone, or the socket's time limit ran out.
    static std::optional<Message> receive(int socket) {
        Header header{};
        if (!transfer(::recv, socket, reinterpret_cast<char*>(&header), sizeof header)) return {};
        Message message{header.kind, std::string(header.size, '\0')};
        if (!transfer(::recv, socket, message.text.data(), header.size)) return {};
        return message;
    }

private:
    struct Header {
        Kind kind;
        uint32_t size;
    };

    template <class Operation, class Byte>
    static bool transfer(Operation operation, int socket, Byte* data, size_t size) {
        for (size_t done = 0; done < size;) {
            const ssize_t count = operation(socket, data + done, size - done, MSG_NOSIGNAL);
            if (count > 0) done += size_t(count);
            else if (count == 0 || errno != EINTR) return false;
        }
        return true;
    }
};

} // namespace vek::fx
