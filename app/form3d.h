// The main window: a thin composition of its parts. The controls view maps
// the inputs to plain values and back, the animation controller runs the two
// timers, the file actions serve the "Datei" menu; the window holds the
// panels, the tool bar and the drawing, and the handlers that decide how much
// to recompute after a change. The reading and drawing live in the render
// core: the window hands it the controls' values and shows what comes back.
#pragma once

#include <QMainWindow>
#include <memory>
#include <optional>

#include "app/undo_history.h"
#include "catalogue/surface_file.h"
#include "render/control_values.h"
#include "render/renderer.h"
#include "term/errors.h"

class QAction;
class QComboBox;
class QToolButton;

namespace morvanta::app {

class AnimationController;
class ControlsView;
class DrawingRun;
class ExampleName;
class FeedbackLine;
class FieldMarks;
class FileActions;
class ImageControl;
class InputQueueWatch;
class LanguageSwitch;
class Panel;
class StalePictureNote;

class Tform3d : public QMainWindow {
  Q_OBJECT

 public:
  explicit Tform3d(QWidget* parent = nullptr);
  ~Tform3d() override;

  // The scene the window draws: its settings and picture. While a drawing
  // runs beside the event loop the renderer is its thread's: Drawing()
  // finishes it first.
  const render::Renderer& Scene() const { return renderer_; }
  DrawingRun& Drawing() { return *drawing_; }
  AnimationController& Animation() { return *animation_; }
  FileActions& Files() { return *files_; }

  // Redraw triggers.
  void FormShow();            // the window is shown: the start-up state, then a first read
  void StaS();                // a formula, range or count changed: read everything and draw
  void NeuG();                // a constant or the drawing panel's size changed: a new bitmap, then StaS
  void NeW();                 // a view option changed: redraw from the last read
  void NewAngles();           // an angle changed: the angles read, then redraw from the last read
  void CB1C(bool black);      // "schwarzer Hintergrund" was toggled
  void S1C(QObject* Sender);  // "Vergrößern" or "Verkleinern": the scale by 5 %
  void Einpassen();           // "Einpassen": the scale at which the current frame fills the picture
  void S27C();                // "Beenden" or Esc

  // Example catalogue.
  void CB3C(int index);  // an example was chosen in "Beispiele"

  // The wheel turned on the picture: the scale by 10 % a notch.
  void ZoomPicture(int notches);

 protected:
  void showEvent(QShowEvent* event) override;
  // Asks whether to save a changed surface first.
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildPanels();
  void BuildToolButtons();
  void BuildMenu();
  // "Bearbeiten" with "Rückgängig" and "Wiederherstellen", and the steps
  // they go through.
  void BuildEditMenu();
  SurfaceState StateNow() const;
  void RecordStep();
  void ShowState(const std::optional<SurfaceState>& state);
  void AddFitItem();
  void BindEvents();
  // "Regler": the sliders' dock and what their changes lead to.
  void BuildSliders();
  void FillExampleNames();
  // An opened surface into the controls, as an example goes there.
  void LoadSurface(const catalogue::SurfaceFile& surface);
  // Values made from a record into the controls and its scale into the
  // renderer, then one read.
  void LoadValues(const render::ControlValues& values, double scale);
  // Around the design: the feedback line and the field marks; the mouse on
  // the picture and the wheel on the examples; names of the speed buttons.
  void BuildFeedback();
  void BindManipulation();
  void NameToolButtons();
  // Every text shown, in the language just chosen.
  void RetranslateUi();
  // What the read just made tells: the marks on the fields and on the
  // picture, with the fault that stopped it, if one did; and whether
  // "Beispiele" still names the surface.
  void ShowReadOutcome(std::optional<term::FaultKind> fault);
  // What StaS shows once its read and drawing ended: the drawing only when
  // current, the read's marks, time and fault in any case.
  void ShowRead(const render::Redraw& redraw, std::optional<term::FaultKind> fault, bool typed, bool current);
  // A redraw from the last read in the view the controls show now.
  void DrawFromLastRead();
  // A keystroke with more keys waiting behind it: one read and drawing once
  // they are applied, not one for each.
  void ReadAfterWaitingKeys();
  // L9 shows the drawing scale with at most `decimals` decimals.
  void ShowSizeFactor(int decimals);
  render::ControlValues ControlsNow() const;
  render::ViewValues ViewNow() const;

  // Panels from top to bottom: the tool bar P9 with the examples panel P8,
  // the drawing panel P1 holding the image MalP, and P2 holding P3 with the
  // inputs.
  Panel *P9 = nullptr, *P8 = nullptr, *P1 = nullptr, *P2 = nullptr, *P3 = nullptr;
  ImageControl* MalP = nullptr;
  QComboBox* CB3 = nullptr;             // "Beispiele"; each item's data is its example's number
  ExampleName* exampleName_ = nullptr;  // which example CB3 names
  QToolButton *S1 = nullptr, *S2 = nullptr, *S10 = nullptr, *S4 = nullptr;
  QToolButton *S9 = nullptr, *S8 = nullptr, *S7 = nullptr;  // rotation about X, Y, Z

  QAction* M2 = nullptr;   // "Beenden"
  QAction* M10 = nullptr;  // "Simulation"
  QAction* M12 = nullptr;  // "Einzelschritt"
  QAction* M13 = nullptr;  // "Vergrößern"
  QAction* M14 = nullptr;  // "Verkleinern"
  QAction* M15 = nullptr;  // "Einpassen"

  ControlsView* controls_ = nullptr;
  AnimationController* animation_ = nullptr;
  FileActions* files_ = nullptr;
  LanguageSwitch* languages_ = nullptr;

  // While set, StaS reads nothing: from start-up until the window is shown,
  // and while a load fills the controls.
  bool updatingControls = true;
  // Set by a keystroke or paste in a field until the read it causes: a term
  // fault then marks the field instead of opening a message box.
  bool typing_ = false;
  // A read put off until the waiting keys are applied, and what tells that
  // keys wait.
  bool readDue_ = false;
  InputQueueWatch* inputQueue_ = nullptr;
  FeedbackLine* feedbackLine_ = nullptr;
  FieldMarks* fieldMarks_ = nullptr;
  StalePictureNote* staleNote_ = nullptr;

  UndoHistory history_;
  QAction* undoItem_ = nullptr;
  QAction* redoItem_ = nullptr;
  const QObject* typedField_ = nullptr;  // the field of the keystroke being read
  std::uintptr_t dragKey_ = 0;           // while a drag on the picture lasts

  render::Renderer renderer_;
  // After the renderer, so a drawing under way ends before the renderer goes.
  std::unique_ptr<DrawingRun> drawing_;
};

}  // namespace morvanta::app
