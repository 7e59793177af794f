// Finding game hosts with a UDP query. docs/formats/host-query.md describes the datagrams.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vek {

struct FoundHost {
    std::string name;
    std::string address;
    uint16_t port = 0;
};

/// One search: a few queries in a row, and the answers to them. Its calls block.
class HostSearch {
public:
    /// An empty host is every machine of the local network, and port 0 the default port. A search of one host hears
    /// only the addresses that its name stands for, and the one that it sends from if the host is this machine; one
    /// that reaches many machines hears any.
    HostSearch(const std::string& host, uint16_t port);
    HostSearch(const HostSearch&) = delete;
    ~HostSearch();

    /// False when the host is unknown or there is no socket to be had.
    bool isRunning() const { return socket_ >= 0; }
    /// The next sound answer; nothing once the search is over. A host answers each query that reaches it.
    std::optional<FoundHost> nextAnswer();

private:
    void sendQuery() const;
    std::optional<FoundHost> receive(double seconds) const;
    bool isAnswerer(uint32_t address) const;

    int socket_ = -1;
    uint32_t asked_ = 0;              ///< in network order
    std::vector<uint32_t> answerers_; ///< the addresses heard, in network order; empty for any
    uint16_t port_;
    int queriesLeft_ = 4;
    double roundEnd_ = 0;
};

} // namespace vek
