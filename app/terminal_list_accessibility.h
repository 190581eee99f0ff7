#pragma once
// Screen-reader view of the terminal list: a list whose rows are check boxes, each named
// after its terminal (the whole name, never the cut one), described by the kit's status,
// checked or not, and ticked by its toggle action.

namespace installer {

class TerminalListView;

// Registers the accessible interface of TerminalListView with Qt; safe to call repeatedly.
void install_terminal_list_accessibility();

// Tells screen readers that the tick of rows first..last changed.
void announce_check_changes(TerminalListView* view, int first, int last);

}  // namespace installer
