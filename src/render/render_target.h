#pragma once

#include "base/watch.h"

namespace vek {

class RenderDevice;

/// Something to draw into. Targets nest: beginning one interrupts the current one, and ending it resumes that one.
class RenderTarget : public virtual Watchable {
public:
    /// The target begun last and not yet ended; null outside frames.
    static RenderTarget* current();

    /// False when there is nothing to draw into; then no `end` follows.
    bool begin();
    bool beginNoClear();
    /// Does nothing unless begun. With `readBack`, a preview of the target takes the new picture.
    void end(bool readBack);

    void setClearOnBegin(bool on) { clearOnBegin_ = on; }
    void setClearDepth(bool on) { clearDepth_ = on; }

protected:
    virtual bool isUsable() const = 0;
    /// Drawing goes to this target from now on: it was begun, or the one that interrupted it has ended.
    virtual void enter(RenderDevice& renderer) = 0;
    /// Drawing is about to go elsewhere: this target is ending, or is being interrupted.
    virtual void leave() {}
    /// The picture is complete, and the interrupted target has been resumed.
    virtual void finish(bool /*readBack*/) {}
    virtual void clear();

private:
    bool clearOnBegin_ = true;
    bool clearDepth_ = true;
};

/// Clears colour, depth and stencil of whatever the device draws into.
void clearCurrentTarget();

} // namespace vek
