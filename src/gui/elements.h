// Every kind of element.
#pragma once

#include "gui/elements/gui_button.h"
#include "gui/elements/gui_chart.h"
#include "gui/elements/gui_choice.h"
#include "gui/elements/gui_colour_chooser.h"
#include "gui/elements/gui_image_button.h"
#include "gui/elements/gui_input.h"
#include "gui/elements/gui_knob.h"
#include "gui/elements/gui_list.h"
#include "gui/elements/gui_menu.h"
#include "gui/elements/gui_panel.h"
#include "gui/elements/gui_positioner.h"
#include "gui/elements/gui_slider.h"
