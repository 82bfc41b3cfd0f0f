// The program's entry point stays thin: everything lives in the libraries.
#include <cstdio>

int main() {
    std::puts("orvane: not yet playable");
    return 0;
}
