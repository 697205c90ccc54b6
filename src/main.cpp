// qm73-dealer: the lottery counter tool's desktop program. It reads no arguments.

#include "app.h"

int main() { return qm73::runApp(); }
