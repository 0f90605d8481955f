// The window's frame: panels, tool buttons, menu, timers, tab order and the
// binding of every control to its handler. The inputs on P3 are built in
// form3d_inputs.cpp.
#include "app/form3d.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <array>
#include <utility>

#include "app/glyphs.h"
#include "app/help_menu.h"
#include "app/image_control.h"
#include "app/panel.h"
#include "app/spin_edit.h"

namespace morvanta::app {

namespace {

const QColor kFormColor(0xF0, 0xF0, 0xF0);

// The client area below the menu bar at the design size: the tool bar P9,
// the drawing panel P1 and P2 with the inputs, one above the other.
constexpr int kToolBarHeight = 27;
constexpr int kInputsHeight = 200;
constexpr QSize kClientSize(render::kDesignPanel.width,
                            kToolBarHeight + render::kDesignPanel.height + kInputsHeight);

// A flat speed button: it takes no focus, so Space stays the window's
// single-step shortcut wherever the focus is not in a text.
QToolButton* SpeedButton(QWidget* parent, const char* name, const QPixmap& glyph, QRect geometry) {
  auto* button = new QToolButton(parent);
  button->setObjectName(name);
  button->setAutoRaise(true);
  button->setFocusPolicy(Qt::NoFocus);
  button->setIcon(glyph);
  button->setIconSize(glyph.size());
  button->setGeometry(geometry);
  return button;
}

}  // namespace

Tform3d::Tform3d(QWidget* parent) : QMainWindow(parent) {
  setObjectName("form3d");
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
  BuildInputs();
  BuildFileMenu();
  BuildMenu();
  AddFitItem();
  AddViewMenu();
  Timer1 = new QTimer(this);
  Timer1->setObjectName("Timer1");
  Timer1->setInterval(10);
  // The animation period is counted in single milliseconds; a coarse timer
  // lets each tick slip, which cost a tenth of the frames at 1 ms.
  Timer1->setTimerType(Qt::PreciseTimer);
  Timer2 = new QTimer(this);
  Timer2->setObjectName("Timer2");
  Timer2->setInterval(render::kTurnInterval);
  SetTabOrder();
  BindEvents();
  AcceptFileDrops();
  BuildFeedback();
  BindManipulation();
  NameToolButtons();
  // Last in the menu bar.
  BuildHelpMenu(*menuBar(), this);
  e1->setFocus();

  const QSize designSize = kClientSize + QSize(0, menuBar()->sizeHint().height());
  resize(designSize);
  // The window may grow by dragging its border, the drawing area with it, as
  // when maximised; smaller, the inputs would be cut off.
  setMinimumSize(designSize.boundedTo(screen()->availableGeometry().size()));
  move(screen()->availableGeometry().center() - rect().center());
}

// Closing the window releases everything with it. The controls go first,
// while the modules their signals lead into still exist.
Tform3d::~Tform3d() { delete takeCentralWidget(); }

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
  P8->SetCaption("Beispiele", font(), Qt::black, Qt::AlignLeft);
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
  fill->setContentsMargins(2, 2, 2, 2);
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
  M2 = menuBar()->addAction("Beenden");
  M2->setObjectName("M2");
  M2->setShortcut(Qt::Key_Escape);
  QMenu* M23 = menuBar()->addMenu("Steuerung");
  M23->setObjectName("M23");
  M10 = M23->addAction("Simulation");
  M10->setObjectName("M10");
  M10->setShortcut(Qt::Key_F2);
  M12 = M23->addAction("Einzelschritt");
  M12->setObjectName("M12");
  M12->setShortcut(Qt::Key_Space);
  M23->addSeparator()->setObjectName("N4");
  M13 = M23->addAction("Vergrößern");
  M13->setObjectName("M13");
  M13->setShortcut(Qt::CTRL | Qt::Key_Plus);
  M14 = M23->addAction("Verkleinern");
  M14->setObjectName("M14");
  M14->setShortcut(Qt::CTRL | Qt::Key_Minus);
}

