/*
 * Creates documents in numbered groups, and frees a group's documents, texture sets and wave banks
 * together, so one number ties all three kinds.
 */
#include "api/document_api.h"

#include "api/helpers.h"
#include "media/wave_bank.h"
#include "render/texture_set.h"
#include "world/document.h"

namespace vek::api {

int newDocument(Args args) {
    return args.results(Document3D::create(args.integer(2), nameArgument(args, 3)).id());
}

int freeResourceGroup(Args args) {
    const int group = args.integer(2);
    Document3D::deleteGroup(group);
    TextureSet::deleteGroup(group);
    WaveBankList::deleteGroup(group);
    return 0;
}

} // namespace vek::api
