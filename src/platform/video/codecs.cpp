/*
 * Loads the FFmpeg module and finds its table of functions by name. The module stays open, because
 * the table lies inside it.
 */
#include "platform/video/codecs.h"

#include "base/fatal.h"
#include "platform/files.h"

#include <dlfcn.h>

namespace vek::video {

namespace {

const Codecs* loadModule() {
    void* module = dlopen(companionPath("vek-ffmpeg.so").c_str(), RTLD_LAZY);
    const void* table = module ? dlsym(module, "vekCodecs") : nullptr;
    if (!table) reportProblem("music and movies cannot be played: %s", dlerror());
    return static_cast<const Codecs*>(table);
}

} // namespace

const Codecs* codecs() {
    // Initialised once, even when several threads call together. A failure is kept as well, so it
    // is reported once and not tried again.
    static const Codecs* const loaded = loadModule();
    return loaded;
}

} // namespace vek::video
