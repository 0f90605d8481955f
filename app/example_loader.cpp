// The examples list and the loading of an example, or of an opened surface,
// into the controls.
#include <QCollator>
#include <QComboBox>
#include <QLocale>
#include <algorithm>
#include <vector>

#include "app/animation_controller.h"
#include "app/controls_view.h"
#include "app/drawing_run.h"
#include "app/example_name.h"
#include "app/file_actions.h"
#include "app/form3d.h"
#include "app/language.h"
#include "catalogue/catalogue.h"
#include "catalogue/example_names_en.h"
#include "document/apply_record.h"
#include "document/surface_values.h"

namespace morvanta::app {

// "-" and the names in alphabetical order of the language shown, each with
// its number; nothing chosen.
void Tform3d::FillExampleNames() {
  struct Entry {
    QString name;
    int number;
  };
  std::vector<Entry> entries;
  const bool english = EnglishShown();
  const auto names = catalogue::ExampleNames();
  const auto englishNames = catalogue::EnglishExampleNames();
  for (std::size_t k = 0; k < names.size(); ++k) {
    const QString name = english
                             ? QString::fromUtf8(englishNames[k].data(), static_cast<qsizetype>(englishNames[k].size()))
                             : QString::fromStdString(names[k]);
    entries.push_back({name, static_cast<int>(k) + 1});
  }
  QCollator order(english ? QLocale(QLocale::English, QLocale::UnitedStates)
                          : QLocale(QLocale::German, QLocale::Germany));
  order.setCaseSensitivity(Qt::CaseInsensitive);
  std::sort(entries.begin(), entries.end(), [&order](const Entry& a, const Entry& b) { return order(a.name, b.name); });
  CB3->clear();
  CB3->addItem("-");
  for (const Entry& entry : entries) CB3->addItem(entry.name, entry.number);
  CB3->setCurrentIndex(-1);
}

void Tform3d::CB3C(int index) {
  if (index <= 0) return;
  // Asked like closing: the example would replace the edited surface.
  if (!files_->MayClose()) {
    exampleName_->Follow(ControlsNow());
    return;
  }
  const int number = CB3->itemData(index).toInt();
  render::ControlValues values = ControlsNow();
  double scale = renderer_.Settings().sizeFactor;
  document::ApplyRecord(catalogue::Example(number), values, scale);
  exampleName_->Loaded(number, values);
  LoadValues(values, scale);
}

void Tform3d::LoadSurface(const catalogue::SurfaceFile& surface) {
  render::ControlValues values = ControlsNow();
  double scale = renderer_.Settings().sizeFactor;
  document::ApplySurface(surface, values, scale);
  // The surface is no longer the example last chosen.
  exampleName_->Forget();
  LoadValues(values, scale);
}

void Tform3d::LoadValues(const render::ControlValues& values, double scale) {
  drawing_->Stop();
  renderer_.SetScale(scale);
  // The controls' change events below must not read half-filled settings.
  updatingControls = true;
  animation_->EndRotation();
  controls_->Write(values);
  controls_->ChooseStartRanges();
  ShowSizeFactor(2);
  updatingControls = false;
  StaS();
  files_->KeepSurface();
  RecordStep();
}

}  // namespace morvanta::app
