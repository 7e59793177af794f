// Script functions for plain nodes, and for what all nodes have.
#pragma once

#include "script/args.h"

namespace vek {
class Placeholder;
}

namespace vek::api {

int newNode(Args args);
int copyNode(Args args);
int kill(Args args);

int getNode(Args args);
int getSoundNode(Args args);
/// The own table of a node or a scene.
int getScriptTable(Args args);
int getBoundingSphere(Args args);
int getSnapshot(Args args);
int setSnapshot(Args args);
int setParent(Args args);

/// Returns the table of the game object that the node is attached to, or false.
int getOwner(Args args, const Placeholder* node);
/// The same if the second code asks for it; any other is a fatal error, which names the kind by `constant`.
int getOwnerOnly(Args args, const Placeholder* node, const char* constant);
/// The codes of `set` that mesh nodes and lights share; it declines the others.
int setNodeSwitch(Args args, Placeholder& node);

} // namespace vek::api
