#include "app/file_messages.h"

#include <QCoreApplication>
#include <QDir>
#include <chrono>

namespace morvanta::app {

namespace {

QString Quoted(const QString& path) {
  return QCoreApplication::translate("FileMessages", "„%1“").arg(QDir::toNativeSeparators(path));
}

// Why a file does not open, one sentence a kind. A fault of the file as a
// whole names the file; a fault of a line follows the line's number.
QString Why(const catalogue::SurfaceFileError& error, const QString& file) {
  using E = catalogue::SurfaceFileError;
  switch (error.kind) {
    case E::kNotFound: return QCoreApplication::translate("FileMessages", "Die Datei %1 gibt es nicht.").arg(file);
    case E::kLinkLoop:
      return QCoreApplication::translate(
                 "FileMessages", "Die symbolischen Verknüpfungen von %1 führen im Kreis: Sie zeigen auf keine Datei.")
          .arg(file);
    case E::kNotReadable:
      return QCoreApplication::translate("FileMessages", "Die Datei %1 lässt sich nicht lesen.").arg(file);
    case E::kNotAFile:
      return QCoreApplication::translate(
                 "FileMessages",
                 "%1 ist ein Gerät oder eine Schnittstelle und keine Datei: Es lässt sich nicht öffnen.")
          .arg(file);
    case E::kPipeStalled:
      return QCoreApplication::translate("FileMessages", "Aus %1 kommt in %2 Sekunden keine vollständige Flächendatei.")
          .arg(file, QString::number(std::chrono::duration<double>(catalogue::kPipeWait).count()));
    case E::kTooLarge:
      return QCoreApplication::translate("FileMessages",
                                         "Die Datei %1 ist zu groß für eine Flächendatei (höchstens %2 MB).")
          .arg(file, QString::number(catalogue::kMaxSurfaceFileBytes >> 20));
    case E::kNotText:
      return QCoreApplication::translate("FileMessages", "Hier steht kein Text: Die Datei ist keine Flächendatei.");
    case E::kNoHeader:
      return QCoreApplication::translate("FileMessages",
                                         "Eine Flächendatei beginnt mit „[“: Die Datei ist keine Flächendatei.");
    case E::kMissingLine:
      return QCoreApplication::translate("FileMessages",
                                         "Die Datei endet, bevor die %1 Zeilen der Fläche vollständig sind.")
          .arg(catalogue::kRecordLines);
    case E::kNotANumber: return QCoreApplication::translate("FileMessages", "Hier muss eine Zahl stehen.");
    case E::kNotAnInteger: return QCoreApplication::translate("FileMessages", "Hier muss eine ganze Zahl stehen.");
    case E::kOutOfRange:
      return QCoreApplication::translate("FileMessages", "Hier muss eine ganze Zahl von %1 bis %2 stehen.")
          .arg(error.low)
          .arg(error.high);
    case E::kAngleOutOfRange:
      return QCoreApplication::translate("FileMessages", "Hier muss eine Zahl von %1 bis %2 stehen.")
          .arg(error.low)
          .arg(error.high);
    case E::kNotPositive: return QCoreApplication::translate("FileMessages", "Die Größe muss größer als 0 sein.");
    case E::kNotAnEntry:
      return QCoreApplication::translate("FileMessages", "Nach der Fläche folgen nur Zeilen der Form „Name = Wert“.");
    case E::kUnknownKey: return QCoreApplication::translate("FileMessages", "Diese Angabe gibt es nicht.");
    case E::kRepeatedKey: return QCoreApplication::translate("FileMessages", "Diese Angabe steht schon weiter oben.");
    case E::kNotYesOrNo: return QCoreApplication::translate("FileMessages", "Hier muss „ja“ oder „nein“ stehen.");
  }
  return QCoreApplication::translate("FileMessages", "Die Datei %1 lässt sich nicht lesen.").arg(file);
}

}  // namespace

QString SurfaceFileMessage(const QString& path, const catalogue::SurfaceFileError& error) {
  const QString file = Quoted(path);
  if (error.line == 0) return Why(error, file);
  return QCoreApplication::translate("FileMessages", "Die Datei %1 lässt sich nicht öffnen.\nZeile %2: %3")
      .arg(file, QString::number(error.line), Why(error, file));
}

QString CannotWriteMessage(const QString& path) {
  return QCoreApplication::translate("FileMessages", "Die Datei %1 lässt sich nicht schreiben.").arg(Quoted(path));
}

QString UnknownFormatMessage(const QString& path) {
  return QCoreApplication::translate(
             "FileMessages",
             "Das Format von %1 kennt Morvanta nicht. Exportieren lassen sich Bilder als PNG, SVG und PDF, "
             "Animationen als GIF und Netze als OBJ, STL und PLY.")
      .arg(Quoted(path));
}

QString NothingToExportMessage() {
  return QCoreApplication::translate(
      "FileMessages", "Es ist keine Fläche gezeichnet, die sich exportieren ließe: Die Formeln sind fehlerhaft.");
}

}  // namespace morvanta::app
