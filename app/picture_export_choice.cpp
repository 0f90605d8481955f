/*
 * Puts two labelled combo boxes, background and size, into a file dialog and turns their rows into
 * a PictureExportChoice once the dialog is accepted. A combo box index is used directly as an
 * index into kBackgrounds or kScales, so boxes and tables must keep the same order.
 */
#include "app/picture_export_choice.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>

namespace morvanta::app {

namespace {

struct BackgroundItem {
  const char* text;
  exports::PictureBackground background;
};
const BackgroundItem kBackgrounds[] = {
    {QT_TRANSLATE_NOOP("PictureExportChoice", "wie angezeigt"), {}},
    {QT_TRANSLATE_NOOP("PictureExportChoice", "weiß"), {exports::PictureBackground::kColor, 0xFFFFFF}},
    {QT_TRANSLATE_NOOP("PictureExportChoice", "schwarz"), {exports::PictureBackground::kColor, 0}},
    {QT_TRANSLATE_NOOP("PictureExportChoice", "durchsichtig (PNG)"), {exports::PictureBackground::kTransparent, 0}},
};
constexpr int kScales[] = {1, 2, 4};

}  // namespace

void PictureExportControls::AddTo(QFileDialog& dialog, QSize area) {
  auto* layout = qobject_cast<QGridLayout*>(dialog.layout());
  // Without a grid layout nothing is added, and Choice() keeps its defaults.
  if (!layout) return;
  background_ = new QComboBox(&dialog);
  background_->setObjectName("ExportBackground");
  for (const BackgroundItem& item : kBackgrounds)
    background_->addItem(QCoreApplication::translate("PictureExportChoice", item.text));
  size_ = new QComboBox(&dialog);
  size_->setObjectName("ExportSize");
  for (int scale : kScales)
    size_->addItem(QCoreApplication::translate("PictureExportChoice", "%1 × %2 (Zeichenfläche × %3)")
                       .arg(area.width() * scale)
                       .arg(area.height() * scale)
                       .arg(scale));
  // Read once, before the first widget is added, since adding makes the count grow.
  const int row = layout->rowCount();
  layout->addWidget(new QLabel(QCoreApplication::translate("PictureExportChoice", "Hintergrund:"), &dialog), row, 0);
  layout->addWidget(background_, row, 1);
  layout->addWidget(new QLabel(QCoreApplication::translate("PictureExportChoice", "Größe (PNG):"), &dialog), row + 1,
                    0);
  layout->addWidget(size_, row + 1, 1);
  // Captures this, so the controls must outlive the dialog's acceptance. Untouched boxes stand at
  // index 0, scale 1; index 2 of the sizes gives 4.
  QObject::connect(&dialog, &QDialog::accepted, &dialog, [this] {
    choice_ = {kBackgrounds[background_->currentIndex()].background, kScales[size_->currentIndex()]};
  });
}

}  // namespace morvanta::app
