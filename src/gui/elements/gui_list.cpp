/*
 * Wraps a browser widget and redraws it after each change to its lines, selection or colours.
 * Lines may carry the toolkit's format codes, so each is checked before it is added, and one that
 * asks for an unusable font or size is shown as plain text.
 */
#include "gui/elements/gui_list.h"

#include "gui/toolkit_image.h"
#include "gui/widgets/make_widget.h"
#include "gui/widgets/skinned_browser.h"
#include "render/image.h"

#include <cstdlib>

namespace vek {
namespace {

constexpr int TextSize = 10;
constexpr int LabelSize = 12;

/// A line may begin with the toolkit's format codes. It does not check the font (@F) and the size (@S) they ask for.
bool hasSoundFormat(const std::string& line) {
    if (!line.starts_with('@')) return true;
    // Looks at every @ in the line, even one in the text behind the codes, so it may refuse more
    // than the toolkit would act on.
    for (size_t at = 0; at != line.npos; at = line.find('@', at + 1)) {
        // For an @ at the very end this reads the string's terminating null, which is neither
        // code.
        const char code = line[at + 1];
        if (code != 'F' && code != 'S') continue;
        const long number = std::strtol(&line[at + 2], nullptr, 10);
        // FL_FREE_FONT is 16, so @F4 passes and @F99 does not. Without digits strtol() gives 0, so
        // a bare @F counts as font 0.
        if (code == 'F' ? number < 0 || number >= FL_FREE_FONT : !GuiFont::isSoundSize(number)) return false;
    }
    return true;
}

} // namespace

int GuiList::lastButton() {
    return SkinnedBrowser::lastListButton;
}

GuiList::GuiList(GuiPoint position, GuiSkin skin)
    : GuiElement(makeWidget<SkinnedBrowser>({position, skin.normal->size()}, *toolkitImage(skin.normal))),
      normal_(toolkitImage(skin.normal)), hover_(toolkitImage(skin.hover)) {
    browser().labelsize(LabelSize);
    browser().textsize(TextSize);
}

int GuiList::selectedLine() const {
    return browser().value();
}

bool GuiList::isButtonHeld() const {
    return browser().isButtonHeld();
}

void GuiList::addLine(const std::string& text) {
    // Tells the toolkit to print the rest as it stands: @F99Hi is added as @.@F99Hi and shows as
    // @F99Hi.
    constexpr const char* Verbatim = "@.";
    browser().add((hasSoundFormat(text) ? text : Verbatim + text).c_str());
    redraw();
}

void GuiList::clear() {
    browser().clear();
    redraw();
}

void GuiList::select(int line) {
    browser().select(line);
    redraw();
}

void GuiList::deselect() {
    browser().deselect();
    redraw();
}

void GuiList::setTextFont(GuiFont font) {
    // Read before the size changes. With no selection it is 0, which select() ignores.
    const int line = selectedLine();
    browser().textfont(font.number);
    browser().textsize(font.size); // forgets the selection
    select(line);
}

void GuiList::setColours(Colour text, Colour selection) {
    browser().textcolor(toolkitColour(text));
    browser().selection_color(toolkitColour(selection));
    redraw();
}

void GuiList::setScrollbars(Colour trough, Colour knob, bool onTheRight) {
    browser().scrollbar.align(onTheRight ? FL_ALIGN_RIGHT : FL_ALIGN_LEFT);
    browser().scrollbar.color(toolkitColour(trough), toolkitColour(knob));
    browser().hscrollbar.color(toolkitColour(trough), toolkitColour(knob));
    redraw();
}

void GuiList::refreshLook() {
    browser().setBackground(*(isHovering() && hover_ ? hover_ : normal_));
    redraw();
}

SkinnedBrowser& GuiList::browser() const {
    return static_cast<SkinnedBrowser&>(widget());
}

} // namespace vek
