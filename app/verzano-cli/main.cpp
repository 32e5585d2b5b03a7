/*
 * Passes the process arguments to Run and returns its result as the exit status.
 */
#include "cli/Commands.h"

int main(int argc, char** argv) {
    return verzano::cli::Run(argc, argv);
}
