#include <QApplication>
#include <QMainWindow>

#include <clocale>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  // QApplication takes the locale from the environment; every number the
  // program reads or writes uses the C locale's decimal point.
  std::setlocale(LC_NUMERIC, "C");

  QMainWindow window;
  window.setWindowTitle("Dravik");
  window.resize(800, 600);
  window.show();
  return app.exec();
}
