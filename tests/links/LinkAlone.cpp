// The whole of one folder library, linked with only the libraries it declares: the build
// fails when the library uses a symbol from another it does not name. Running it does
// nothing beyond the library's static initialisation.
int main() { return 0; }
