/*
 * Looks up FLTK's number for a font name by a linear search that ignores case, so "courierbold"
 * gives `FL_COURIER_BOLD`.
 */
#include "gui/gui_style.h"

#include "base/text.h"

#include <FL/Enumerations.H>

#include <utility>

namespace vek {

int guiFontNumber(std::string_view name) {
    static constexpr std::pair<std::string_view, Fl_Font> Fonts[] = {
        {"HelveticaBold", FL_HELVETICA_BOLD},
        {"HelveticaItalic", FL_HELVETICA_ITALIC},
        {"HelveticaBoldItalic", FL_HELVETICA_BOLD_ITALIC},
        {"Courier", FL_COURIER},
        {"CourierBold", FL_COURIER_BOLD},
        {"CourierItalic", FL_COURIER_ITALIC},
        {"CourierBoldItalic", FL_COURIER_BOLD_ITALIC},
    };
    for (const auto& [fontName, number] : Fonts)
        if (equalsIgnoreCase(name, fontName)) return number;
    // Plain "Helvetica" ends here too, which is why the table has no row for it.
    return FL_HELVETICA;
}

} // namespace vek
