#include "platform/net.h"

#include "base/clock.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <poll.h>
#include <unistd.h>

namespace vek {

namespace {

#define APPLICATION_GUID "{DEADBEAF-6A52-4254-827E-C6C3807B5EC3}"
constexpr std::string_view Query = "VEK?" APPLICATION_GUID;
constexpr std::string_view AnswerPrefix = "VEK!" APPLICATION_GUID;

constexpr uint16_t DefaultPort = 41731;
constexpr size_t MaxNameLength = 30;
constexpr double SecondsPerQuery = 0.25;

std::optional<uint32_t> resolve(const std::string& host) {
    if (host.empty()) return htonl(INADDR_BROADCAST);
    const addrinfo wanted{.ai_family = AF_INET, .ai_socktype = SOCK_DGRAM};
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), nullptr, &wanted, &found) != 0) return std::nullopt;
    const uint32_t address = reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr.s_addr;
    freeaddrinfo(found);
    return address;
}

std::optional<FoundHost> parseAnswer(std::string_view datagram, const sockaddr_in& sender) {
    if (!datagram.starts_with(AnswerPrefix)) return std::nullopt;
    const std::string_view name = datagram.substr(AnswerPrefix.size(), MaxNameLength);
    char address[INET_ADDRSTRLEN];
    inet_ntop(AF_INET, &sender.sin_addr, address, sizeof address);
    return FoundHost{std::string(name.substr(0, name.find('\0'))), address, ntohs(sender.sin_port)};
}

} // namespace

HostSearch::HostSearch(const std::string& host, uint16_t port) : port_(port ? port : DefaultPort) {
    const std::optional<uint32_t> address = resolve(host);
    if (!address) return;
    address_ = *address;
    socket_ = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    const int on = 1;
    if (isRunning()) setsockopt(socket_, SOL_SOCKET, SO_BROADCAST, &on, sizeof on);
}

HostSearch::~HostSearch() {
    if (isRunning()) close(socket_);
}

std::optional<FoundHost> HostSearch::nextAnswer() {
    while (isRunning()) {
        const double now = monotonicSeconds();
        if (now >= roundEnd_) {
            if (queriesLeft_ == 0) break;
            --queriesLeft_;
            sendQuery();
            roundEnd_ = now + SecondsPerQuery;
        }
        if (std::optional<FoundHost> host = receive(roundEnd_ - now)) return host;
    }
    return std::nullopt;
}

/// A query that cannot be sent is like one that is lost.
void HostSearch::sendQuery() const {
    const sockaddr_in target{.sin_family = AF_INET, .sin_port = htons(port_), .sin_addr = {address_}};
    sendto(socket_, Query.data(), Query.size(), 0, reinterpret_cast<const sockaddr*>(&target), sizeof target);
}

std::optional<FoundHost> HostSearch::receive(double seconds) const {
    pollfd waiting{.fd = socket_, .events = POLLIN};
    if (poll(&waiting, 1, int(seconds * 1000) + 1) <= 0) return std::nullopt;
    char datagram[AnswerPrefix.size() + MaxNameLength];
    sockaddr_in sender{};
    socklen_t senderSize = sizeof sender;
    const ssize_t size =
        recvfrom(socket_, datagram, sizeof datagram, 0, reinterpret_cast<sockaddr*>(&sender), &senderSize);
    return size > 0 ? parseAnswer({datagram, size_t(size)}, sender) : std::nullopt;
}

} // namespace vek
