// The kinds of skinned controls, one row each: the control section it is
// built from (its suffix and how its lines are read come from the engine's
// table of sections), its control class, its line's reader, its builder and
// its refresher, and its list in the dialog.
#pragma once

#include <memory>
#include <string>

#include "ControlLines.h"
#include "SkinDialogControls.h"
#include "SkinSectionKeys.h"

namespace nsSkin {

class CSkinControlBuild;

#define TORVA_CONTROL_KIND(KindName, ControlClass, LineRecord, SectionKind, Parser, ListAccessor)        \
  struct KindName {                                                                                      \
    using Control = ControlClass;                                                                        \
    using Line = core::LineRecord;                                                                       \
    static constexpr core::SkinSectionKind kSection = core::SkinSectionKind::SectionKind;                \
    static Line Parse(std::wstring text) { return core::Parser(std::move(text)); }                       \
    static ControlList<Control>& List(CSkinDialogControls& controls) { return controls.ListAccessor(); } \
    /* The control of a line at index, its window made; null when it cannot be. */                       \
    static std::unique_ptr<Control> Build(const CSkinControlBuild& build, const Line& line, int index);  \
    static void Refresh(const CSkinControlBuild& build, Control& control, const Line& line);             \
  }

TORVA_CONTROL_KIND(ButtonKind, CSkinButton, ButtonLine, Buttons, ParseButtonLine, Buttons);
TORVA_CONTROL_KIND(LabelKind, CSkinLabel, LabelLine, Labels, ParseLabelLine, Labels);
TORVA_CONTROL_KIND(SliderKind, CSkinSlider, SliderLine, Sliders, ParseSliderLine, Sliders);
TORVA_CONTROL_KIND(ProgressKind, CSkinProgress, ProgressLine, ProgressBars, ParseProgressLine, ProgressBars);
TORVA_CONTROL_KIND(EditKind, CSkinEdit, EditLine, Edits, ParseEditLine, Edits);
TORVA_CONTROL_KIND(ListBoxKind, CSkinListBox, ListBoxLine, ListBoxes, ParseListBoxLine, ListBoxes);
TORVA_CONTROL_KIND(ComboKind, CSkinComboBox, ComboLine, ComboBoxes, ParseComboLine, ComboBoxes);

#undef TORVA_CONTROL_KIND

// The window style of the kinds drawn on an owner-drawn button.
inline constexpr DWORD kOwnerDrawnButton = WS_CHILD | WS_VISIBLE | BS_OWNERDRAW;

// Calls visit with each kind, in the order the dialog builds them.
template <class Visit>
void ForEachControlKind(Visit&& visit) {
  visit(ButtonKind()), visit(LabelKind()), visit(SliderKind()), visit(ProgressKind());
  visit(EditKind()), visit(ListBoxKind()), visit(ComboKind());
}

}  // namespace nsSkin
