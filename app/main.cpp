#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "app/form3d.h"
#include "app/german_texts.h"

// Qt aborts with a long dump when it finds no display; say it in one line instead.
static bool DisplayAvailable() {
  return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY") || std::getenv("QT_QPA_PLATFORM");
}

int main(int argc, char* argv[]) {
  if (!DisplayAvailable()) {
    std::fprintf(stderr,
                 "morvanta: no display found (DISPLAY is not set); to draw without a window use "
                 "'morvanta-cli render --out picture.png'\n");
    return 1;
  }
  QApplication application(argc, argv);
  morvanta::app::InstallGermanTexts(application);
  morvanta::app::Tform3d form3d;
  form3d.show();
  // "morvanta FILE" opens a surface file.
  if (application.arguments().size() > 1) form3d.OpenSurface(application.arguments().at(1));
  return application.exec();
}
