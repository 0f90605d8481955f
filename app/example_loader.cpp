// The examples list and the loading of an example into the controls.
#include <QCollator>
#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <algorithm>

#include "app/combo_items.h"
#include "app/form3d.h"
#include "app/spin_edit.h"
#include "catalogue/catalogue.h"

namespace morvanta::app {

// "-" and the names in German alphabetical order; nothing chosen.
void Tform3d::FillExampleNames() {
  QStringList names;
  for (const std::string& name : catalogue::ExampleNames()) names << QString::fromStdString(name);
  QCollator german(QLocale(QLocale::German, QLocale::Germany));
  german.setCaseSensitivity(Qt::CaseInsensitive);
  std::sort(names.begin(), names.end(), german);
  CB3->clear();
  CB3->addItem("-");
  CB3->addItems(names);
  CB3->setCurrentIndex(-1);
}

void Tform3d::CB3C(int index) {
  if (index <= 0) return;
  // The controls' change events below must not read half-filled settings.
  updatingControls = true;
  const QString name = CB3->itemText(index);
  const auto open = name.indexOf('(');
  const int n = name.mid(open + 1, name.indexOf(')', open) - open - 1).toInt();
  FillControls(catalogue::Example(n));
  updatingControls = false;
  StaS();
  KeepSurface();
}

void Tform3d::FillControls(const catalogue::ExampleRecord& record) {
  rotationAxis = 0;
  StopRotation();
  const std::string* const edits[] = {&record.formulaX, &record.formulaY, &record.formulaZ,
                                      &record.p,        &record.q,        &record.r};
  const std::string* const ranges[] = {&record.uFrom, &record.vFrom, &record.tFrom,
                                       &record.uTo,   &record.vTo,   &record.tTo};
  const double spins[] = {record.uCount, record.vCount, record.tCount, record.angleX, record.angleY, record.angleZ};
  for (int j = 1; j <= 6; ++j) {
    EditField(j)->setText(QString::fromStdString(*edits[j - 1]));
    // A formula longer than its field shows from its start.
    EditField(j)->setCursorPosition(0);
    RangeBox(j)->setEditText(QString::fromStdString(*ranges[j - 1]));
    SpinField(j)->setValue(spins[j - 1]);
  }
  SetItemIndex(*v7, record.projection);
  renderer_.SetScale(record.scale);
  rx2->setValue(record.period);
  SetItemIndex(*v8, record.coloring);
  SetItemIndex(*CB4, record.scheme);
  ShowSizeFactor(2);
}

}  // namespace morvanta::app
