/*
 * Counts the samples that pass the depth and stencil tests between begin() and end(), and gives
 * the result in pixels of the target.
 */
#include "platform/gpu/gl_query.h"

#include <utility>

namespace vek::gpu {

void GlQuery::begin() {
    if (!object_.enter()) return;
    // OpenGL refuses to begin a query while another runs on the same target, so a count in
    // progress is ended and its result dropped.
    if (std::exchange(counting_, true)) glEndQuery(GL_SAMPLES_PASSED);
    glBeginQuery(GL_SAMPLES_PASSED, object_.name());
}

int GlQuery::end() {
    if (!std::exchange(counting_, false) || !object_.enter()) return 0;
    glEndQuery(GL_SAMPLES_PASSED);
    GLint samples = 0;
    // Waits until the GPU has finished counting.
    glGetQueryObjectiv(object_.name(), GL_QUERY_RESULT, &samples);
    // Rounds up, so a pixel with a single covered sample still counts: 9 samples at 4 per pixel
    // give 2 + 1 = 3.
    return samples / surface_.samples + (samples % surface_.samples != 0);
}

} // namespace vek::gpu
