// Velmora's entry point: the Qt application, the platform seams, then the start-up sequence.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Velmora");
  QWidget window;
  window.setWindowTitle("Velmora");
  window.resize(800, 600);
  window.show();
  return QApplication::exec();
}
