#include "gui/widgets/knob_widget.h"

#include "base/number.h"

#include <FL/Fl.H>
#include <FL/Fl_Image.H>

#include <cmath>

namespace vek {
namespace {

/// Just above 1, so that a value of exactly 1 shows the last frame and not the first.
constexpr float FullTurn = 1.0000001f;

} // namespace

void KnobWidget::addFrames(Fl_Image& normal, Fl_Image* hover, Fl_Image* inactive) {
    normalFrames_.push_back(&normal);
    if (hover) hoverFrames_.push_back(hover);
    if (inactive) inactiveFrames_.push_back(inactive);
}

int KnobWidget::handle(int event) {
    if (event != FL_PUSH && event != FL_DRAG) return Fl_Button::handle(event);
    const int position = dragPosition();
    if (event == FL_DRAG) turn_ += float(position - lastDragPosition_) * sensitivity_;
    lastDragPosition_ = position;
    if (clamped_) turn_ = clampToUnit(turn_);
    redraw();
    do_callback();
    return 1;
}

void KnobWidget::draw() {
    if (normalFrames_.empty()) return;
    currentStrip()[frameIndex()]->draw(x(), y());
    draw_label();
}

const KnobWidget::Strip& KnobWidget::currentStrip() const {
    if (!active_r() && inactiveFrames_.size() == normalFrames_.size()) return inactiveFrames_;
    if (hovering_ && hoverFrames_.size() == normalFrames_.size()) return hoverFrames_;
    return normalFrames_;
}

size_t KnobWidget::frameIndex() const {
    float fraction = turn_;
    if (!clamped_) {
        fraction = std::fmod(fraction, FullTurn);
        if (fraction < 0) fraction += 1;
    }
    return size_t(truncateToInt(float(normalFrames_.size() - 1) * clampToUnit(fraction)));
}

int KnobWidget::dragPosition() const {
    return Fl::event_x() - x() + Fl::event_y() - y();
}

} // namespace vek
