// Texts the window shows, written in German and shown in the language chosen.
// An object keeps the German of each such text and its translation context,
// so that after a switch of language RetranslateShownTexts shows it again in
// the other one; texts put together at run time (with numbers, names or
// shortcuts) are made again by their owners instead.
#pragma once

class QObject;

namespace morvanta::app {

// Sets the Qt property `property` of `object` ("text", "title", "toolTip",
// "placeholderText", "caption") to `german` translated in `context`; german
// comes from QT_TRANSLATE_NOOP(context, ...), so lupdate finds it.
void ShowText(QObject& object, const char* property, const char* context, const char* german);

// The same for an object just made, which it returns.
template <typename Object>
Object* Showing(Object* object, const char* property, const char* context, const char* german) {
  ShowText(*object, property, context, german);
  return object;
}

// Every text ShowText set on root and the objects under it, translated again.
void RetranslateShownTexts(QObject& root);

}  // namespace morvanta::app
