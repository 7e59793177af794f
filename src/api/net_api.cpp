/*
 * Lets a script open a peer, search for hosts and hear of them through its own global functions.
 * net picks the action, and messageFunction carries the open state from one call to the next, so
 * findHosts fails until openPeer has run. Waiting for the network happens with the interpreter
 * lock dropped; script functions are called with it held.
 */
#include "api/net_api.h"

#include "api/codes.h"
#include "base/text.h"
#include "platform/net.h"
#include "script/interpreter_lock.h"

#include <algorithm>
#include <vector>

namespace vek::api {

namespace {

constexpr const char* ProviderName = "Vek TCP/IP Service Provider";
// Further hosts are not listed, though their answers still reach the message function.
constexpr size_t MaxHosts = 1024;

/// The global function that hears of every answer. The peer is open while there is a value.
std::optional<std::string> messageFunction;

/// Evaluates something that blocks.
auto unlocked(const auto& action) {
    // The lock comes back when this object goes out of scope, after the action has finished. The
    // action must therefore not touch the Lua state.
    const InterpreterLock::Dropped dropped;
    return action();
}

void openPeer(Args args) {
    // Opening an open peer changes nothing and keeps the first message function.
    if (args.count() != 3 || messageFunction) return;
    messageFunction = args.text(3);
    callGlobal(args.state(), args.text(2), ProviderName);
}

std::string describe(const FoundHost& host) {
    return format("%s ( %s:%d )", host.name.empty() ? "<unnamed>" : host.name.c_str(), host.address.c_str(), host.port);
}

bool findHosts(Args args) {
    const std::string hostName(args.text(3));
    const long port = std::strtol(args.text(4).data(), nullptr, 10);
    // Text without digits is read as port 0 and passes, while 70000 exceeds 65535 and is refused.
    if (!messageFunction || port < 0 || port > UINT16_MAX) return false;
    HostSearch search = unlocked([&] { return HostSearch(hostName, uint16_t(port)); });
    if (!search.isRunning()) return false;

    std::vector<FoundHost> hosts;
    while (const std::optional<FoundHost> answer = unlocked([&] { return search.nextAnswer(); })) {
        const auto isSame = [&](const FoundHost& host) {
            return host.address == answer->address && host.port == answer->port;
        };
        if (hosts.size() < MaxHosts && std::ranges::none_of(hosts, isSame)) hosts.push_back(*answer);
        // Read anew and copied for each answer, because a script may close the peer during the
        // wait or inside the callback. The search then goes on without these calls.
        if (const std::string function = messageFunction.value_or(""); !function.empty())
            callGlobal(args.state(), function);
    }
    // Hosts are passed on only once the search has ended, each address and port once.
    for (const FoundHost& host : hosts) callGlobal(args.state(), args.text(2), describe(host));
    return true;
}

} // namespace

int net(Args args) {
    switch (args.code<NetCode>(1)) {
    case NetCode::DevicePort: return args.count() == 2 ? args.results(true) : 0; // every search picks its own port
    case NetCode::Open: openPeer(args); return args.results(true);
    case NetCode::Close: messageFunction.reset(); return 0;
    case NetCode::FindHosts: return args.results(findHosts(args));
    }
    return 0;
}

} // namespace vek::api
