// The inputs on P3, at the positions and sizes of the window design, one
// line per control, and where they go when the window is wider than
// designed.
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <algorithm>
#include <array>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "app/combo_items.h"
#include "app/controls_view.h"
#include "app/shown_texts.h"
#include "app/slider_panel.h"
#include "app/spin_edit.h"
#include "render/item_names.h"

namespace morvanta::app {

namespace {

struct LabelPlacement {
  const char* name;
  const char* text;
  int left, top;
  bool heading;  // navy and bold
};

const LabelPlacement kLabels[] = {
    {"L11", QT_TRANSLATE_NOOP("ControlsLayout", "Fläche"), 8, 8, true},
    {"L1", "x = f(u,v,t) =", 12, 32, false},
    {"L2", "y = f(u,v,t,x) =", 12, 56, false},
    {"L3", "z = f(u,v,t,x,y) =", 12, 80, false},
    {"L20", QT_TRANSLATE_NOOP("ControlsLayout", "Parameter"), 472, 8, true},
    // Column headings over the range boxes and the counts.
    {"L23", QT_TRANSLATE_NOOP("ControlsLayout", "von              bis            Anzahl"), 576, 8, false},
    {"L22", "u", 532, 28, false},
    {"L19", "v", 532, 52, false},
    {"L16", QT_TRANSLATE_NOOP("ControlsLayout", "Zeit"), 500, 76, false},
    {"L18", "t", 532, 76, false},
    {"L14", QT_TRANSLATE_NOOP("ControlsLayout", "Geschwindigkeit"), 864, 28, false},
    {"L15", QT_TRANSLATE_NOOP("ControlsLayout", "Perspektive"), 12, 112, false},
    {"L13", QT_TRANSLATE_NOOP("ControlsLayout", "Gitterfärbung"), 12, 136, false},
    {"L12", QT_TRANSLATE_NOOP("ControlsLayout", "Gitterfarbe"), 12, 160, false},
    {"L21", "p =", 312, 110, false},
    {"L4", "q =", 312, 134, false},
    {"L5", "r =", 312, 158, false},
    {"L10", QT_TRANSLATE_NOOP("ControlsLayout", "Größe"), 664, 108, false},
    {"L6", QT_TRANSLATE_NOOP("ControlsLayout", "X - Winkel"), 808, 112, false},
    {"L7", QT_TRANSLATE_NOOP("ControlsLayout", "Y - Winkel"), 808, 136, false},
    {"L8", QT_TRANSLATE_NOOP("ControlsLayout", "Z - Winkel"), 808, 160, false},
};

// Wider than designed, the formula fields take the extra width, so a long
// formula shows more of itself; what stands right of them keeps its place
// from the right edge.
constexpr int kFormulaWidth = 340;
constexpr int kRightOfFormulas = 472;

const QStringList kRangePresets = {"2*pi", "pi", "pi/2", "1", "pi/4", "0", "-pi/4", "-1", "-pi/2", "-pi", "-2*pi"};

// The items of the projection, colouring and scheme lists, for lupdate, which
// reads only the window's sources; the lists take render's names, which these
// must be.
constexpr std::string_view kItemTexts[] = {
    QT_TRANSLATE_NOOP("ItemNames", "Orthogonalprojektion"),
    QT_TRANSLATE_NOOP("ItemNames", "Zentralperspektive"),
    QT_TRANSLATE_NOOP("ItemNames", "Kavalierperspektive"),
    QT_TRANSLATE_NOOP("ItemNames", "nach x-Werten"),
    QT_TRANSLATE_NOOP("ItemNames", "nach y-Werten"),
    QT_TRANSLATE_NOOP("ItemNames", "nach z-Werten"),
    QT_TRANSLATE_NOOP("ItemNames", "nach u-Werten"),
    QT_TRANSLATE_NOOP("ItemNames", "nach v-Werten"),
    QT_TRANSLATE_NOOP("ItemNames", "nach t-Werten"),
    QT_TRANSLATE_NOOP("ItemNames", "Rot-Gelb"),
    QT_TRANSLATE_NOOP("ItemNames", "Blau-Grün"),
    QT_TRANSLATE_NOOP("ItemNames", "Schwarz-Silber"),
    QT_TRANSLATE_NOOP("ItemNames", "Purpur-Fuchsia"),
    QT_TRANSLATE_NOOP("ItemNames", "Lime-Aqua"),
    QT_TRANSLATE_NOOP("ItemNames", "Rot-Weiß"),
    QT_TRANSLATE_NOOP("ItemNames", "Gelb-Blau"),
    QT_TRANSLATE_NOOP("ItemNames", "Schwarz-Gelb"),
    QT_TRANSLATE_NOOP("ItemNames", "Blau-Hellblau"),
};

constexpr bool SameItemTexts() {
  std::size_t k = 0;
  for (const auto& names : {std::span<const std::string_view>(render::kProjectionNames),
                            std::span<const std::string_view>(render::kColoringNames),
                            std::span<const std::string_view>(render::kSchemeNames)}) {
    for (std::string_view name : names)
      if (k >= std::size(kItemTexts) || kItemTexts[k++] != name) return false;
  }
  return k == std::size(kItemTexts);
}
static_assert(SameItemTexts());

// A list's items in the language shown; render's names end with a nul, being literals.
template <std::size_t N>
QStringList ItemTexts(const std::array<std::string_view, N>& texts) {
  QStringList items;
  for (std::string_view text : texts) items << QCoreApplication::translate("ItemNames", text.data());
  return items;
}

QString Text(const std::string& text) { return QString::fromStdString(text); }

QLabel* AddLabel(QWidget* parent, const char* name, const QString& text, int left, int top) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->move(left, top);
  label->adjustSize();
  return label;
}

// A control named as in the design, at its place.
template <typename Control>
Control* Placed(Control* control, const char* name, QRect geometry) {
  control->setObjectName(name);
  control->setGeometry(geometry);
  return control;
}

QLineEdit* AddEdit(QWidget* parent, const char* name, QRect geometry, const QString& text) {
  return Placed(new QLineEdit(text, parent), name, geometry);
}

// An editable drop-down list: the user picks an item or types any text. No
// completion: a term typed letter by letter must not be completed to a preset.
QComboBox* AddCombo(QWidget* parent, const char* name, QRect geometry, const QStringList& items, int rows) {
  auto* box = new QComboBox(parent);
  box->setEditable(true);
  box->setInsertPolicy(QComboBox::NoInsert);
  box->setCompleter(nullptr);
  box->addItems(items);
  box->setMaxVisibleItems(rows);
  return Placed(box, name, geometry);
}

SpinEdit* AddSpin(QWidget* parent, const char* name, QRect geometry, render::SpinLimits limits, double value) {
  return Placed(new SpinEdit(limits, value, parent), name, geometry);
}

QCheckBox* AddCheck(QWidget* parent, const char* name, QRect geometry, const char* german) {
  return Placed(Showing(new QCheckBox(parent), "text", "ControlsLayout", german), name, geometry);
}

}  // namespace

