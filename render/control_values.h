// Everything the window's controls hold, as plain values: what the window
// reads from its widgets and hands to the renderer, and what morvanta-cli,
// the tests and the benchmarks set directly. The defaults are the controls'
// state once the window has started; beside them, the controls' limits and
// the design's start scale and drawing panel.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "render/geometry.h"
#include "render/pixel_view.h"

namespace morvanta::render {

// Item index of a list with no item chosen.
inline constexpr int kNoItem = -1;

// The view options: a change of them redraws from the last read.
struct ViewValues {
  int projection = kCentral;   // v7, "Zentralperspektive"
  int coloring = kByX;         // v8, "nach x-Werten"
  int colorScheme = 0;         // CB4, "Rot-Gelb"
  bool gridOff = false;        // CB5 "Gitternetz ausschalten"
  bool darkUnderside = false;  // CB2 "dunkle Unterseite"
  bool gridOnly = false;       // CB6 "nur Gitter"
  // The menu "Ansicht", beyond the design: all off draws as the design does.
  bool exactOcclusion = false;  // "Exakte Verdeckung"
  bool lighting = false;        // "Beleuchtung"
  bool smoothEdges = false;     // "Kanten glätten"
  bool axes = false;            // "Achsen"
};

// The range of a slider for p, q or r (beyond the design), as the user set
// it: from and to are terms like the fields', steps the positions between
// them. Empty texts and 0 steps are not set: the slider then takes a start
// range from the field's value.
struct SliderRange {
  std::string from;
  std::string to;
  int steps = 0;

  bool operator==(const SliderRange&) const = default;
};
inline constexpr int kMostSliderSteps = 1000;

struct ControlValues {
  // Formula fields e1..e3 (x, y, z) and constant fields e4..e6 (p, q, r).
  std::array<std::string, 6> edits = {"", "", "", "0", "0", "0"};
  // Range boxes v1..v6: the u, v, t from texts, then their to texts.
  std::array<std::string, 6> ranges = {"-pi", "-pi", "-pi", "pi", "pi", "pi"};
  // Spin edits r1..r6: the u, v, t counts, then the X, Y, Z angles in degrees.
  std::array<double, 6> spins = {20, 20, 30, 0, 0, 0};
  double speed = 1;   // rx2, the animation step period in ms
  int timeIndex = 0;  // the time step index, which the hidden label L17 shows
  ViewValues view;
  bool blackBackground = false;          // CB1 "schwarzer Hintergrund"
  std::array<SliderRange, 3> sliders{};  // "Regler": p, q and r

  // Sets spin edit n (1..6) as the control would: kept within its limits.
  void SetSpin(int n, double value);
  // Sets rx2 within its limits.
  void SetSpeed(double value);
};

// The numeric fields, in the order a read evaluates them: the range boxes
// v1, v4 (u), v2, v5 (v), v3, v6 (t), then the constant fields e4..e6.
enum class NumericField : std::uint8_t { kUFrom, kUTo, kVFrom, kVTo, kTFrom, kTTo, kP, kQ, kR };
inline constexpr int kNumericFields = 9;

// The text of a numeric field.
const std::string& FieldText(const ControlValues& values, NumericField field);
std::string& FieldText(ControlValues& values, NumericField field);

// Limits of the spin edits r1..r6 and rx2.
struct SpinLimits {
  double low, high;
};
SpinLimits SpinEditLimits(int n);
inline constexpr SpinLimits kSpeedLimits = {1, 1000};

// The item counts of the projection, colouring and colour scheme lists.
inline constexpr int kProjectionItems = 3;
inline constexpr int kColoringItems = 6;
inline constexpr int kSchemeItems = 9;

// Item `index` of a list of `items`, chosen as the program chooses it: an
// index outside the list chooses no item.
inline int ListItem(int index, int items) { return index >= 0 && index < items ? index : kNoItem; }

// Pixels per model unit at start-up; the zoom commands change it by 5 %.
inline constexpr double kStartScale = 50;

// The continuous rotation turns its angle by kTurnStep degrees every
// kTurnInterval milliseconds (Timer2).
inline constexpr double kTurnStep = 2;
inline constexpr int kTurnInterval = 10;

// The drawing panel P1 at the window's design size.
inline constexpr PixelSize kDesignPanel{1018, 527};

}  // namespace morvanta::render
