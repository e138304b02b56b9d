#pragma once

// Runs the program's own event loop, as main does, until the program ends, and gives its exit
// status. Where it has not ended within the deadline, stops it and fails the test.
namespace testing {

int runUntilTheProgramEnds(int deadlineMilliseconds = 5000);

} // namespace testing