void ControlsView::BuildInputs(QWidget* P3) {
  QFont headingFont = P3->window()->font();
  headingFont.setBold(true);
  QPalette navy = P3->window()->palette();
  navy.setColor(QPalette::WindowText, QColor("navy"));
  for (const LabelPlacement& entry : kLabels) {
    QLabel* label = AddLabel(P3, entry.name, QString(), entry.left, entry.top);
    ShowText(*label, "text", "ControlsLayout", entry.text);
    if (!entry.heading) continue;
    label->setFont(headingFont);
    label->setPalette(navy);
    label->adjustSize();
  }
  // The controls start with the values the core starts from.
  const render::ControlValues start;
  L9 = AddLabel(P3, "L9", QString::number(render::kStartScale), 716, 108);
  L17 = AddLabel(P3, "L17", QString::number(start.timeIndex), 840, 56);
  L17->hide();

  e1 = AddEdit(P3, "e1", {118, 28, 340, 22}, Text(start.edits[0]));
  e2 = AddEdit(P3, "e2", {118, 52, 340, 22}, Text(start.edits[1]));
  e3 = AddEdit(P3, "e3", {118, 76, 340, 22}, Text(start.edits[2]));
  e4 = AddEdit(P3, "e4", {344, 106, 73, 22}, Text(start.edits[3]));
  e5 = AddEdit(P3, "e5", {344, 130, 73, 22}, Text(start.edits[4]));
  e6 = AddEdit(P3, "e6", {344, 154, 73, 22}, Text(start.edits[5]));

  v1 = AddCombo(P3, "v1", {548, 26, 78, 22}, kRangePresets, 12);
  // The other five range boxes get v1's presets, in this order.
  QStringList presets;
  for (int k = 0; k < v1->count(); ++k) presets << v1->itemText(k);
  v4 = AddCombo(P3, "v4", {628, 26, 78, 22}, presets, 12);
  v2 = AddCombo(P3, "v2", {548, 50, 78, 22}, presets, 12);
  v5 = AddCombo(P3, "v5", {628, 50, 78, 22}, presets, 12);
  v3 = AddCombo(P3, "v3", {548, 74, 78, 22}, presets, 12);
  v6 = AddCombo(P3, "v6", {628, 74, 78, 22}, presets, 12);
  for (int n = 1; n <= 6; ++n) RangeBox(n)->setEditText(Text(start.ranges[n - 1]));

  v7 = AddCombo(P3, "v7", {118, 106, 160, 22}, ItemTexts(render::kProjectionNames), 8);
  v8 = AddCombo(P3, "v8", {118, 130, 160, 22}, ItemTexts(render::kColoringNames), 12);
  CB4 = AddCombo(P3, "CB4", {118, 154, 160, 22}, ItemTexts(render::kSchemeNames), 12);
  // No item chosen until the window is shown.
  for (QComboBox* view : {v7, v8, CB4}) view->setCurrentIndex(-1);

  r1 = AddSpin(P3, "r1", {712, 26, 81, 22}, render::SpinEditLimits(1), start.spins[0]);
  r2 = AddSpin(P3, "r2", {712, 50, 81, 22}, render::SpinEditLimits(2), start.spins[1]);
  r3 = AddSpin(P3, "r3", {712, 74, 81, 22}, render::SpinEditLimits(3), start.spins[2]);
  for (SpinEdit* count : {r1, r2, r3}) count->DisableTyping();
  rx2 = AddSpin(P3, "rx2", {880, 50, 81, 26}, render::kSpeedLimits, start.speed);
  QFont speedFont = P3->window()->font();
  speedFont.setPixelSize(15);
  speedFont.setBold(true);
  rx2->setFont(speedFont);
  ShowText(*rx2, "toolTip", "ControlsLayout",
           QT_TRANSLATE_NOOP("ControlsLayout", "Pause zwischen zwei Schritten in Millisekunden"));
  r4 = AddSpin(P3, "r4", {880, 106, 81, 22}, render::SpinEditLimits(4), start.spins[3]);
  r5 = AddSpin(P3, "r5", {880, 130, 81, 22}, render::SpinEditLimits(5), start.spins[4]);
  r6 = AddSpin(P3, "r6", {880, 154, 81, 22}, render::SpinEditLimits(6), start.spins[5]);
  // A record may give an angle with a fraction, and a drag on the picture turns by half degrees.
  for (SpinEdit* angle : {r4, r5, r6}) angle->AllowFractions();

  CB5 = AddCheck(P3, "CB5", {432, 108, 169, 17}, QT_TRANSLATE_NOOP("ControlsLayout", "Gitternetz ausschalten"));
  CB2 = AddCheck(P3, "CB2", {432, 126, 145, 17}, QT_TRANSLATE_NOOP("ControlsLayout", "dunkle Unterseite"));
  CB1 = AddCheck(P3, "CB1", {432, 144, 169, 17}, QT_TRANSLATE_NOOP("ControlsLayout", "schwarzer Hintergrund"));
  CB6 = AddCheck(P3, "CB6", {432, 162, 97, 17}, QT_TRANSLATE_NOOP("ControlsLayout", "nur Gitter"));

  // A pasted formula keeps its tail: a text field cuts at 32,767 characters
  // unless told otherwise.
  for (int n = 1; n <= 6; ++n) {
    EditField(n)->setMaxLength(std::numeric_limits<int>::max());
    RangeBox(n)->lineEdit()->setMaxLength(std::numeric_limits<int>::max());
  }
  for (QComboBox* view : {v7, v8, CB4}) view->lineEdit()->setMaxLength(std::numeric_limits<int>::max());

  // The window's rotation buttons on P3 count among them.
  for (QWidget* control : P3->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (control->x() >= kRightOfFormulas) rightOfFormulas_.push_back({control, control->x()});
}

void ControlsView::Widen(int extra) {
  extra = std::max(extra, 0);
  for (QLineEdit* formula : {e1, e2, e3}) formula->resize(kFormulaWidth + extra, formula->height());
  for (const auto& [control, left] : rightOfFormulas_) control->move(left + extra, control->y());
}

void ControlsView::RetranslateUi() {
  const std::pair<QComboBox*, QStringList> lists[] = {{v7, ItemTexts(render::kProjectionNames)},
                                                      {v8, ItemTexts(render::kColoringNames)},
                                                      {CB4, ItemTexts(render::kSchemeNames)}};
  for (const auto& [box, items] : lists) {
    const QSignalBlocker quiet(box);
    const int chosen = ItemIndex(*box);
    for (int k = 0; k < box->count(); ++k) box->setItemText(k, items.at(k));
    if (chosen >= 0) box->setEditText(items.at(chosen));
  }
  if (shownDecimals_ >= 0) ShowSizeFactor(shownScale_, shownDecimals_);
  for (SpinEdit* angle : {r4, r5, r6}) angle->ShowValueAgain();
  if (sliders_) sliders_->RetranslateUi();
}

}  // namespace morvanta::app
