// The main function of every GoogleTest program of the project.

#include "testing/test_program.h"

#include <gmock/gmock.h>

int main(int argc, char** argv) {
    // Whatever way a test ends, a crash or its own end at a bound included, no stand-in, service or
    // other child of it is left running.
    testing_support::start_test_program();
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
