/*
 * Lets the user pick a colour from a circle of hue and saturation and a strip of value beside it.
 * `Part` turns mouse and keyboard events into `push`, `dragTo` and `nudge`; each part converts the
 * marker's new place into a colour and hands it to the chooser's `hsv`, which stores it and
 * redraws both parts. The widget's callback runs only if that changed the colour, and not when a
 * program calls `hsv` or `rgb` itself. A drag relies on the `push` before it, which notes the
 * colour to snap back to.
 */
#include "gui/widgets/compact_colour_chooser.h"

#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/fl_draw.H>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace vek {
namespace {

constexpr int ValueBoxWidth = 18;
constexpr int MarkerSize = 6;
/// How far the arrow keys move a marker, and how near its starting place a drag may come before it snaps back.
constexpr int Nudge = 3;
// Hue runs from 0 to 6 here, so one unit is 60 degrees.
constexpr double SectorAngle = std::numbers::pi / 3;
constexpr double Grey = 0.000005;

struct Rgb {
    double red, green, blue;
};

// Each sector has one part at full value, one at the lowest, and one that rises or falls between
// them. Hue 1.5 with saturation and value 1 is halfway through sector 1: `falling` is 0.5, which
// gives (0.5, 1, 0).
Rgb hsvToRgb(double hue, double saturation, double value) {
    if (saturation < Grey) return {value, value, value};
    // Adding 6 to a tiny negative hue can round to exactly 6. That becomes the end of sector 5,
    // which is the same red as hue 0.
    const int sector = std::clamp(int(std::floor(hue)), 0, 5);
    const double within = hue - sector;
    const double low = value * (1 - saturation), falling = value * (1 - saturation * within),
                 rising = value * (1 - saturation * (1 - within));
    switch (sector) {
    case 0: return {value, rising, low};
    case 1: return {falling, value, low};
    case 2: return {low, value, rising};
    case 3: return {low, falling, value};
    case 4: return {rising, low, value};
    default: return {value, low, falling};
    }
}

uchar byteOf(double part) {
    // The added half rounds to the nearest: 0.5 gives 128, and 1 still gives 255.
    return uchar(std::clamp(part, 0.0, 1.0) * 255 + 0.5);
}

/// The rectangle inside a widget's box.
struct Inner {
    int x, y, w, h;

    explicit Inner(const Fl_Widget& widget)
        : x(widget.x() + Fl::box_dx(widget.box())), y(widget.y() + Fl::box_dy(widget.box())),
          w(widget.w() - Fl::box_dw(widget.box())), h(widget.h() - Fl::box_dh(widget.box())) {}
};

void drawMarker(const Fl_Widget& box, int x, int y, int w, int h) {
    fl_draw_box(FL_UP_BOX, x, y, w, h, Fl::focus() == &box ? FL_FOREGROUND_COLOR : FL_GRAY);
}

/// What both parts do with focus and with the mouse, around how each turns the pointer into a colour.
class Part : public Fl_Box {
public:
    Part(int x, int y, int w, int h) : Fl_Box(FL_ENGRAVED_FRAME, x, y, w, h, nullptr) {}

protected:
    // Holds only while a part is a direct child of the chooser.
    CompactColourChooser& chooser() const { return *static_cast<CompactColourChooser*>(parent()); }

    void apply(double hue, double saturation, double value) {
        if (chooser().hsv(hue, saturation, value)) chooser().do_callback();
    }

    virtual void push() = 0;
    virtual void dragTo(int x, int y) = 0;
    /// Handles an arrow key, or refuses it.
    virtual bool nudge(int key) = 0;

    int handle(int event) override {
        switch (event) {
        case FL_PUSH:
            if (Fl::visible_focus()) Fl::focus(this);
            // Notes the starting colour before the fall into `dragTo`, so a click without any
            // movement already picks a colour.
            push();
            [[fallthrough]];
        case FL_DRAG: dragTo(Fl::event_x(), Fl::event_y()); return 1;
        case FL_RELEASE: return 1;
        case FL_FOCUS:
        case FL_UNFOCUS:
            // Refusing the focus while visible focus is switched off keeps the part from taking
            // the keyboard.
            if (!Fl::visible_focus()) return 0;
            redraw();
            return 1;
        case FL_KEYBOARD: return nudge(Fl::event_key());
        default: return 0;
        }
    }
};

} // namespace

