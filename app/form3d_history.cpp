// "Bearbeiten": undo and redo over the whole surface. Every change the user
// makes passes through the controls' signals or the scale's label; each is
// recorded once the controls hold it, a load as one step.
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>

#include "app/animation_controller.h"
#include "app/controls_view.h"
#include "app/drawing_run.h"
#include "app/file_actions.h"
#include "app/form3d.h"
#include "app/image_control.h"
#include "app/shown_texts.h"

namespace morvanta::app {

namespace {

// A text field's own undo would be a second history, and it would take
// Strg+Z before the window could: the keys go to the window's items.
class FieldUndoToWindow : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::ShortcutOverride) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    return key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo) ||
           key->keyCombination() == QKeyCombination(Qt::CTRL, Qt::Key_Y);
  }
};

// The drag on the picture: one step from press to release.
class DragSteps : public QObject {
 public:
  DragSteps(QWidget& picture, std::uintptr_t& key) : QObject(&picture), key_(key) { picture.installEventFilter(this); }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    // Odd, so a drag's key never equals a field's address, and above the
    // rotation's 1.
    if (event->type() == QEvent::MouseButtonPress) key_ = (++drags_ << 1) | 1;
    if (event->type() == QEvent::MouseButtonRelease) key_ = 0;
    return false;
  }

 private:
  std::uintptr_t& key_;
  std::uintptr_t drags_ = 0;
};

}  // namespace

void Tform3d::BuildEditMenu() {
  QMenu* menu = Showing(menuBar()->addMenu(QString()), "title", "Form3d", QT_TRANSLATE_NOOP("Form3d", "&Bearbeiten"));
  menu->setObjectName("EditMenu");
  undoItem_ = Showing(menu->addAction(QString()), "text", "Form3d", QT_TRANSLATE_NOOP("Form3d", "Rückgängig"));
  undoItem_->setObjectName("UndoAction");
  undoItem_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
  redoItem_ = Showing(menu->addAction(QString()), "text", "Form3d", QT_TRANSLATE_NOOP("Form3d", "Wiederherstellen"));
  redoItem_->setObjectName("RedoAction");
  redoItem_->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
  connect(undoItem_, &QAction::triggered, this, [this] { ShowState(history_.Undo()); });
  connect(redoItem_, &QAction::triggered, this, [this] { ShowState(history_.Redo()); });
  auto* fieldUndo = new FieldUndoToWindow(this);
  for (QLineEdit* field : findChildren<QLineEdit*>()) field->installEventFilter(fieldUndo);
  new DragSteps(*MalP, dragKey_);

  connect(controls_, &ControlsView::Typed, this, [this] { typedField_ = QApplication::focusWidget(); });
  for (auto changed : {&ControlsView::SurfaceChanged, &ControlsView::ConstantChanged, &ControlsView::ViewChanged,
                       &ControlsView::AnglesChanged})
    connect(controls_, changed, this, &Tform3d::RecordStep);
  connect(controls_, &ControlsView::SpeedChanged, this, &Tform3d::RecordStep);
  connect(controls_, &ControlsView::BackgroundChanged, this, &Tform3d::RecordStep);
}

SurfaceState Tform3d::StateNow() const { return {ControlsNow(), files_->SurfaceNow()}; }

void Tform3d::RecordStep() {
  const QObject* typed = std::exchange(typedField_, nullptr);
  if (updatingControls) return;
  // A turn of the rotation timer is one step from start to stop, as a drag is.
  const std::uintptr_t rotation = 1;
  history_.Record(StateNow(), animation_->Rotates() ? rotation
                              : dragKey_            ? dragKey_
                                                    : reinterpret_cast<std::uintptr_t>(typed));
}

void Tform3d::ShowState(const std::optional<SurfaceState>& state) {
  if (!state) return;
  drawing_->Stop();
  updatingControls = true;
  animation_->EndRotation();
  controls_->Write(state->values);
  renderer_.SetScale(state->surface.record.scale);
  ShowSizeFactor(2);
  updatingControls = false;
  StaS();
}

}  // namespace morvanta::app
