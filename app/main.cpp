#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "app/file_actions.h"
#include "app/form3d.h"

// Qt aborts with a long dump when it finds no display; say it in one line instead.
static bool DisplayAvailable() {
  return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY") || std::getenv("QT_QPA_PLATFORM");
}

// morvanta-cli as it is called from where morvanta was: "build/bin/morvanta-cli"
// after "build/bin/morvanta", "morvanta-cli" when both are on the path.
static std::string CliBeside(std::string_view program) {
  const std::size_t slash = program.rfind('/');
  return std::string(slash == std::string_view::npos ? "" : program.substr(0, slash + 1)) + "morvanta-cli";
}

int main(int argc, char* argv[]) {
  if (!DisplayAvailable()) {
    std::fprintf(stderr,
                 "morvanta: no display found (DISPLAY is not set); to draw without a window use, for "
                 "example, '%s render --example 43 --out klein.png'\n",
                 CliBeside(argc > 0 ? argv[0] : "").c_str());
    return 1;
  }
  QApplication application(argc, argv);
  morvanta::app::Tform3d form3d;
  form3d.show();
  // "morvanta FILE" opens a surface file.
  if (application.arguments().size() > 1) form3d.Files().OpenSurface(application.arguments().at(1));
  return application.exec();
}
