// The browser edition takes the window's file messages from its translations
// by the names the sources give them ("//~ name"), a kind's by
// catalogue::SurfaceFileErrorName: each kind's name must lead there to the
// sentence the window says for that kind.
#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <QXmlStreamReader>
#include <map>

#include "app/file_messages.h"
#include "catalogue/surface_file.h"

using morvanta::catalogue::SurfaceFileError;

namespace {

// The German texts of the translations by their names.
std::map<QString, QString> NamedTexts() {
  QFile file(MORVANTA_TS);
  if (!file.open(QIODevice::ReadOnly)) return {};
  QXmlStreamReader xml(&file);
  std::map<QString, QString> named;
  QString source;
  while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement()) continue;
    if (xml.name() == u"source")
      source = xml.readElementText();
    else if (xml.name() == u"extra-name")
      named[xml.readElementText()] = source;
  }
  return named;
}

// Whether `said` is `text` with its %1, %2 … filled in.
bool Fills(const QString& text, const QString& said) {
  QStringList parts = text.split(QRegularExpression("%\\d"));
  for (QString& part : parts) part = QRegularExpression::escape(part);
  return QRegularExpression(QRegularExpression::anchoredPattern(parts.join(".+"))).match(said).hasMatch();
}

}  // namespace

class FileMessageNamesTest : public QObject {
  Q_OBJECT

 private slots:
  void everyKindNamesTheWindowsSentence() {
    const std::map<QString, QString> named = NamedTexts();
    QVERIFY(!named.empty());
    for (int k = 0; k <= SurfaceFileError::kNotYesOrNo; ++k) {
      const SurfaceFileError error{static_cast<SurfaceFileError::Kind>(k), 0, 1, 2};
      const QString name = QString::fromUtf8(morvanta::catalogue::SurfaceFileErrorName(error.kind));
      const QString said = morvanta::app::SurfaceFileMessage("Fläche.txt", error);
      QVERIFY2(named.contains(name), qPrintable(name));
      QVERIFY2(Fills(named.at(name), said), qPrintable(name + ": " + said));
    }
  }

  void theFrameAndTheExportNoteHaveTheirNames() {
    std::map<QString, QString> named = NamedTexts();
    const SurfaceFileError error{SurfaceFileError::kNotANumber, 21, 0, 0};
    QVERIFY(Fills(named["inLine"], morvanta::app::SurfaceFileMessage("Fläche.txt", error)));
    QVERIFY(morvanta::app::SurfaceFileMessage("Fläche.txt", error).contains(named["quoted"].arg("Fläche.txt")));
    QCOMPARE(named["nothingToExport"], morvanta::app::NothingToExportMessage());
  }
};

QTEST_GUILESS_MAIN(FileMessageNamesTest)
#include "file_message_names_test.moc"
