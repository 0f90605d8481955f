// The main window as the program starts it, on the offscreen screen, its
// controls found by their design names, and what a user does to it.
#pragma once

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <array>
#include <functional>
#include <memory>

#include "app/animation_controller.h"
#include "app/drawing_run.h"
#include "app/file_actions.h"
#include "app/form3d.h"
#include "app/kept_settings.h"
#include "app/panel.h"
#include "app/spin_edit.h"
#include "render_qt/image_view.h"

namespace morvanta::app {

// The window's control of that name; the test stops when there is none.
template <typename Control>
Control* Find(const QObject& window, const char* name) {
  auto* control = window.findChild<Control*>(name);
  if (!control) qFatal("the window has no %s", name);
  return control;
}

// Created, then shown (which runs FormShow), and active, so the window's
// shortcuts reach it.
inline std::unique_ptr<Tform3d> ShownAndActive() {
  auto window = std::make_unique<Tform3d>();
  window->show();
  window->activateWindow();
  if (!QTest::qWaitForWindowActive(window.get())) qFatal("the window did not become active");
  return window;
}

// The user's settings in an empty folder of their own, as on a first run,
// for as long as this lives; windows made meanwhile share them. A language
// given is remembered there, as the user's choice of an earlier run.
struct FirstRunSettings {
  QTemporaryDir folder;
  explicit FirstRunSettings(const char* language = nullptr) {
    if (!folder.isValid()) qFatal("no folder for the settings");
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
    if (language) KeptSettings().setValue("language", language);
  }
};

struct TestWindow {
  // A window as on a first run, or after an earlier one chose `language`.
  explicit TestWindow(const char* language = nullptr) : settings(language) {}

  FirstRunSettings settings;
  std::unique_ptr<Tform3d> form = ShownAndActive();

  Panel* P1 = Find<Panel>(*form, "P1");
  QWidget* MalP = Find<QWidget>(*form, "MalP");
  QComboBox* CB3 = Find<QComboBox>(*form, "CB3");
  QToolButton* S1 = Find<QToolButton>(*form, "S1");
  QToolButton* S2 = Find<QToolButton>(*form, "S2");
  QToolButton* S10 = Find<QToolButton>(*form, "S10");
  QToolButton* S9 = Find<QToolButton>(*form, "S9");
  QToolButton* S8 = Find<QToolButton>(*form, "S8");
  QToolButton* S7 = Find<QToolButton>(*form, "S7");
  QLineEdit* e1 = Find<QLineEdit>(*form, "e1");
  QLineEdit* e2 = Find<QLineEdit>(*form, "e2");
  QLineEdit* e3 = Find<QLineEdit>(*form, "e3");
  QLineEdit* e4 = Find<QLineEdit>(*form, "e4");
  QLineEdit* e5 = Find<QLineEdit>(*form, "e5");
  QComboBox* v1 = Find<QComboBox>(*form, "v1");
  QComboBox* v4 = Find<QComboBox>(*form, "v4");
  QComboBox* v7 = Find<QComboBox>(*form, "v7");
  QComboBox* v8 = Find<QComboBox>(*form, "v8");
  QComboBox* CB4 = Find<QComboBox>(*form, "CB4");
  SpinEdit* r1 = Find<SpinEdit>(*form, "r1");
  SpinEdit* r2 = Find<SpinEdit>(*form, "r2");
  SpinEdit* r3 = Find<SpinEdit>(*form, "r3");
  SpinEdit* r4 = Find<SpinEdit>(*form, "r4");
  SpinEdit* r5 = Find<SpinEdit>(*form, "r5");
  SpinEdit* r6 = Find<SpinEdit>(*form, "r6");
  SpinEdit* rx2 = Find<SpinEdit>(*form, "rx2");
  QCheckBox* CB5 = Find<QCheckBox>(*form, "CB5");
  QCheckBox* CB2 = Find<QCheckBox>(*form, "CB2");
  QCheckBox* CB1 = Find<QCheckBox>(*form, "CB1");
  QCheckBox* CB6 = Find<QCheckBox>(*form, "CB6");
  QLabel* L9 = Find<QLabel>(*form, "L9");
  QLabel* L17 = Find<QLabel>(*form, "L17");
  QAction* M12 = Find<QAction>(*form, "M12");
  QAction* M13 = Find<QAction>(*form, "M13");
  QAction* M14 = Find<QAction>(*form, "M14");
  QTimer* Timer1 = Find<QTimer>(*form, "Timer1");
  QTimer* Timer2 = Find<QTimer>(*form, "Timer2");

