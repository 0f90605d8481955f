// The examples list and the loading of an example, or of an opened surface,
// into the controls.
#include <QCollator>
#include <QComboBox>
#include <QLocale>
#include <algorithm>
#include <vector>

#include "app/animation_controller.h"
#include "app/controls_view.h"
#include "app/file_actions.h"
#include "app/form3d.h"
#include "catalogue/catalogue.h"
#include "render/apply_record.h"
#include "render/surface_values.h"

namespace morvanta::app {

// "-" and the names in German alphabetical order, each with its number;
// nothing chosen.
void Tform3d::FillExampleNames() {
  struct Entry {
    QString name;
    int number;
  };
  std::vector<Entry> entries;
  const auto names = catalogue::ExampleNames();
  for (std::size_t k = 0; k < names.size(); ++k)
    entries.push_back({QString::fromStdString(names[k]), static_cast<int>(k) + 1});
  QCollator german(QLocale(QLocale::German, QLocale::Germany));
  german.setCaseSensitivity(Qt::CaseInsensitive);
  std::sort(entries.begin(), entries.end(),
            [&german](const Entry& a, const Entry& b) { return german(a.name, b.name); });
  CB3->clear();
  CB3->addItem("-");
  for (const Entry& entry : entries) CB3->addItem(entry.name, entry.number);
  CB3->setCurrentIndex(-1);
  shownExample_ = -1;
}

void Tform3d::CB3C(int index) {
  if (index <= 0) return;
  // Asked like closing: the example would replace the edited surface.
  if (!files_->MayClose()) {
    CB3->setCurrentIndex(shownExample_);
    return;
  }
  shownExample_ = index;
  render::ControlValues values = ControlsNow();
  render::ApplyRecord(catalogue::Example(CB3->itemData(index).toInt()), values, renderer_.settings);
  LoadValues(values);
}

void Tform3d::LoadSurface(const catalogue::SurfaceFile& surface) {
  render::ControlValues values = ControlsNow();
  render::ApplySurface(surface, values, renderer_.settings);
  // The surface is no longer the example last chosen.
  shownExample_ = -1;
  CB3->setCurrentIndex(-1);
  LoadValues(values);
}

void Tform3d::LoadValues(const render::ControlValues& values) {
  // The controls' change events below must not read half-filled settings.
  updatingControls = true;
  animation_->EndRotation();
  controls_->Write(values);
  ShowSizeFactor(2);
  updatingControls = false;
  StaS();
  files_->KeepSurface();
  RecordStep();
}

}  // namespace morvanta::app
