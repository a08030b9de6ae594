// The program. It reads no command line of its own (Qt's display options still apply).
#include "core/shell/UProgram.h"

int main(int argc, char** argv) { return RunZifferon(argc, argv); }
