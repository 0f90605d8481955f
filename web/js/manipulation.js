// The picture in hand, as in the window: a drag turns the surface (with
// Shift about Y), the wheel zooms a notch at a time; on a tablet one finger
// turns and two fingers pinch to zoom, a notch each time the distance
// between them has grown or shrunk by the wheel's factor. Clicked, the
// picture takes the arrow keys, which turn as a drag does by a step of the
// rotation, and + and - for a notch. How far each turns and zooms is the
// core's.
const kWheelNotchPixels = 100;  // the pixels a browser scrolls for one notch
const kWheelLinePixels = 40;    // a wheel that counts in lines

// turned: the angles changed, to be shown and drawn; zoomed: the scene drew
// at a new scale.
export function bindManipulation(canvas, core, scene, turned, zoomed) {
  const pointers = new Map();  // pointerId → the last place, in whole CSS pixels
  let pinch = null;  // { distance, notches } since the second finger came down
  const at = (event) => ({ x: Math.round(event.offsetX), y: Math.round(event.offsetY) });
  const spread = () => {
    const [a, b] = [...pointers.values()];
    return Math.hypot(a.x - b.x, a.y - b.y);
  };

  canvas.addEventListener("pointerdown", (event) => {
    if (event.pointerType === "mouse" && event.button !== 0) return;
    canvas.setPointerCapture(event.pointerId);
    pointers.set(event.pointerId, at(event));
    pinch = pointers.size === 2 ? { distance: spread(), notches: 0 } : null;
    canvas.classList.add("dragging");
  });
  canvas.addEventListener("pointermove", (event) => {
    const from = pointers.get(event.pointerId);
    if (!from) return;
    const to = at(event);
    pointers.set(event.pointerId, to);
    if (pointers.size === 1) {
      if (to.x === from.x && to.y === from.y) return;
      scene.drag(to.x - from.x, to.y - from.y, event.shiftKey);
      turned();
    } else if (pinch && pointers.size === 2 && pinch.distance > 0) {
      const notches = Math.trunc(Math.log(spread() / pinch.distance) / Math.log(core.wheelStep));
      if (notches === pinch.notches) return;
      scene.wheel(notches - pinch.notches);
      pinch.notches = notches;
      zoomed();
    }
  });
  const release = (event) => {
    pointers.delete(event.pointerId);
    pinch = null;
    if (pointers.size === 0) canvas.classList.remove("dragging");
  };
  canvas.addEventListener("pointerup", release);
  canvas.addEventListener("pointercancel", release);

  // With Ctrl, Alt or Meta a key is the browser's.
  const kKeyTurns = { ArrowLeft: [6, false], ArrowRight: [6, true], ArrowUp: [4, false], ArrowDown: [4, true] };
  canvas.addEventListener("keydown", (key) => {
    if (key.ctrlKey || key.altKey || key.metaKey) return;
    if (key.key in kKeyTurns) {
      scene.turnStep(...kKeyTurns[key.key]);
      turned();
    } else if (key.key === "+" || key.key === "-") {
      scene.wheel(key.key === "+" ? 1 : -1);
      zoomed();
    } else {
      return;
    }
    key.preventDefault();
  });

  // Away from the user (deltaY below 0) enlarges; a touchpad's small steps
  // add up to notches.
  let wheelRest = 0;
  canvas.addEventListener(
    "wheel",
    (event) => {
      event.preventDefault();
      const perPixel = event.deltaMode === WheelEvent.DOM_DELTA_PIXEL ? 1 : kWheelLinePixels;
      wheelRest -= event.deltaY * perPixel;
      const notches = Math.trunc(wheelRest / kWheelNotchPixels);
      wheelRest -= notches * kWheelNotchPixels;
      if (notches === 0) return;
      scene.wheel(notches);
      zoomed();
    },
    { passive: false },
  );
}
