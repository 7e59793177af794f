/*
 * A reading joins the pointer's position from the X server, raw motion from XInput2 and the
 * buttons that X and SDL report. Raw motion adds up in deviceMotion between readings and counts
 * along an axis where the pointer has not moved. The first readMouse asks for these events, and
 * until then collectMouseMotion does nothing.
 */
#include "platform/mouse.h"

#include "base/number.h"
#include "platform/displays.h"
#include "platform/x_connection.h"

#include <SDL.h>
#include <X11/extensions/XInput2.h>

#include <utility>

namespace vek {
namespace {

std::optional<Point> lastPosition;
/// What mice have reported since the last reading, which the edges of the screen do not limit.
double deviceMotion[2] = {};

void listenToMice(const XConnection& x) {
    int major = 2, minor = 1; // from 2.1 on, motion also arrives while another connection holds the pointer
    if (XIQueryVersion(x, &major, &minor) != Success) return;
    unsigned char events[XIMaskLen(XI_RawMotion)] = {};
    XISetMask(events, XI_RawMotion);
    XIEventMask mask = {XIAllMasterDevices, sizeof events, events};
    XISelectEvents(x, x.root(), &mask, 1);
}

/// Tablets and touch screens report positions instead.
bool reportsDistances(const XConnection& x, int device) {
    // Remembers the last device asked about, so a run of events from one mouse costs a single
    // query. A device that cannot be queried gets false.
    static int knownDevice = -1;
    static bool answer = false;
    if (std::exchange(knownDevice, device) == device) return answer;

    int found = 0;
    XIDeviceInfo* info = XIQueryDevice(x, device, &found);
    answer = false;
    for (int i = 0; info && i < info->num_classes; ++i) {
        const auto* axis = reinterpret_cast<const XIValuatorClassInfo*>(info->classes[i]);
        if (axis->type == XIValuatorClass && axis->number == 0) answer = axis->mode == XIModeRelative;
    }
    if (info) XIFreeDeviceInfo(info);
    return answer;
}

// The values are packed: only an axis whose bit is set has one. With just bit 1 set, values[0]
// belongs to axis 1, so the pointer advances only after a use.
void addMotion(const XIValuatorState& axes) {
    const double* value = axes.values;
    for (int axis : {0, 1})
        if (axes.mask_len > 0 && XIMaskIsSet(axes.mask, axis)) deviceMotion[axis] += *value++;
}

void takeEvents(const XConnection& x, int queued) {
    for (XEvent event; queued > 0; --queued) {
        XNextEvent(x, &event);
        if (!XGetEventData(x, &event.xcookie)) continue;
        const auto& motion = *static_cast<const XIRawEvent*>(event.xcookie.data);
        if (reportsDistances(x, motion.sourceid)) addMotion(motion.valuators);
        XFreeEventData(x, &event.xcookie);
    }
}

/// How far the pointer has gone, or where it is stuck, how far the mouse has.
int movementAlong(int axis, int pointerDistance) {
    // The sum is cleared even when the pointer's distance wins, or the same motion would count
    // again later. Pointer 4 and mouse 6 give 4; pointer 0 and mouse 6 give 6.
    const double deviceDistance = std::exchange(deviceMotion[axis], 0);
    return pointerDistance ? pointerDistance : truncateToInt(deviceDistance);
}

} // namespace

std::optional<MouseReading> readMouse() {
    if (!videoUsesX11()) return {};
    const XConnection x;
    if (!x) return {};
    if (!lastPosition) listenToMice(x);

    Window root = 0, child = 0;
    Point position, inRoot;
    unsigned state = 0;
    XQueryPointer(x, x.root(), &root, &child, &position.x, &position.y, &inRoot.x, &inRoot.y, &state);
    // Waiting for the reply to XQueryPointer has already queued the events sent before it, so no
    // further reading is needed.
    takeEvents(x, XEventsQueued(x, QueuedAlready));
    const Point distance = position - std::exchange(lastPosition, position).value_or(position);

    MouseReading reading = {.movement = {movementAlong(0, distance.x), movementAlong(1, distance.y)}};
    const uint32_t inWindow = SDL_GetMouseState(nullptr, nullptr);
    // X's masks and SDL's bits both run left, middle, right: for i = 2 they are 0x400 and bit 2.
    for (int i = 0; i < MouseButtonCount; ++i) reading.buttons[i] = state & Button1Mask << i || inWindow >> i & 1;
    return reading;
}

void collectMouseMotion() {
    if (!lastPosition) return;
    const XConnection x;
    takeEvents(x, XEventsQueued(x, QueuedAfterReading));
}

} // namespace vek
