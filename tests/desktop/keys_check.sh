#!/bin/sh
# The window's keys on a real desktop: Esc in an open list closes the list
# and nothing else, after which Esc quits again, with a window manager and
# without one; Alt+D opens "Datei" from a formula field without typing a "d";
# Space toggles the focused "dunkle Unterseite"; the clicked picture turns
# with the arrows and zooms with +.
# Usage: keys_check.sh MORVANTA SHOTS_DIR (the screenshots to look at).
. "$(dirname "$0")/desktop.sh"

program=${1:?the window program}
desktop_start "${2:?a folder for the screenshots}"

# Places in the client area, from the design's places of the controls.
beispiele() { window_click 882 $((MENU_BAR + 13)); }
u_von_list() { window_click 620 $((MENU_BAR + INPUTS_TOP + 37)); }
formula_x() { window_click 288 $((MENU_BAR + INPUTS_TOP + 39)); }

# Esc in the open list closes it; the window is still there when the list
# opens again; Esc with no list open quits.
esc_closes_only_the_list() {
  open_list=$1
  window_start "$program"
  $open_list
  wait_until "$open_list opens" popup_open
  shot "$open_list"
  window_key Escape
  wait_until "Esc closes the list of $open_list" no_popup
  $open_list
  wait_until "the list of $open_list opens again after Esc: the window stays" popup_open
  window_key Escape
  wait_until "Esc closes the list of $open_list a second time" no_popup
  window_key Escape
  wait_until "Esc with the list closed quits" window_ended
}
esc_closes_only_the_list beispiele
esc_closes_only_the_list u_von_list

# With a formula typed, Esc in the list asks nothing; Esc after it asks
# whether to save, and Esc there (Abbrechen) keeps the window.
window_start "$program"
formula_x
window_type "u*v"
beispiele
wait_until "Beispiele opens over typed work" popup_open
window_key Escape
wait_until "Esc closes the list over typed work, asking nothing" no_popup
window_key Escape
wait_until "Esc asks whether to save the typed work" popup_open
shot save_question
window_key Escape
wait_until "Abbrechen keeps the window" no_popup
kill -0 "$WINDOW_PID" || fail "the window closed after Abbrechen"
kill "$WINDOW_PID"

# Alt+D in a formula field opens the menu under the window's left edge, the
# first one, "Datei". Esc closes the menu and leaves the bar's keyboard mode
# on "Datei", as desktop menus do; the next Esc leaves the bar, and the one
# after it quits at once: no "d" was typed that the save question would ask about.
window_start "$program"
formula_x
window_key alt+d
wait_until "Alt+D opens a menu" popup_open
shot datei_menu
menu_left=$(xwininfo -id "$(popups | head -n 1)" | sed -n 's/^ *Absolute upper-left X: *//p')
window_left=$(xwininfo -id "$WINDOW" | sed -n 's/^ *Absolute upper-left X: *//p')
[ $((menu_left - window_left)) -lt 20 ] || fail "Alt+D opened a menu at x $menu_left, not Datei at the window's left edge"
window_key Escape
wait_until "Esc closes the menu" no_popup
window_key Escape
window_key Escape
wait_until "Esc quits without asking: Alt+D typed nothing" window_ended

# A click on "dunkle Unterseite" checks it and gives it the focus; Space
# unchecks and checks it again.
window_start "$program"
box="17 17 434 $((MENU_BAR + INPUTS_TOP + 126))"
window_click 480 $((MENU_BAR + INPUTS_TOP + 134))
settled_crop dunkle_unterseite_an $box
window_key space
wait_until "Space unchecks the focused dunkle Unterseite" crop_changed dunkle_unterseite_an $box
shot space_on_the_check_box
window_key space
wait_until "Space checks dunkle Unterseite again" crop_back dunkle_unterseite_an $box

# The clicked picture: Left turns the Z angle r6, + zooms (L9).
window_click 500 $((MENU_BAR + 27 + 260))
r6="81 22 882 $((MENU_BAR + INPUTS_TOP + 154))"
l9="40 16 718 $((MENU_BAR + INPUTS_TOP + 108))"
settled_crop z_angle $r6
settled_crop size $l9
window_key Left
wait_until "Left on the clicked picture turns the Z angle" crop_changed z_angle $r6
window_key plus
wait_until "+ on the clicked picture zooms" crop_changed size $l9
shot keys_on_the_picture
# Without a window manager nobody hands the keyboard back after the list
# closed: Esc in it closes it all the same, and Esc after it still quits.
shots=$SHOTS
desktop_stop
desktop_start "$shots/without_manager" 1280x1024 none
esc_closes_only_the_list beispiele
esc_closes_only_the_list u_von_list
echo "all desktop key checks passed; screenshots in $shots"
