#include "app/help_menu.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>

#include "app/formula_reference.h"
#include "app/shown_texts.h"

namespace morvanta::app {

namespace {

void ShowReference(QWidget* window) {
  auto* reference = window->findChild<FormulaReference*>();
  if (!reference) reference = new FormulaReference(window);
  reference->show();
  reference->raise();
  reference->activateWindow();
}

void ShowAbout(QWidget* window) {
  QMessageBox::about(window, QCoreApplication::translate("HelpMenu", "Über Morvanta"),
                     QCoreApplication::translate(
                         "HelpMenu",
                         "<p><b>Morvanta %1</b></p>"
                         "<p>Zeichnet Flächen im Raum aus drei Formeln für x, y und z in den Parametern u und v "
                         "und der Zeit t, dreht sie und spielt sie ab.</p>"
                         "<p>Die Fläche mit der linken Maustaste ziehen dreht sie (mit der Umschalttaste um die "
                         "Y-Achse), das Mausrad vergrößert und verkleinert. 119 Beispiele stehen unter "
                         "„Beispiele“, die Formelsprache unter „Hilfe“ → „Formeln…“.</p>")
                         .arg(MORVANTA_VERSION));
}

}  // namespace

void BuildHelpMenu(QMenuBar& bar, QWidget* window) {
  QMenu* help = Showing(bar.addMenu(QString()), "title", "HelpMenu", QT_TRANSLATE_NOOP("HelpMenu", "&Hilfe"));
  help->setObjectName("Hilfe");
  QAction* formulas =
      Showing(help->addAction(QString()), "text", "HelpMenu", QT_TRANSLATE_NOOP("HelpMenu", "Formeln…"));
  formulas->setObjectName("Formeln");
  formulas->setShortcut(Qt::Key_F1);
  QObject::connect(formulas, &QAction::triggered, window, [window] { ShowReference(window); });
  QAction* about =
      Showing(help->addAction(QString()), "text", "HelpMenu", QT_TRANSLATE_NOOP("HelpMenu", "Über Morvanta"));
  about->setObjectName("UeberMorvanta");
  QObject::connect(about, &QAction::triggered, window, [window] { ShowAbout(window); });
}

}  // namespace morvanta::app
