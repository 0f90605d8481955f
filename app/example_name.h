// Which example "Beispiele" names: the one last loaded, while its three
// formulas are as it gave them. With other ranges, counts, constants, angles
// or colours it is still that example; with a formula edited, the list names
// none, and edited back or undone, that example again.
#pragma once

#include <QComboBox>

#include "render/control_values.h"

namespace morvanta::app {

// Goes with the list.
class ExampleName : public QObject {
 public:
  // The list's items carry their example's number as data.
  explicit ExampleName(QComboBox& list) : QObject(&list), list_(list) {}

  // Example `number` goes into the controls with `values`.
  void Loaded(int number, const render::ControlValues& values);
  // A surface that is no example: the list names none until the next load.
  void Forget() { number_ = 0; }
  // The name after a change of the controls, which now hold `now`.
  void Follow(const render::ControlValues& now);

 private:
  QComboBox& list_;
  int number_ = 0;  // of the example last loaded; 0 for none
  render::ControlValues loaded_;
};

}  // namespace morvanta::app
