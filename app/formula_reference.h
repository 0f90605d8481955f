// „Formeln…“ in the Hilfe menu: the reference of the formula and the term
// language, in sections, with a search field that keeps only the entries
// holding what is typed. Not modal, so the user can keep typing formulas.
#pragma once

#include <QDialog>

class QLineEdit;
class QTextBrowser;

namespace morvanta::app {

class FormulaReference : public QDialog {
 public:
  explicit FormulaReference(QWidget* parent);

  // Shows only the entries that hold the text in any column, in any case,
  // and the sections that keep one; everything for an empty text.
  void Search(const QString& text);
  // The page again in the language just chosen.
  void RetranslateUi();

 private:
  QLineEdit* search_;
  QTextBrowser* page_;
};

}  // namespace morvanta::app
