// The yardstick of the headless start: a program that loads every shared library the game
// links (it is linked the same way, none dropped as unneeded) and exits at once.
int main() { return 0; }
