// Does nothing: built with and without the stack layer to time what the
// layer adds to a program's start-up.
int main() { return 0; }
