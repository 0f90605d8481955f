// The time animation and the turn about an axis, run as the window runs its
// Timer1 and Timer2. A read stops the time and, for a surface in time,
// starts it again; "Simulation" (F2) starts or stops it, "Einzelschritt"
// (Space on the picture) stops it and shows one step more. The turn advances
// one angle by the core's step every core.turnInterval milliseconds, one axis
// at a time, and ends while the time runs. Both go one step a display frame
// at most.
const kTurnButtons = ["S9", "S8", "S7"];  // beside the X, Y and Z angles

// shown(captioned): the picture the scene drew goes to the canvas, with the
// time step's caption or, once the time stops, without; turned: an angle
// changed, the controls show it and the page reads and draws.
export function bindMotion(page, core, scene, shown, turned) {
  const byId = (id) => page.getElementById(id);
  let timeFrame = null;
  let turnFrame = null;
  let axis = 0;  // the angle turning: 0 none, 1 X, 2 Y, 3 Z

  const runTime = (lastStep) => {
    timeFrame = requestAnimationFrame((now) => {
      if (!scene.animating()) {
        timeFrame = null;
        return;
      }
      if (now - lastStep >= scene.animationInterval()) {
        scene.advanceTime();
        shown(true);
        lastStep = now;
      }
      runTime(lastStep);
    });
  };
  // After a read, or after the scene's animation was started.
  const timeRead = () => {
    if (scene.animating() && timeFrame === null) runTime(performance.now());
  };

  // While one axis turns, only its own button shows, pressed.
  const showTurn = () =>
    kTurnButtons.forEach((id, k) => {
      byId(id).setAttribute("aria-pressed", String(axis === k + 1));
      byId(id).style.visibility = axis === 0 || axis === k + 1 ? "visible" : "hidden";
    });
  const endTurn = () => {
    if (turnFrame !== null) cancelAnimationFrame(turnFrame);
    turnFrame = null;
    axis = 0;
    showTurn();
  };
  const turn = (lastStep) => {
    turnFrame = requestAnimationFrame((now) => {
      if (scene.animating()) return endTurn();
      if (now - lastStep >= core.turnInterval) {
        scene.turnStep(3 + axis, true);
        turned();
        lastStep = now;
      }
      turn(lastStep);
    });
  };
  kTurnButtons.forEach((id, k) =>
    byId(id).addEventListener("click", () => {
      if (turnFrame !== null) return endTurn();
      axis = k + 1;
      showTurn();
      turn(performance.now());
    }),
  );

  const toggleTime = () => {
    shown(scene.toggleTime());
    timeRead();
  };
  const singleStep = () => {
    scene.singleStep();
    shown(true);
  };
  byId("S10").addEventListener("click", toggleTime);
  byId("S4").addEventListener("click", singleStep);
  page.addEventListener("keydown", (key) => {
    if (key.key === "F2") toggleTime();
    else if (key.key === " " && key.target === byId("picture")) singleStep();
    else return;
    key.preventDefault();
  });
  showTurn();
  return { timeRead, endTurn };
}