/// Hue goes round the centre and saturation grows towards the rim.
class CompactColourChooser::HueBox : public Part {
public:
    using Part::Part;

private:
    /// Where the marker's corner lies, from the inner rectangle's corner.
    std::pair<double, double> markerAt(double hue, double saturation) const {
        const Inner inner(*this);
        const double angle = hue * SectorAngle;
        // The marker's corner moves within the box less the marker's size, so the marker never
        // sticks out. With 100 pixels of room each way, full saturation lies at (100, 50) for hue
        // 0 and at (50, 0) for hue 1.5; the sine is subtracted because y grows downwards.
        return {(saturation * std::cos(angle) + 1) / 2 * (inner.w - MarkerSize),
                (1 - saturation * std::sin(angle)) / 2 * (inner.h - MarkerSize)};
    }

    /// The inverse of `markerAt`, with the saturation clamped.
    void moveMarkerTo(double x, double y, bool keepHue) {
        const Inner inner(*this);
        // The lower bound of 1 avoids a division by zero when the box is no larger than the
        // marker.
        const double across = 2 * x / std::max(inner.w - MarkerSize, 1) - 1;
        const double down = 1 - 2 * y / std::max(inner.h - MarkerSize, 1);
        double hue = std::atan2(down, across) / SectorAngle, saturation = std::min(std::hypot(across, down), 1.0);
        if (hue < 0) hue += 6;
        // In a circle 180 pixels wide, a hue less than 0.1 away from the one at the push counts as
        // unchanged. This lets the user alter the saturation alone; `keepHue` forces it at any
        // distance.
        if (keepHue || std::abs(hue - pushedHue_) < double(Nudge) * 6 / w()) hue = pushedHue_;
        if (std::abs(saturation - pushedSaturation_) < double(Nudge) / h()) saturation = pushedSaturation_;
        apply(hue, saturation, chooser().value());
    }

    void push() override {
        pushedHue_ = chooser().hue();
        pushedSaturation_ = chooser().saturation();
    }

    void dragTo(int x, int y) override {
        const Inner inner(*this);
        const int half = MarkerSize / 2;
        // Taking off half a marker puts its centre, not its corner, under the pointer. Holding
        // Ctrl keeps the hue.
        moveMarkerTo(x - inner.x - half, y - inner.y - half, Fl::event_state(FL_CTRL));
    }

    bool nudge(int key) override {
        // Starts from the stored colour, so the keys also work after a program has set it.
        auto [x, y] = markerAt(chooser().hue(), chooser().saturation());
        switch (key) {
        case FL_Left: x -= Nudge; break;
        case FL_Right: x += Nudge; break;
        case FL_Up: y -= Nudge; break;
        case FL_Down: y += Nudge; break;
        default: return false;
        }
        push();
        pushedHue_ = pushedSaturation_ = -1; // no snapping back for a key
        moveMarkerTo(x, y, false);
        return true;
    }

    void draw() override {
        draw_box();
        const Inner inner(*this);
        // An empty box has no pixels to compute or to put a marker on.
        if (inner.w <= 0 || inner.h <= 0) return;
        std::vector<uchar> pixels(size_t(inner.w) * inner.h * 3);
        for (int row = 0; row < inner.h; ++row) {
            for (int column = 0; column < inner.w; ++column) {
                // Samples the middle of each pixel: with 100 columns, the first lies at -0.99 and
                // the last at 0.99.
                const double across = 2 * (column + 0.5) / inner.w - 1, down = 1 - 2 * (row + 0.5) / inner.h;
                double hue = std::atan2(down, across) / SectorAngle;
                if (hue < 0) hue += 6;
                // Beyond the rim the saturation stays at 1, so the corners of the box continue the
                // rim's colours.
                const Rgb colour = hsvToRgb(hue, std::min(std::hypot(across, down), 1.0), chooser().value());
                uchar* pixel = &pixels[(size_t(row) * inner.w + column) * 3];
                pixel[0] = byteOf(colour.red), pixel[1] = byteOf(colour.green), pixel[2] = byteOf(colour.blue);
            }
        }
        fl_draw_image(pixels.data(), inner.x, inner.y, inner.w, inner.h, 3);
        const auto [x, y] = markerAt(chooser().hue(), chooser().saturation());
        drawMarker(*this, inner.x + int(x), inner.y + int(y), MarkerSize, MarkerSize);
    }

    double pushedHue_ = 0, pushedSaturation_ = 0;
};

/// Full value at the top, black at the bottom.
class CompactColourChooser::ValueBox : public Part {
public:
    using Part::Part;

private:
    // At least 1, because `moveMarkerTo` divides by it.
    int travel() const { return std::max(Inner(*this).h - MarkerSize, 1); }

    void moveMarkerTo(double y) {
        double value = std::clamp(1 - y / travel(), 0.0, 1.0);
        // Close to the value at the push, the marker returns to exactly that value, so a drag can
        // be taken back.
        if (std::abs(value - pushedValue_) < double(Nudge) / h()) value = pushedValue_;
        apply(chooser().hue(), chooser().saturation(), value);
    }