// Each speed button's tool tip names what it does, with the shortcut of the
// menu command that does the same.
void Tform3d::NameToolButtons() {
  for (auto [button, command] : {std::pair{S1, M13}, {S2, M14}, {S10, M10}, {S4, M12}})
    button->setToolTip(QString("%1 (%2)").arg(command->text(), command->shortcut().toString(QKeySequence::NativeText)));
  for (auto [button, axis] : {std::pair{S9, 'X'}, {S8, 'Y'}, {S7, 'Z'}})
    button->setToolTip(QString::fromUtf8("Drehung um die %1-Achse").arg(axis));
}

void Tform3d::SetTabOrder() {
  QWidget* const order[] = {e1, e2, e3, v1, v4, v2, v5, v3, v6, v7, v8, CB4, CB5,
                                  CB2, r4, r5, rx2, r6, e4, e5, e6, r1, r2, r3, CB1, CB6};
  for (std::size_t k = 1; k < std::size(order); ++k)
    setTabOrder(order[k - 1], order[k]);
}

void Tform3d::BindEvents() {
  for (QLineEdit* edit : {e1, e2, e3}) connect(edit, &QLineEdit::textChanged, this, &Tform3d::StaS);
  for (int n = 1; n <= 6; ++n) connect(RangeBox(n), &QComboBox::editTextChanged, this, &Tform3d::StaS);
  for (SpinEdit* spin : {r1, r2, r3}) connect(spin, &SpinEdit::valueChanged, this, &Tform3d::StaS);

  for (QLineEdit* edit : {e4, e5, e6}) connect(edit, &QLineEdit::textChanged, this, &Tform3d::NeuG);
  connect(P1, &Panel::Resized, this, &Tform3d::NeuG);

  for (QComboBox* box : {v7, v8, CB4})
    connect(box, &QComboBox::editTextChanged, this, [this, box] { NeW(box); });
  for (QCheckBox* check : {CB5, CB2, CB6})
    connect(check, &QCheckBox::toggled, this, [this, check] { NeW(check); });
  for (SpinEdit* spin : {r4, r5, r6, rx2})
    connect(spin, &SpinEdit::valueChanged, this, [this, spin] { NeW(spin); });
  connect(CB1, &QCheckBox::toggled, this, &Tform3d::CB1C);

  for (QToolButton* zoom : {S1, S2}) connect(zoom, &QToolButton::clicked, this, [this, zoom] { S1C(zoom); });
  for (QAction* zoom : {M13, M14}) connect(zoom, &QAction::triggered, this, [this, zoom] { S1C(zoom); });
  connect(M2, &QAction::triggered, this, &Tform3d::S27C);

  connect(S10, &QToolButton::clicked, this, &Tform3d::S10c);
  connect(M10, &QAction::triggered, this, &Tform3d::S10c);
  connect(S4, &QToolButton::clicked, this, &Tform3d::S4c);
  connect(M12, &QAction::triggered, this, &Tform3d::S4c);
  connect(S9, &QToolButton::clicked, this, &Tform3d::S9C);
  connect(S8, &QToolButton::clicked, this, &Tform3d::S8C);
  connect(S7, &QToolButton::clicked, this, &Tform3d::S7C);
  connect(Timer1, &QTimer::timeout, this, &Tform3d::Abspielen);
  connect(Timer2, &QTimer::timeout, this, &Tform3d::Timer2Timer);

  // A choice of the user only: the program never picks an example.
  connect(CB3, &QComboBox::activated, this, &Tform3d::CB3C);
}

QLineEdit* Tform3d::EditField(int n) const { return std::array{e1, e2, e3, e4, e5, e6}.at(n - 1); }

QComboBox* Tform3d::RangeBox(int n) const { return std::array{v1, v2, v3, v4, v5, v6}.at(n - 1); }

SpinEdit* Tform3d::SpinField(int n) const { return std::array{r1, r2, r3, r4, r5, r6}.at(n - 1); }

QToolButton* Tform3d::RotationButton(int axis) const { return std::array{S9, S8, S7}.at(axis - 1); }

void Tform3d::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // Only the program's show: the window system's (after the window was
  // covered or on another desktop) must not reset the settings.
  if (!event->spontaneous()) FormShow();
}

}  // namespace morvanta::app
