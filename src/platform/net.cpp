#include "platform/net.h"

#include "base/clock.h"

#include <algorithm>
#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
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

/// Every IPv4 address that the name stands for, in network order; the first is the one asked. An empty name is the
/// local network.
std::vector<uint32_t> resolve(const std::string& host) {
    if (host.empty()) return {htonl(INADDR_BROADCAST)};
    const addrinfo wanted{.ai_family = AF_INET, .ai_socktype = SOCK_DGRAM};
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), nullptr, &wanted, &found) != 0) return {};
    std::vector<uint32_t> addresses;
    for (const addrinfo* each = found; each; each = each->ai_next)
        addresses.push_back(reinterpret_cast<const sockaddr_in*>(each->ai_addr)->sin_addr.s_addr);
    freeaddrinfo(found);
    return addresses;
}

bool holds(const sockaddr* socketAddress, uint32_t address) {
    return socketAddress && socketAddress->sa_family == AF_INET &&
           reinterpret_cast<const sockaddr_in*>(socketAddress)->sin_addr.s_addr == address;
}

/// Whether an interface of this machine has the address as its own, or as its broadcast address.
bool isOfAnInterface(uint32_t address, bool asBroadcast) {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return false;
    bool found = false;
    for (const ifaddrs* each = interfaces; each && !found; each = each->ifa_next)
        found = asBroadcast ? (each->ifa_flags & IFF_BROADCAST) && holds(each->ifa_broadaddr, address)
                            : holds(each->ifa_addr, address);
    freeifaddrs(interfaces);
    return found;
}

/// Whether a query sent there reaches many machines, so that an answer may come from any address.
bool reachesMany(uint32_t address) {
    return address == htonl(INADDR_BROADCAST) || IN_MULTICAST(ntohl(address)) || isOfAnInterface(address, true);
}

/// A query to 0.0.0.0 reaches this machine too.
bool isOnThisMachine(uint32_t address) {
    return address == htonl(INADDR_ANY) || (ntohl(address) >> IN_CLASSA_NSHIFT) == IN_LOOPBACKNET ||
           isOfAnInterface(address, false);
}

/// The address that a query to that address is sent from.
std::optional<uint32_t> sourceTowards(uint32_t address, uint16_t port) {
    const int probe = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (probe < 0) return std::nullopt;
    const sockaddr_in target{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {address}};
    sockaddr_in source{};
    socklen_t sourceSize = sizeof source;
    const bool known = connect(probe, reinterpret_cast<const sockaddr*>(&target), sizeof target) == 0 &&
                       getsockname(probe, reinterpret_cast<sockaddr*>(&source), &sourceSize) == 0;
    close(probe);
    return known ? std::optional(source.sin_addr.s_addr) : std::nullopt;
}

/// The addresses whose answers count, the first being the one asked; none for any address.
std::vector<uint32_t> answerersOf(std::vector<uint32_t> addresses, uint16_t port) {
    if (reachesMany(addresses.front())) return {};
    // A host of this machine that listens on all its addresses answers from the one that the query came from.
    if (isOnThisMachine(addresses.front()))
        if (const std::optional<uint32_t> source = sourceTowards(addresses.front(), port)) addresses.push_back(*source);
    return addresses;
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
    std::vector<uint32_t> addresses = resolve(host);
    if (addresses.empty()) return;
    asked_ = addresses.front();
    answerers_ = answerersOf(std::move(addresses), port_);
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
    const sockaddr_in target{.sin_family = AF_INET, .sin_port = htons(port_), .sin_addr = {asked_}};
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
    if (size <= 0 || !isAnswerer(sender.sin_addr.s_addr)) return std::nullopt;
    return parseAnswer({datagram, size_t(size)}, sender);
}

bool HostSearch::isAnswerer(uint32_t address) const {
    return answerers_.empty() || std::ranges::find(answerers_, address) != answerers_.end();
}

} // namespace vek
