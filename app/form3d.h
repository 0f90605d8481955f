// The main window: the drawing area and every input of the surface, and the
// handlers that decide how much to recompute after a change. The reading and
// drawing live in the render core: the window reads its controls into plain
// values, hands them over and shows what comes back.
//
// The controls keep the names of the window design (e1 to e6 the formula and
// constant fields, v1 to v6 the range boxes, r1 to r6 the counts and angles,
// ...), also as their object names, by which the tests find them.
#pragma once

#include <QMainWindow>
#include <array>
#include <functional>
#include <optional>

#include "app/picture_export_choice.h"
#include "catalogue/surface_file.h"
#include "render/control_values.h"
#include "render/renderer.h"
#include "term/errors.h"

class QFileDialog;

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QTimer;
class QToolButton;

namespace morvanta::app {

class FeedbackLine;
class FieldMarks;
class ImageControl;
class InputQueueWatch;
class Panel;
class SpinEdit;

class Tform3d : public QMainWindow {
  Q_OBJECT

 public:
  explicit Tform3d(QWidget* parent = nullptr);
  ~Tform3d() override;

  // The scene the window draws: its settings and picture.
  const render::Renderer& Scene() const { return renderer_; }
  // Which angle the rotation advances: 0 none, 1 X, 2 Y, 3 Z.
  int RotationAxis() const { return rotationAxis; }

  // Redraw triggers.
  void FormShow();            // the window is shown: the start-up state, then a first read
  void StaS();                // a formula, range or count changed: read everything and draw
  void NeuG();                // a constant or the drawing panel's size changed: a new bitmap, then StaS
  void NeW(QObject* Sender);  // a view option, an angle or the speed changed: redraw from the last read
  void CB1C();                // "schwarzer Hintergrund" was toggled
  void S1C(QObject* Sender);  // "Vergrößern" or "Verkleinern": the scale by 5 %
  void Einpassen();           // "Einpassen": the scale at which the current frame fills the picture
  void S27C();                // "Beenden" or Esc

  // Animation.
  void Abspielen();    // a tick of Timer1: the next time step
  void S10c();         // F2 or the film button: the time animation starts or stops
  void S4c();          // Space or the step button: the animation stops and shows one more step
  void S9C();          // the rotation button beside the X angle: turning about X starts or stops
  void S8C();          // the same for Y
  void S7C();          // the same for Z
  void Timer2Timer();  // a tick of Timer2: the turning angle grows by 2 degrees

  // Example catalogue.
  void CB3C(int index);  // an example was chosen in "Beispiele"

  // Surface files and exports, the "Datei" menu. Each says in a message
  // box why it failed, and returns whether it succeeded.
  bool OpenSurface(const QString& path);  // as choosing an example loads one; a bad file changes nothing
  bool SaveSurface(const QString& path);
  // What the window shows, in the format of the file's extension; a picture
  // (PNG) on the chosen background and at the chosen size.
  bool ExportTo(const QString& path, const PictureExportChoice& choice = {});
  // The surface as a file would hold it.
  catalogue::SurfaceFile SurfaceNow() const;
  // Whether the surface differs from what was last opened, saved or loaded
  // as an example (or from the start, before any of them).
  bool SurfaceChanged() const;

  // The wheel turned on the picture: the scale by 10 % a notch.
  void ZoomPicture(int notches);

 protected:
  void showEvent(QShowEvent* event) override;
  // Asks whether to save a changed surface first.
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildPanels();
  void BuildToolButtons();
  void BuildInputs();
  void BuildMenu();
  void AddFitItem();
  void AddViewMenu();
  // The check items of "Ansicht" into the view options.
  void ReadViewMenu(render::ViewValues& view) const;
  // Sets the check items of "Ansicht" without a drawing.
  void SetViewMenu(const render::ViewValues& view);
  void SetTabOrder();
  void BindEvents();
  void FillExampleNames();
  void FillControls(const catalogue::ExampleRecord& record);
  void BuildFileMenu();
  void AcceptFileDrops();
  // What the user picks in a file dialog of the "Datei" menu, or nothing.
  // `extend` adds controls to the dialog before it shows.
  QString AskFileName(bool saving, const QString& title, const QStringList& filters,
                      const std::function<void(QFileDialog&)>& extend = {});
  void OpenFile();         // "Öffnen…"
  bool SaveFileAs();       // "Speichern unter…"
  void ExportPicture();    // "Bild exportieren…"
  void ExportAnimation();  // "Animation exportieren…"
  void ExportMesh();       // "Netz exportieren…"
  bool ExportFrames(const QString& path);
  // Takes the surface now as the one kept, by an open, a save or an example load.
  void KeepSurface();
  // Around the design: the feedback line and the field marks; the mouse on
  // the picture and the wheel on the lists; names of the speed buttons.
  void BuildFeedback();
  void BindManipulation();
  void NameToolButtons();
  // The marks of the read just made, and the fault that stopped it, if one did.
  void ShowFieldMarks(std::optional<term::FaultKind> fault);
  // A keystroke with more keys waiting behind it: one read and drawing once
  // they are applied, not one for each.
  void ReadAfterWaitingKeys();
  // The time step of the picture in the feedback line, or nothing while the
  // animation stands.
  void ShowTimeStep();
  void HideTimeStep();
  void ToggleRotation(int axis);
  void StopRotation();
  // L9 shows the drawing scale with at most `decimals` decimals.
  void ShowSizeFactor(int decimals);
  // What the controls hold, for the renderer; the view options alone for a
  // redraw without a read.
  render::ControlValues ControlsNow() const;
  render::ViewValues ViewNow() const;

