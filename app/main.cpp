#include "app/Application.h"

int main(int argc, char** argv) { return swish::RunApplication(argc, argv); }
