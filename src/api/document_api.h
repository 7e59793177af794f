// Script functions for documents, and for the groups in which resources are freed.
#pragma once

#include "script/args.h"

namespace vek::api {

int newDocument(Args args);
int freeResourceGroup(Args args);

} // namespace vek::api
