// The controls of the surface: the inputs on P3 and the check items of
// "Ansicht", and the one mapping between them and render::ControlValues.
// Read takes what the controls hold; Write puts values into them as the
// program sets controls, so loading an example or a file is a record made
// into values (document::ApplyRecord, document::ApplySurface) and written here.
//
// The view says what changed in the user's terms; how much to recompute is
// the window's choice. The controls keep the names of the window design (e1
// to e6 the formula and constant fields, v1 to v6 the range boxes, r1 to r6
// the counts and angles, ...), also as their object names, by which the
// tests find them.
#pragma once

#include <QObject>
#include <array>
#include <utility>
#include <vector>

#include "render/control_values.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenuBar;
class QWidget;

namespace morvanta::app {

class SliderPanel;
class SpinEdit;

class ControlsView : public QObject {
  Q_OBJECT

 public:
  // Builds the inputs on `inputs` at the places of the window design, with
  // the values the core starts from.
  explicit ControlsView(QWidget* inputs);

  // "Ansicht", right after "Steuerung" in the bar.
  void AddViewMenu(QMenuBar& bar);
  // The sliders over p, q, r and the time step, which the window places;
  // their ranges are read and written with the other controls.
  SliderPanel& AddSliderPanel(QWidget* parent);

  render::ControlValues Read() const;
  // The view options alone, for a redraw without a read.
  render::ViewValues ReadView() const;
  // Every control to its value. The controls raise their change events as
  // when the program sets them, the lists and "Ansicht" none.
  void Write(const render::ControlValues& values);

  // The projection, colouring and scheme lists, which hold no item until the
  // window is shown, take the items the core starts from.
  void ChooseStartItems();
  // The hidden time step caption L17, as the animation advances it, and the
  // time slider with it.
  void ShowTimeIndex(int timeIndex);
  // After a read: the time slider over its steps 0..count, usable while the
  // surface drawn moves in time.
  void ShowTimeSteps(int count, int timeIndex, bool usable);
  // A surface was loaded: the sliders whose range was not set start from
  // the new values.
  void ChooseStartRanges();
  // L9 shows the drawing scale with at most `decimals` decimals.
  void ShowSizeFactor(double sizeFactor, int decimals);
  // The inputs `extra` pixels wider than designed: the formula fields that
  // much wider, what stands right of them that much further right; none at
  // or below the design width.
  void Widen(int extra);
  // After a switch of language: the lists' items and the numbers shown in
  // the language now shown; the lists keep the item chosen.
  void RetranslateUi();

  // The fields a read can mark: the formulas e1..e3, then the numeric fields
  // in the order of the renderer's report (v1, v4, v2, v5, v3, v6, e4..e6).
  std::array<QLineEdit*, 3> FormulaFields() const;
  std::array<QWidget*, render::kNumericFields> NumericFields() const;
  // The X, Y and Z angles r4..r6.
  std::array<SpinEdit*, 3> Angles() const;
  // e1, where the focus starts.
  QWidget* FirstField() const;

 signals:
  // A formula, range or count changed: everything is read again.
  void SurfaceChanged();
  // A constant changed.
  void ConstantChanged();
  // A projection, colouring or scheme list, a view check box or an item of
  // "Ansicht" changed: the picture is drawn again from the last read.
  void ViewChanged();
  void AnglesChanged();
  // rx2: the animation step period in ms.
  void SpeedChanged(double period);
  // CB1 "schwarzer Hintergrund".
  void BackgroundChanged(bool black);
  // The user typed or pasted into a text field; the program's own texts are
  // no edits. A field's textEdited comes before its textChanged, so this
  // arrives before the SurfaceChanged or ConstantChanged of the same edit.
  void Typed();

 private:
  void BuildInputs(QWidget* inputs);
  void BindEvents();
  // The check items of "Ansicht" into the view options, and back without a
  // drawing.
  void ReadViewMenu(render::ViewValues& view) const;
  void WriteViewMenu(const render::ViewValues& view);

  QLineEdit* EditField(int n) const;  // e1..e6
  QComboBox* RangeBox(int n) const;   // v1..v6
  SpinEdit* SpinField(int n) const;   // r1..r6

  QLineEdit *e1 = nullptr, *e2 = nullptr, *e3 = nullptr;   // formulas x, y, z
  QLineEdit *e4 = nullptr, *e5 = nullptr, *e6 = nullptr;   // constants p, q, r
  QComboBox *v1 = nullptr, *v2 = nullptr, *v3 = nullptr;   // u, v, t from
  QComboBox *v4 = nullptr, *v5 = nullptr, *v6 = nullptr;   // u, v, t to
  QComboBox *v7 = nullptr, *v8 = nullptr, *CB4 = nullptr;  // projection, colouring, scheme
  SpinEdit *r1 = nullptr, *r2 = nullptr, *r3 = nullptr;    // u, v, t counts
  SpinEdit *r4 = nullptr, *r5 = nullptr, *r6 = nullptr;    // X, Y, Z angles in degrees
  SpinEdit* rx2 = nullptr;                                 // animation period in ms
  QCheckBox *CB5 = nullptr, *CB2 = nullptr, *CB1 = nullptr, *CB6 = nullptr;
  QLabel* L9 = nullptr;                                    // the drawing scale
  QLabel* L17 = nullptr;                                   // hidden: the time step index
  std::vector<std::pair<QWidget*, int>> rightOfFormulas_;  // with their design left edges
  std::array<QAction*, 4> viewItems_{};                    // "Ansicht": the check items, in its order
  SliderPanel* sliders_ = nullptr;
  // What L9 shows, once the window set it.
  double shownScale_ = 0;
  int shownDecimals_ = -1;
};

}  // namespace morvanta::app
