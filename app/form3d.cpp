// The window's frame: panels, tool buttons, menu, and the binding of every
// control to its handler. The inputs on P3 are the controls view's.
#include "app/form3d.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDockWidget>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QScreen>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>
#include <utility>

#include "app/animation_controller.h"
#include "app/button_space.h"
#include "app/controls_view.h"
#include "app/drawing_run.h"
#include "app/file_actions.h"
#include "app/glyphs.h"
#include "app/help_menu.h"
#include "app/image_control.h"
#include "app/language.h"
#include "app/open_list.h"
#include "app/panel.h"
#include "app/shown_texts.h"
#include "app/tab_order.h"

namespace morvanta::app {

namespace {

const QColor kFormColor(0xF0, 0xF0, 0xF0);

// The client area below the menu bar at the design size: the tool bar P9,
// the drawing panel P1 and P2 with the inputs, one above the other.
constexpr int kToolBarHeight = 27;
constexpr int kInputsHeight = 200;
constexpr int kInputsMargin = 2;  // P3 inside P2
constexpr QSize kClientSize(render::kDesignPanel.width, kToolBarHeight + render::kDesignPanel.height + kInputsHeight);
// On a screen lower than the design the drawing area gives way, down to
// this height; the inputs below it keep theirs.
constexpr int kLeastDrawingHeight = 200;
// What a window manager adds around the window, at most, that the start
// size leaves room for on a screen too small for the design.
constexpr QSize kFrameAllowance(16, 40);

// A flat speed button, reached by Tab; a click leaves the focus where it
// was, so a formula being typed keeps it.
QToolButton* SpeedButton(QWidget* parent, const char* name, const QPixmap& glyph, QRect geometry) {
  auto* button = new QToolButton(parent);
  button->setObjectName(name);
  button->setAutoRaise(true);
  button->setFocusPolicy(Qt::TabFocus);
  button->setIcon(glyph);
  button->setIconSize(glyph.size());
  button->setGeometry(geometry);
  return button;
}

}  // namespace

Tform3d::Tform3d(QWidget* parent) : QMainWindow(parent) {
  setObjectName("form3d");
  // Before any text is made.
  languages_ = new LanguageSwitch(this);
  setWindowTitle("Morvanta");
  // A system menu and a maximise button, no minimise button.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
  // A pixel size, not a point size: the design does not scale with the
  // screen's pixel density.
  QFont verdana("Verdana");
  verdana.setPixelSize(12);
  setFont(verdana);
  QPalette colors = palette();
  colors.setColor(QPalette::Window, kFormColor);
  setPalette(colors);
  // The menu stays in the window, so the client area keeps its design height.
  menuBar()->setNativeMenuBar(false);

  BuildPanels();
  BuildToolButtons();
  drawing_ = std::make_unique<DrawingRun>(*MalP, *this);
  controls_ = new ControlsView(P3);
  files_ = new FileActions(*this, renderer_, *drawing_, *controls_,
                           [this](const catalogue::SurfaceFile& surface) { LoadSurface(surface); });
  files_->AddFileMenu();
  BuildMenu();
  AddFitItem();
  controls_->AddViewMenu(*menuBar());
  files_->AcceptFileDrops();
  new ListEscape(*this);
  BuildFeedback();
  animation_ = new AnimationController(renderer_, *drawing_, *controls_, *MalP, *feedbackLine_, {S9, S8, S7}, this);
  BindEvents();
  BindManipulation();
  NameToolButtons();
  BuildEditMenu();
  BuildSliders();
  languages_->AddMenu(*menuBar(), menuBar()->findChild<QMenu*>("EditMenu")->menuAction());
  // Last in the menu bar.
  BuildHelpMenu(*menuBar(), this);
  LeaveSpaceToButtons(*this);
  FollowLayoutWithTab(*this);
  connect(languages_, &LanguageSwitch::Switched, this, &Tform3d::RetranslateUi);
  controls_->FirstField()->setFocus();

  const QSize designSize = kClientSize + QSize(0, menuBar()->sizeHint().height());
  // The window may grow by dragging its border, the drawing area with it, as
  // when maximised; narrower, the inputs would be cut off, lower, the drawing
  // area shrinks.
  const QRect screenArea = screen()->availableGeometry();
  setMinimumSize(
      (designSize - QSize(0, render::kDesignPanel.height - kLeastDrawingHeight)).boundedTo(screenArea.size()));
  QSize startSize = designSize;
  if (startSize.height() + kFrameAllowance.height() > screenArea.height() ||
      startSize.width() + kFrameAllowance.width() > screenArea.width())
    startSize = startSize.boundedTo(screenArea.size() - kFrameAllowance).expandedTo(minimumSize());
  resize(startSize);
  move(screenArea.center() - rect().center());
}

// Closing the window releases everything with it. A drawing under way ends
// first, unseen; then the controls go, while the modules their signals lead
// into still exist.
Tform3d::~Tform3d() {
  drawing_.reset();
  delete findChild<QDockWidget*>("SliderDock");
  delete takeCentralWidget();
}

void Tform3d::BuildPanels() {
  auto* client = new QWidget(this);
  setCentralWidget(client);
  auto* stack = new QVBoxLayout(client);
  stack->setContentsMargins(0, 0, 0, 0);
  stack->setSpacing(0);

  P9 = new Panel(client, kFormColor);
  P9->setObjectName("P9");
  P9->setFixedHeight(kToolBarHeight);
  P9->SetRaisedBevel();
  QFont captionFont = font();
  captionFont.setPixelSize(16);
  captionFont.setBold(true);
  captionFont.setItalic(true);
  P9->SetCaption("Morvanta", captionFont, QColor("navy"), Qt::AlignHCenter);

  P8 = new Panel(P9, kFormColor);
  P8->setObjectName("P8");
  P8->setFixedSize(331, 25);
  P8->SetCaption(QString(), font(), Qt::black, Qt::AlignLeft);
  ShowText(*P8, "caption", "Form3d", QT_TRANSLATE_NOOP("Form3d", "Beispiele"));
  // Inside the bevel, which the panel's contents rectangle leaves out.
  auto* rightEdge = new QHBoxLayout(P9);
  rightEdge->setContentsMargins(0, 0, 0, 0);
  rightEdge->addStretch();
  rightEdge->addWidget(P8);
  CB3 = new QComboBox(P8);
  CB3->setObjectName("CB3");
  CB3->setGeometry(64, 1, 264, 23);
  CB3->setMaxVisibleItems(25);
  // A plain list below the box, 25 rows high, not a menu over the screen.
  CB3->setStyleSheet("QComboBox { combobox-popup: 0; }");
  QPalette white = CB3->palette();
  white.setColor(QPalette::Button, Qt::white);
  CB3->setPalette(white);

  P1 = new Panel(client, Qt::white);
  P1->setObjectName("P1");
  MalP = new ImageControl(renderer_.Picture(), P1);
  MalP->setObjectName("MalP");
  MalP->setGeometry(2, 2, 1014, 523);

  P2 = new Panel(client, kFormColor);
  P2->setObjectName("P2");
  P2->setFixedHeight(kInputsHeight);
  P3 = new Panel(P2, kFormColor);
  P3->setObjectName("P3");
  auto* fill = new QVBoxLayout(P2);
  fill->setContentsMargins(kInputsMargin, kInputsMargin, kInputsMargin, kInputsMargin);
  fill->addWidget(P3);

  stack->addWidget(P9);
  stack->addWidget(P1, 1);
  stack->addWidget(P2);
}

void Tform3d::BuildToolButtons() {
  S1 = SpeedButton(P9, "S1", EnlargeGlyph(), {14, 2, 23, 24});
  S2 = SpeedButton(P9, "S2", ShrinkGlyph(), {37, 2, 23, 24});
  S10 = SpeedButton(P9, "S10", FilmGlyph(Qt::magenta), {68, 2, 23, 24});
  S4 = SpeedButton(P9, "S4", StepGlyph(), {91, 2, 23, 24});
  const QPixmap rotation = FilmGlyph(Qt::cyan);
  S9 = SpeedButton(P3, "S9", rotation, {964, 106, 23, 22});
  S8 = SpeedButton(P3, "S8", rotation, {964, 130, 23, 22});
  S7 = SpeedButton(P3, "S7", rotation, {964, 154, 23, 22});
  for (QToolButton* button : {S9, S8, S7}) button->setCheckable(true);
}

void Tform3d::BuildMenu() {
  M2 = Showing(menuBar()->addAction(QString()), "text", "Form3d", QT_TRANSLATE_NOOP("Form3d", "Beenden"));
  M2->setObjectName("M2");
  M2->setShortcut(Qt::Key_Escape);
  QMenu* M23 = Showing(menuBar()->addMenu(QString()), "title", "Form3d", QT_TRANSLATE_NOOP("Form3d", "&Steuerung"));
  M23->setObjectName("M23");
  M10 = Showing(M23->addAction(QString()), "text", "Form3d", QT_TRANSLATE_NOOP("Form3d", "Simulation"));
  M10->setObjectName("M10");
  M10->setShortcut(Qt::Key_F2);
  // The mark says whether the time runs; a read starts and stops it too, so
  // it is set as the menu opens.
  M10->setCheckable(true);
  connect(M23, &QMenu::aboutToShow, this, [this] { M10->setChecked(animation_->TimeRuns()); });
  M12 = Showing(M23->addAction(QString()), "text", "Form3d", QT_TRANSLATE_NOOP("Form3d", "Einzelschritt"));
  M12->setObjectName("M12");
  M12->setShortcut(Qt::Key_Space);
  M23->addSeparator()->setObjectName("N4");
  M13 = Showing(M23->addAction(QString()), "text", "Form3d", QT_TRANSLATE_NOOP("Form3d", "Vergrößern"));
  M13->setObjectName("M13");
  M13->setShortcut(Qt::CTRL | Qt::Key_Plus);
  M14 = Showing(M23->addAction(QString()), "text", "Form3d", QT_TRANSLATE_NOOP("Form3d", "Verkleinern"));
  M14->setObjectName("M14");
  M14->setShortcut(Qt::CTRL | Qt::Key_Minus);
}

// Each speed button's tool tip names what it does, with the shortcut of the
// menu command that does the same.
void Tform3d::NameToolButtons() {
  for (auto [button, command] : {std::pair{S1, M13}, {S2, M14}, {S10, M10}, {S4, M12}})
    button->setToolTip(QString("%1 (%2)").arg(command->text(), command->shortcut().toString(QKeySequence::NativeText)));
  for (auto [button, axis] : {std::pair{S9, 'X'}, {S8, 'Y'}, {S7, 'Z'}})
    button->setToolTip(QCoreApplication::translate("Form3d", "Drehung um die %1-Achse").arg(axis));
}

void Tform3d::BindEvents() {
  // A keystroke's textEdited arrives before the textChanged of the same edit,
  // so the read that textChanged starts knows it was typed.
  connect(controls_, &ControlsView::Typed, this, [this] { typing_ = true; });
  connect(controls_, &ControlsView::SurfaceChanged, this, &Tform3d::StaS);
  connect(controls_, &ControlsView::ConstantChanged, this, &Tform3d::NeuG);
  connect(P1, &Panel::Resized, this, &Tform3d::NeuG);
  connect(P3, &Panel::Resized, this,
          [this] { controls_->Widen(P3->width() - (kClientSize.width() - 2 * kInputsMargin)); });
  connect(controls_, &ControlsView::ViewChanged, this, &Tform3d::NeW);
  connect(controls_, &ControlsView::AnglesChanged, this, &Tform3d::NewAngles);
  connect(controls_, &ControlsView::SpeedChanged, animation_, &AnimationController::SetPeriod);
  connect(controls_, &ControlsView::BackgroundChanged, this, &Tform3d::CB1C);

  for (QToolButton* zoom : {S1, S2}) connect(zoom, &QToolButton::clicked, this, [this, zoom] { S1C(zoom); });
  for (QAction* zoom : {M13, M14}) connect(zoom, &QAction::triggered, this, [this, zoom] { S1C(zoom); });
  connect(M2, &QAction::triggered, this, &Tform3d::S27C);

  connect(S10, &QToolButton::clicked, animation_, &AnimationController::S10c);
  connect(M10, &QAction::triggered, animation_, &AnimationController::S10c);
  connect(S4, &QToolButton::clicked, animation_, &AnimationController::S4c);
  connect(M12, &QAction::triggered, animation_, &AnimationController::S4c);
  connect(S9, &QToolButton::clicked, animation_, &AnimationController::S9C);
  connect(S8, &QToolButton::clicked, animation_, &AnimationController::S8C);
  connect(S7, &QToolButton::clicked, animation_, &AnimationController::S7C);

  // A choice of the user only: the program never picks an example.
  connect(CB3, &QComboBox::activated, this, &Tform3d::CB3C);
}

render::ControlValues Tform3d::ControlsNow() const { return controls_->Read(); }

render::ViewValues Tform3d::ViewNow() const { return controls_->ReadView(); }

void Tform3d::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // Only the program's show: the window system's (after the window was
  // covered or on another desktop) must not reset the settings.
  if (!event->spontaneous()) FormShow();
  // A screen of another pixel ratio wants the picture drawn at its pixels.
  connect(windowHandle(), &QWindow::screenChanged, this, &Tform3d::NeuG, Qt::UniqueConnection);
}

void Tform3d::closeEvent(QCloseEvent* event) {
  if (!files_->MayClose()) {
    event->ignore();
    return;
  }
  QMainWindow::closeEvent(event);
}

}  // namespace morvanta::app
