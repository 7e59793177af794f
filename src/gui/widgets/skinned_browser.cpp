#include "gui/widgets/skinned_browser.h"

#include "gui/toolkit.h"

#include <FL/fl_draw.H>

namespace vek {

SkinnedBrowser::SkinnedBrowser(int x, int y, int w, int h, Fl_Image& background)
    : Fl_Select_Browser(x, y, w, h), background_(&background) {
    box(FL_NO_BOX);
}

int SkinnedBrowser::handle(int event) {
    if (event == FL_RELEASE || (event == FL_LEAVE && buttonHeld_)) noteButton(false);
    const int handled = Fl_Select_Browser::handle(event);
    if (event != FL_PUSH) return handled;
    noteButton(true);
    Fl::focus(this); // before the callback, which may delete the list or give the focus to something else
    do_callback();
    return 1;
}

void SkinnedBrowser::noteButton(bool held) {
    buttonHeld_ = held;
    lastListButton = Fl::event_button();
}

void SkinnedBrowser::draw() {
    // On release the toolkit takes the mark off the selected line, and with it the text colour that contrasts.
    if (selection()) item_select(selection(), 1);
    clear_damage(FL_DAMAGE_ALL);
    Fl_Select_Browser::draw(); // lays out the lines and the scrollbars
    background_->draw(x(), y());
    drawLines();
    draw_child(scrollbar);
    draw_child(hscrollbar);
}

void SkinnedBrowser::drawLines() {
    int left = 0, upper = 0, width = 0, height = 0;
    bbox(left, upper, width, height);
    fl_push_clip(left, upper, width, height);
    int lineY = topLineY_;
    for (void* line = top(); line && lineY < upper + height; line = item_next(line)) {
        const int lineHeight = item_height(line);
        if (line == selection()) {
            fl_color(active_r() ? selection_color() : fl_inactive(selection_color()));
            fl_rectf(left, lineY, width, lineHeight);
        }
        item_draw(line, left - hposition(), lineY, width + hposition(), lineHeight);
        lineY += lineHeight;
    }
    fl_pop_clip();
}

int SkinnedBrowser::item_height(void* line) const {
    return connectToolkit() ? Fl_Select_Browser::item_height(line) : textsize();
}

void SkinnedBrowser::item_draw(void* line, int x, int y, int w, int h) const {
    if (line == top()) topLineY_ = y;
    Fl_Select_Browser::item_draw(line, x, y, w, h);
}

} // namespace vek
