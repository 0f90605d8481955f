#include "app/file_messages.h"

#include <QCoreApplication>
#include <QDir>
#include <chrono>

namespace morvanta::app {

namespace {

QString Quoted(const QString& path) {
  //~ name quoted
  return QCoreApplication::translate("FileMessages", "„%1“").arg(QDir::toNativeSeparators(path));
}

// Why a file does not open, one sentence a kind. A fault of the file as a
// whole names the file; a fault of a line follows the line's number. Each
// sentence carries the kind's name (catalogue::SurfaceFileErrorName) into
// the translations, where the browser edition takes it from.
QString Why(const catalogue::SurfaceFileError& error, const QString& file) {
  using E = catalogue::SurfaceFileError;
  switch (error.kind) {
    //~ name notFound
    case E::kNotFound: return QCoreApplication::translate("FileMessages", "Die Datei %1 gibt es nicht.").arg(file);
    //~ name linkLoop
    case E::kLinkLoop:
      return QCoreApplication::translate(
                 "FileMessages", "Die symbolischen Verknüpfungen von %1 führen im Kreis: Sie zeigen auf keine Datei.")
          .arg(file);
    //~ name notReadable
    case E::kNotReadable:
      return QCoreApplication::translate("FileMessages", "Die Datei %1 lässt sich nicht lesen.").arg(file);
    //~ name notAFile
    case E::kNotAFile:
      return QCoreApplication::translate(
                 "FileMessages",
                 "%1 ist ein Gerät oder eine Schnittstelle und keine Datei: Es lässt sich nicht öffnen.")
          .arg(file);
    //~ name pipeStalled
    case E::kPipeStalled:
      return QCoreApplication::translate("FileMessages", "Aus %1 kommt in %2 Sekunden keine vollständige Flächendatei.")
          .arg(file, QString::number(std::chrono::duration<double>(catalogue::kPipeWait).count()));
    //~ name tooLarge
    case E::kTooLarge:
      return QCoreApplication::translate("FileMessages",
                                         "Die Datei %1 ist zu groß für eine Flächendatei (höchstens %2 MB).")
          .arg(file, QString::number(catalogue::kMaxSurfaceFileBytes >> 20));
    //~ name notText
    case E::kNotText:
      return QCoreApplication::translate("FileMessages", "Hier steht kein Text: Die Datei ist keine Flächendatei.");
    //~ name noHeader
    case E::kNoHeader:
      return QCoreApplication::translate("FileMessages",
                                         "Eine Flächendatei beginnt mit „[“: Die Datei ist keine Flächendatei.");
    //~ name missingLine
    case E::kMissingLine:
      return QCoreApplication::translate("FileMessages",
                                         "Die Datei endet, bevor die %1 Zeilen der Fläche vollständig sind.")
          .arg(catalogue::kRecordLines);
    //~ name notANumber
    case E::kNotANumber: return QCoreApplication::translate("FileMessages", "Hier muss eine Zahl stehen.");
    //~ name notAnInteger
    case E::kNotAnInteger: return QCoreApplication::translate("FileMessages", "Hier muss eine ganze Zahl stehen.");
    //~ name outOfRange
    case E::kOutOfRange:
      return QCoreApplication::translate("FileMessages", "Hier muss eine ganze Zahl von %1 bis %2 stehen.")
          .arg(error.low)
          .arg(error.high);
    //~ name angleOutOfRange
    case E::kAngleOutOfRange:
      return QCoreApplication::translate("FileMessages", "Hier muss eine Zahl von %1 bis %2 stehen.")
          .arg(error.low)
          .arg(error.high);
    //~ name notPositive
    case E::kNotPositive: return QCoreApplication::translate("FileMessages", "Die Größe muss größer als 0 sein.");
    //~ name notAnEntry
    case E::kNotAnEntry:
      return QCoreApplication::translate("FileMessages", "Nach der Fläche folgen nur Zeilen der Form „Name = Wert“.");
    //~ name unknownKey
    case E::kUnknownKey: return QCoreApplication::translate("FileMessages", "Diese Angabe gibt es nicht.");
    //~ name repeatedKey
    case E::kRepeatedKey: return QCoreApplication::translate("FileMessages", "Diese Angabe steht schon weiter oben.");
    //~ name notYesOrNo
    case E::kNotYesOrNo: return QCoreApplication::translate("FileMessages", "Hier muss „ja“ oder „nein“ stehen.");
  }
  return QCoreApplication::translate("FileMessages", "Die Datei %1 lässt sich nicht lesen.").arg(file);
}

}  // namespace

QString SurfaceFileMessage(const QString& path, const catalogue::SurfaceFileError& error) {
  const QString file = Quoted(path);
  if (error.line == 0) return Why(error, file);
  //~ name inLine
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
  //~ name nothingToExport
  return QCoreApplication::translate(
      "FileMessages", "Es ist keine Fläche gezeichnet, die sich exportieren ließe: Die Formeln sind fehlerhaft.");
}

}  // namespace morvanta::app
