/*
 * Keeps, in a dynamic property on the object itself, the context and German text behind each
 * property shown. ShowText stores this pair and shows it; RetranslateShownTexts finds the pairs
 * again by their name prefix and shows them in the current language, so no separate list of
 * widgets is needed.
 */
#include "app/shown_texts.h"

#include <QCoreApplication>
#include <QLabel>
#include <QVariant>

namespace morvanta::app {

namespace {

// The dynamic property that keeps a shown property's context and German text.
QByteArray KeptName(const char* property) { return QByteArray("morvanta_german_") + property; }

// kept holds the context first, then the German text.
void Show(QObject& object, const QByteArray& property, const QStringList& kept) {
  object.setProperty(property.constData(),
                     QCoreApplication::translate(kept[0].toUtf8().constData(), kept[1].toUtf8().constData()));
  // The window's labels are as wide as their text.
  if (auto* label = qobject_cast<QLabel*>(&object)) label->adjustSize();
}

}  // namespace

void ShowText(QObject& object, const char* property, const char* context, const char* german) {
  const QStringList kept = {QString::fromUtf8(context), QString::fromUtf8(german)};
  object.setProperty(KeptName(property).constData(), kept);
  Show(object, property, kept);
}

void RetranslateShownTexts(QObject& root) {
  QList<QObject*> objects = root.findChildren<QObject*>();
  // findChildren leaves out root itself.
  objects.prepend(&root);
  const QByteArray prefix = KeptName("");
  for (QObject* object : objects) {
    for (const QByteArray& name : object->dynamicPropertyNames()) {
      // Cutting off the prefix gives the property to set, such as "title".
      if (name.startsWith(prefix)) Show(*object, name.mid(prefix.size()), object->property(name).toStringList());
    }
  }
}

}  // namespace morvanta::app
