#pragma once

#include "platform/os/Width.h"

namespace verzano::test {

// How wide the runs of a test program go, as its front end sets it once: `--workers=N` on the
// program's command line (the Wide.* tests run the engine's and the components' tests with 8
// calls in flight from the start), else the run decides by timing its first calls.
os::WorkOptions Work();

// The test mains take `--workers=N` out of the arguments before GoogleTest reads them.
void TakeWorkOption(int& argc, char** argv);

}  // namespace verzano::test
