/*
 * Applies the heap policy before the application runs, then returns its result.
 */
#include "app/Application.h"
#include "app/HeapPolicy.h"

int main(int argc, char** argv) {
  swish::UseHeapThatGivesMemoryBack();
  return swish::RunApplication(argc, argv);
}
