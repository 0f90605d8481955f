// The controls view on its own: the one mapping between the inputs and
// their plain values, which loading and reading both go through.
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <functional>

#include "app/controls_view.h"
#include "app/spin_edit.h"

using namespace morvanta;
using namespace morvanta::app;

namespace {

// Every field of the values, one text each, so that a comparison names the
// field that differs.
QStringList Fields(const render::ControlValues& values) {
  QStringList fields;
  for (int n = 0; n < 6; ++n) {
    fields << QString("edit %1: %2").arg(n + 1).arg(QString::fromStdString(values.edits[n]));
    fields << QString("range %1: %2").arg(n + 1).arg(QString::fromStdString(values.ranges[n]));
    fields << QString("spin %1: %2").arg(n + 1).arg(values.spins[n], 0, 'g', 17);
  }
  const render::ViewValues& view = values.view;
  fields << QString("speed: %1").arg(values.speed, 0, 'g', 17) << QString("time index: %1").arg(values.timeIndex)
         << QString("projection: %1").arg(view.projection) << QString("coloring: %1").arg(view.coloring)
         << QString("scheme: %1").arg(view.colorScheme) << QString("grid off: %1").arg(view.gridOff)
         << QString("dark underside: %1").arg(view.darkUnderside) << QString("grid only: %1").arg(view.gridOnly)
         << QString("exact occlusion: %1").arg(view.exactOcclusion) << QString("lighting: %1").arg(view.lighting)
         << QString("smooth edges: %1").arg(view.smoothEdges) << QString("axes: %1").arg(view.axes)
         << QString("black background: %1").arg(values.blackBackground);
  return fields;
}

struct Change {
  const char* field;
  std::function<void(render::ControlValues&)> apply;
};

// One row per field, each to a value no other row and no start value uses.
const Change kChanges[] = {
    {"e1", [](auto& v) { v.edits[0] = "u*cos(v)"; }},
    {"e2", [](auto& v) { v.edits[1] = "u*sin(v)"; }},
    {"e3", [](auto& v) { v.edits[2] = "sin(t)*x"; }},
    {"e4", [](auto& v) { v.edits[3] = "1,5"; }},
    {"e5", [](auto& v) { v.edits[4] = "2*pi"; }},
    {"e6", [](auto& v) { v.edits[5] = "-3"; }},
    {"v1", [](auto& v) { v.ranges[0] = "-1,3"; }},
    {"v2", [](auto& v) { v.ranges[1] = "pi/4"; }},
    {"v3", [](auto& v) { v.ranges[2] = "0"; }},
    {"v4", [](auto& v) { v.ranges[3] = "1,4"; }},
    {"v5", [](auto& v) { v.ranges[4] = "2*pi"; }},
    {"v6", [](auto& v) { v.ranges[5] = "p+q"; }},
    {"r1", [](auto& v) { v.spins[0] = 7; }},
    {"r2", [](auto& v) { v.spins[1] = 60; }},
    {"r3", [](auto& v) { v.spins[2] = 1; }},
    {"r4", [](auto& v) { v.spins[3] = 12.5; }},
    {"r5", [](auto& v) { v.spins[4] = 359.25; }},
    {"r6", [](auto& v) { v.spins[5] = 0.1; }},
    {"rx2", [](auto& v) { v.speed = 250; }},
    {"L17", [](auto& v) { v.timeIndex = 17; }},
    {"v7", [](auto& v) { v.view.projection = 2; }},
    {"v7 none", [](auto& v) { v.view.projection = render::kNoItem; }},
    {"v8", [](auto& v) { v.view.coloring = 5; }},
    {"CB4", [](auto& v) { v.view.colorScheme = 8; }},
    {"CB5", [](auto& v) { v.view.gridOff = true; }},
    {"CB2", [](auto& v) { v.view.darkUnderside = true; }},
    {"CB6", [](auto& v) { v.view.gridOnly = true; }},
    {"Exakte Verdeckung", [](auto& v) { v.view.exactOcclusion = true; }},
    {"Beleuchtung", [](auto& v) { v.view.lighting = true; }},
    {"Kanten glätten", [](auto& v) { v.view.smoothEdges = true; }},
    {"Achsen", [](auto& v) { v.view.axes = true; }},
    {"CB1", [](auto& v) { v.blackBackground = true; }},
};

}  // namespace

class ControlsViewTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    inputs = std::make_unique<QWidget>();
    bar = std::make_unique<QMenuBar>();
    bar->addMenu("Steuerung")->setObjectName("M23");
    view = new ControlsView(inputs.get());
    view->AddViewMenu(*bar);
    view->ChooseStartItems();
  }
  void cleanup() {
    inputs.reset();
    bar.reset();
  }

  // The controls start where the core starts.
  void startsWithTheCoresStartValues() { QCOMPARE(Fields(view->Read()), Fields(render::ControlValues())); }

  // Written, then read: each field comes back as it went in, and only it
  // changes.
  void writeThenReadGivesTheValuesBack_data() {
    QTest::addColumn<int>("row");
    for (int k = 0; k < static_cast<int>(std::size(kChanges)); ++k) QTest::newRow(kChanges[k].field) << k;
  }
  void writeThenReadGivesTheValuesBack() {
    QFETCH(int, row);
    render::ControlValues values;
    kChanges[row].apply(values);
    QVERIFY(Fields(values) != Fields(render::ControlValues()));
    view->Write(values);
    QCOMPARE(Fields(view->Read()), Fields(values));
  }

  // All fields at once, then back to the start: no field keeps an old value.
  void everyFieldAtOnceAndBack() {
    render::ControlValues changed;
    for (const Change& change : kChanges)
      if (std::string_view(change.field) != "v7 none") change.apply(changed);
    view->Write(changed);
    QCOMPARE(Fields(view->Read()), Fields(changed));
    view->Write(render::ControlValues());
    QCOMPARE(Fields(view->Read()), Fields(render::ControlValues()));
  }

  // A load sets the lists and "Ansicht" quietly; the other controls say they
  // changed, as when the program sets them, and none of it counts as typed.
  void writingRaisesTheControlsEventsButNoTyping() {
    QSignalSpy surface(view, &ControlsView::SurfaceChanged), view_(view, &ControlsView::ViewChanged),
        typed(view, &ControlsView::Typed);
    render::ControlValues values;
    values.edits[0] = "u";
    values.view.projection = 1;
    values.view.lighting = true;
    view->Write(values);
    QCOMPARE(surface.count(), 1);
    QCOMPARE(view_.count(), 0);
    QCOMPARE(typed.count(), 0);
  }

 private:
  std::unique_ptr<QWidget> inputs;
  std::unique_ptr<QMenuBar> bar;
  ControlsView* view = nullptr;
};

QTEST_MAIN(ControlsViewTest)
#include "controls_view_test.moc"
