#pragma once
// The one command-line option of the stand-in programs: --port N.

namespace qm73::standin {

// The port the arguments ask for, defaultPort without arguments, or -1 when they are
// anything but "--port N" with N from 1 to 65535.
int portFromArguments(int argc, char** argv, int defaultPort);

}  // namespace qm73::standin