    void push() override { pushedValue_ = chooser().value(); }

    void dragTo(int, int y) override { moveMarkerTo(y - Inner(*this).y - MarkerSize / 2); }

    bool nudge(int key) override {
        // Left and right are refused, which leaves them to the toolkit for moving the focus.
        if (key != FL_Up && key != FL_Down) return false;
        // Puts the starting value out of reach. Otherwise a last short step, such as from 0.99 to
        // 1, would snap back.
        pushedValue_ = -1;
        moveMarkerTo((1 - chooser().value()) * travel() + (key == FL_Up ? -Nudge : Nudge));
        return true;
    }

    void draw() override {
        draw_box();
        const Inner inner(*this);
        for (int row = 0; row < inner.h; ++row) {
            // The first row gets value 1 and the last 0; a strip of one row divides by 1 instead
            // of 0.
            const double value = 1 - double(row) / std::max(inner.h - 1, 1);
            const Rgb colour = hsvToRgb(chooser().hue(), chooser().saturation(), value);
            fl_color(byteOf(colour.red), byteOf(colour.green), byteOf(colour.blue));
            fl_xyline(inner.x, inner.y + row, inner.x + inner.w - 1);
        }
        drawMarker(*this, inner.x, inner.y + int((1 - chooser().value()) * travel()), inner.w, MarkerSize);
    }

    double pushedValue_ = 0;
};

// Lays the parts out from the corner (0, 0) and lets the final `resize` carry them to their place.
// Between the base constructor and `end` the chooser is FLTK's current group, so the new widgets
// become its children, and it deletes them.
CompactColourChooser::CompactColourChooser(int x, int y, int w, int h, const char* label)
    : Fl_Group(0, 0, w, h, label) {
    // A width of 200 is split into 182 and 18. A chooser narrower than the strip gives all its
    // width to the strip.
    const int hueWidth = std::max(w - ValueBoxWidth, 0);
    hueBox_ = new HueBox(0, 0, hueWidth, h);
    valueBox_ = new ValueBox(hueWidth, 0, w - hueWidth, h);
    // An invisible box over the circle marks the part that grows, so the strip keeps its width. It
    // handles no clicks, and they go on to the circle beneath.
    resizable(new Fl_Box(0, 0, hueWidth, h));
    end();
    resize(x, y, w, h);
}

bool CompactColourChooser::hsv(double hue, double saturation, double value) {
    // `fmod` keeps the sign, so hue -1 stays -1 and becomes 5 in the next line, while 7.5 becomes
    // 1.5.
    hue = std::fmod(hue, 6.0);
    if (hue < 0) hue += 6;
    saturation = std::clamp(saturation, 0.0, 1.0);
    value = std::clamp(value, 0.0, 1.0);
    // Compares after normalising, so hue 6 counts as no change from hue 0. The result tells
    // `apply` whether to run the callback.
    if (hue == hue_ && saturation == saturation_ && value == value_) return false;
    redrawParts();
    hue_ = hue, saturation_ = saturation, value_ = value;
    const Rgb colour = hsvToRgb(hue, saturation, value);
    red_ = colour.red, green_ = colour.green, blue_ = colour.blue;
    set_changed();
    return true;
}

// Stores the parts as given, without the clamping that `hsv` does, so they should lie between 0
// and 1.
bool CompactColourChooser::rgb(double red, double green, double blue) {
    if (red == red_ && green == green_ && blue == blue_) return false;
    red_ = red, green_ = green, blue_ = blue;
    const double highest = std::max({red, green, blue}), lowest = std::min({red, green, blue});
    value_ = highest;
    // Black has no saturation, and dividing by its highest part would be a division by zero.
    saturation_ = highest > 0 ? (highest - lowest) / highest : 0;
    // A grey has no hue of its own and keeps the previous one. For (1, 0, 0.5) the span is 1 and
    // red is highest, so the hue is -0.5, which wraps to 5.5.
    if (highest > lowest) {
        const double span = highest - lowest;
        if (red == highest) hue_ = (green - blue) / span;
        else if (green == highest) hue_ = 2 + (blue - red) / span;
        else hue_ = 4 + (red - green) / span;
        if (hue_ < 0) hue_ += 6;
    }
    redrawParts();
    set_changed();
    return true;
}

/// The circle's colours hang on the value and the strip's on hue and saturation, so any change touches both.
void CompactColourChooser::redrawParts() {
    hueBox_->redraw();
    valueBox_->redraw();
}

} // namespace vek