  // The numbered controls.
  QLineEdit* EditField(int n) const;            // e1..e6
  QComboBox* RangeBox(int n) const;             // v1..v6
  SpinEdit* SpinField(int n) const;             // r1..r6
  QToolButton* RotationButton(int axis) const;  // 1 S9, 2 S8, 3 S7

  // Panels from top to bottom: the tool bar P9 with the examples panel P8,
  // the drawing panel P1 holding the image MalP, and P2 holding P3 with the
  // inputs.
  Panel *P9 = nullptr, *P8 = nullptr, *P1 = nullptr, *P2 = nullptr, *P3 = nullptr;
  ImageControl* MalP = nullptr;
  QComboBox* CB3 = nullptr;  // "Beispiele"
  QToolButton *S1 = nullptr, *S2 = nullptr, *S10 = nullptr, *S4 = nullptr;
  QToolButton *S9 = nullptr, *S8 = nullptr, *S7 = nullptr;  // rotation about X, Y, Z

  QLineEdit *e1 = nullptr, *e2 = nullptr, *e3 = nullptr;  // formulas x, y, z
  QLineEdit *e4 = nullptr, *e5 = nullptr, *e6 = nullptr;  // constants p, q, r
  QComboBox *v1 = nullptr, *v2 = nullptr, *v3 = nullptr;  // u, v, t from
  QComboBox *v4 = nullptr, *v5 = nullptr, *v6 = nullptr;  // u, v, t to
  QComboBox *v7 = nullptr, *v8 = nullptr, *CB4 = nullptr;  // projection, colouring, scheme
  SpinEdit *r1 = nullptr, *r2 = nullptr, *r3 = nullptr;    // u, v, t counts
  SpinEdit *r4 = nullptr, *r5 = nullptr, *r6 = nullptr;    // X, Y, Z angles in degrees
  SpinEdit* rx2 = nullptr;                                 // animation period in ms
  QCheckBox *CB5 = nullptr, *CB2 = nullptr, *CB1 = nullptr, *CB6 = nullptr;
  QLabel* L9 = nullptr;   // the drawing scale
  QLabel* L17 = nullptr;  // hidden: the time step index

  QAction* M2 = nullptr;   // "Beenden"
  QAction* M10 = nullptr;  // "Simulation"
  QAction* M12 = nullptr;  // "Einzelschritt"
  QAction* M13 = nullptr;  // "Vergrößern"
  QAction* M14 = nullptr;  // "Verkleinern"
  QAction* M15 = nullptr;  // "Einpassen"
  std::array<QAction*, 4> viewItems_{};  // "Ansicht": the check items, in its order

  QString lastFolder_;  // where the file dialogs open, for this run
  catalogue::SurfaceFile keptSurface_;

  QTimer* Timer1 = nullptr;  // time animation
  QTimer* Timer2 = nullptr;  // continuous rotation

  // While set, StaS reads nothing: from start-up until the window is shown,
  // and while an example fills the controls.
  bool updatingControls = true;
  int rotationAxis = 0;  // which angle Timer2 advances: 0 none, 1 X, 2 Y, 3 Z
  // Set by a keystroke or paste in a field until the read it causes: a term
  // fault then marks the field instead of opening a message box.
  bool typing_ = false;
  // A read put off until the waiting keys are applied, and what tells that
  // keys wait.
  bool readDue_ = false;
  InputQueueWatch* inputQueue_ = nullptr;
  FeedbackLine* feedbackLine_ = nullptr;
  FieldMarks* fieldMarks_ = nullptr;

  render::Renderer renderer_;
};

}  // namespace morvanta::app
