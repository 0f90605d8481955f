# The window on a real X desktop: Xvfb with the openbox window manager,
# driven by xdotool, for what the offscreen platform cannot show (focus
# handed back by the window manager, keyboard grabs of open lists and menus,
# Alt for the menu bar). Sourced by the checks in this folder:
#
#   . tests/desktop/desktop.sh
#   desktop_start SHOTS_DIR [WxH [none]]  # Xvfb on a free display (1280x1024), openbox on it unless none;
#                                # screenshots go to SHOTS_DIR
#   desktop_stop                 # ends what desktop_start started, for another desktop after it
#   window_start PROGRAM         # the window with settings of its own, as on a first run
#   window_click X Y             # a left click at (X, Y) of the window's client area
#   window_key KEY...            # xdotool key names: Escape, alt+d, space, Left
#   window_type TEXT
#   wait_until WHAT COMMAND...   # polls COMMAND until it succeeds, fails the check after 10 s
#   popups                       # the program's visible windows besides the main one (lists, menus, dialogs)
#   popup_open, no_popup, window_ended  # conditions for wait_until
#   crop NAME W H X Y            # that part of the window into SHOTS_DIR/NAME.png
#   settled_crop NAME W H X Y    # the same once two crops in a row are alike
#   crop_changed NAME W H X Y    # whether that part looks different from NAME now (crop_back: alike again)
#   shot NAME                    # the whole screen into SHOTS_DIR/NAME.png, to look at
#   fail MESSAGE
#
# At the design size the controls sit at the places of the window design:
# client y = MENU_BAR + design y, and the inputs' panel P3 starts at
# (2, MENU_BAR + INPUTS_TOP).
# Everything started is ended when the check exits. Exits 77 (skipped) when
# the programs are missing (tools/setup.sh installs them).

for program in Xvfb openbox xdotool xwininfo import compare; do
  command -v "$program" >/dev/null || {
    echo "skipped: $program is missing"
    exit 77
  }
done

# The window as designed, whatever the desktop running the check asks for.
unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_STYLE_OVERRIDE QT_QPA_PLATFORMTHEME QT_FONT_DPI

DESIGN_CLIENT_HEIGHT=754
INPUTS_TOP=556
desktop_pids=""

fail() {
  echo "FAIL: $*" >&2
  [ -n "$SHOTS" ] && [ -n "$DISPLAY" ] && import -window root "$SHOTS/failed.png" 2>/dev/null
  exit 1
}

desktop_stop() {
  for pid in $desktop_pids; do kill "$pid" 2>/dev/null; done
  desktop_pids=""
  [ -n "$desktop_dir" ] && rm -rf "$desktop_dir"
}
trap desktop_stop EXIT
trap 'exit 1' INT TERM

# Polls about every 50 ms; each call has its own 10 s.
wait_until() {
  what=$1
  shift
  tries=200
  until "$@"; do
    tries=$((tries - 1))
    [ "$tries" -gt 0 ] || fail "$what (no change after 10 s)"
    sleep 0.05
  done
}

desktop_start() {
  SHOTS=$1
  mkdir -p "$SHOTS"
  desktop_dir=$(mktemp -d)
  # Xvfb names the display it found free once it listens, so parallel
  # checks never share one.
  Xvfb -displayfd 3 -screen 0 "${2:-1280x1024}x24" -nolisten tcp 3>"$desktop_dir/display" 2>"$desktop_dir/xvfb.log" &
  desktop_pids="$desktop_pids $!"
  wait_until "Xvfb starts" grep -q '[0-9]' "$desktop_dir/display"
  DISPLAY=:$(cat "$desktop_dir/display")
  export DISPLAY
  manager=${3:-openbox}
  [ "$manager" = none ] && return
  openbox --sm-disable >"$desktop_dir/openbox.log" 2>&1 &
  desktop_pids="$desktop_pids $!"
  wait_until "openbox starts" manager_runs
}
manager_runs() { xprop -root -notype _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

window_start() {
  mkdir -p "$desktop_dir/home"
  HOME="$desktop_dir/home" XDG_CONFIG_HOME="$desktop_dir/home/.config" XDG_RUNTIME_DIR="$desktop_dir" \
    LC_ALL=C.UTF-8 LANGUAGE='' QT_QPA_PLATFORM=xcb "$1" >"$desktop_dir/window.log" 2>&1 &
  WINDOW_PID=$!
  desktop_pids="$desktop_pids $WINDOW_PID"
  wait_until "the window opens" main_window_found
  # Without a manager nobody gives the window the keyboard; whoever starts
  # it does, as a session without one does.
  [ "$manager" = none ] && xdotool windowfocus "$WINDOW"
  wait_until "the window gets the keyboard" window_focused
  MENU_BAR=$(($(xwininfo -id "$WINDOW" | sed -n 's/^ *Height: //p') - DESIGN_CLIENT_HEIGHT))
}

visible_windows() { xdotool search --onlyvisible --pid "$WINDOW_PID" 2>/dev/null; }
main_window_found() {
  WINDOW=$(visible_windows | head -n 1)
  [ -n "$WINDOW" ]
}
window_focused() { [ "$(xdotool getwindowfocus)" = "$WINDOW" ]; }
popups() { visible_windows | grep -vx "$WINDOW"; }
popup_open() { [ -n "$(popups)" ]; }
no_popup() { [ -z "$(popups)" ]; }
window_ended() { ! kill -0 "$WINDOW_PID" 2>/dev/null; }

window_click() { xdotool mousemove --window "$WINDOW" "$1" "$2" click 1; }
window_key() { xdotool key --clearmodifiers "$@"; }
window_type() { xdotool type --delay 20 "$1"; }

crop() { import -window "$WINDOW" -crop "$2x$3+$4+$5" +repage "$SHOTS/$1.png"; }
shot() { import -window root "$SHOTS/$1.png"; }
# Whether two of crop's pictures are alike, pixel for pixel.
same_picture() { [ "$(compare -metric AE "$SHOTS/$1.png" "$SHOTS/$2.png" null: 2>&1)" = 0 ]; }
# Two crops in a row alike: what was drawn last is on the screen.
settled_crop() {
  crop "$@"
  wait_until "the window settles" crop_settled "$@"
}
crop_settled() {
  name=$1
  shift
  crop "$name.next" "$@"
  if same_picture "$name" "$name.next"; then
    rm "$SHOTS/$name.next.png"
    return
  fi
  mv "$SHOTS/$name.next.png" "$SHOTS/$name.png"
  return 1
}
# Whether the part of the window cropped as NAME looks different now, or
# alike again.
crop_changed() { ! crop_back "$@"; }
crop_back() {
  name=$1
  shift
  crop now "$@"
  same_picture "$name" now
}
