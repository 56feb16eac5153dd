// Does nothing: built with and without the stack layer to time what the
// layer adds to a program's start-up. Every program of the set loads the C++
// runtime, and the layer's own code needs it too, so the probe asks it for
// something: without that the linker would drop it from the plain build alone
// and the difference would be the runtime's loading, not the layer's work.
#include <exception>

int main() { return std::get_terminate() ? 0 : 1; }
