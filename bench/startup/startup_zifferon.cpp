// The program as it starts, ending as soon as its main window is idle.
#include <QCoreApplication>

#include "core/shell/UProgram.h"

int main(int argc, char** argv) {
  return RunZifferon(argc, argv, [] { QCoreApplication::exit(0); });
}
