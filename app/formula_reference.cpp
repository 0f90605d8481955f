#include "app/formula_reference.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "app/reference_texts.h"
#include "app/shown_texts.h"

namespace morvanta::app {

namespace {

bool Holds(const ReferenceEntry& entry, const QString& text) {
  return entry.entry.contains(text, Qt::CaseInsensitive) || entry.meaning.contains(text, Qt::CaseInsensitive) ||
         entry.example.contains(text, Qt::CaseInsensitive);
}

}  // namespace

FormulaReference::FormulaReference(QWidget* parent) : QDialog(parent) {
  setObjectName("FormulaReference");
  ShowText(*this, "windowTitle", "FormulaReference", QT_TRANSLATE_NOOP("FormulaReference", "Formeln und Terme"));
  search_ = new QLineEdit(this);
  search_->setObjectName("search");
  ShowText(*search_, "placeholderText", "FormulaReference",
           QT_TRANSLATE_NOOP("FormulaReference", "Suchen, etwa „sin“ oder „Wurzel“"));
  search_->setClearButtonEnabled(true);
  page_ = new QTextBrowser(this);
  page_->setObjectName("page");
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(search_);
  layout->addWidget(page_);
  resize(900, 640);
  connect(search_, &QLineEdit::textChanged, this, &FormulaReference::Search);
  Search({});
}

void FormulaReference::RetranslateUi() { Search(search_->text()); }

void FormulaReference::Search(const QString& text) {
  QString html;
  for (const ReferenceSection& section : LanguageReference()) {
    QString rows;
    for (const ReferenceEntry& entry : section.entries)
      if (Holds(entry, text))
        rows += QString("<tr><td width=\"16%\"><b>%1</b></td><td>%2</td><td width=\"26%\"><tt>%3</tt></td></tr>")
                    .arg(entry.entry.toHtmlEscaped(), entry.meaning.toHtmlEscaped(), entry.example.toHtmlEscaped());
    if (!rows.isEmpty())
      html += QString("<h3>%1</h3><table width=\"100%\" cellspacing=\"0\" cellpadding=\"3\">%2</table>")
                  .arg(section.title.toHtmlEscaped(), rows);
  }
  if (html.isEmpty())
    html =
        QCoreApplication::translate("FormulaReference", "<p>Kein Eintrag enthält „%1“.</p>").arg(text.toHtmlEscaped());
  page_->setHtml(html);
}

}  // namespace morvanta::app
