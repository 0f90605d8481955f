#include "app/file_messages.h"

#include <QDir>

namespace morvanta::app {

namespace {

QString Quoted(const QString& path) { return QString::fromUtf8("„%1“").arg(QDir::toNativeSeparators(path)); }

// What is wrong in a line, or nothing for a fault of the whole file.
QString LineFault(const catalogue::SurfaceFileError& error) {
  using E = catalogue::SurfaceFileError;
  switch (error.kind) {
    case E::kNotFound:
    case E::kNotReadable:
    case E::kTooLarge: return {};
    case E::kNotText: return QString::fromUtf8("Hier steht kein Text: Die Datei ist keine Flächendatei.");
    case E::kNoHeader: return QString::fromUtf8("Eine Flächendatei beginnt mit „[“: Die Datei ist keine Flächendatei.");
    case E::kMissingLine: return QString::fromUtf8("Die Datei endet, bevor die 24 Zeilen der Fläche vollständig sind.");
    case E::kNotANumber: return QString::fromUtf8("Hier muss eine Zahl stehen.");
    case E::kNotAnInteger: return QString::fromUtf8("Hier muss eine ganze Zahl stehen.");
    case E::kOutOfRange:
      return QString::fromUtf8("Hier muss eine ganze Zahl von %1 bis %2 stehen.").arg(error.low).arg(error.high);
    case E::kAngleOutOfRange:
      return QString::fromUtf8("Hier muss eine Zahl von %1 bis %2 stehen.").arg(error.low).arg(error.high);
    case E::kNotPositive: return QString::fromUtf8("Die Größe muss größer als 0 sein.");
    case E::kNotAnEntry: return QString::fromUtf8("Nach der Fläche folgen nur Zeilen der Form „Name = Wert“.");
    case E::kUnknownKey: return QString::fromUtf8("Diese Angabe gibt es nicht.");
    case E::kRepeatedKey: return QString::fromUtf8("Diese Angabe steht schon weiter oben.");
    case E::kNotYesOrNo: return QString::fromUtf8("Hier muss „ja“ oder „nein“ stehen.");
  }
  return {};
}

}  // namespace

QString SurfaceFileMessage(const QString& path, const catalogue::SurfaceFileError& error) {
  using E = catalogue::SurfaceFileError;
  switch (error.kind) {
    case E::kNotFound: return QString::fromUtf8("Die Datei %1 gibt es nicht.").arg(Quoted(path));
    case E::kNotReadable: return QString::fromUtf8("Die Datei %1 lässt sich nicht lesen.").arg(Quoted(path));
    case E::kTooLarge:
      return QString::fromUtf8("Die Datei %1 ist zu groß für eine Flächendatei (höchstens 1 MB).").arg(Quoted(path));
    default:
      return QString::fromUtf8("Die Datei %1 lässt sich nicht öffnen.\nZeile %2: %3")
          .arg(Quoted(path))
          .arg(error.line)
          .arg(LineFault(error));
  }
}

QString CannotWriteMessage(const QString& path) {
  return QString::fromUtf8("Die Datei %1 lässt sich nicht schreiben.").arg(Quoted(path));
}

QString UnknownFormatMessage(const QString& path) {
  return QString::fromUtf8(
             "Das Format von %1 kennt Morvanta nicht. Exportieren lassen sich Bilder als PNG, SVG und PDF, "
             "Animationen als GIF und Netze als OBJ, STL und PLY.")
      .arg(Quoted(path));
}

QString NothingToExportMessage() {
  return QString::fromUtf8("Es ist keine Fläche gezeichnet, die sich exportieren ließe: Die Formeln sind fehlerhaft.");
}

}  // namespace morvanta::app