  // The range boxes v1..v6 and the rotation buttons of the X, Y and Z angles.
  QComboBox* RangeBox(int n) const { return Find<QComboBox>(*form, qPrintable(QString("v%1").arg(n))); }
  QToolButton* RotationButton(int axis) const { return std::array{S9, S8, S7}.at(axis - 1); }
};

inline std::unique_ptr<TestWindow> StartWindow() { return std::make_unique<TestWindow>(); }

// An item picked from the drop-down list, as a click on it does.
inline void Pick(QComboBox* box, const QString& item) {
  const int index = box->findText(item);
  if (index < 0) qFatal("no item %s", qPrintable(item));
  box->setCurrentIndex(index);
  emit box->activated(index);
}

// Picked, and an example loaded over a changed surface without keeping it:
// the save question that comes first is answered "Verwerfen".
inline void Choose(QComboBox* box, const QString& item) {
  QTimer discard;
  QObject::connect(&discard, &QTimer::timeout, [] {
    auto* question = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!question || question->text() != QString::fromUtf8("Änderungen an der Fläche speichern?")) return;
    for (QAbstractButton* button : question->buttons())
      if (button->text() == "Verwerfen") button->click();
  });
  discard.start(5);
  Pick(box, item);
}

inline void SetFormulas(TestWindow& window, const QString& x, const QString& y, const QString& z) {
  window.e1->setText(x);
  window.e2->setText(y);
  window.e3->setText(z);
}

// A drag on the picture, as the mouse makes it.
inline void Drag(QWidget* picture, QPoint from = {300, 200}, QPoint to = {340, 230}) {
  QTest::mousePress(picture, Qt::LeftButton, Qt::NoModifier, from);
  QMouseEvent move(QEvent::MouseMove, to, picture->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(picture, &move);
  QTest::mouseRelease(picture, Qt::LeftButton, Qt::NoModifier, to);
}

// The picture once the drawing under way has ended: on a slow machine, or
// built with a sanitizer, a drawing may outlast the window's wait and end
// beside the event loop. A copy: the next drawing may move or overwrite the
// pixels a view shows.
inline QImage Picture(const TestWindow& window) {
  window.form->Drawing().Finish();
  return render_qt::ImageOf(window.form->Scene().Picture()).copy();
}

// What the drawing panel shows, the image control included, once the
// drawing under way has ended.
inline QImage Shown(TestWindow& window) {
  window.form->Drawing().Finish();
  return window.P1->grab().toImage();
}

// Whether an image holds anything but its background colour.
inline bool HasDrawing(const QImage& image) {
  if (image.isNull()) return false;
  const QRgb background = image.pixel(0, 0);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) != background) return true;
  return false;
}

// Does `act` to the next modal dialog (a question, a message, a file
// dialog) the moment it opens, from within the dialog's own event loop.
inline void OnNextDialog(std::function<void(QWidget*)> act) {
  auto* poll = new QTimer;
  QObject::connect(poll, &QTimer::timeout, [poll, act] {
    QWidget* dialog = QApplication::activeModalWidget();
    if (!dialog || !dialog->isVisible()) return;
    poll->stop();
    poll->deleteLater();
    act(dialog);
  });
  poll->start(5);
}

// Clicks the dialog's button of that text.
inline void Click(QWidget* dialog, const QString& text) {
  for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>())
    if (button->text() == text) {
      button->click();
      return;
    }
  qFatal("no button %s", qPrintable(text));
}

// Closes the next message box the moment it opens, and remembers it.
struct MessageBoxWatcher {
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QString text;
  bool seen = false;
  QTimer poll;

  MessageBoxWatcher() {
    QObject::connect(&poll, &QTimer::timeout, [this] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      seen = true;
      icon = box->icon();
      text = box->text();
      box->accept();
    });
    poll.start(5);
  }
};

}  // namespace morvanta::app
